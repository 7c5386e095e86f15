#include "files/schematic.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <system_error>

#include "board/board.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace lumvar {

namespace {

const QString Caption = QStringLiteral("Uwaga!");
const QString Filter = QStringLiteral(
    "Pliki schematu (*.smt)|*.smt|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*");
const QString NotSchematicText =
    QStringLiteral("Odczytywany plik nie jest prawidłowym plikiem z danymi.");
const QString ReadErrorText =
    QStringLiteral("Wystąpił błąd podczas odczytu pliku.\n\rWczytanie danych zostanie przerwane");

MsgAnswer Tell(Board& board, const QString& text, MsgIcon icon,
               MsgButtons buttons = MsgButtons::Ok) {
    if (!board.Dialogs) return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    return board.Dialogs->message(text, Caption, icon, buttons);
}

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

    // The rest of the current line, of which at most `keep` bytes are kept; the line end is
    // consumed. `whole` says whether the line fitted.
    QByteArray readLine(qsizetype keep, bool* whole = nullptr) {
        QByteArray line;
        bool fits = true;
        for (int c = get(); c >= 0; c = get()) {
            if (c == '\n') break;
            if (c == '\r') {
                if (peek() == '\n') get();
                break;
            }
            if (line.size() < keep)
                line.append(static_cast<char>(c));
            else
                fits = false;
        }
        if (whole) *whole = fits;
        return line;
    }
    void skipLine() { readLine(0); }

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
bool SkipPlus(const char*& first, const char* last) {
    if (first != last && *first == '+') {
        ++first;
        if (first == last || *first == '+' || *first == '-') return false;
    }
    return first != last;
}

std::optional<std::int32_t> ParseInteger(const QByteArray& token) {
    const char* first = token.constData();
    const char* last = first + token.size();
    if (!SkipPlus(first, last)) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Any decimal or exponent form with "." (never the locale's separator); only finite values.
std::optional<double> ParseReal(const QByteArray& token) {
    const char* first = token.constData();
    const char* last = first + token.size();
    if (!SkipPlus(first, last)) return std::nullopt;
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
bool ReadRecord(TextReader& in, int fields, Record& rec) {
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
            const auto v = ParseInteger(*token);
            if (v) *integers[static_cast<size_t>(i)] = *v;
            ok = v.has_value();
        } else {
            const auto v = ParseReal(*token);
            if (v) *reals[static_cast<size_t>(i)] = *v;
            ok = v.has_value();
        }
    }
    in.skipLine();
    return ok && !in.failed();
}

bool ValidCode(int code) {
    return (code >= FirstWireCode && code <= 31) || (code >= FirstElementCode && code <= 45);
}

}  // namespace

FileDialogRequest SchematicDialogRequest(const Board& board, bool promptOverwrite) {
    FileDialogRequest request;
    request.filter = Filter;
    request.defaultExt = QStringLiteral(".smt");
    request.initialDir = board.StartDir;
    request.promptOverwrite = promptOverwrite;
    return request;
}

QByteArray FormatSchematicReal(double value) {
    if (!std::isfinite(value)) {
        // Parameters are always finite; should one not be, write something the reader refuses
        // rather than a number that looks valid.
        const char* text = std::isnan(value) ? "Nan" : value > 0 ? "+Inf" : "-Inf";
        return QByteArray(text).rightJustified(23, ' ');
    }
    // "%.14E" gives "1.00000000000000E+02"; the file wants a sign position and four digits of
    // exponent.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", std::fabs(value));
    const QByteArray text(buf);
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

QByteArray WriteSchematic(const Board& board) {
    QByteArray out = toCp1250(HeaderV14);
    out.append("\r\n\r\n");
    for (int row = 0; row < board.Rows(); ++row) {
        for (int column = 0; column < board.Columns(row); ++column) {
            const TBazowa* e = board.At(row, column);
            if (!e) continue;
            out.append("WZN ")
                .append(QByteArray::number(row))
                .append(' ')
                .append(QByteArray::number(column))
                .append(' ')
                .append(QByteArray::number(e->Code))
                .append(' ')
                .append(QByteArray::number(e->Orientation))
                .append(' ')
                .append(FormatSchematicReal(e->Param1))
                .append(' ')
                .append(FormatSchematicReal(e->Param2))
                .append(' ')
                .append(e->RecordFlag ? '1' : '0')
                .append(' ')
                .append(QByteArray::number(e->GetWindowLeft()))
                .append(' ')
                .append(QByteArray::number(e->GetWindowTop()))
                .append("\r\n");
        }
    }
    out.append("END\r\n");
    return out;
}

ReadStatus ReadSchematic(Board& board, QIODevice& device) {
    TextReader in(device);
    // A header is a short line; a longer first line is simply no header.
    bool whole = false;
    const QByteArray header = in.readLine(128, &whole);
    in.skipLine();

    int fields = 0;
    if (whole) {
        if (header == toCp1250(HeaderV10))
            fields = 6;
        else if (header == toCp1250(HeaderV12))
            fields = 7;
        else if (header == toCp1250(HeaderV14))
            fields = 9;
    }

    for (QByteArray tag = in.readFixed(3); tag != "END"; tag = in.readFixed(3)) {
        // The header is judged only when a record is read: a file whose third line begins
        // with "END" is an empty board whatever its header.
        if (fields == 0) return ReadStatus::NotSchematic;
        Record rec;
        if (!ReadRecord(in, fields, rec)) return ReadStatus::ReadError;
        // A record that cannot stand on this board stops the reading like an unreadable one.
        if (!board.IsBoardCell(rec.row, rec.column) || !ValidCode(rec.code) ||
            board.At(rec.row, rec.column))
            return ReadStatus::ReadError;
        TBazowa* e = board.PlaceElement(rec.code, rec.row, rec.column);
        if (!e) return ReadStatus::ReadError;  // all 255 numbers of the kind are in use
        for (int turn = 0; turn < rec.orientation % 4; ++turn)
            e->Rotate();
        if (e->Kind == ekPushButton) {
            // The switch state lives in Param1; a new push-button is open.
            if (rec.param1 <= ClosedSwitchResistance) e->ToggleSwitch();
        } else {
            e->Param1 = rec.param1;
        }
        e->Param2 = rec.param2;
        e->SavedWindowLeft = rec.windowLeft;
        e->SavedWindowTop = rec.windowTop;
        if (rec.recordFlag != 0) e->SetRecordFlag(true);
    }
    return ReadStatus::Ok;
}

ReadStatus LoadSchematic(Board& board, const QString& path) {
    QFile file(path);
    ReadStatus status = ReadStatus::NotSchematic;
    if (file.open(QIODevice::ReadOnly)) status = ReadSchematic(board, file);
    if (status == ReadStatus::NotSchematic)
        Tell(board, NotSchematicText, MsgIcon::Warning);
    else if (status == ReadStatus::ReadError)
        Tell(board, ReadErrorText, MsgIcon::None);
    board.Modified = false;
    board.RepaintBoard();
    return status;
}

namespace {

enum class WriteResult { Written, NotSaved, CannotCreate, WriteFailed };

WriteResult WriteFile(Board& board, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // The new contents go to a temporary file that replaces the old one only once all of
    // it is written: a failed save never destroys the pupil's earlier file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Tell(board,
             QStringLiteral("Otwarcie pliku '") + name + QStringLiteral("' nie powiodło się."),
             MsgIcon::Error);
        return WriteResult::CannotCreate;
    }
    const QByteArray bytes = WriteSchematic(board);
    // Flushed before the commit, which does not report every failure of its own flush.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError || !file.commit()) {
        file.cancelWriting();
        Tell(board,
             QStringLiteral("Wystąpił błąd wejścia/wyjścia podczas zapisu pliku '") + name +
                 QStringLiteral("'.\nPoprzednia zawartość pliku nie została zmieniona."),
             MsgIcon::Error);
        return WriteResult::WriteFailed;
    }
    return WriteResult::Written;
}

WriteResult Save(Board& board) {
    if (board.SchematicFileName.isEmpty()) return WriteResult::NotSaved;
    const WriteResult result = WriteFile(board, board.SchematicFileName);
    if (result == WriteResult::Written) board.Modified = false;
    return result;
}

WriteResult SaveAs(Board& board) {
    if (!board.Dialogs) return WriteResult::NotSaved;
    const auto path = board.Dialogs->saveFile(SchematicDialogRequest(board, true));
    if (!path || path->isEmpty()) return WriteResult::NotSaved;
    board.SchematicFileName = *path;
    return Save(board);
}

WriteResult SaveOrAsk(Board& board) {
    return board.SchematicFileName.isEmpty() ? SaveAs(board) : Save(board);
}

// The question before the board's changes are dropped; nullopt for Cancel.
std::optional<MsgAnswer> AskToSave(Board& board) {
    const MsgAnswer answer = Tell(board, QStringLiteral("Czy chcesz zapisać zmiany do pliku?"),
                                  MsgIcon::Question, MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Yes || answer == MsgAnswer::No) return answer;
    return std::nullopt;
}

}  // namespace

bool WriteSchematicFile(Board& board, const QString& path) {
    return WriteFile(board, path) == WriteResult::Written;
}

bool SaveSchematic(Board& board) {
    return Save(board) == WriteResult::Written;
}

bool SaveSchematicAs(Board& board) {
    return SaveAs(board) == WriteResult::Written;
}

bool SaveSchematicOrAsk(Board& board) {
    return SaveOrAsk(board) == WriteResult::Written;
}

bool ConfirmClose(Board& board) {
    if (!board.Modified) return true;
    const auto answer = AskToSave(board);
    if (!answer) return false;
    // Only a save that was really written lets the window go: closing after a cancelled or
    // failed save would lose the circuit the pupil just asked to keep.
    return *answer == MsgAnswer::No || SaveOrAsk(board) == WriteResult::Written;
}

void OpenSchematic(Board& board) {
    if (!board.Dialogs) return;
    if (board.Modified) {
        const auto answer = AskToSave(board);
        if (!answer) return;
        if (*answer == MsgAnswer::Yes) {
            // Saving ends the command: the pupil opens the file with a second press.
            SaveOrAsk(board);
            return;
        }
    }
    const auto path = board.Dialogs->openFile(SchematicDialogRequest(board, false));
    if (!path || path->isEmpty()) return;
    if (!board.EditMode) {
        board.EditMode = true;
        if (board.Hooks) board.Hooks->modeChanged();
    }
    board.ClearBoard();
    board.ClearTable();
    board.SchematicFileName = *path;
    LoadSchematic(board, *path);
}

}  // namespace lumvar
