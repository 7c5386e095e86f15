#include "files/schematic.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include <cerrno>
#include <cstring>

#include "files/atomic_file.h"
#include "files/input_file.h"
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
        if (c >= 0) ++pos_;
        return c;
    }
    bool failed() const { return failed_; }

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
        while (isBlank(peek()))
            get();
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
        if (failed_) return false;
        buffer_.resize(64 * 1024);
        const qint64 n = device_.read(buffer_.data(), buffer_.size());
        if (n < 0) failed_ = true;
        buffer_.resize(n > 0 ? static_cast<qsizetype>(n) : 0);
        pos_ = 0;
        return n > 0;
    }

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool failed_ = false;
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
};

// Reads `fields` fields of one record, then moves to the next line.
bool readRecord(TextReader& in, int fields, Record& rec) {
    std::array<std::int32_t*, 9> integers = {&rec.row,         &rec.column,     &rec.code,
                                             &rec.orientation, nullptr,         nullptr,
                                             &rec.recordFlag,  &rec.windowLeft, &rec.windowTop};
    std::array<double*, 9> reals = {nullptr, nullptr, nullptr, nullptr, &rec.param1, &rec.param2};
    bool ok = true;
    for (int i = 0; i < fields && ok; ++i) {
        const auto token = in.readToken();
        if (!token) {
            ok = false;
        } else if (integers[static_cast<size_t>(i)]) {
            const auto v = parseInteger(*token);
            if (v) *integers[static_cast<size_t>(i)] = *v;
            ok = v.has_value();
        } else {
            const auto v = parseReal(*token);
            if (v) *reals[static_cast<size_t>(i)] = *v;
            ok = v.has_value();
        }
    }
    return in.skipLine() && ok && !in.failed();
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
    QByteArray out = toCp1250(headerV14());
    out.append("\r\n\r\n");
    circuit.forEach([&](const Element& e, Cell c) {
        const QPoint window = e.windowPosition().value_or(QPoint(-1, -1));
        out.append("WZN ")
            .append(QByteArray::number(c.row))
            .append(' ')
            .append(QByteArray::number(c.column))
            .append(' ')
            .append(QByteArray::number(e.code()))
            .append(' ')
            .append(QByteArray::number(e.orientation()))
            .append(' ')
            .append(formatSchematicReal(e.storedFirst()))
            .append(' ')
            .append(formatSchematicReal(e.storedSecond()))
            .append(' ')
            .append(e.recordFlag() ? '1' : '0')
            .append(' ')
            .append(QByteArray::number(window.x()))
            .append(' ')
            .append(QByteArray::number(window.y()))
            .append("\r\n");
    });
    out.append("END\r\n");
    return out;
}

ReadResult readSchematic(QIODevice& device, Circuit& circuit, const NoiseModel& noise) {
    TextReader in(device);
    // A header is a short line; a longer first line is simply no header.
    bool whole = false;
    bool ended = true;
    const QByteArray header = in.readLine(128, &whole, &ended);
    if (!ended)
        return {ReadStatus::NotSchematic, std::nullopt, readProblem(ReadStatus::NotSchematic)};

    int fields = 0;
    if (whole) {
        if (header == toCp1250(headerV10()))
            fields = 6;
        else if (header == toCp1250(headerV12()))
            fields = 7;
        else if (header == toCp1250(headerV14()))
            fields = 9;
    }
    if (!in.skipLine()) {
        const ReadStatus status = fields ? ReadStatus::ReadError : ReadStatus::NotSchematic;
        return {status, std::nullopt, readProblem(status)};
    }

    for (QByteArray tag = in.readFixed(3); tag != "END"; tag = in.readFixed(3)) {
        // The header is judged only when a record is read: a file whose third line begins
        // with "END" is an empty board whatever its header.
        if (fields == 0)
            return {ReadStatus::NotSchematic, std::nullopt, readProblem(ReadStatus::NotSchematic)};
        Record rec;
        if (!readRecord(in, fields, rec))
            return {ReadStatus::ReadError, std::nullopt, readProblem(ReadStatus::ReadError)};
        // A record that cannot stand on this board stops the reading like an unreadable one.
        const Cell cell{rec.row, rec.column};
        const std::optional<Piece> piece = pieceFromCode(rec.code);
        if (!circuit.contains(cell) || !piece || circuit.at(cell))
            return {ReadStatus::ReadError, std::nullopt, readProblem(ReadStatus::ReadError)};
        if (circuit.numbersExhausted(*piece))
            return {ReadStatus::ReadError, numbersExhaustedProblem(),
                    readProblem(ReadStatus::ReadError)};
        Element* e = circuit.place(*piece, cell, noise);
        if (!e) return {ReadStatus::ReadError, std::nullopt, readProblem(ReadStatus::ReadError)};
        for (int turn = 0; turn < rec.orientation % 4; ++turn)
            e->rotate();
        if (*piece == Piece::PushButton) {
            // The switch state lives in the first parameter; a new push-button is open.
            if (rec.param1 <= ClosedSwitchResistance) e->toggleSwitch();
        } else {
            e->setStoredFirst(rec.param1);
        }
        e->setStoredSecond(rec.param2);
        e->setSavedWindowPosition(rec.windowLeft, rec.windowTop);
        if (rec.recordFlag != 0) e->setRecordFlag(true);
    }
    return {ReadStatus::Ok, std::nullopt, std::nullopt};
}

Problem openProblem(const QString& path, int systemError) {
    QString what;
    if (systemError == ENOENT || systemError == ENOTDIR)
        what = QStringLiteral("plik nie istnieje.");
    else if (systemError == EACCES || systemError == EPERM)
        what = QStringLiteral("brak uprawnień do odczytu.");
    else if (systemError == EISDIR)
        what = QStringLiteral("to jest folder.");
    else if (systemError == NotRegularFileError)
        what = QStringLiteral("to nie jest zwykły plik.");
    else
        what = QString::fromLocal8Bit(std::strerror(systemError)) + QLatin1Char('.');
    return Problem::warning(
        QStringLiteral("Nie można otworzyć pliku '%1': %2").arg(QFileInfo(path).fileName(), what));
}

ReadResult readSchematicFile(const QString& path, Circuit& circuit, const NoiseModel& noise) {
    auto file = openRegularFile(path);
    if (!file) return {ReadStatus::CannotOpen, std::nullopt, openProblem(path, file.error())};
    return readSchematic(**file, circuit, noise);
}

Problem readProblem(ReadStatus status) {
    if (status == ReadStatus::NotSchematic)
        return Problem::warning(
            QStringLiteral("Odczytywany plik nie jest prawidłowym plikiem z danymi."));
    return {QStringLiteral(
                "Wystąpił błąd podczas odczytu pliku.\n\rWczytanie danych zostanie przerwane"),
            Problem::attention(), MsgIcon::None, std::nullopt};
}

Problem writeProblem(const QString& path, const WriteFailure& failure) {
    const QString name = QFileInfo(path).fileName();
    if (failure.stage == WriteFailure::Stage::Create)
        return {QStringLiteral("Otwarcie pliku '") + name + QStringLiteral("' nie powiodło się."),
                Problem::attention(), MsgIcon::Error, std::nullopt};
    QString text = QStringLiteral("Wystąpił błąd wejścia/wyjścia podczas zapisu pliku '") + name +
                   QStringLiteral("'.");
    // Said only when it is true: there was a file, and it was not written in place.
    if (failure.previousKept)
        text += QStringLiteral("\nPoprzednia zawartość pliku nie została zmieniona.");
    return {text, Problem::attention(), MsgIcon::Error, std::nullopt};
}

}  // namespace lumvar
