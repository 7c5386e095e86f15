// The lesson pack played as a pupil plays it, through the document: open the task, measure,
// vary what the lesson leaves free, record rows, fit, fill the answer and write it; grading
// against the lesson's key accepts it. The fifth lesson shows its point: the meters as given
// give a resistance grading rejects, the meters moved give one it accepts.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "files/task_files.h"
#include "model/fit_answer.h"
#include "model/grading.h"
#include "model/plot.h"
#include "model/table_series.h"
#include "model/task_quantity.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

// SI per column unit: "mA" 1e-3, "V" 1.
double unitScale(const QString& unit) {
    if (unit.startsWith(QStringLiteral("µ"))) return 1e-6;
    if (unit.size() > 1 && unit.startsWith(QLatin1Char('m'))) return 1e-3;
    return 1;
}

class LessonPackTest : public ::testing::Test, public test::DocumentFixture {
  protected:
    // The lesson's task as a pupil gets it, made from the template with its unknowns hidden.
    void open(const char* name, const QStringList& hide) {
        const test::LessonTask task = test::lessonTask(QString::fromUtf8(name), hide);
        key = task.key;
        const QString path = folder.filePath(QStringLiteral("zadanie.smt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(task.file);
        file.close();
        files.openFile(path);
        ASSERT_TRUE(document.circuit().task()) << name;
        ASSERT_TRUE(key.variant(document.circuit().task()->id));
    }
    ElementId idOf(const QString& name) {
        ElementId id = 0;
        document.circuit().forEach([&](const Element& e, Cell) {
            if (e.name() == name) id = e.id();
        });
        EXPECT_NE(id, 0u) << name.toStdString();
        return id;
    }
    // Measurement mode, then one recorded row after each setting of what the pupil varies.
    template <typename T>
    void recordRows(std::initializer_list<T> settings, const std::function<void(T)>& vary) {
        if (document.isEditMode()) {
            ASSERT_TRUE(document.enterMeasurementMode());
        }
        for (const T& s : settings) {
            vary(s);
            document.recordRow();
        }
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    }
    void varyEmf(const char* source, std::initializer_list<double> emfs) {
        const ElementId id = idOf(QString::fromUtf8(source));
        recordRows<double>(emfs, [&](double emf) {
            document.setSourceParameters(id, std::nullopt, emf, Refresh::Now);
        });
    }
    int column(const ColumnTable& t, const char* title) {
        for (size_t i = 0; i < t.columns.size(); ++i)
            if (t.columns[i].title == QString::fromUtf8(title)) return static_cast<int>(i);
        ADD_FAILURE() << "no column " << title;
        return 0;
    }
    // The column's numbers in SI units.
    std::vector<double> si(const ColumnTable& t, const char* title) {
        const TableColumn& c = t.columns[static_cast<size_t>(column(t, title))];
        std::vector<double> out;
        for (const ShownNumber& n : c.values)
            out.push_back(cellNumber(n).value_or(0) * unitScale(c.unit));
        return out;
    }
    Plot linePlot(const char* x, const char* y) {
        const ColumnTable t = columnTable(document.table());
        return makePlot(t, column(t, x), column(t, y), FitKind::Line);
    }
    // What the pupil types: the fit's value in the SI unit with its uncertainty.
    void answerFromPlot(const Plot& plot, const char* element, TaskQuantity q) {
        const auto a = answerFromFit(plot, q);
        ASSERT_TRUE(a) << a.error().toStdString();
        answer(element, q, a->value, a->uncertainty);
    }
    void answer(const char* element, TaskQuantity q, double value,
                std::optional<double> uncertainty) {
        values.push_back(
            {QString::fromUtf8(element), q, value, uncertainty, answerUnits(q).front().unit});
    }
    // The answer written and read back as a file, graded against the key.
    GradedPupil handIn() {
        TaskAnswer a{document.circuit().task()->id, QStringLiteral("Jan Kowalski"),
                     QStringLiteral("2a"), values};
        values.clear();
        return gradeAnswer(
            key, readAnswerFile(answerFileBytes({a, taskAnswerEvidence(document.table())})));
    }
    static void expectAccepted(const GradedPupil& p) {
        EXPECT_FALSE(p.problem);
        for (const GradedAnswer& a : p.answers) {
            EXPECT_EQ(a.verdict, Verdict::Ok)
                << a.element.toStdString() << " " << taskQuantityKey(a.quantity).toStdString()
                << ": " << a.siValue.value_or(-1) << " against " << a.trueValue.value_or(-1);
        }
        for (GradeFlag f : p.flags)
            EXPECT_TRUE(f != GradeFlag::FewRows && f != GradeFlag::OtherTask &&
                        f != GradeFlag::MissingUnknown && f != GradeFlag::UnitFactor1000)
                << flagKey(f).toStdString();
    }

    QTemporaryDir folder;
    AnswerKey key;
    std::vector<AnswerValue> values;
};

TEST_F(LessonPackTest, OhmsLaw) {
    open("1_prawo_ohma", {"Opornik-1"});
    varyEmf("Źródło-1", {2, 4, 6, 8, 10, 12});
    answerFromPlot(linePlot("Amperomierz-1", "Woltomierz-1"), "Opornik-1",
                   TaskQuantity::Resistance);
    expectAccepted(handIn());
}

// The unknown stands in parallel with a known one: its current is the difference of the two
// ammeters' currents, and its resistance the slope of the voltage against that current.
TEST_F(LessonPackTest, ResistorsInSeriesAndParallel) {
    open("2_oporniki_szeregowo_i_rownolegle", {"Opornik-3"});
    varyEmf("Źródło-1", {3, 5, 7, 9, 11});
    const ColumnTable t = columnTable(document.table());
    const std::vector<double> i1 = si(t, "Amperomierz-1"), i2 = si(t, "Amperomierz-2");
    const std::vector<double> u = si(t, "Woltomierz-1");
    std::vector<double> i3;
    for (size_t k = 0; k < i1.size(); ++k)
        i3.push_back(std::fabs(i1[k]) - std::fabs(i2[k]));
    Plot plot;
    plot.xUnit = QStringLiteral("A");
    plot.yUnit = QStringLiteral("V");
    auto fit = fitLine(i3, u);
    ASSERT_TRUE(fit) << fit.error().toStdString();
    plot.line = *fit;
    answerFromPlot(plot, "Opornik-3", TaskQuantity::Resistance);
    expectAccepted(handIn());
}

TEST_F(LessonPackTest, EmfAndInternalResistance) {
    open("3_sem_i_opor_wewnetrzny", {"Źródło-1"});
    const ElementId r = idOf(QStringLiteral("Opornik-1"));
    recordRows<int>({2, 5, 10, 20, 35, 50}, [&](int ohms) {
        document.setResistorFields(r, QStringLiteral("0"), QString::number(ohms),
                                   QStringLiteral("0"), Refresh::Now);
    });
    const Plot plot = linePlot("Amperomierz-1", "Woltomierz-1");
    answerFromPlot(plot, "Źródło-1", TaskQuantity::Emf);
    answerFromPlot(plot, "Źródło-1", TaskQuantity::InternalResistance);
    expectAccepted(handIn());
}

// The bulb is not ohmic: its rated power is read where its voltage is the rated 6 V the task
// tells (the one value of the bulb it hides is the power), between the two rows around it.
TEST_F(LessonPackTest, TheBulbsCharacteristic) {
    open("4_charakterystyka_zarowki", {"Żarówka-1:rated_power"});
    varyEmf("Źródło-1", {1, 2, 3, 4, 5, 5.5, 6, 6.5, 7, 7.5, 8, 10, 12});
    const ColumnTable t = columnTable(document.table());
    const std::vector<double> i = si(t, "Amperomierz-1"), u = si(t, "Woltomierz-1");
    const auto power = [&] {
        for (size_t k = 0; k + 1 < u.size(); ++k) {
            const double u0 = std::fabs(u[k]), u1 = std::fabs(u[k + 1]);
            if (u0 <= 6 && u1 >= 6) {
                const double current =
                    std::fabs(i[k]) +
                    (6 - u0) / (u1 - u0) * (std::fabs(i[k + 1]) - std::fabs(i[k]));
                return 6 * current;
            }
        }
        return 0.0;
    }();
    // Not a straight line through zero: the resistance grows with the current.
    EXPECT_GT(std::fabs(u.back() / i.back()), 1.2 * std::fabs(u.front() / i.front()));
    answer("Żarówka-1", TaskQuantity::RatedPower, power, std::nullopt);
    expectAccepted(handIn());
}

// As given, the voltmeter stands across the resistor alone and the ammeter counts its current
// too: 8.2 kΩ beside the voltmeter's 100 kΩ reads 7.6 % low, and grading says so. The pupil
// moves the voltmeter across the ammeter and the resistor together: the ammeter's 10 Ω is
// 0.1 %, and the answer is accepted.
TEST_F(LessonPackTest, TheMetersPlacement) {
    open("5_polozenie_miernikow", {"Opornik-1"});
    const std::initializer_list<double> emfs = {4, 6, 8, 10, 12};
    varyEmf("Źródło-1", emfs);
    answerFromPlot(linePlot("Amperomierz-1", "Woltomierz-1"), "Opornik-1",
                   TaskQuantity::Resistance);
    const GradedPupil before = handIn();
    ASSERT_EQ(before.answers.size(), 1u);
    EXPECT_EQ(before.answers[0].verdict, Verdict::Wrong);

    document.enterEditMode();
    document.clearTable();
    // The voltmeter's right lead leaves the resistor's far end and goes round the top to the
    // wire between the source and the ammeter.
    document.removeElement({5, 6});
    const std::pair<Cell, Piece> rewire[] = {
        {{4, 6}, Piece::Horizontal},        {{6, 6}, Piece::Horizontal},
        {{6, 7}, Piece::Horizontal},        {{6, 8}, Piece::CornerLeftTop},
        {{5, 8}, Piece::Vertical},          {{4, 8}, Piece::Vertical},
        {{3, 8}, Piece::Vertical},          {{2, 8}, Piece::Vertical},
        {{1, 8}, Piece::CornerLeftBottom},  {{1, 7}, Piece::Horizontal},
        {{1, 6}, Piece::Horizontal},        {{1, 5}, Piece::Horizontal},
        {{1, 4}, Piece::CornerRightBottom}, {{2, 4}, Piece::TeeLeftTopRight},
    };
    for (const auto& [cell, piece] : rewire)
        ASSERT_TRUE(document.dropPiece(piece, cell)) << cell.row << "," << cell.column;
    varyEmf("Źródło-1", emfs);
    answerFromPlot(linePlot("Amperomierz-1", "Woltomierz-1"), "Opornik-1",
                   TaskQuantity::Resistance);
    expectAccepted(handIn());
}

}  // namespace
}  // namespace lumvar
