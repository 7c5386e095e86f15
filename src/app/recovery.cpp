/*
 * Keeps and finds the recovery copies. Each copy is a folder holding the circuit, the table and
 * the task answer where there are any, and a JSON state part that says which of them are there.
 * RecoveryCopy writes this program's copy a few seconds after changes, under a lock taken on the
 * first write, and removes it when nothing is unsaved or on discard. leftCopies finds other
 * folders whose locks can be taken; each LeftCopy holds that lock while its contents are read and
 * the copy is then removed or set aside.
 */
#include "app/recovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <algorithm>

#include "app/document.h"
#include "app/document_files.h"
#include "files/atomic_file.h"
#include "files/input_file.h"
#include "files/schematic.h"
#include "files/table_file.h"
#include "files/task_files.h"

namespace lumvar {

namespace {

// Marks a state part as ours; read() refuses any other format or version.
constexpr char Format[] = "lumvar-recovery";
constexpr int Version = 1;
// The parts of a copy; the state is written with the others, and a copy is whole with it.
const QString StateFile = QStringLiteral("stan.json");
const QString CircuitFile = QStringLiteral("obwod.smt");
const QString TableFile = QStringLiteral("tabela.uis");
const QString AnswerFile_ = QStringLiteral("odpowiedz.odp.json");
const QString LockFile = QStringLiteral("blokada");
// A damaged copy goes beside the others under this prefix, and is never offered again.
const QString DamagedPrefix = QStringLiteral("uszkodzona-");
// A copy's part is a few kilobytes; anything far larger is no copy of ours.
constexpr qint64 MaxPartSize = 32 * 1024 * 1024;

Expected<QByteArray, QString> readPart(const QString& path) {
    auto file = openRegularFile(path);
    if (!file) return openProblem(path, file.error()).text;
    // One byte over the limit is asked for so that an oversized part shows: a part of exactly 32
    // MiB is read whole, and one of 32 MiB plus one byte fails.
    QByteArray bytes = (*file)->read(MaxPartSize + 1);
    if ((*file)->error() != QFileDevice::NoError || bytes.size() > MaxPartSize)
        return QCoreApplication::translate("Recovery", "Nie można odczytać pliku %1.")
            .arg(QFileInfo(path).fileName());
    return bytes;
}

}  // namespace

// --- Copies left by others ---------------------------------------------------------------------

LeftCopy::LeftCopy(QString folder, std::unique_ptr<QLockFile> lock)
    : folder_(std::move(folder)), lock_(std::move(lock)) {}
LeftCopy::~LeftCopy() = default;
LeftCopy::LeftCopy(LeftCopy&&) noexcept = default;
LeftCopy& LeftCopy::operator=(LeftCopy&&) noexcept = default;

Expected<RecoveredWork, QString> LeftCopy::read() const {
    const QDir dir(folder_);
    const auto state = readPart(dir.filePath(StateFile));
    if (!state) return state.error();
    QJsonParseError error{};
    // A parse error, or a missing format or version field, fails the check below.
    const QJsonObject o = QJsonDocument::fromJson(*state, &error).object();
    if (error.error != QJsonParseError::NoError || o.value(QLatin1String("format")) != Format ||
        o.value(QLatin1String("version")).toInt() != Version)
        return QCoreApplication::translate("Recovery", "Plik stanu kopii jest uszkodzony.");
    RecoveredWork work;
    work.schematicPath = dir.filePath(CircuitFile);
    // The circuit is only checked to be there; the copy hands back its path, not its bytes.
    if (!QFileInfo(work.schematicPath).isFile())
        return QCoreApplication::translate("Recovery", "W kopii brakuje obwodu.");
    // The name as its bytes: it need not be UTF-8.
    work.fileName = QFile::decodeName(
        QByteArray::fromBase64(o.value(QLatin1String("file")).toString().toLatin1()));
    // A state without this field counts as modified.
    work.modified = o.value(QLatin1String("modified")).toBool(true);
    // The table and answer are read only where the state says they were written, and either one
    // failing fails the whole copy.
    if (o.value(QLatin1String("table")).toBool()) {
        const auto table = readPart(dir.filePath(TableFile));
        if (!table) return table.error();
        work.table = *table;
    }
    if (o.value(QLatin1String("answer")).toBool()) {
        const auto bytes = readPart(dir.filePath(AnswerFile_));
        if (!bytes) return bytes.error();
        const auto answer = readAnswerFile(*bytes);
        if (!answer) return answer.error().text;
        work.answer = answer->answer;
    }
    return work;
}

void LeftCopy::remove() {
    // The lock goes first, and QLockFile removes its file on unlock; the folder then goes with
    // whatever remains.
    if (lock_) lock_->unlock();
    QDir(folder_).removeRecursively();
}

QString LeftCopy::setAside() {
    if (lock_) lock_->unlock();
    const QFileInfo info(folder_);
    // The damaged folder stays under the same root: copy abc becomes uszkodzona-abc, which
    // leftCopies passes over.
    const QString aside = info.dir().filePath(DamagedPrefix + info.fileName());
    if (!QDir().rename(folder_, aside)) {
        // Where it cannot be moved, it cannot stay either: it would be offered at every start.
        QDir(folder_).removeRecursively();
        return {};
    }
    return aside;
}

std::vector<LeftCopy> leftCopies(const QString& root) {
    std::vector<std::pair<QDateTime, LeftCopy>> found;
    const QDir dir(root);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Set-aside copies and symbolic links are never offered.
        if (info.fileName().startsWith(DamagedPrefix) || info.isSymLink()) continue;
        auto lock = std::make_unique<QLockFile>(QDir(info.filePath()).filePath(LockFile));
        // Only a lock whose program is gone is taken; a running program's is never stale by age.
        lock->setStaleLockTime(0);
        // A lock that another running program holds fails at once, without waiting, and that copy
        // is skipped.
        if (!lock->tryLock(0)) continue;
        // The state part's write time orders the copies.
        const QDateTime written =
            QFileInfo(QDir(info.filePath()).filePath(StateFile)).lastModified();
        found.emplace_back(written, LeftCopy(info.filePath(), std::move(lock)));
    }
    // Newest first; copies with equal times keep the order of the directory listing.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<LeftCopy> out;
    for (auto& f : found)
        out.push_back(std::move(f.second));
    return out;
}

// --- This program's copy -----------------------------------------------------------------------

RecoveryCopy::RecoveryCopy(Document& document, DocumentFiles& files, QString root, QObject* parent)
    : QObject(parent),
      document_(document),
      files_(files),
      folder_(QDir(root).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces))),
      lock_(QDir(folder_).filePath(LockFile)) {
    // A fresh UUID names the folder, so no two programs share one; neither the folder nor the lock
    // exists until the first write.
    timer_.setSingleShot(true);
    // Single-shot: a burst of changes gives one write three seconds after its first change.
    timer_.setInterval(3000);
    connect(&timer_, &QTimer::timeout, this, &RecoveryCopy::writeNow);
}

RecoveryCopy::~RecoveryCopy() = default;

void RecoveryCopy::changed() {
    // Not restarted by every keystroke: typing for a minute is kept every few seconds.
    if (!timer_.isActive()) timer_.start();
}

bool RecoveryCopy::writeNow() {
    // A direct call cancels a pending timed write.
    timer_.stop();
    const DocumentFiles::UnsavedWork work = files_.unsavedWork();
    if (!work.any()) {
        // With nothing unsaved, any copy written before is removed.
        discard();
        return true;
    }
    if (!lock_.isLocked()) {
        // The folder and lock are made on the first write; later writes reuse them.
        if (!QDir().mkpath(folder_) || !lock_.tryLock(0)) return false;
    }
    const QDir dir(folder_);
    QJsonObject state{{QLatin1String("format"), QLatin1String(Format)},
                      {QLatin1String("version"), Version},
                      {QLatin1String("file"),
                       QString::fromLatin1(QFile::encodeName(document_.fileName()).toBase64())},
                      {QLatin1String("modified"), work.circuit},
                      {QLatin1String("table"), work.tableRows > 0},
                      {QLatin1String("answer"), work.answer.has_value()}};
    std::vector<FileToWrite> parts{
        {dir.filePath(CircuitFile), writeSchematic(document_.circuit())}};
    if (work.tableRows > 0)
        parts.push_back({dir.filePath(TableFile), tableFileContents(document_.table())});
    if (work.answer)
        parts.push_back({dir.filePath(AnswerFile_),
                         answerFileBytes({*work.answer, taskAnswerEvidence(document_.table())})});
    // The state part comes last among the parts handed over together.
    parts.push_back({dir.filePath(StateFile), QJsonDocument(state).toJson()});
    if (writeFilesTogether(parts)) return false;
    return true;
}

void RecoveryCopy::discard() {
    timer_.stop();
    // Without the lock, this program never wrote a copy to remove.
    if (!lock_.isLocked()) return;
    lock_.unlock();
    QDir(folder_).removeRecursively();
}

}  // namespace lumvar
