// The plot of two table columns: the cells read as numbers, the meters' error bars, finding a
// column by its name, numbers with their uncertainties in the pupil's decimal separator, and
// the texts of the fits (under the Polish locale of the test programs).
#include <gtest/gtest.h>

#include <cmath>

#include "model/plot.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

// A cell's number as the table and the reader take it from its text.
std::optional<double> numberOf(const QString& text) {
    const auto shown = parseShown(text);
    return shown ? cellNumber(*shown) : std::nullopt;
}

ShownNumber shown(const char* text) {
    return parseShown(QString::fromUtf8(text)).value_or(ShownNumber{});
}

// A column of a meter's readings or of parameters, its cells as the grid shows them.
TableColumn column(const char* title, const char* unit, ColumnKind kind,
                   std::initializer_list<const char*> cells) {
    TableColumn c{QString::fromUtf8(title), QString::fromUtf8(unit), kind, {}};
    for (const char* cell : cells)
        c.values.push_back(shown(cell));
    return c;
}

TableColumn meter(const char* title, const char* unit, std::initializer_list<const char*> cells) {
    return column(title, unit, ColumnKind::MeterReading, cells);
}

TableColumn parameter(const char* title, const char* unit,
                      std::initializer_list<const char*> cells) {
    return column(title, unit, ColumnKind::Parameter, cells);
}

TEST(CellNumberTest, TheTablesNumbersAndNothingElse) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"110,0", 110},
        {"-0,500", -0.5},
        {"12", 12},
        {"1.5", 1.5},
        {"2,4E10", 2.4e10},
        {"2,00E-6", 2e-6},
        {"1e+3", 1000},
        {" 3,5 ", 3.5},
        {"+5", 5},
        {",5", 0.5},
        {"5,", 5},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1 000", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {",", std::nullopt},
        {"-", std::nullopt},
        {"1E", std::nullopt},
        {"1E400", std::nullopt},
        {"1e99999", std::nullopt},
        {"12 V", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberOf(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(MeterErrorBandTest, QuarterPercentAndHalfTheLastDigit) {
    EXPECT_DOUBLE_EQ(meterErrorBand(shown("110,0")), 0.0025 * 110 + 0.05);
    EXPECT_DOUBLE_EQ(meterErrorBand(shown("12")), 0.03 + 0.5);
    EXPECT_DOUBLE_EQ(meterErrorBand(shown("-0,500")), 0.00125 + 0.0005);
    EXPECT_DOUBLE_EQ(meterErrorBand(shown("1,5E-3")), 0.0025 * 0.0015 + 0.00005);
}

// A table as a file or the document gives it: a source's three columns, an ammeter with an
// over-range row, a voltmeter.
ColumnTable lessonTable() {
    ColumnTable t;
    t.rows = 4;
    t.columns = {
        parameter("Źródło-1", "mOhm", {"500", "500", "500", "500"}),
        parameter("Źródło-1", "V", {"12,0", "12,0", "12,0", "12,0"}),
        parameter("Źródło-1", "A", {"0,100", "0,200", "", "0,300"}),
        meter("Amperomierz-1", "mA", {"100,0", "200,0", "", "300,0"}),
        meter("Woltomierz-1", "V", {"11,95", "11,90", "12,00", "11,85"}),
    };
    return t;
}

TEST(PointsOfTest, PairsOfNumbersWithTheMetersBars) {
    const ColumnTable t = lessonTable();
    const PointSeries s = pointsOf(t, 3, 4);
    ASSERT_EQ(s.points.size(), 3u);
    EXPECT_EQ(s.incompleteRows, 1);  // the ammeter was over range
    EXPECT_EQ(s.points[1].x, 200);
    EXPECT_EQ(s.points[1].y, 11.9);
    EXPECT_DOUBLE_EQ(s.points[1].xError, 0.0025 * 200 + 0.05);
    EXPECT_DOUBLE_EQ(s.points[1].yError, 0.0025 * 11.9 + 0.005);
    // A source's current is computed, not measured: no bar.
    const PointSeries computed = pointsOf(t, 2, 4);
    ASSERT_EQ(computed.points.size(), 3u);
    EXPECT_EQ(computed.points[0].xError, 0);
    EXPECT_TRUE(pointsOf(t, 3, 5).points.empty());
    EXPECT_EQ(t.columns[3].header(), QStringLiteral("Amperomierz-1 [mA]"));
    EXPECT_TRUE(t.columns[4].isMeter());
    EXPECT_FALSE(t.columns[1].isMeter());
}

TEST(FindColumnTest, ByHeaderTitleOrNumberInAnyLanguage) {
    const ColumnTable t = lessonTable();
    const struct {
        const char* name;
        int column;  // -1: refused with this text
        const char* says;
    } cases[] = {
        {"Źródło-1 [V]", 1, ""},
        {"Amperomierz-1", 3, ""},
        {" Woltomierz-1 [V] ", 4, ""},
        {"1", 0, ""},
        {"5", 4, ""},
        {"Źródło-1", -1, "Kolumn „Źródło-1” jest kilka: podaj ją z jednostką albo numerem."},
        {"Woltomierz-2", -1,
         "Nie ma kolumny „Woltomierz-2”. Kolumny tabeli: 1 „Źródło-1 [mOhm]”, "},
        {"0", -1, "Nie ma kolumny „0”"},
        {"6", -1, "Nie ma kolumny „6”"},
        {"Amperomierz-1 [A]", -1, "4 „Amperomierz-1 [mA]”, 5 „Woltomierz-1 [V]”."},
        // A column named in another language the program speaks: a table opens in any.
        {"Ammeter-1", 3, ""},
        {"Вольтметр-1 [V]", 4, ""},
        {"source-1 [V]", 1, ""},
        {"Джерело-1", -1, "Kolumn „Джерело-1” jest kilka"},
        {"Voltmeter-2", -1, "Nie ma kolumny „Voltmeter-2”"},
    };
    for (const auto& c : cases) {
        const auto found = findColumn(t, QString::fromUtf8(c.name));
        if (c.column >= 0) {
            ASSERT_TRUE(found) << c.name << ": " << found.error().toStdString();
            EXPECT_EQ(*found, c.column) << c.name;
        } else {
            ASSERT_FALSE(found) << c.name;
            EXPECT_TRUE(found.error().contains(QString::fromUtf8(c.says)))
                << found.error().toStdString();
        }
    }
    EXPECT_EQ(findColumn(ColumnTable{}, QStringLiteral("1")).error(),
              QStringLiteral("Tabela nie ma żadnej kolumny pomiarów."));
}

// The axes a table change leaves: a chosen column followed by its element and its place among
// the element's columns, else the first two meters.
TEST(FollowAxesTest, ChosenColumnsFollowTheirElementElseTheFirstMeters) {
    const auto table = [](std::initializer_list<std::pair<const char*, ColumnKind>> columns) {
        ColumnTable t;
        for (const auto& [title, kind] : columns)
            t.columns.push_back({QString::fromUtf8(title), {}, kind, {}});
        return t;
    };
    constexpr auto P = ColumnKind::Parameter;
    constexpr auto M = ColumnKind::MeterReading;
    const ColumnTable lesson = table({{"Źródło-1", P},
                                      {"Źródło-1", P},
                                      {"Źródło-1", P},
                                      {"Amperomierz-1", M},
                                      {"Woltomierz-1", M}});
    const struct {
        const char* what;
        ColumnTable before;
        AxisChoice chosen;
        ColumnTable now;
        int x, y;
    } cases[] = {
        {"no columns", lesson, {3, 4}, {}, -1, -1},
        {"nothing chosen: the first two meters", {}, {}, lesson, 3, 4},
        {"one meter", {}, {}, table({{"Opornik-1", P}, {"Amperomierz-1", M}}), 0, 1},
        {"one column", {}, {}, table({{"Opornik-1", P}}), 0, 0},
        {"a source's third column and a meter, after columns came before them",
         lesson,
         {2, 4},
         table({{"Opornik-1", P},
                {"Źródło-1", P},
                {"Źródło-1", P},
                {"Źródło-1", P},
                {"Woltomierz-1", M},
                {"Amperomierz-1", M}}),
         3,
         4},
        {"the chosen element's column is gone",
         lesson,
         {2, 0},
         table({{"Źródło-1", P}, {"Źródło-1", P}, {"Amperomierz-1", M}, {"Woltomierz-1", M}}),
         2,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AxisChoice axes = followAxes(c.before, c.chosen, c.now);
        EXPECT_EQ(axes.x, c.x);
        EXPECT_EQ(axes.y, c.y);
    }
    // As many columns as a table may have, a few elements' columns interleaved: the last
    // column of an element still follows when one more column comes first.
    ColumnTable wide;
    for (int i = 0; i < MaxTableColumns; ++i)
        wide.columns.push_back({QStringLiteral("Opornik-%1").arg(i % 7 + 1), {}, P, {}});
    ColumnTable wider = wide;
    wider.columns.insert(wider.columns.begin(), {QStringLiteral("Opornik-8"), {}, P, {}});
    const AxisChoice followed = followAxes(wide, {MaxTableColumns - 1, 5}, wider);
    EXPECT_EQ(followed.x, MaxTableColumns);
    EXPECT_EQ(followed.y, 6);
}

TEST(FormatWithUncertaintyTest, TwoDigitsOfUncertaintyAndTheValueToTheSamePlace) {
    const struct {
        double value;
        std::optional<double> u;
        const char* text;
    } cases[] = {
        {1.99, 0.0597216, "1,990 ± 0,060"},
        {0.05, 0.198074, "0,05 ± 0,20"},
        {-0.010213, 0.0000482, "-0,010213 ± 0,000048"},
        {12345.6, 23.4, "12346 ± 23"},
        {123456, 2345, "123500 ± 2300"},
        {1.234e7, 1.2e5, "(1,234 ± 0,012)·10⁷"},
        {2.5e-6, 1.3e-8, "(2,500 ± 0,013)·10⁻⁶"},
        {-0.0001, 0.5, "0,00 ± 0,50"},
        {2, 0.0, "2,0000 ± 0"},
        {2, 1e-17, "2,0000 ± 0"},  // below a double's resolution of the value
        {2, std::nullopt, "2,0000"},
        {-12.5, std::nullopt, "-12,500"},
        {3e-9, std::nullopt, "(3,0000)·10⁻⁹"},
        {NAN, 1.0, "?"},
        {1.0, INFINITY, "1,0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatWithUncertainty(c.value, c.u), QString::fromUtf8(c.text)) << c.text;
}

TEST(FormatRSquaredTest, DecimalsUntilItPartsFromOne) {
    const struct {
        double r2;
        const char* text;
    } cases[] = {{1, "1"},
                 {0.5, "0,5000"},
                 {0.9973053, "0,9973"},
                 {0.999987, "0,999987"},
                 {0.99999994, "0,999999940"},
                 {0, "0,0000"},
                 {NAN, "?"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatRSquared(c.r2), QString::fromUtf8(c.text)) << c.text;
}

TEST(MakePlotTest, SourceLineGivesEmfAndInternalResistance) {
    // U = 12 V - 10 Ω · I exactly, the current in mA.
    ColumnTable t;
    t.rows = 3;
    t.columns = {
        meter("Amperomierz-1", "mA", {"100,0", "200,0", "300,0"}),
        meter("Woltomierz-1", "V", {"11,00", "10,00", "9,00"}),
    };
    const Plot p = makePlot(t, 0, 1, FitKind::Line);
    ASSERT_TRUE(p.line) << p.problem.toStdString();
    EXPECT_EQ(p.xTitle, QStringLiteral("Amperomierz-1 [mA]"));
    EXPECT_EQ(p.yTitle, QStringLiteral("Woltomierz-1 [V]"));
    EXPECT_EQ(p.summary, QStringList({
                             QStringLiteral("Prosta y = a·x + b dopasowana do 3 punktów"),
                             QStringLiteral("a = -0,010000 ± 0 V/mA  (-10,000 ± 0 Ω)"),
                             QStringLiteral("b = 12,000 ± 0 V"),
                             QStringLiteral("R² = 1"),
                         }));
    EXPECT_EQ(p.equation, QStringLiteral("y = -0,010000·x + 12,000"));
    EXPECT_TRUE(p.notes.isEmpty());
    EXPECT_NEAR(p.fitted(250), 9.5, 1e-12);
    ASSERT_EQ(p.points.size(), 3u);
    EXPECT_GT(p.points[0].yError, 0);
}

TEST(MakePlotTest, OhmsLawBothWaysRound) {
    // I in mA against U in V: the slope is 1/R.
    ColumnTable t;
    t.rows = 4;
    t.columns = {
        meter("Woltomierz-1", "V", {"1,00", "2,00", "3,00", "4,00"}),
        meter("Amperomierz-1", "mA", {"10,1", "19,9", "30,2", "39,8"}),
    };
    const Plot current = makePlot(t, 0, 1, FitKind::Line);
    ASSERT_TRUE(current.line);
    // Sxx 5, Sxy 49,7: a = 9,94 mA/V, b = 0,15 mA; residuals 0,01 -0,13 0,23 -0,11 give
    // s² = 0,082/2 and u(a) = 0,0906; 1/a = 100,60 Ω with the same relative uncertainty.
    EXPECT_EQ(current.summary[1],
              QStringLiteral("a = 9,940 ± 0,091 mA/V  (1/a = 100,60 ± 0,92 Ω)"));
    // The other way round (Syy 494,1 becomes the Sxx): a = 49,7/494,1 V/mA, in ohms.
    const Plot voltage = makePlot(t, 1, 0, FitKind::Line);
    ASSERT_TRUE(voltage.line);
    EXPECT_EQ(voltage.summary[1], QStringLiteral("a = 0,10059 ± 0,00092 V/mA  (100,59 ± 0,92 Ω)"));
}

TEST(MakePlotTest, BulbsExponentOnLogarithmicAxes) {
    ColumnTable t;
    t.rows = 5;
    // I = 50 mA · U^0,5 exactly, and a row at 0 V that has no logarithm.
    t.columns = {
        meter("Woltomierz-1", "V", {"0,00", "1,00", "4,00", "9,00", "16,0"}),
        meter("Amperomierz-1", "mA", {"0,0", "50,0", "100,0", "150,0", "200,0"}),
    };
    const Plot p = makePlot(t, 0, 1, FitKind::Power);
    ASSERT_TRUE(p.power) << p.problem.toStdString();
    EXPECT_EQ(p.points.size(), 4u);
    EXPECT_EQ(p.summary, QStringList({
                             QStringLiteral("Zależność potęgowa y = c·xⁿ dopasowana do 4 punktów "
                                            "(osie logarytmiczne)"),
                             QStringLiteral("n = 0,50000 ± 0"),
                             QStringLiteral("c = 50,000 ± 0  (x w V, y w mA)"),
                             QStringLiteral("R² = 1 (prostej przez logarytmy)"),
                         }));
    EXPECT_EQ(
        p.notes,
        QStringList(QStringLiteral("Pominięto 1 punkt z x ≤ 0 lub y ≤ 0: nie mają logarytmu.")));
    EXPECT_EQ(p.equation, QStringLiteral("y = 50,000·x^0,50000"));
    EXPECT_NEAR(p.fitted(2.25), 75, 1e-9);
}

TEST(MakePlotTest, NoFitIsSaidInsteadOfNumbers) {
    ColumnTable t = lessonTable();
    // The source's EMF never changed: vertical data.
    const Plot vertical = makePlot(t, 1, 4, FitKind::Line);
    EXPECT_FALSE(vertical.hasFit());
    EXPECT_EQ(vertical.points.size(), 4u);
    ASSERT_EQ(vertical.summary.size(), 1);
    EXPECT_TRUE(vertical.summary[0].startsWith(QStringLiteral("Wszystkie punkty mają ten sam x")));
    EXPECT_TRUE(vertical.equation.isEmpty());

    t.rows = 1;
    const Plot one = makePlot(t, 3, 4, FitKind::Line);
    EXPECT_EQ(one.summary, QStringList(QStringLiteral(
                               "Tylko jeden punkt: prostą wyznaczają co najmniej dwa punkty.")));
    t.rows = 3;
    const Plot skipped = makePlot(t, 3, 4, FitKind::Line);
    EXPECT_EQ(skipped.notes, QStringList(QStringLiteral(
                                 "Pominięto 1 wiersz bez liczby w jednej z kolumn (miernik poza "
                                 "zakresem).")));
    // Two points: the line through them, in milliohms, without uncertainties.
    EXPECT_EQ(skipped.summary[1], QStringLiteral("a = -0,00050000 V/mA  (-500,00 mΩ)"));
    EXPECT_TRUE(skipped.summary.last().endsWith(
        QStringLiteral("; z dwóch punktów nie da się oszacować niepewności")));

    const Plot none = makePlot(ColumnTable{}, 0, 0, FitKind::Line);
    EXPECT_TRUE(none.summary[0].startsWith(QStringLiteral("Tabela nie ma jeszcze kolumn")));
    for (const Plot* p : {&vertical, &one, &skipped, &none})
        for (const QString& line : p->summary + p->notes)
            EXPECT_FALSE(line.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
                         line.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
                << line.toStdString();
}

}  // namespace
}  // namespace lumvar
