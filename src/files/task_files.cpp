/*
 * Writes and reads the JSON files that link a task to its grading. `taskOutput` turns a task, or
 * the variants `makeVariants` draws from it, into schematic files plus one answer key with each
 * variant's task id and hidden quantities. `answerFileBytes` and `writeAnswerFile` store a pupil's
 * answers together with the measurement table as evidence. `readAnswerKey` and `readAnswerFile`
 * both pass through `jsonObject` (size cap, parse, top-level object, no repeated names) and then
 * `versionOf` before checking each field. Any failure returns a Problem warning with the reason,
 * never a partly filled result.
 */
#include "files/task_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <cmath>

#include "files/atomic_file.h"
#include "files/json_keys.h"
#include "files/schematic.h"
#include "model/table_series.h"
#include "model/task_quantity.h"
#include "platform/file_names.h"

namespace lumvar {

namespace {

// The "format" value a reader requires. An answer key without format, version and variants is read
// in its older top-level shape instead.
constexpr char AnswerFormat[] = "lumvar-answer";
constexpr char KeyFormat[] = "lumvar-key";
// Version 2: a key holds every variant of its task.
constexpr int KeyVersion = 2;
// Any whole number below this is refused as invalid by versionOf, and any above it as newer.
constexpr int AnswerVersion = 1;
// Far beyond any class's key (a hundred variants of a full board); a bigger file is no key of
// ours, and reading it whole would only cost memory.
constexpr qsizetype MaxKeyFileSize = 16 * 1024 * 1024;
// An answer to a full board's task with a table of MaxTableCells cells takes under 4 MB; a
// lesson's a few kilobytes. Reading JSON takes some twenty times the file's size in memory.
constexpr qsizetype MaxAnswerFileSize = 6 * 1024 * 1024;

// Names of the column kinds in an answer file's table. kindOfName maps them back, so the two must
// stay in step. The return after the switch only serves a value outside the enumeration.
const char* kindName(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::RowNumber:
            return "row";
        case ColumnKind::MeterReading:
            return "reading";
        case ColumnKind::Parameter:
            return "parameter";
    }
    return "parameter";
}

// Inverse of kindName, found by trying each kind in turn. An unknown name gives nothing, which
// readAnswerFile reports as a bad "table" field.
std::optional<ColumnKind> kindOfName(const QString& name) {
    for (const ColumnKind k :
         {ColumnKind::RowNumber, ColumnKind::MeterReading, ColumnKind::Parameter})
        if (name == QLatin1String(kindName(k))) return k;
    return std::nullopt;
}

// JSON has no NaN or infinity, so an absent or non-finite number is written as null.
// readOptionalNumber reads null back as absent.
QJsonValue optionalNumber(const std::optional<double>& v) {
    return v && std::isfinite(*v) ? QJsonValue(*v) : QJsonValue();
}

// The JSON object of a file, or what is wrong with it.
Expected<QJsonObject, Problem> jsonObject(const QByteArray& bytes, qsizetype maxSize,
                                          const QString& notOurs) {
    // The size is checked before parsing, because parsing costs memory in proportion to the file.
    if (bytes.size() > maxSize)
        return Problem::warning(
            notOurs + QLatin1Char('\n') +
            QCoreApplication::translate("TaskFiles", "Plik jest większy niż %1 MB.")
                .arg(maxSize / (1024 * 1024)));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Problem::warning(
            notOurs + QLatin1Char('\n') +
            QCoreApplication::translate("TaskFiles", "Błąd JSON w znaku %1: %2.")
                .arg(error.offset)
                .arg(error.errorString()));
    // Valid JSON whose top level is an array or a scalar is refused with the bare "not ours" text
    // and no detail.
    if (!doc.isObject()) return Problem::warning(notOurs);
    // A name repeated in one object is refused, because which of the two values counts cannot be
    // told. The check needs the raw bytes as well as the parsed document.
    if (const auto name = repeatedJsonName(bytes, doc)) {
        // A name may be as long as the file: enough of it to find it.
        constexpr qsizetype Shown = 40;
        const QString shown =
            name->size() > Shown ? name->left(Shown) + QStringLiteral("…") : *name;
        return Problem::warning(
            notOurs + QLatin1Char('\n') +
            QCoreApplication::translate("TaskFiles",
                                        "Pole „%1” występuje dwa razy w jednym obiekcie: nie "
                                        "wiadomo, która wartość jest prawdziwa.")
                .arg(shown));
    }
    return doc.object();
}

// The format version of a file: the current one, or what is wrong with it.
enum class Version { Current, Absent, Invalid, Newer };

// A non-number, a fraction, or a value below 1 or above 1e6 is invalid, and so is any whole number
// below current. A key stating version 1 is therefore refused, since only the unversioned shape is
// read as old.
Version versionOf(const QJsonValue& v, int current) {
    if (v.isUndefined()) return Version::Absent;
    const double n = v.toDouble();
    // Beyond any version there will be; shown as a whole number it would be nonsense.
    constexpr double Furthest = 1e6;
    if (!v.isDouble() || n != std::floor(n) || n < 1 || n > Furthest) return Version::Invalid;
    if (n == current) return Version::Current;
    return n > current ? Version::Newer : Version::Invalid;
}

Problem badField(const QString& notOurs, const QString& field) {
    return Problem::warning(
        notOurs + QLatin1Char('\n') +
        QCoreApplication::translate("TaskFiles", "Pole „%1” jest nieprawidłowe albo go brak.")
            .arg(field));
}

// A list longer than any file of ours holds (`what` says so, with the cap).
Problem tooMany(const QString& notOurs, const char* what, int cap) {
    return Problem::warning(notOurs + QLatin1Char('\n') +
                            QCoreApplication::translate("TaskFiles", what).arg(cap));
}

// A task id longer than any the program makes belongs to no task of ours (and a teacher's
// remark would print it whole).
std::optional<Problem> idProblem(const QString& id, const QString& notOurs) {
    // An id of exactly MaxIdLength characters still passes; one more character is refused.
    if (id.size() <= TaskInfo::MaxIdLength) return std::nullopt;
    return Problem::warning(
        notOurs + QLatin1Char('\n') +
        QCoreApplication::translate("TaskFiles",
                                    "Identyfikator zadania (pole „task”) ma więcej niż %1 znaków: "
                                    "to nie jest identyfikator zadania programu Lumvar.")
            .arg(TaskInfo::MaxIdLength));
}

// A finite number, or nothing when the field is null or absent; false when it is anything
// else.
bool readOptionalNumber(const QJsonValue& v, std::optional<double>& out) {
    if (v.isNull() || v.isUndefined()) {
        out.reset();
        return true;
    }
    if (!v.isDouble() || !std::isfinite(v.toDouble())) return false;
    out = v.toDouble();
    return true;
}

}  // namespace

namespace {

// Each unknown also carries the unit of its quantity for a human reader of the key. readVariant
// does not read it back.
QJsonArray unknownsJson(const std::vector<KeyUnknown>& unknowns) {
    QJsonArray out;
    for (const KeyUnknown& u : unknowns)
        out.append(QJsonObject{{"element", u.element},
                               {"quantity", taskQuantityKey(u.quantity)},
                               {"value", u.value},
                               {"unit", taskQuantityUnit(u.quantity)}});
    return out;
}

}  // namespace

// The number is 1-based and zero-padded to at least two digits, or to the digits of n. For
// example, "out/task.lum" with i=0, n=12 gives "out/task-01.lum", and with n=150 gives
// "out/task-001.lum". A name without a suffix, "task", gives "task-01". "a.b.lum" keeps "a.b" as
// its base.
QString taskVariantPath(const QString& path, int i, int n) {
    const QFileInfo info(path);
    const int width = std::max<int>(2, static_cast<int>(QString::number(n).size()));
    const QString number = QStringLiteral("%1").arg(i + 1, width, 10, QLatin1Char('0'));
    const QString name = info.suffix().isEmpty() ? info.fileName() + QLatin1Char('-') + number
                                                 : info.completeBaseName() + QLatin1Char('-') +
                                                       number + QLatin1Char('.') + info.suffix();
    // A bare name stays bare: the file goes where the name alone would have put it.
    return path.contains(QLatin1Char('/')) ? info.path() + QLatin1Char('/') + name : name;
}

// With no variant rule, the task itself is the single variant, written to `path`. The key always
// comes last in `files`, after every schematic. Title and tolerance come from the task's info when
// it has any; otherwise they keep AnswerKey's defaults.
TaskOutput taskOutput(const Circuit& task, const QString& path, const QString& keyPath,
                      const std::optional<VariantRule>& variants, QRandomGenerator& random) {
    TaskOutput out;
    if (const auto& info = task.task()) {
        out.key.title = info->title;
        out.key.tolerancePercent = info->tolerancePercent;
    }
    const auto add = [&](const Circuit& c, const QString& file) {
        out.key.variants.push_back(keyVariantOf(c));
        out.files.push_back({file, writeSchematic(c)});
    };
    if (!variants) {
        add(task, path);
    } else {
        const std::vector<Circuit> made = makeVariants(task, *variants, random);
        const int count = static_cast<int>(made.size());
        for (int i = 0; i < count; ++i)
            add(made[static_cast<size_t>(i)], taskVariantPath(path, i, count));
    }
    out.files.push_back({keyPath, answerKeyBytes(out.key)});
    return out;
}

// Always written in the current versioned shape. readAnswerKey also accepts the older top-level
// one.
QByteArray answerKeyBytes(const AnswerKey& key) {
    QJsonArray variants;
    for (const KeyVariant& v : key.variants)
        variants.append(QJsonObject{{"task", v.taskId}, {"unknowns", unknownsJson(v.unknowns)}});
    const QJsonObject root{{"format", KeyFormat},
                           {"version", KeyVersion},
                           {"title", key.title},
                           {"tolerance_percent", key.tolerancePercent},
                           {"variants", variants}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

namespace {

constexpr const char* UnknownsCap =
    QT_TRANSLATE_NOOP("TaskFiles", "Wariant zadania może mieć najwyżej %1 niewiadomych.");

// Every unknown must be an object with a string element, a known quantity and a finite number, or
// the whole variant is refused. An empty unknowns array gives a variant with no unknowns.
std::optional<KeyVariant> readVariant(const QJsonObject& v) {
    if (!v.value("task").isString() || !v.value("unknowns").isArray()) return std::nullopt;
    KeyVariant variant;
    variant.taskId = v.value("task").toString();
    for (const QJsonValue& item : v.value("unknowns").toArray()) {
        const QJsonObject u = item.toObject();
        const auto quantity = taskQuantityOfKey(u.value("quantity").toString());
        const QJsonValue value = u.value("value");
        if (!item.isObject() || !u.value("element").isString() || !quantity || !value.isDouble() ||
            !std::isfinite(value.toDouble()))
            return std::nullopt;
        variant.unknowns.push_back({u.value("element").toString(), *quantity, value.toDouble()});
    }
    return variant;
}

}  // namespace

// A key passes only when it is well-formed JSON under the size cap and has a valid tolerance. It
// must also either be in the older single-variant shape or carry the right format, the current
// version and a list of variants with distinct task ids.
Expected<AnswerKey, Problem> readAnswerKey(const QByteArray& bytes) {
    const QString notOurs = QCoreApplication::translate(
        "TaskFiles", "Plik nie jest kluczem odpowiedzi zadania programu Lumvar.");
    auto object = jsonObject(bytes, MaxKeyFileSize, notOurs);
    if (!object) return object.error();
    const QJsonObject& root = *object;
    AnswerKey key;
    key.title = root.value("title").toString();
    const QJsonValue tolerance = root.value("tolerance_percent");
    // Tolerance must lie in (0, 100]: 0 or -5 fails the first test, 100.5 the second. Both key
    // shapes need it, so it is checked before the shape is known.
    if (!tolerance.isDouble() || !(tolerance.toDouble() > 0) || tolerance.toDouble() > 100)
        return badField(notOurs, QStringLiteral("tolerance_percent"));
    key.tolerancePercent = tolerance.toDouble();
    // The first keys held one variant at the top level, without a format name or version.
    if (!root.contains("variants") && !root.contains("format") && !root.contains("version")) {
        // The count is taken from the raw array, so an oversized list fails before readVariant
        // walks it.
        if (root.value("unknowns").toArray().size() > MaxUnknowns)
            return tooMany(notOurs, UnknownsCap, MaxUnknowns);
        const auto variant = readVariant(root);
        if (!variant) return badField(notOurs, QStringLiteral("unknowns"));
        if (auto wrong = idProblem(variant->taskId, notOurs)) return *wrong;
        key.variants.push_back(*variant);
        return key;
    }
    // Once any of the three new-shape fields is present, the format name must match exactly.
    if (root.value("format").toString() != QLatin1String(KeyFormat))
        return Problem::warning(notOurs);
    switch (versionOf(root.value("version"), KeyVersion)) {
        case Version::Current:
            break;
        case Version::Absent:
            return Problem::warning(QCoreApplication::translate(
                "TaskFiles", "Klucz odpowiedzi nie podaje wersji formatu (pole „version”)."));
        case Version::Invalid:
            return Problem::warning(QCoreApplication::translate(
                "TaskFiles",
                "Wersja formatu klucza odpowiedzi (pole „version”) jest "
                "nieprawidłowa."));
        case Version::Newer:
            return Problem::warning(
                QCoreApplication::translate(
                    "TaskFiles",
                    "Klucz odpowiedzi zapisała nowsza wersja programu Lumvar (wersja formatu %1).")
                    .arg(root.value("version").toInteger()));
    }
    if (!root.value("variants").isArray()) return badField(notOurs, QStringLiteral("variants"));
    const QJsonArray variants = root.value("variants").toArray();
    // The variant count is checked before any variant is read, so an oversized array fails at
    // once.
    if (variants.size() > VariantRule::MaxCount)
        return tooMany(notOurs,
                       QT_TRANSLATE_NOOP("TaskFiles", "Klucz może mieć najwyżej %1 wariantów."),
                       VariantRule::MaxCount);
    for (const QJsonValue& v : variants) {
        // A non-object entry gives an empty object here and passes this test. It then fails at
        // readVariant below.
        if (v.toObject().value("unknowns").toArray().size() > MaxUnknowns)
            return tooMany(notOurs, UnknownsCap, MaxUnknowns);
        const auto variant = v.isObject() ? readVariant(v.toObject()) : std::nullopt;
        if (!variant) return badField(notOurs, QStringLiteral("variants"));
        if (auto wrong = idProblem(variant->taskId, notOurs)) return *wrong;
        // A second variant with a task id already in the key is refused, because it would leave
        // the grade undecided.
        if (key.variant(variant->taskId))
            return Problem::warning(
                notOurs + QLatin1Char('\n') +
                QCoreApplication::translate("TaskFiles",
                                            "Zadanie %1 ma w kluczu dwa warianty: nie wiadomo, "
                                            "którym oceniać.")
                    .arg(variant->taskId));
        key.variants.push_back(*variant);
    }
    return key;
}

// Value and uncertainty may be written as null. Table cells are the texts as shown. The "rows"
// count is written separately and readAnswerFile checks every column against it.
QByteArray answerFileBytes(const AnswerFile& file) {
    QJsonArray answers;
    for (const AnswerValue& a : file.answer.values)
        answers.append(QJsonObject{{"element", a.element},
                                   {"quantity", taskQuantityKey(a.quantity)},
                                   {"value", optionalNumber(a.value)},
                                   {"uncertainty", optionalNumber(a.uncertainty)},
                                   {"unit", a.unit}});
    QJsonArray columns;
    for (const EvidenceColumn& c : file.evidence.columns) {
        QJsonArray cells;
        for (const QString& cell : c.cells)
            cells.append(cell);
        columns.append(QJsonObject{
            {"title", c.title}, {"unit", c.unit}, {"kind", kindName(c.kind)}, {"cells", cells}});
    }
    const QJsonObject root{
        {"format", AnswerFormat},
        {"version", AnswerVersion},
        {"task", file.answer.taskId},
        {"name", file.answer.pupilName},
        {"class", file.answer.pupilClass},
        {"answers", answers},
        {"table", QJsonObject{{"rows", file.evidence.rows}, {"columns", columns}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Writes through writeFileAtomically and returns nothing on success. On failure it returns an
// Error problem whose first line says whether opening or writing failed, followed by the failure's
// own text.
std::optional<Problem> writeAnswerFile(const QString& path, const AnswerFile& file) {
    const auto failure = writeFileAtomically(path, answerFileBytes(file));
    if (!failure) return std::nullopt;
    const QString name = displayName(QFileInfo(path).fileName());
    const QString what =
        failure->stage == WriteFailure::Stage::Create
            ? QCoreApplication::translate("TaskFiles", "Otwarcie pliku '%1' nie powiodło się.")
                  .arg(name)
            : QCoreApplication::translate(
                  "TaskFiles", "Wystąpił błąd wejścia/wyjścia podczas zapisu pliku '%1'.")
                  .arg(name);
    return Problem{what + QLatin1Char('\n') + writeFailureText(*failure), Severity::Error,
                   std::nullopt};
}

Expected<AnswerFile, Problem> readAnswerFile(const QByteArray& bytes) {
    const QString notOurs = QCoreApplication::translate(
        "TaskFiles", "Plik nie jest plikiem odpowiedzi programu Lumvar.");
    auto object = jsonObject(bytes, MaxAnswerFileSize, notOurs);
    if (!object) return object.error();
    const QJsonObject& root = *object;
    // Unlike a key, an answer file has no unversioned shape: it must name its format.
    if (root.value("format").toString() != QLatin1String(AnswerFormat))
        return Problem::warning(notOurs);
    switch (versionOf(root.value("version"), AnswerVersion)) {
        case Version::Current:
            break;
        case Version::Absent:
            return Problem::warning(QCoreApplication::translate(
                "TaskFiles", "Plik odpowiedzi nie podaje wersji formatu (pole „version”)."));
        case Version::Invalid:
            return Problem::warning(
                QCoreApplication::translate("TaskFiles",
                                            "Wersja formatu pliku odpowiedzi (pole „version”) jest "
                                            "nieprawidłowa."));
        case Version::Newer:
            return Problem::warning(
                QCoreApplication::translate(
                    "TaskFiles",
                    "Plik odpowiedzi zapisała nowsza wersja programu Lumvar (wersja formatu %1).")
                    .arg(root.value("version").toInteger()));
    }
    AnswerFile file;
    // All three fields must be strings, though name and class may be empty.
    for (const char* field : {"task", "name", "class"})
        if (!root.value(field).isString()) return badField(notOurs, QLatin1String(field));
    file.answer.taskId = root.value("task").toString();
    if (auto wrong = idProblem(file.answer.taskId, notOurs)) return *wrong;
    file.answer.pupilName = root.value("name").toString();
    file.answer.pupilClass = root.value("class").toString();
    if (!root.value("answers").isArray()) return badField(notOurs, QStringLiteral("answers"));
    const QJsonArray answers = root.value("answers").toArray();
    if (answers.size() > MaxUnknowns)
        return tooMany(notOurs,
                       QT_TRANSLATE_NOOP("TaskFiles", "Plik może mieć najwyżej %1 odpowiedzi."),
                       MaxUnknowns);
    for (const QJsonValue& v : answers) {
        // A non-object entry becomes an empty object here. The condition below tests v.isObject()
        // first, so such an entry is refused.
        const QJsonObject a = v.toObject();
        AnswerValue answer;
        const auto quantity = taskQuantityOfKey(a.value("quantity").toString());
        // value and uncertainty may be null or absent. unit may be absent, and is then read as an
        // empty string.
        if (!v.isObject() || !a.value("element").isString() || !quantity ||
            !readOptionalNumber(a.value("value"), answer.value) ||
            !readOptionalNumber(a.value("uncertainty"), answer.uncertainty) ||
            !(a.value("unit").isString() || a.value("unit").isUndefined()))
            return badField(notOurs, QStringLiteral("answers"));
        answer.element = a.value("element").toString();
        answer.quantity = *quantity;
        answer.unit = a.value("unit").toString();
        file.answer.values.push_back(std::move(answer));
    }
    // The table may be absent (an answer typed without measuring): no evidence then.
    const QJsonValue table = root.value("table");
    // A null table counts the same as an absent one.
    if (table.isUndefined() || table.isNull()) return file;
    const QJsonValue rows = table.toObject().value("rows");
    const QJsonValue columns = table.toObject().value("columns");
    // rows must be a whole, non-negative number: 3.5 or -1 makes the table invalid.
    if (!table.isObject() || !rows.isDouble() || rows.toDouble() < 0 ||
        rows.toDouble() != std::floor(rows.toDouble()) || !columns.isArray())
        return badField(notOurs, QStringLiteral("table"));
    // The cap is tested on the double before toInt, so an out-of-range count never reaches the
    // integer conversion.
    if (rows.toDouble() > MaxTableRows)
        return tooMany(
            notOurs,
            QT_TRANSLATE_NOOP("TaskFiles", "Tabela pomiarów może mieć najwyżej %1 pomiarów."),
            MaxTableRows);
    file.evidence.rows = rows.toInt();
    const QJsonArray columnList = columns.toArray();
    if (columnList.size() > MaxTableColumns)
        return tooMany(
            notOurs,
            QT_TRANSLATE_NOOP("TaskFiles", "Tabela pomiarów może mieć najwyżej %1 kolumn."),
            MaxTableColumns);
    // Columns times rows, taken in 64 bits, so the product cannot overflow an int.
    if (static_cast<qint64>(columnList.size()) * file.evidence.rows > MaxTableCells)
        return tooMany(
            notOurs,
            QT_TRANSLATE_NOOP("TaskFiles", "Tabela pomiarów może mieć najwyżej %1 komórek."),
            MaxTableCells);
    for (const QJsonValue& v : columnList) {
        const QJsonObject c = v.toObject();
        const auto kind = kindOfName(c.value("kind").toString());
        if (!v.isObject() || !c.value("title").isString() || !c.value("unit").isString() || !kind ||
            !c.value("cells").isArray())
            return badField(notOurs, QStringLiteral("table"));
        EvidenceColumn column{c.value("title").toString(), c.value("unit").toString(), *kind, {}};
        for (const QJsonValue& cell : c.value("cells").toArray()) {
            // Every cell must be a string. A number or null in the cells makes the whole table
            // invalid.
            if (!cell.isString()) return badField(notOurs, QStringLiteral("table"));
            column.cells.push_back(cell.toString());
        }
        // A cell for every recorded row, as the table page writes them: a "rows" count that
        // the columns do not bear out is no record of measurements.
        if (column.cells.size() != static_cast<size_t>(file.evidence.rows))
            return badField(notOurs, QStringLiteral("table"));
        file.evidence.columns.push_back(std::move(column));
    }
    return file;
}

}  // namespace lumvar
