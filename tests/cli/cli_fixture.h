// lumvar-cli's tests share this: running the built program and the files it is given.
#pragma once

#include <gtest/gtest.h>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

#include "cli/cli_process.h"
#include "files/schematic.h"
#include "files/schematic_text.h"

namespace lumvar::test {

using Result = CliResult;

// Runs lumvar-cli; `platform`, when given, is the Qt platform it is started with.
inline Result cli(const QStringList& args, const QString& platform = QString()) {
    return runCli(args, platform.isEmpty()
                            ? QStringList()
                            : QStringList{QStringLiteral("QT_QPA_PLATFORM=") + platform});
}

inline QString example(const char* name) {
    return QStringLiteral(LUMVAR_SOURCE_DIR "/data/examples/") + QString::fromUtf8(name);
}

inline QJsonObject json(const Result& r) {
    return jsonOf(r);
}

class LumvarCli : public ::testing::Test {
  protected:
    QString put(const char* name, const QStringList& lines, const QString& header = headerV14()) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(writeAll(path, schematicText(header, lines)));
        return path;
    }
    // The same file read in this process, as the program would read it.
    static std::unique_ptr<Circuit> open(const QString& path) {
        auto circuit = std::make_unique<Circuit>();
        EXPECT_EQ(readSchematicFile(path, *circuit, NoiseModel::exact()).status, ReadStatus::Ok)
            << path.toStdString();
        return circuit;
    }

    QTemporaryDir dir;
};

}  // namespace lumvar::test
