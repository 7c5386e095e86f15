#include "files/schematic.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "files/atomic_file.h"
#include "files/input_file.h"
#include "files/stored_parameters.h"
#include "model/expected.h"
#include "platform/file_names.h"
#include "platform/text.h"

namespace lumvar {

QString headerV10() {
    return QStringLiteral("Lumvar v1.0 - program do obliczania układów prądu stałego.");
}
QString headerV12() {
    return QStringLiteral("Lumvar v1.2 - program do obliczania układów prądu stałego.");
}
QString headerV14() {
    return QStringLiteral("Lumvar v1.4 - program do obliczania układów prądu stałego.");
}
QString headerV15() {
    return QStringLiteral("Lumvar v1.5 - program do obliczania układów prądu stałego.");
}

namespace {

// --- Reading --------------------------------------------------------------------------------

// Sequential reading in the manner of a Pascal text file: lines, a fixed-length tag, and
// numbers separated by blanks. Buffered, so that neither a huge file nor a huge line is ever
// held in memory whole.
class TextReader {
  public:
    explicit TextReader(QIODevice& device) : device_(device) {}

    // -1 at the end of the data (or when the device fails).
    int peek() {
        if (pos_ == buffer_.size() && !fill()) return -1;
        return static_cast<unsigned char>(buffer_[pos_]);
    }
    int get() {
        const int c = peek();
        if (c < 0) return c;
        ++pos_;
        // CR LF, LF and a lone CR each end one line.
        if (c == '\n' || (c == '\r' && peek() != '\n')) {
            ++line_;
            lineLength_ = 0;
        } else if (c != '\r') {
            ++lineLength_;
        }
        return c;
    }
    bool failed() const { return failed_; }
    // The data went on past MaxSchematicFileSize; it was taken as ending there.
    bool tooLarge() const { return tooLarge_; }
    // The number of the line being read, from 1.
    int line() const { return line_; }
    // The current line went beyond MaxLine, blanks between fields included.
    bool lineTooLong() const { return lineLength_ > MaxLine; }

    // A line may be this long; a longer one is not text of ours, and a file that never ends a
    // line must not keep the reader going for ever.
    static constexpr qsizetype MaxLine = 64 * 1024;

    // The rest of the current line, of which at most `keep` bytes are kept; the line end is
    // consumed. `whole` says whether the line fitted; false when it did not end within MaxLine
    // bytes (the reading stops there).
    QByteArray readLine(qsizetype keep, bool* whole = nullptr, bool* ended = nullptr) {
        QByteArray line;
        bool fits = true;
        bool lineEnded = true;
        qsizetype consumed = 0;
        for (int c = get(); c >= 0; c = get()) {
            if (c == '\n') break;
            if (c == '\r') {
                if (peek() == '\n') get();
                break;
            }
            if (++consumed > MaxLine) {
                lineEnded = false;
                break;
            }
            if (line.size() < keep)
                line.append(static_cast<char>(c));
            else
                fits = false;
        }
        if (whole) *whole = fits && lineEnded;
        if (ended) *ended = lineEnded;
        return line;
    }
    // False when the line did not end within MaxLine bytes.
    bool skipLine() {
        bool ended = true;
        readLine(0, nullptr, &ended);
        return ended;
    }

    // Up to `length` characters of the current line, never crossing its end.
    QByteArray readFixed(int length) {
        QByteArray text;
        while (text.size() < length) {
            const int c = peek();
            if (c < 0 || c == '\r' || c == '\n') break;
            text.append(static_cast<char>(get()));
        }
        return text;
    }

    // Skips blanks and line ends, then takes the characters up to the next blank or line end.
    // Nothing when the data ends first or the text is longer than any number could be.
    std::optional<QByteArray> readToken() {
        while (isBlank(peek())) {
            get();
            if (lineTooLong()) return std::nullopt;
        }
        QByteArray token;
        for (int c = peek(); c >= 0 && !isBlank(c); c = peek()) {
            if (token.size() >= MaxToken) return std::nullopt;
            token.append(static_cast<char>(get()));
        }
        if (token.isEmpty()) return std::nullopt;
        return token;
    }

  private:
    static constexpr qsizetype MaxToken = 256;
    static bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    bool fill() {
        if (failed_ || tooLarge_) return false;
        buffer_.resize(64 * 1024);
        const qint64 n = device_.read(buffer_.data(), buffer_.size());
        if (n < 0) failed_ = true;
        buffer_.resize(n > 0 ? static_cast<qsizetype>(n) : 0);
        pos_ = 0;
        total_ += std::max<qint64>(n, 0);
        if (total_ > MaxSchematicFileSize) {
            tooLarge_ = true;
            buffer_.clear();
            return false;
        }
        return n > 0;
    }

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool failed_ = false;
    bool tooLarge_ = false;
    qint64 total_ = 0;
    int line_ = 1;
    qsizetype lineLength_ = 0;
};

// from_chars takes no "+": a leading one is skipped, but only before the number itself.
bool skipPlus(const char*& first, const char* last) {
    if (first != last && *first == '+') {
        ++first;
        if (first == last || *first == '+' || *first == '-') return false;
    }
    return first != last;
}

std::optional<std::int32_t> parseInteger(const QByteArray& token) {
    const char* first = token.constData();
    const char* last = first + token.size();
    if (!skipPlus(first, last)) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Any decimal or exponent form with "."; only finite values. A comma standing alone in place
// of the point is read as the point: builds that printed through the process locale wrote
// "1,00000000000000E+0002" on Polish desktops, and the fields are separated by blanks, so
// the comma cannot mean anything else.
std::optional<double> parseReal(QByteArray token) {
    if (token.count(',') == 1 && !token.contains('.')) token.replace(',', '.');
    const char* first = token.constData();
    const char* last = first + token.size();
    if (!skipPlus(first, last)) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

struct Record {
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::int32_t code = 0;
    std::int32_t orientation = 0;
    double param1 = 0;
    double param2 = 0;
    std::int32_t recordFlag = 0;
    std::int32_t windowLeft = -1;
    std::int32_t windowTop = -1;
    std::int32_t locked = 0;
    // A hidden element's numbers as the file holds them, masked, with their checks; which of
    // the two numbers are masked.
    std::array<std::uint64_t, 2> masked = {0, 0};
    std::array<std::uint32_t, 2> check = {0, 0};
    std::array<bool, 2> isMasked = {false, false};
};

// A masked number: 16 hexadecimal digits of the masked bits and 8 of their check.
constexpr int MaskedLength = 24;

bool looksMasked(const QByteArray& token) {
    if (token.size() != MaskedLength) return false;
    for (const char c : token)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

void parseMasked(const QByteArray& token, std::uint64_t& bits, std::uint32_t& check) {
    const char* first = token.constData();
    std::from_chars(first, first + 16, bits, 16);
    std::from_chars(first + 16, first + MaskedLength, check, 16);
}

// Reads `fields` fields of one record, then moves to the next line; what was wrong, if
// anything. A hidden element's record holds its two numbers masked.
std::optional<QString> readRecord(TextReader& in, int fields, bool hidden, Record& rec) {
    std::array<std::int32_t*, 10> integers = {
        &rec.row, &rec.column,     &rec.code,       &rec.orientation, nullptr,
        nullptr,  &rec.recordFlag, &rec.windowLeft, &rec.windowTop,   &rec.locked};
    std::array<double*, 10> reals = {nullptr, nullptr, nullptr, nullptr, &rec.param1, &rec.param2};
    for (int i = 0; i < fields; ++i) {
        const auto token = in.readToken();
        if (in.lineTooLong())
            return QCoreApplication::translate("SchematicFile", "wiersz jest dłuższy niż %1 KB.")
                .arg(TextReader::MaxLine / 1024);
        if (!token)
            return in.peek() < 0
                       ? QCoreApplication::translate("SchematicFile",
                                                     "plik kończy się przed znacznikiem END.")
                       : QCoreApplication::translate("SchematicFile", "pole %1 jest za długie.")
                             .arg(i + 1);
        const QString text = QString::fromLatin1(token->left(40));
        if (hidden && reals[static_cast<size_t>(i)] && looksMasked(*token)) {
            const auto slot = static_cast<size_t>(i - 4);
            parseMasked(*token, rec.masked[slot], rec.check[slot]);
            rec.isMasked[slot] = true;
        } else if (integers[static_cast<size_t>(i)]) {
            const auto v = parseInteger(*token);
            if (!v)
                return QCoreApplication::translate("SchematicFile",
                                                   "pole %1 („%2”) nie jest liczbą całkowitą.")
                    .arg(i + 1)
                    .arg(text);
            *integers[static_cast<size_t>(i)] = *v;
        } else {
            const auto v = parseReal(*token);
            if (!v)
                return QCoreApplication::translate("SchematicFile",
                                                   "pole %1 („%2”) nie jest liczbą.")
                    .arg(i + 1)
                    .arg(text);
            *reals[static_cast<size_t>(i)] = *v;
        }
    }
    if (!in.skipLine())
        return QCoreApplication::translate("SchematicFile", "wiersz jest dłuższy niż %1 KB.")
            .arg(TextReader::MaxLine / 1024);
    if (in.failed())
        return QCoreApplication::translate("SchematicFile", "odczyt z urządzenia nie powiódł się.");
    return std::nullopt;
}

// Parameters no element can have: the solver would call the board separate circuits and the
// listing would print hundreds of digits. Zero stays (the solver says why it cannot be).
constexpr double MinParameter = 1e-15;
constexpr double MaxParameter = 1e15;

std::optional<QString> unphysical(Piece piece, const Record& rec) {
    for (const double v : {rec.param1, rec.param2}) {
        const double a = std::fabs(v);
        if (a != 0 && (a < MinParameter || a > MaxParameter))
            return QCoreApplication::translate(
                       "SchematicFile",
                       "wartość %1 nie może być parametrem elementu (dozwolone są 0 oraz "
                       "wartości od 1E-15 do 1E+15).")
                .arg(QString::number(v, 'g', 6));
    }
    if (isMeter(piece) && !(rec.param2 > 0))
        return QCoreApplication::translate("SchematicFile",
                                           "zakres miernika musi być większy od zera.");
    return std::nullopt;
}

// A tag of blanks alone whose line has nothing more: an empty line between records, skipped.
// (Blanks eaten after such a tag would be skipped before the first field all the same.)
bool skipBlankLine(TextReader& in, const QByteArray& tag) {
    for (const char c : tag)
        if (c != ' ' && c != '\t') return false;
    for (int c = in.peek(); (c == ' ' || c == '\t') && !in.lineTooLong(); c = in.peek())
        in.get();
    const int c = in.peek();
    if (c != '\r' && c != '\n') return false;
    in.skipLine();
    return true;
}

ReadResult readError(int line, const QString& reason,
                     std::optional<Problem> refusal = std::nullopt) {
    return {
        ReadStatus::ReadError, std::move(refusal),
        readProblem(
            ReadStatus::ReadError,
            QCoreApplication::translate("SchematicFile", "Wiersz %1: %2").arg(line).arg(reason))};
}

// --- Tasks ----------------------------------------------------------------------------------

// A task's texts may hold any letter, the file only Windows-1250: each is UTF-8,
// percent-encoded, after a "~" that keeps an empty text a field of its own.
QByteArray textToken(const QString& text) {
    return '~' + text.toUtf8().toPercentEncoding();
}

std::optional<QString> tokenText(const QByteArray& token) {
    if (!token.startsWith('~')) return std::nullopt;
    const QByteArray utf8 = QByteArray::fromPercentEncoding(token.mid(1));
    const QString text = QString::fromUtf8(utf8);
    if (text.toUtf8() != utf8) return std::nullopt;  // not UTF-8
    return text;
}

// A hidden number's mask: bits drawn from the task's id, the element's code and the number's
// place, so that the same value looks different in every cell and in every task. A check
// binds the number to all of them: a record whose code, cell or task was changed by hand, or
// a number moved to another record, is no longer read (else a bulb's hidden rating turned
// into an ammeter would show as its range). This keeps a value out of sight of a pupil reading
// or editing the file; it is no cipher, and the reader undoes it.
std::uint64_t maskBits(const QString& taskId, int code, int row, int column, int slot,
                       const char* purpose) {
    std::uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a
    const auto add = [&h](unsigned char byte) {
        h ^= byte;
        h *= 0x100000001b3ULL;
    };
    for (const char* p = purpose; *p; ++p)
        add(static_cast<unsigned char>(*p));
    for (const char c : taskId.toUtf8())
        add(static_cast<unsigned char>(c));
    for (const int v : {code, row, column, slot})
        for (int shift = 0; shift < 32; shift += 8)
            add(static_cast<unsigned char>(v >> shift));
    // splitmix64's finaliser spreads every input bit over the whole mask.
    h += 0x9e3779b97f4a7c15ULL;
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
    return h ^ (h >> 31);
}

struct MaskPlace {
    const QString& taskId;
    int code;
    int row;
    int column;
    int slot;
    std::uint64_t bits(const char* purpose) const {
        return maskBits(taskId, code, row, column, slot, purpose);
    }
    std::uint32_t check(std::uint64_t plain) const {
        std::uint64_t h = bits("lumvar-check:") ^ plain;
        h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
        h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
        return static_cast<std::uint32_t>((h ^ (h >> 31)) >> 32);
    }
};

QByteArray mask(double value, const MaskPlace& place) {
    const auto plain = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t bits = plain ^ place.bits("lumvar-task:");
    return (QByteArray::number(static_cast<qulonglong>(bits), 16).rightJustified(16, '0') +
            QByteArray::number(place.check(plain), 16).rightJustified(8, '0'))
        .toUpper();
}

// The number, or nothing when its check does not hold at this place.
std::optional<double> unmask(std::uint64_t masked, std::uint32_t check, const MaskPlace& place) {
    const std::uint64_t plain = masked ^ place.bits("lumvar-task:");
    if (place.check(plain) != check) return std::nullopt;
    return std::bit_cast<double>(plain);
}

// Unmasks a hidden element's numbers in place; what is wrong with them, if anything. Only a
// number a task could hide may be masked, and only in a task.
std::optional<QString> unmaskRecord(Record& rec, const QString& taskId) {
    const std::optional<Piece> piece = pieceFromCode(rec.code);
    const auto wrong = [] {
        return QCoreApplication::translate("SchematicFile", "ukryta liczba jest nieprawidłowa.");
    };
    if (taskId.isEmpty())
        return QCoreApplication::translate(
            "SchematicFile", "element z ukrytą wartością, a plik nie opisuje zadania.");
    if (!(rec.isMasked[0] || rec.isMasked[1]))
        return QCoreApplication::translate("SchematicFile",
                                           "ukryty element nie ma żadnej ukrytej liczby.");
    if (!piece)
        return QCoreApplication::translate("SchematicFile", "nieznany kod elementu %1.")
            .arg(rec.code);
    for (int slot = 0; slot < 2; ++slot) {
        const auto s = static_cast<size_t>(slot);
        if (!rec.isMasked[s]) continue;
        if (!storedQuantity(*piece, slot))
            return QCoreApplication::translate("SchematicFile",
                                               "ten element nie ma wartości, którą można ukryć.");
        const auto value =
            unmask(rec.masked[s], rec.check[s], {taskId, rec.code, rec.row, rec.column, slot});
        if (!value || !std::isfinite(*value)) return wrong();
        (slot == 0 ? rec.param1 : rec.param2) = *value;
    }
    return std::nullopt;
}

// The rest of a "ZAD" line: the id, the tolerance in per cent, the title and the text.
Expected<TaskInfo, QString> readTask(TextReader& in) {
    bool whole = false;
    const QByteArray line = in.readLine(TextReader::MaxLine, &whole);
    if (!whole)
        return QCoreApplication::translate("SchematicFile", "wiersz jest dłuższy niż %1 KB.")
            .arg(TextReader::MaxLine / 1024);
    const QList<QByteArray> fields = line.simplified().split(' ');
    const auto wrong = [] {
        return QCoreApplication::translate("SchematicFile", "opis zadania jest nieprawidłowy.");
    };
    if (fields.size() != 4) return wrong();
    const auto id = tokenText(fields[0]);
    const auto tolerance = parseReal(fields[1]);
    const auto title = tokenText(fields[2]);
    const auto text = tokenText(fields[3]);
    if (!id || !tolerance || !title || !text || !(*tolerance > 0 && *tolerance <= 100) ||
        id->isEmpty() || id->size() > TaskInfo::MaxIdLength ||
        title->size() > TaskInfo::MaxTitleLength || text->size() > TaskInfo::MaxTextLength)
        return wrong();
    return TaskInfo{*id, *title, *text, *tolerance};
}

}  // namespace

QByteArray formatSchematicReal(double value) {
    if (!std::isfinite(value)) {
        // Parameters are always finite; should one not be, write something the reader refuses
        // rather than a number that looks valid.
        const char* text = std::isnan(value) ? "Nan" : value > 0 ? "+Inf" : "-Inf";
        return QByteArray(text).rightJustified(23, ' ');
    }
    // Scientific with 14 decimals gives "1.00000000000000e+02" (always ".", whatever the
    // process locale); the file wants a capital E, a sign position and four digits of exponent.
    char buf[64];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14)
            .ptr;
    const QByteArray text = QByteArray(buf, end - buf).toUpper();
    const qsizetype e = text.indexOf('E');
    const QByteArray mantissa = text.left(e);
    const char expSign = text.at(e + 1);
    const QByteArray expDigits = text.mid(e + 2).rightJustified(4, '0');
    QByteArray out;
    out.reserve(23);
    out.append(value < 0 ? '-' : ' ');
    out.append(mantissa).append('E').append(expSign).append(expDigits);
    return out;
}

QByteArray writeSchematic(const Circuit& circuit) {
    // Only a task needs the newer version: every other circuit stays readable by older builds.
    const bool task = circuit.hasTaskFeatures();
    QByteArray out = toCp1250(task ? headerV15() : headerV14());
    out.append("\r\n\r\n");
    const QString taskId = circuit.task() ? circuit.task()->id : QString();
    if (const auto& info = circuit.task()) {
        out.append("ZAD ")
            .append(textToken(info->id))
            .append(' ')
            .append(formatSchematicReal(info->tolerancePercent))
            .append(' ')
            .append(textToken(info->title))
            .append(' ')
            .append(textToken(info->text))
            .append("\r\n");
    }
    circuit.forEach([&](const Element& e, Cell c) {
        const QPoint window = e.windowPosition().value_or(QPoint(-1, -1));
        const StoredNumbers numbers = storedNumbers(e);
        const bool hidden = task && e.hidden();
        const auto number = [&](double value, int slot) {
            const auto quantity = storedQuantity(e.piece(), slot);
            return hidden && quantity && e.hides(*quantity)
                       ? mask(value, {taskId, e.code(), c.row, c.column, slot})
                       : formatSchematicReal(value);
        };
        out.append(hidden ? "WZU " : "WZN ")
            .append(QByteArray::number(c.row))
            .append(' ')
            .append(QByteArray::number(c.column))
            .append(' ')
            .append(QByteArray::number(e.code()))
            .append(' ')
            .append(QByteArray::number(e.orientation()))
            .append(' ')
            .append(number(numbers.first, 0))
            .append(' ')
            .append(number(numbers.second, 1))
            .append(' ')
            .append(e.recordFlag() ? '1' : '0')
            .append(' ')
            .append(QByteArray::number(window.x()))
            .append(' ')
            .append(QByteArray::number(window.y()));
        if (task) out.append(' ').append(e.locked() ? '1' : '0');
        out.append("\r\n");
    });
    out.append("END\r\n");
    return out;
}

namespace {

ReadResult readRecords(TextReader& in, Circuit& circuit, const NoiseModel& noise) {
    // A header is a short line; a longer first line is simply no header.
    bool whole = false;
    bool ended = true;
    QByteArray header = in.readLine(128, &whole, &ended);
    if (!ended)
        return {ReadStatus::NotSchematic, std::nullopt, readProblem(ReadStatus::NotSchematic)};
    // A text editor may have saved the file as UTF-8, perhaps with a byte order mark; only the
    // header has letters beyond ASCII.
    if (header.startsWith("\xEF\xBB\xBF")) header.remove(0, 3);
    int fields = 0;
    if (whole) {
        const auto is = [&](const QString& h) {
            return header == toCp1250(h) || header == h.toUtf8();
        };
        if (is(headerV10()))
            fields = 6;
        else if (is(headerV12()))
            fields = 7;
        else if (is(headerV14()))
            fields = 9;
        else if (is(headerV15()))
            fields = 10;
    }
    if (!in.skipLine()) {
        if (!fields)
            return {ReadStatus::NotSchematic, std::nullopt, readProblem(ReadStatus::NotSchematic)};
        return readError(
            2, QCoreApplication::translate("SchematicFile", "wiersz jest dłuższy niż %1 KB.")
                   .arg(TextReader::MaxLine / 1024));
    }

    // Hidden numbers are masked with the task's id, which comes before the records.
    QString taskId;
    for (int line = in.line();; line = in.line()) {
        const QByteArray tag = in.readFixed(3);
        if (tag == "END") break;
        if (fields == 10 && tag == "ZAD") {
            // One task a file: hidden numbers are bound to its id.
            if (circuit.task())
                return readError(line, QCoreApplication::translate(
                                           "SchematicFile", "opis zadania jest nieprawidłowy."));
            auto task = readTask(in);
            if (!task) return readError(line, task.error());
            taskId = task->id;
            circuit.setTask(std::move(*task));
            continue;
        }
        // The header is judged only when a record is read: a file whose third line begins
        // with "END" is an empty board whatever its header.
        if (fields != 0 && skipBlankLine(in, tag)) continue;
        if (fields == 0)
            return {ReadStatus::NotSchematic, std::nullopt, readProblem(ReadStatus::NotSchematic)};
        Record rec;
        const bool hidden = fields == 10 && tag == "WZU";
        if (const auto wrong = readRecord(in, fields, hidden, rec)) return readError(line, *wrong);
        if (hidden) {
            if (const auto wrong = unmaskRecord(rec, taskId)) return readError(line, *wrong);
        }
        // A record that cannot stand on this board stops the reading like an unreadable one.
        const Cell cell{rec.row, rec.column};
        const std::optional<Piece> piece = pieceFromCode(rec.code);
        if (!circuit.contains(cell))
            return readError(line, QCoreApplication::translate("SchematicFile",
                                                               "pole (%1, %2) leży poza planszą.")
                                       .arg(rec.row)
                                       .arg(rec.column));
        if (!piece)
            return readError(
                line, QCoreApplication::translate("SchematicFile", "nieznany kod elementu %1.")
                          .arg(rec.code));
        if (circuit.at(cell))
            return readError(
                line, QCoreApplication::translate("SchematicFile", "pole (%1, %2) jest już zajęte.")
                          .arg(rec.row)
                          .arg(rec.column));
        if (const auto wrong = unphysical(*piece, rec)) return readError(line, *wrong);
        if (circuit.numbersExhausted(*piece))
            return readError(
                line,
                QCoreApplication::translate("SchematicFile",
                                            "to już %1. element tego rodzaju, a numerów jest %2.")
                    .arg(NumberPool::MaxNumber + 1)
                    .arg(NumberPool::MaxNumber),
                numbersExhaustedProblem());
        Element* e = circuit.place(*piece, cell, noise);
        if (!e)
            return readError(line, QCoreApplication::translate("SchematicFile",
                                                               "elementu nie da się tu umieścić."));
        for (int turn = 0; turn < rec.orientation % 4; ++turn)
            e->rotate();
        e->setParameters(parametersFromStored(*piece, {rec.param1, rec.param2}));
        e->setSavedWindowPosition(rec.windowLeft, rec.windowTop);
        if (rec.recordFlag != 0) e->setRecordFlag(true);
        if (fields == 10) {
            for (int slot = 0; slot < 2; ++slot)
                if (rec.isMasked[static_cast<size_t>(slot)]) e->hide(*storedQuantity(*piece, slot));
            // Whoever opens the file never saw these values: nothing may show them again.
            e->seal();
            e->setLocked(rec.locked != 0);
        }
    }
    return {ReadStatus::Ok, std::nullopt, std::nullopt};
}

}  // namespace

ReadResult readSchematic(QIODevice& device, Circuit& circuit, const NoiseModel& noise) {
    TextReader in(device);
    const ReadResult result = readRecords(in, circuit, noise);
    if (in.tooLarge())
        return {ReadStatus::NotSchematic, std::nullopt, readProblem(ReadStatus::NotSchematic)};
    return result;
}

ReadResult readSchematicFile(const QString& path, Circuit& circuit, const NoiseModel& noise) {
    auto file = openRegularFile(path);
    if (!file) return {ReadStatus::CannotOpen, std::nullopt, openProblem(path, file.error())};
    return readSchematic(**file, circuit, noise);
}

Problem readProblem(ReadStatus status, const QString& detail) {
    if (status == ReadStatus::NotSchematic)
        return Problem::warning(QCoreApplication::translate(
            "SchematicFile", "Odczytywany plik nie jest prawidłowym plikiem z danymi."));
    QString text = QCoreApplication::translate(
        "SchematicFile",
        "Wystąpił błąd podczas odczytu pliku.\n\rWczytanie danych zostanie przerwane");
    if (!detail.isEmpty()) text += QLatin1Char('\n') + detail;
    return {text, Severity::Attention, std::nullopt};
}

Problem writeProblem(const QString& path, const WriteFailure& failure) {
    const QString name = displayName(QFileInfo(path).fileName());
    const QString what =
        failure.stage == WriteFailure::Stage::Create
            ? QCoreApplication::translate("SchematicFile", "Otwarcie pliku '%1' nie powiodło się.")
                  .arg(name)
            : QCoreApplication::translate(
                  "SchematicFile", "Wystąpił błąd wejścia/wyjścia podczas zapisu pliku '%1'.")
                  .arg(name);
    return {what + QLatin1Char('\n') + writeFailureText(failure), Severity::Error, std::nullopt};
}

}  // namespace lumvar
