// A PDF as a teacher's tools see it (poppler-utils): its text, its pages, its raster images.
// Tests that need them skip when the tools are not installed.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <optional>

namespace lumvar::test {

inline bool havePdfTools() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// A tool's standard output; none when it failed.
inline std::optional<QString> pdfTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the whole file, or of one page (1 is the first), as pdftotext reads it.
inline QString pdfText(const QString& path, int page = 0) {
    QStringList args{QStringLiteral("-raw")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << path << QStringLiteral("-");
    return pdfTool(QStringLiteral("pdftotext"), args).value_or(QString());
}

// The words of the text, each as pdftotext separates it.
inline QStringList pdfWords(const QString& path) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return pdfText(path).split(space, Qt::SkipEmptyParts);
}

inline int pdfPages(const QString& path) {
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = pages.match(pdfTool(QStringLiteral("pdfinfo"), {path}).value_or(QString()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The raster images in the file, as `pdfimages -list` lists them; -1 when it could not tell.
inline int pdfImageCount(const QString& path) {
    const auto list = pdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    if (!list) return -1;
    // Two lines of column titles come before the images' lines.
    return static_cast<int>(list->split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2;
}

}  // namespace lumvar::test
