#include "cli/commands.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "analysis/delivery.h"
#include "analysis/extraction.h"
#include "analysis/listing.h"
#include "analysis/solver.h"
#include "files/atomic_file.h"
#include "files/schematic.h"
#include "model/meter.h"
#include "render/board_image.h"
#include "render/faces.h"

namespace lumvar::cli {

namespace {

using namespace lumvar;

// --- Options --------------------------------------------------------------------------------

struct Command {
    const char* name;
    const char* help;
    std::array<const char*, 2> flags;  // options without a value
    bool takesSeed = false;            // --seed N
    bool takesOutput = false;          // -o FILE, required

    bool takes(const QString& flag) const {
        return std::any_of(flags.begin(), flags.end(),
                           [&](const char* f) { return f && flag == QLatin1String(f); });
    }
};

constexpr Command CheckCommand{
    "check",
    "Użycie: lumvar-cli check PLIK.smt\n"
    "\n"
    "Sprawdza obwód tak jak przycisk \"Pomiary\": czy każde połączenie jest zamknięte, czy\n"
    "plansza nie jest pusta i czy jest na niej źródło. Wypisuje komunikat sprawdzenia.\n"
    "\n"
    "Kod wyjścia: 0 obwód można obliczyć, 1 nie można, 2 złe opcje, 3 pliku nie można odczytać.\n",
    {}};

constexpr Command SolveCommand{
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

constexpr Command RenderCommand{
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

constexpr Command UpgradeCommand{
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

int usageError(const Command& c, const QString& problem, QTextStream& err) {
    err << "lumvar-cli " << c.name << ": " << problem << "\n"
        << "Spróbuj: lumvar-cli " << c.name << " --help\n";
    return ExitUsage;
}

std::optional<Options> parse(const Command& c, const QStringList& args, QTextStream& err,
                             int& status) {
    Options o;
    status = ExitUsage;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (c.takes(a)) {
            o.flags << a;
        } else if (c.takesSeed && a == QLatin1String("--seed")) {
            bool ok = false;
            const int seed = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
            if (!ok || seed < 0 || seed > 999999) {
                usageError(c, QStringLiteral("--seed wymaga liczby całkowitej 0..999999"), err);
                return std::nullopt;
            }
            o.seed = seed;
            ++i;
        } else if (c.takesOutput && a == QLatin1String("-o")) {
            if (i + 1 >= args.size()) {
                usageError(c, QStringLiteral("-o wymaga nazwy pliku"), err);
                return std::nullopt;
            }
            o.output = args[++i];
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            usageError(c, QStringLiteral("nieznana opcja: ") + a, err);
            return std::nullopt;
        } else if (!o.file.isEmpty()) {
            usageError(c, QStringLiteral("podano więcej niż jeden plik schematu: ") + a, err);
            return std::nullopt;
        } else {
            o.file = a;
        }
    }
    if (o.help) return o;
    if (o.file.isEmpty()) {
        usageError(c, QStringLiteral("brak pliku schematu"), err);
        return std::nullopt;
    }
    if (c.takesOutput && o.output.isEmpty()) {
        usageError(c, QStringLiteral("brak pliku wynikowego (-o PLIK)"), err);
        return std::nullopt;
    }
    if (o.has("--exact") && o.seed) {
        usageError(c, QStringLiteral("--exact i --seed wykluczają się"), err);
        return std::nullopt;
    }
    if ((o.has("--exact") || o.seed) && c.takes(QStringLiteral("--measure")) &&
        !o.has("--measure")) {
        usageError(c, QStringLiteral("--exact i --seed działają tylko z --measure"), err);
        return std::nullopt;
    }
    status = ExitOk;
    return o;
}

}  // namespace

std::optional<Options> parseOptions(const QString& command, const QStringList& args,
                                    QTextStream& err) {
    int status = ExitOk;
    for (const Command* c : {&CheckCommand, &SolveCommand, &RenderCommand, &UpgradeCommand})
        if (command == QLatin1String(c->name)) return parse(*c, args, err, status);
    err << "lumvar-cli: nieznane polecenie: " << command << "\n";
    return std::nullopt;
}

namespace {

// --- A circuit loaded from a file -----------------------------------------------------------

// The messages the pupil would see, one per line: the file's texts hold "\n\r" breaks.
QString oneLine(QString text) {
    return text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// What a command works on: the circuit read from the file, the noise, and the messages the
// program would have shown, in order.
struct Session {
    Circuit circuit;
    NoiseModel noise = NoiseModel::exact();
    QStringList messages;
    bool errorShown = false;  // a message with the error icon was among them
    void tell(const Problem& p) {
        messages << p.text;
        errorShown = errorShown || p.icon == MsgIcon::Error;
    }
};

NoiseModel noiseFor(const Options& o) {
    if (o.has("--exact")) return NoiseModel::exact();
    if (o.seed) return NoiseModel(*o.seed, true);
    return NoiseModel::fromClock();
}

// Reads the file as Open does; false (with the reason on `err`) when it was not read whole.
bool load(Session& s, const QString& path, QTextStream& err) {
    const QFileInfo info(path);
    if (!info.exists())
        err << "lumvar-cli: nie ma pliku: " << path << "\n";
    else if (info.isDir())
        err << "lumvar-cli: to jest folder, a nie plik: " << path << "\n";
    const ReadResult result = readSchematicFile(path, s.circuit, s.noise);
    if (result.refusal) s.tell(*result.refusal);
    if (result.problem) s.tell(*result.problem);
    if (result.status == ReadStatus::Ok) return true;
    if (info.exists() && !info.isDir()) {
        err << "lumvar-cli: nie można odczytać pliku " << path << ":\n";
        for (const QString& m : s.messages)
            err << "  " << oneLine(m) << "\n";
    }
    return false;
}

enum class Outcome { Ok, CheckFailed, Error };

// Measurement mode as the "Pomiary" button enters it: the check, then the analysis. The
// solver's notices leave the readings delivered; an error message means the outcome is an
// error all the same.
Outcome measure(Session& s, Solution& solution) {
    if (auto problem = checkCircuit(s.circuit)) {
        s.tell(*problem);
        return Outcome::CheckFailed;
    }
    auto network = extractNetwork(s.circuit);
    if (!network) {
        s.tell(network.error());
        return Outcome::Error;
    }
    auto solved = lumvar::solve(*network);
    if (!solved) {
        s.tell(solved.error());
        return Outcome::Error;
    }
    solution = std::move(*solved);
    for (const Problem& notice : solution.notices)
        s.tell(notice);
    deliver(solution, s.circuit, s.noise);
    return s.errorShown ? Outcome::Error : Outcome::Ok;
}

// The label the analysis gave an element.
QString labelOf(const Solution& solution, ElementId id) {
    for (const BranchResult& b : solution.branches)
        if (b.element == id) return b.label.toString();
    return {};
}

QString number(double v) {
    return QString::number(v, 'g', 12);
}

const char* statusName(Outcome o) {
    switch (o) {
        case Outcome::Ok:
            return "ok";
        case Outcome::CheckFailed:
            return "check-failed";
        default:
            return "error";
    }
}

// What every meter and source shows after an analysis, as JSON and as lines of text.
struct Readings {
    QJsonArray meters;
    QJsonArray sources;
    QStringList lines;
};

Readings readingsOf(const Circuit& circuit, const Solution& solution) {
    Readings r;
    circuit.forEach([&](const Element& e, Cell c) {
        const QString label = labelOf(solution, e.id());
        const double reading = e.reading().value_or(0.0);
        if (e.isMeter()) {
            const QString display = e.displayText();
            const bool ammeter = e.piece() == Piece::Ammeter;
            r.meters.append(QJsonObject{
                {"name", e.name()},
                {"kind", ammeter ? "ammeter" : "voltmeter"},
                {"row", c.row},
                {"column", c.column},
                {"label", label},
                {"reading", reading},
                {"range", e.fullScale()},
                {"display", display},
            });
            r.lines << QStringLiteral(
                           "%1 (%2), wiersz %3, kolumna %4: odczyt %5 %6, zakres %7 "
                           "%6, wyświetlacz \"%8\"")
                           .arg(e.name(), label)
                           .arg(c.row)
                           .arg(c.column)
                           .arg(number(reading), unitLetter(e.piece()), number(e.fullScale()),
                                display);
        } else if (e.piece() == Piece::Source) {
            r.sources.append(QJsonObject{
                {"name", e.name()},
                {"row", c.row},
                {"column", c.column},
                {"label", label},
                {"voltage", e.sourceVoltage()},
                {"current", e.sourceCurrent()},
            });
            r.lines << QStringLiteral(
                           "%1 (%2), wiersz %3, kolumna %4: napięcie na oporze "
                           "wewnętrznym %5 V, prąd %6 A")
                           .arg(e.name(), label)
                           .arg(c.row)
                           .arg(c.column)
                           .arg(number(e.sourceVoltage()), number(e.sourceCurrent()));
        }
    });
    return r;
}

void quietAboutRuntimeFolder(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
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
QImage withMeterFaces(const QImage& boardImage, const Circuit& circuit, const Solution& solution) {
    std::vector<const Element*> meters;
    for (ElementId id : circuit.meters())
        if (const Element* m = circuit.element(id)) meters.push_back(m);
    if (meters.empty()) return boardImage;
    const int perColumn = std::max(1, boardImage.height() / PanelHeight);
    const int columns = static_cast<int>((meters.size() + perColumn - 1) / perColumn);
    QImage out(boardImage.width() + columns * PanelWidth, boardImage.height(),
               QImage::Format_RGB32);
    out.fill(QColor(212, 208, 200));
    QPainter p(&out);
    p.drawImage(0, 0, boardImage);
    for (size_t i = 0; i < meters.size(); ++i) {
        const Element* m = meters[i];
        const int x =
            boardImage.width() + static_cast<int>(i / perColumn) * PanelWidth + PanelMargin;
        const int y = static_cast<int>(i % perColumn) * PanelHeight + PanelMargin;
        p.setPen(Qt::black);
        p.drawText(QRect(x, y, FaceWidth, PanelTitle), Qt::AlignLeft | Qt::AlignVCenter,
                   m->name() + QStringLiteral("  ") + labelOf(solution, m->id()));
        QImage analog(FaceWidth, FaceHeight, QImage::Format_RGB32);
        QImage digital(FaceWidth, FaceHeight, QImage::Format_RGB32);
        analog.fill(Qt::white);
        digital.fill(Qt::white);
        if (m->reading()) {
            const FaceReading face{*m->reading(), m->fullScale(), unitLetter(m->piece())};
            Needle needle;
            for (int tick = 0; tick < 100; ++tick)
                paintAnalogFace(analog, face, needle);
            paintDigitalFace(digital, face);
        }
        p.drawImage(x, y + PanelTitle, analog);
        p.drawImage(x, y + PanelTitle + FaceHeight + 4, digital);
    }
    return out;
}

}  // namespace

// --- Commands -------------------------------------------------------------------------------

int check(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = parse(CheckCommand, args, err, status);
    if (!o) return status;
    if (o->help) {
        out << QString::fromUtf8(CheckCommand.help);
        return ExitOk;
    }
    Session s;
    if (!load(s, o->file, err)) return ExitFile;
    if (auto problem = checkCircuit(s.circuit)) {
        out << oneLine(problem->text) << "\n";
        return ExitCircuit;
    }
    out << "Obwód jest kompletny: można go obliczyć.\n";
    return ExitOk;
}

int solve(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = parse(SolveCommand, args, err, status);
    if (!o) return status;
    if (o->help) {
        out << QString::fromUtf8(SolveCommand.help);
        return ExitOk;
    }
    const bool json = o->has("--json");
    Session s;
    s.noise = noiseFor(*o);
    Solution solution;
    const bool loaded = load(s, o->file, err);
    const Outcome outcome = loaded ? measure(s, solution) : Outcome::Error;

    Readings readings;
    if (outcome == Outcome::Ok) readings = readingsOf(s.circuit, solution);

    if (json) {
        QJsonArray messages;
        for (const QString& m : s.messages)
            messages.append(m);
        const QJsonObject result{{"status", statusName(outcome)},
                                 {"messages", messages},
                                 {"meters", readings.meters},
                                 {"sources", readings.sources}};
        out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    } else if (loaded) {
        for (const QString& m : s.messages)
            out << oneLine(m) << "\n";
        if (outcome == Outcome::Ok) {
            for (const QString& line : formatListing(solution))
                out << line << "\n";
            out << "\n";
            for (const QString& line : readings.lines)
                out << line << "\n";
        }
    }
    if (!loaded) return ExitFile;
    return outcome == Outcome::Ok ? ExitOk : ExitCircuit;
}

int render(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = parse(RenderCommand, args, err, status);
    if (!o) return status;
    if (o->help) {
        out << QString::fromUtf8(RenderCommand.help);
        return ExitOk;
    }
    // Text is drawn into the image: fonts need a GUI application, which the offscreen
    // platform gives without a display. Its complaint about a missing runtime folder (a
    // headless session) is no message of ours.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietAboutRuntimeFolder);
    int argc = 1;
    char name[] = "lumvar-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    const bool measuring = o->has("--measure");
    Session s;
    if (measuring) s.noise = noiseFor(*o);
    if (!load(s, o->file, err)) return ExitFile;
    Solution solution;
    if (measuring && measure(s, solution) != Outcome::Ok) {
        for (const QString& m : s.messages)
            err << "lumvar-cli render: " << oneLine(m) << "\n";
        return ExitCircuit;
    }
    const PieceImages images;
    QImage image = renderBoard(s.circuit, images);
    if (measuring) image = withMeterFaces(image, s.circuit, solution);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") ||
        writeFileAtomically(o->output, png)) {
        err << "lumvar-cli render: nie można zapisać obrazu: " << o->output << "\n";
        return ExitFile;
    }
    return ExitOk;
}

int upgrade(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = parse(UpgradeCommand, args, err, status);
    if (!o) return status;
    if (o->help) {
        out << QString::fromUtf8(UpgradeCommand.help);
        return ExitOk;
    }
    Session s;
    if (!load(s, o->file, err)) return ExitFile;
    if (const auto failure = writeFileAtomically(o->output, writeSchematic(s.circuit))) {
        err << "lumvar-cli upgrade: " << oneLine(writeProblem(o->output, *failure).text) << "\n";
        return ExitFile;
    }
    return ExitOk;
}

}  // namespace lumvar::cli
