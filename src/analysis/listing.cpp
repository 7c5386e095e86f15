/*
 * Builds the results listing one line at a time in a fixed char buffer. LineBuilder appends text,
 * integers and ten-wide numbers, always with '.' as the decimal point. take() turns the buffer
 * into a QString, puts in the user's separator and empties the buffer for the next line.
 */
#include "analysis/listing.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/text.h"

namespace lumvar {

namespace {

// Text building for the listing, locale-independent; the user's separator is put in at the end.
class LineBuilder {
  public:
    // Characters past Capacity are dropped without notice, so an over-long line is cut short and
    // never overflows the buffer.
    LineBuilder& text(const char* s, int length) {
        for (int i = 0; i < length && used_ < Capacity; ++i)
            buf_[used_++] = s[i];
        return *this;
    }
    LineBuilder& text(const char* s) { return text(s, static_cast<int>(std::strlen(s))); }
    LineBuilder& label(const ShortLabel& l) { return text(l.c_str(), l.length()); }
    LineBuilder& integer(long value) {
        char tmp[24];
        const auto r = std::to_chars(tmp, tmp + sizeof tmp, value);
        return text(tmp, static_cast<int>(r.ptr - tmp));
    }
    // Ten wide with four decimals; a value too large for it to stay readable in an exponent form,
    // and one that is no number as dashes.
    LineBuilder& fixed(double value) {
        if (!std::isfinite(value)) return text("       ---");
        char tmp[64];
        const auto r =
            std::fabs(value) < 1e15
                ? std::to_chars(tmp, tmp + sizeof tmp, value, std::chars_format::fixed, 4)
                : std::to_chars(tmp, tmp + sizeof tmp, value, std::chars_format::scientific, 4);
        const int length = static_cast<int>(r.ptr - tmp);
        // Pads on the left to ten characters: 3.14159 becomes "3.1416", six characters, after four
        // spaces. A longer result is not cut.
        for (int pad = 10 - length; pad > 0; --pad)
            text(" ", 1);
        return text(tmp, length);
    }
    QString take(QChar separator) {
        QString line = QString::fromLatin1(buf_, used_);
        // Emptying the buffer here lets one builder serve every line in turn.
        used_ = 0;
        if (separator != QLatin1Char('.')) line.replace(QLatin1Char('.'), separator);
        return line;
    }

  private:
    static constexpr int Capacity = 2048;
    char buf_[Capacity];
    int used_ = 0;
};

}  // namespace

QStringList formatListing(const Solution& solution) {
    const QChar separator = decimalSeparator();
    LineBuilder line;
    QStringList out;
    const auto& branches = solution.branches;
    // Two lines per branch, one per potential, two blank lines and the header.
    out.reserve(static_cast<qsizetype>(branches.size() * 2 + solution.potentials.size() + 3));
    for (const BranchResult& b : branches) {
        line.label(b.label).text(" ").integer(b.startNode).text(" ").integer(b.endNode);
        line.text(" ").fixed(b.resistance).text(" ").fixed(b.emf);
        out.append(line.take(separator));
    }
    out.append(QString());
    for (size_t k = 0; k < solution.potentials.size(); ++k) {
        // Compact node 0 is always printed as 0; the other nodes are printed by their network
        // number.
        line.text("V").integer(k == 0 ? 0 : solution.nodeLabels[k]).text(" = ");
        out.append(line.fixed(solution.potentials[k]).take(separator));
    }
    out.append(QString());
    out.append(QCoreApplication::translate("Listing",
                                           "     WP WK      I          U          P          PZ"));
    for (const BranchResult& b : branches) {
        const double i = b.current, u = b.voltage;
        line.label(b.label).text("   ").integer(b.startNode).text("  ").integer(b.endNode);
        line.text(" ").fixed(i).text(" ").fixed(u).text(" ").fixed(u * i).text(" ");
        // The last column is EMF times current for sources and 0 for every other branch; the P
        // column before it is voltage times current.
        line.fixed(b.kind == BranchKind::Source ? b.emf * i : 0.0);
        out.append(line.take(separator));
    }
    return out;
}

}  // namespace lumvar
