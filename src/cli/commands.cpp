#include "cli/commands.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>
#include <memory>
#include <optional>

#include "analysis/analysis.h"
#include "board/board.h"
#include "board/board_render.h"
#include "files/schematic.h"
#include "meters/faces.h"
#include "meters/meter.h"
#include "platform/dialogs.h"
#include "shared/noise.h"

namespace lumvar::cli {

namespace {

// --- Options --------------------------------------------------------------------------------

struct Command {
    const char* name;
    const char* help;
    QStringList flags;         // options without a value
    bool takesSeed = false;    // --seed N
    bool takesOutput = false;  // -o FILE, required
};

const Command CheckCommand{
    "check",
    "Użycie: lumvar-cli check PLIK.smt\n"
    "\n"
    "Sprawdza obwód tak jak przycisk \"Pomiary\": czy każde połączenie jest zamknięte, czy\n"
    "plansza nie jest pusta i czy jest na niej źródło. Wypisuje komunikat sprawdzenia.\n"
    "\n"
    "Kod wyjścia: 0 obwód można obliczyć, 1 nie można, 2 złe opcje, 3 pliku nie można odczytać.\n",
    {}};

const Command SolveCommand{
    "solve",
    "Użycie: lumvar-cli solve PLIK.smt [--exact | --seed N] [--json]\n"
    "\n"
    "Oblicza obwód tak jak tryb pomiarów i wypisuje wydruk wyników oraz, dla każdego\n"
    "miernika i źródła, jego nazwę i wartości.\n"
    "\n"
    "Opcje:\n"
    "  --exact     bez błędu pomiaru (szumu)\n"
    "  --seed N    stałe ziarno błędu pomiaru, N = 0..999999 (domyślnie losowe)\n"
    "  --json      jeden obiekt JSON: status, messages, meters, sources\n"
    "\n"
    "Kod wyjścia: 0 obliczono, 1 obwodu nie można obliczyć lub obliczenie się nie powiodło,\n"
    "2 złe opcje, 3 pliku nie można odczytać.\n",
    {"--exact", "--json"},
    true};

const Command RenderCommand{
    "render",
    "Użycie: lumvar-cli render PLIK.smt -o OBRAZ.png [--measure [--exact | --seed N]]\n"
    "\n"
    "Rysuje planszę tak, jak pokazuje ją program (1229 x 1229 pikseli), do pliku PNG.\n"
    "\n"
    "Opcje:\n"
    "  -o OBRAZ.png  plik wynikowy (wymagany)\n"
    "  --measure     oblicza obwód i dorysowuje obok planszy obie tarcze każdego miernika\n"
    "  --exact       bez błędu pomiaru (z --measure)\n"
    "  --seed N      stałe ziarno błędu pomiaru (z --measure)\n"
    "\n"
    "Kod wyjścia: 0 zapisano, 1 obwodu nie można obliczyć (z --measure), 2 złe opcje,\n"
    "3 pliku nie można odczytać lub zapisać.\n",
    {"--measure", "--exact"},
    true,
    true};

const Command UpgradeCommand{
    "upgrade",
    "Użycie: lumvar-cli upgrade PLIK.smt -o NOWY.smt\n"
    "\n"
    "Odczytuje plik schematu w dowolnej wersji (1.0, 1.2, 1.4) i zapisuje go w wersji 1.4,\n"
    "dokładnie tak jak polecenie \"Zapisz\" programu. Tak jak ono, nie zapisuje położeń okien\n"
    "elementów, których okna nie były otwarte (tu: żadnych).\n"
    "\n"
    "Kod wyjścia: 0 zapisano, 2 złe opcje, 3 pliku nie można odczytać lub zapisać.\n",
    {},
    false,
    true};

struct Options {
    QString file;
    QString output;
    QStringList flags;
    std::optional<int> seed;
    bool help = false;
    bool has(const char* flag) const { return flags.contains(QLatin1String(flag)); }
};

int UsageError(const Command& c, const QString& problem, QTextStream& err) {
    err << "lumvar-cli " << c.name << ": " << problem << "\n"
        << "Spróbuj: lumvar-cli " << c.name << " --help\n";
    return ExitUsage;
}

std::optional<Options> Parse(const Command& c, const QStringList& args, QTextStream& err,
                             int& status) {
    Options o;
    status = ExitUsage;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (c.flags.contains(a)) {
            o.flags << a;
        } else if (c.takesSeed && a == QLatin1String("--seed")) {
            bool ok = false;
            const int seed = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
            if (!ok || seed < 0 || seed > 999999) {
                UsageError(c, QStringLiteral("--seed wymaga liczby całkowitej 0..999999"), err);
                return std::nullopt;
            }
            o.seed = seed;
            ++i;
        } else if (c.takesOutput && a == QLatin1String("-o")) {
            if (i + 1 >= args.size()) {
                UsageError(c, QStringLiteral("-o wymaga nazwy pliku"), err);
                return std::nullopt;
            }
            o.output = args[++i];
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            UsageError(c, QStringLiteral("nieznana opcja: ") + a, err);
            return std::nullopt;
        } else if (!o.file.isEmpty()) {
            UsageError(c, QStringLiteral("podano więcej niż jeden plik schematu: ") + a, err);
            return std::nullopt;
        } else {
            o.file = a;
        }
    }
    if (o.help) return o;
    if (o.file.isEmpty()) {
        UsageError(c, QStringLiteral("brak pliku schematu"), err);
        return std::nullopt;
    }
    if (c.takesOutput && o.output.isEmpty()) {
        UsageError(c, QStringLiteral("brak pliku wynikowego (-o PLIK)"), err);
        return std::nullopt;
    }
    if (o.has("--exact") && o.seed) {
        UsageError(c, QStringLiteral("--exact i --seed wykluczają się"), err);
        return std::nullopt;
    }
    if ((o.has("--exact") || o.seed) && c.flags.contains(QLatin1String("--measure")) &&
        !o.has("--measure")) {
        UsageError(c, QStringLiteral("--exact i --seed działają tylko z --measure"), err);
        return std::nullopt;
    }
    status = ExitOk;
    return o;
}

// --- A board loaded from a file -------------------------------------------------------------

// The messages the pupil would see, one per line: the file's texts hold "\n\r" breaks.
QString OneLine(QString text) {
    return text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The board goes before the dialog service it knows (members end in reverse order).
struct Session {
    ScriptedDialogService dialogs;
    std::unique_ptr<Board> board = std::make_unique<Board>();
    Session() { board->Dialogs = &dialogs; }
};

void ApplyNoise(const Options& o) {
    NoiseEnabled = !o.has("--exact");
    if (o.seed)
        RunSeed = *o.seed;
    else
        DrawRunSeed();
}

// Reads the file as Open does; false (with the reason on `err`) when it was not read whole.
bool Load(Session& s, const QString& path, QTextStream& err) {
    const QFileInfo info(path);
    if (!info.exists())
        err << "lumvar-cli: nie ma pliku: " << path << "\n";
    else if (info.isDir())
        err << "lumvar-cli: to jest folder, a nie plik: " << path << "\n";
    s.board->SchematicFileName = info.absoluteFilePath();
    const ReadStatus status = LoadSchematic(*s.board, path);
    if (status == ReadStatus::Ok) return true;
    if (info.exists() && !info.isDir()) {
        err << "lumvar-cli: nie można odczytać pliku " << path << ":\n";
        for (const QString& m : s.dialogs.messages())
            err << "  " << OneLine(m) << "\n";
    }
    return false;
}

enum class Outcome { Ok, CheckFailed, Error };

// Measurement mode as the "Pomiary" button enters it: the check, then the analysis.
Outcome Measure(Session& s) {
    if (!CheckCircuit(*s.board)) return Outcome::CheckFailed;
    s.board->EditMode = false;
    const size_t before = s.dialogs.asked.size();
    RunAnalysis(*s.board);
    // The solver's warnings leave the readings delivered; an error box means none were.
    for (size_t i = before; i < s.dialogs.asked.size(); ++i)
        if (s.dialogs.asked[i].icon == MsgIcon::Error) return Outcome::Error;
    return Outcome::Ok;
}

QString Number(double v) {
    return QString::number(v, 'g', 12);
}

const char* StatusName(Outcome o) {
    switch (o) {
        case Outcome::Ok:
            return "ok";
        case Outcome::CheckFailed:
            return "check-failed";
        default:
            return "error";
    }
}

// --- Faces beside the board -----------------------------------------------------------------

constexpr int FaceWidth = 200;
constexpr int FaceHeight = 75;
constexpr int PanelMargin = 8;
constexpr int PanelTitle = 18;
constexpr int PanelHeight = PanelTitle + 2 * FaceHeight + 4 + 2 * PanelMargin;
constexpr int PanelWidth = FaceWidth + 2 * PanelMargin;

// Each meter's two faces, in columns to the right of the board; the needle is given the
// time to settle that the pupil's eye gives it.
QImage WithMeterFaces(const QImage& boardImage, Board& board) {
    std::vector<TBazowa*> meters;
    for (TBazowa* m : board.FMeters)
        if (m) meters.push_back(m);
    if (meters.empty()) return boardImage;
    const int perColumn = std::max(1, boardImage.height() / PanelHeight);
    const int columns = static_cast<int>((meters.size() + perColumn - 1) / perColumn);
    QImage out(boardImage.width() + columns * PanelWidth, boardImage.height(),
               QImage::Format_RGB32);
    out.fill(QColor(212, 208, 200));
    QPainter p(&out);
    p.drawImage(0, 0, boardImage);
    for (size_t i = 0; i < meters.size(); ++i) {
        TBazowa* m = meters[i];
        const int x =
            boardImage.width() + static_cast<int>(i / perColumn) * PanelWidth + PanelMargin;
        const int y = static_cast<int>(i % perColumn) * PanelHeight + PanelMargin;
        p.setPen(Qt::black);
        p.drawText(QRect(x, y, FaceWidth, PanelTitle), Qt::AlignLeft | Qt::AlignVCenter,
                   m->Name + QStringLiteral("  ") + m->BranchLabel);
        QImage analog(FaceWidth, FaceHeight, QImage::Format_RGB32);
        QImage digital(FaceWidth, FaceHeight, QImage::Format_RGB32);
        analog.fill(Qt::white);
        digital.fill(Qt::white);
        if (m->Meter) {
            for (int tick = 0; tick < 100; ++tick)
                PaintAnalogFace(*m->Meter, analog);
            PaintDigitalFace(*m->Meter, digital);
        }
        p.drawImage(x, y + PanelTitle, analog);
        p.drawImage(x, y + PanelTitle + FaceHeight + 4, digital);
    }
    return out;
}

}  // namespace

// --- Commands -------------------------------------------------------------------------------

int Check(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = Parse(CheckCommand, args, err, status);
    if (!o) return status;
    if (o->help) {
        out << QString::fromUtf8(CheckCommand.help);
        return ExitOk;
    }
    Session s;
    if (!Load(s, o->file, err)) return ExitFile;
    if (CheckCircuit(*s.board)) {
        out << "Obwód jest kompletny: można go obliczyć.\n";
        return ExitOk;
    }
    for (const QString& m : s.dialogs.messages())
        out << OneLine(m) << "\n";
    return ExitCircuit;
}

int Solve(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = Parse(SolveCommand, args, err, status);
    if (!o) return status;
    if (o->help) {
        out << QString::fromUtf8(SolveCommand.help);
        return ExitOk;
    }
    const bool json = o->has("--json");
    ApplyNoise(*o);
    Session s;
    const bool loaded = Load(s, o->file, err);
    const Outcome outcome = loaded ? Measure(s) : Outcome::Error;
    Board& board = *s.board;

    QJsonArray meters;
    QJsonArray sources;
    QStringList lines;
    for (int row = 0; row < board.Rows(); ++row) {
        for (int column = 0; column < board.Columns(row); ++column) {
            const TBazowa* e = board.At(row, column);
            if (!e || outcome != Outcome::Ok) continue;
            if (e->IsMeter()) {
                const QString display = e->Meter ? e->Meter->DisplayText : QString();
                const QString unit =
                    e->Kind == ekAmmeter ? QStringLiteral("A") : QStringLiteral("V");
                meters.append(QJsonObject{
                    {"name", e->Name},
                    {"kind", e->Kind == ekAmmeter ? "ammeter" : "voltmeter"},
                    {"row", row},
                    {"column", column},
                    {"label", e->BranchLabel},
                    {"reading", e->Value1},
                    {"range", e->Param2},
                    {"display", display},
                });
                lines << QStringLiteral(
                             "%1 (%2), wiersz %3, kolumna %4: odczyt %5 %6, zakres %7 "
                             "%6, wyświetlacz \"%8\"")
                             .arg(e->Name, e->BranchLabel)
                             .arg(row)
                             .arg(column)
                             .arg(Number(e->Value1), unit, Number(e->Param2), display);
            } else if (e->Kind == ekSource) {
                sources.append(QJsonObject{
                    {"name", e->Name},
                    {"row", row},
                    {"column", column},
                    {"label", e->BranchLabel},
                    {"voltage", e->Value1},
                    {"current", e->Value2},
                });
                lines << QStringLiteral(
                             "%1 (%2), wiersz %3, kolumna %4: napięcie na oporze "
                             "wewnętrznym %5 V, prąd %6 A")
                             .arg(e->Name, e->BranchLabel)
                             .arg(row)
                             .arg(column)
                             .arg(Number(e->Value1), Number(e->Value2));
            }
        }
    }

    if (json) {
        QJsonArray messages;
        for (const QString& m : s.dialogs.messages())
            messages.append(m);
        const QJsonObject result{{"status", StatusName(outcome)},
                                 {"messages", messages},
                                 {"meters", meters},
                                 {"sources", sources}};
        out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    } else if (loaded) {
        for (const QString& m : s.dialogs.messages())
            out << OneLine(m) << "\n";
        if (outcome == Outcome::Ok) {
            const QStringList& listing = board.ResultsMemo;
            for (const QString& line : listing)
                out << line << "\n";
            out << "\n";
            for (const QString& line : lines)
                out << line << "\n";
        }
    }
    if (!loaded) return ExitFile;
    return outcome == Outcome::Ok ? ExitOk : ExitCircuit;
}

int Render(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = Parse(RenderCommand, args, err, status);
    if (!o) return status;
    if (o->help) {
        out << QString::fromUtf8(RenderCommand.help);
        return ExitOk;
    }
    const bool measure = o->has("--measure");
    if (measure) ApplyNoise(*o);
    Session s;
    if (!Load(s, o->file, err)) return ExitFile;
    if (measure) {
        const Outcome outcome = Measure(s);
        if (outcome != Outcome::Ok) {
            for (const QString& m : s.dialogs.messages())
                err << "lumvar-cli render: " << OneLine(m) << "\n";
            return ExitCircuit;
        }
    }
    QImage image = RenderBoard(*s.board);
    if (measure) image = WithMeterFaces(image, *s.board);
    QSaveFile file(o->output);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        err << "lumvar-cli render: nie można zapisać obrazu: " << o->output << "\n";
        return ExitFile;
    }
    return ExitOk;
}

int Upgrade(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = Parse(UpgradeCommand, args, err, status);
    if (!o) return status;
    if (o->help) {
        out << QString::fromUtf8(UpgradeCommand.help);
        return ExitOk;
    }
    Session s;
    if (!Load(s, o->file, err)) return ExitFile;
    const size_t before = s.dialogs.asked.size();
    if (!WriteSchematicFile(*s.board, o->output)) {
        err << "lumvar-cli upgrade: ";
        for (size_t i = before; i < s.dialogs.asked.size(); ++i)
            err << OneLine(s.dialogs.asked[i].text) << "\n";
        return ExitFile;
    }
    return ExitOk;
}

}  // namespace lumvar::cli
