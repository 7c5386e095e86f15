// libFuzzer target for the texts the pupil types and the program writes: the number edit's
// rules on any text and any key, the table's number formats on any double, and text in the
// files' code page, also through a real file.
#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/atomic_file.h"
#include "fuzz_file.h"
#include "model/meter.h"
#include "model/number_format.h"
#include "model/number_text.h"
#include "platform/text.h"

using namespace lumvar;

namespace {

void require(bool ok, const char* what, const QString& text) {
    if (ok) return;
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(text));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    // The first bytes choose the bounds, the key and a double; the rest is the text.
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    const int decimals = data[8] % 20;
    const QChar key(static_cast<char16_t>(data[9] < 128 ? data[9] : 0x104 + data[9] % 8));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 10,
                                           static_cast<qsizetype>(size - 10));

    // The number edit: whatever the text, the value read lies within the bounds, and a
    // typed key gives a decision it can apply.
    const double min = data[8] % 2 ? -10.5 : 0, max = 24;
    const double value = readValue(text, min, max, decimalSeparator());
    require(value >= min && value <= max, "readValue out of bounds", text);
    const KeyDecision d =
        filterKey(key, text, data[9] % 7, data[8] % 5, min, decimals, decimalSeparator());
    if (d.action == KeyDecision::ReplaceText)
        require(d.selStart >= 0 && d.selStart + d.selLength <= d.text.size(), "bad selection",
                text);
    const ExitDecision exit = decideExit(text, text.left(data[9] % 7), min, max);
    if (exit.action == ExitDecision::Accept)
        require(exit.value >= min && exit.value <= max, "exit out of bounds", text);
    require(decideExit(text, text, min, max).action == ExitDecision::Keep, "untouched text changed",
            text);
    if (parseNumberText(text)) require(std::isfinite(*parseNumberText(text)), "not finite", text);
    require(!formatFixed(std::isfinite(x) ? x : 0, decimals).isEmpty(), "empty fixed", text);

    // The table's and the meters' numbers: any double, never an empty cell.
    require(!formatSignificant(3, x).isEmpty(), "empty significant", text);
    require(!formatGeneral(x).isEmpty(), "empty general", text);
    const DisplayReading shown = formatReading(x, std::fabs(x) > 0 ? std::fabs(x) : 2);
    require(shown.overRange || !shown.text.isEmpty(), "empty display", text);

    // Text in the files' code page: what it can hold comes back, through a file as well.
    const QByteArray encoded = toCp1250(text);
    const QString path = fuzz::inputFile();
    require(!writeFileAtomically(path, encoded), "table file not written", text);
    QFile f(path);
    require(f.open(QIODevice::ReadOnly) && f.readAll() == encoded, "file differs", text);
    // Written text decodes, and decoded text encodes to the same bytes again.
    const std::optional<QString> decoded = fromCp1250(encoded);
    require(decoded.has_value(), "written text does not decode", text);
    require(toCp1250(*decoded) == encoded, "code page round trip differs", text);
    return 0;
}
