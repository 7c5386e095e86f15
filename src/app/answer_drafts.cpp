#include "app/answer_drafts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "files/atomic_file.h"
#include "files/input_file.h"
#include "files/task_files.h"

namespace lumvar {

namespace {
// A draft is a few hundred bytes; the reader takes no more than this.
constexpr qint64 MaxDraftSize = 1024 * 1024;
}  // namespace

bool hasTypedAnswer(const TaskAnswer& answer) {
    return !answer.pupilName.isEmpty() || !answer.pupilClass.isEmpty() ||
           std::any_of(answer.values.begin(), answer.values.end(),
                       [](const AnswerValue& v) { return v.value || v.uncertainty; });
}

QString AnswerDrafts::pathOf(const QString& taskId) const {
    // The id comes from a file a pupil may have edited: it never becomes a path itself.
    const QByteArray hash =
        QCryptographicHash::hash(taskId.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(folder_).filePath(QString::fromLatin1(hash) + QString::fromUtf8(AnswerFileSuffix));
}

std::optional<TaskAnswer> AnswerDrafts::load(const QString& taskId) const {
    if (taskId.isEmpty()) return std::nullopt;
    auto file = openRegularFile(pathOf(taskId));
    if (!file) return std::nullopt;
    const QByteArray bytes = (*file)->read(MaxDraftSize + 1);
    if (bytes.size() > MaxDraftSize) return std::nullopt;
    auto read = readAnswerFile(bytes);
    // Two ids with one hash are as good as impossible; the id is checked all the same.
    if (!read || read->answer.taskId != taskId) return std::nullopt;
    return read->answer;
}

bool AnswerDrafts::store(const TaskAnswer& draft) const {
    if (draft.taskId.isEmpty()) return false;
    const QString path = pathOf(draft.taskId);
    if (!hasTypedAnswer(draft)) {
        QFile::remove(path);
        return true;
    }
    if (!QDir().mkpath(folder_)) return false;
    if (writeFileAtomically(path, answerFileBytes({draft, {}}))) return false;
    // The oldest drafts go once there are too many.
    const QFileInfoList all = QDir(folder_).entryInfoList(
        {QStringLiteral("*") + QString::fromUtf8(AnswerFileSuffix)}, QDir::Files, QDir::Time);
    for (qsizetype i = MaxDrafts; i < all.size(); ++i)
        QFile::remove(all[i].filePath());
    return true;
}

}  // namespace lumvar
