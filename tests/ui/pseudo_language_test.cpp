// Every window in the pseudo-language the build makes (each text bracketed and about 40 %
// longer): a text that is clipped would be clipped in a longer translation too, and a text
// shown without brackets never went through the translation.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest/QTest>

#include "main_window_fixture.h"
#include "platform/language.h"
#include "ui/about_dialog.h"
#include "ui/report_dialog.h"
#include "ui/results_window.h"

namespace lumvar::test {
namespace {

struct Check {
    bool words = true;     // every text bracketed (the pseudo-language)
    bool clipping = true;  // no text clipped, none over another
};

// A text a pupil reads: it holds a word (a number, a unit or a sign needs no translation).
bool needsTranslation(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    return word.match(text).hasMatch();
}

bool bracketed(QString text) {
    // A translated text may be followed by a number: an element's name ("[Opornik-~~]1").
    static const QRegularExpression number(QStringLiteral("\\d+$"));
    text.remove(QLatin1Char('\r'));
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString bare = line.trimmed().remove(number);
        if (!bare.startsWith(QLatin1Char('[')) || !bare.endsWith(QLatin1Char(']'))) return false;
    }
    return true;
}

QString withoutMnemonic(QString text) {
    return text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
}

QString pathOf(const QWidget* w) {
    QString path = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                             : w->objectName();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty()) path = p->objectName() + QLatin1Char('/') + path;
    return path;
}

// What is wrong with the visible texts of a window and its children.
QStringList problemsOf(QWidget* window, Check check = {}) {
    QStringList problems;
    const bool checkWords = check.words;
    auto untranslated = [&](const QWidget* w, const QString& text) {
        if (checkWords && needsTranslation(text) && !bracketed(text))
            problems << QStringLiteral("not translated: %1 \"%2\"").arg(pathOf(w), text);
    };
    auto clipped = [&](const QWidget* w, const QString& text, int need, int room) {
        if (check.clipping && need > room)
            problems << QStringLiteral("clipped (%1 > %2 px): %3 \"%4\"")
                            .arg(need)
                            .arg(room)
                            .arg(pathOf(w), text);
    };
    // A text widened for its translation must not run into its neighbour.
    QList<const QWidget*> texts;
    auto overlaps = [&](const QWidget* w) {
        for (const QWidget* other : texts)
            if (check.clipping && other->parentWidget() == w->parentWidget() &&
                other->geometry().intersects(w->geometry()))
                problems << QStringLiteral("overlapping: %1 and %2").arg(pathOf(other), pathOf(w));
        texts << w;
    };
    untranslated(window, window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisible() || w->window() != window) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            if (text.isEmpty() || label->textFormat() == Qt::RichText) continue;
            untranslated(label, text);
            overlaps(label);
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                clipped(label, text, label->heightForWidth(room.width()), room.height());
            } else {
                const QFontMetrics fm(label->font());
                for (const QString& line : withoutMnemonic(text).split(QLatin1Char('\n')))
                    clipped(label, line, fm.horizontalAdvance(line.trimmed()), room.width());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString text = button->text();
            if (text.isEmpty()) continue;
            untranslated(button, text);
            overlaps(button);
            // The text and what the style draws beside it: a box's indicator, a button's frame.
            const QStyle* style = button->style();
            const int beside =
                qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)
                    ? style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button)
                    : 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            const QFontMetrics fm(button->font());
            for (const QString& line : withoutMnemonic(text).split(QLatin1Char('\n')))
                clipped(button, line, fm.horizontalAdvance(line) + beside, button->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            untranslated(group, group->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            // A tab needs its text and the style's room around it, as QTabBar sizes it.
            const int around =
                tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            const QFontMetrics fm(tabs->font());
            for (int i = 0; i < tabs->count(); ++i) {
                const QString text = tabs->tabText(i);
                untranslated(tabs, text);
                clipped(tabs, text, fm.horizontalAdvance(withoutMnemonic(text)) + around,
                        tabs->tabRect(i).width());
            }
        }
    }
    return problems;
}

// Each translation the build makes: the pseudo-language, English and Ukrainian.
class Translated : public MainWindowTest, public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(translation_.load(QString::fromLatin1(GetParam()), translationsFolder()))
            << "the build makes it in " << translationsFolder().toStdString();
        QCoreApplication::installTranslator(&translation_);
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        QCoreApplication::removeTranslator(&translation_);
    }
    bool pseudo() const { return QByteArray(GetParam()) == "lumvar_pseudo"; }
    // The problems of a window: words are checked in the pseudo-language, clipping in every
    // language.
    QStringList problems(QWidget* w) const { return problemsOf(w, {pseudo(), true}); }
    QStringList problemsOfAllWindows() const {
        QStringList all;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) all += problems(w);
        return all;
    }

    QTranslator translation_;
};

INSTANTIATE_TEST_SUITE_P(Languages, Translated,
                         testing::Values("lumvar_pseudo", "lumvar_en", "lumvar_uk"),
                         [](const auto& info) { return std::string(info.param + 7); });

// The check itself: a clipped label and a text without brackets are found.
TEST(PseudoLanguageCheck, FindsClippedAndUntranslatedTexts) {
    QWidget window;
    window.setObjectName(QStringLiteral("probe"));
    window.setWindowTitle(QStringLiteral("[Okno~~]"));
    auto* fits = new QLabel(QStringLiteral("[Opór~~]"), &window);
    fits->adjustSize();
    auto* tooLong = new QLabel(QStringLiteral("[Opór wewnętrzny~~~~~]"), &window);
    tooLong->setGeometry(0, 30, 20, 20);
    auto* plain = new QLabel(QStringLiteral("Napięcie"), &window);
    plain->setGeometry(0, 60, 200, 20);
    auto* number = new QLabel(QStringLiteral("12,5 mA"), &window);
    number->setGeometry(0, 90, 200, 20);
    // An element's name: its translated kind and its number.
    auto* name = new QLabel(QStringLiteral("[Amperomierz-~~~]12"), &window);
    name->setGeometry(0, 120, 200, 20);
    // A caption widened into the button beside it: each fits, but one covers the other.
    auto* caption = new QLabel(QStringLiteral("[Moc znamionowa~~~]"), &window);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setGeometry(0, 150, 150, 20);
    auto* button = new QPushButton(QStringLiteral("[Zamknij~~]"), &window);
    button->setObjectName(QStringLiteral("button"));
    button->setGeometry(120, 150, 120, 25);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QStringList problems = problemsOf(&window);
    ASSERT_EQ(problems.size(), 3) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("clipped"))) << problems[0].toStdString();
    EXPECT_TRUE(problems[1].startsWith(QStringLiteral("not translated")))
        << problems[1].toStdString();
    EXPECT_EQ(problems[2], QStringLiteral("overlapping: probe/caption and probe/button"));
}

TEST_P(Translated, TheMainWindowAndItsPages) {
    auto* pages = window->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    QStringList found;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        found += problems(window.get());
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST_P(Translated, TheAboutWindow) {
    AboutDialog about(window.get());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QStringList found = problems(&about);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST_P(Translated, TheReportDialog) {
    // Opened as the pupil opens it, from the "Wykres" page.
    window->findChild<QTabWidget*>()->setCurrentWidget(
        window->findChild<QWidget*>(QStringLiteral("tsWykres")));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btSprawozdanie")),
                      Qt::LeftButton);
    auto* report = window->findChild<ReportDialog*>();
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report));
    const QStringList found = problems(report);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST_P(Translated, TheElementWindowsAndTheResults) {
    // Each kind's parameter window and both meters' windows, in measurement mode as a pupil
    // reads them.
    loadPlan("┌ E P:1e-6 B ┐\n└ R A V ┘");
    ASSERT_TRUE(document().enterMeasurementMode()) << dialogs.messages().join(u'|').toStdString();
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            if (at(row, column) && !isWire(at(row, column)->piece()))
                window->elementWindows().show({row, column});
    ResultsWindow results(document());
    results.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
    QApplication::processEvents();
    const QStringList found = problemsOfAllWindows();
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// A task open in teacher mode: the task panel beside the board on every page, a hidden
// element's window, and the dialog for the task's title and text.
TEST_P(Translated, TheTaskPanelAndTheTeachersDialog) {
    Circuit c;
    placePlan(c, "┌ E A ┐\n└ R V ┘", {}, document().noise());
    c.at({1, 1})->setHidden(true);
    c.at({0, 1})->setHidden(true);
    c.setTask(TaskInfo{QStringLiteral("0123456789abcdef"), QStringLiteral("Zadanie 1"),
                       QStringLiteral("Wyznacz opór."), 5});
    document().load(std::move(c));
    document().setTeacherMode(true);
    window->elementWindows().show({1, 1});
    auto* pages = window->findChild<QTabWidget*>();
    QStringList found;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        found += problemsOfAllWindows();
    }
    window->findChild<QAction*>(QStringLiteral("actionTaskText"))->trigger();
    QApplication::processEvents();
    found += problemsOfAllWindows();
    found.removeIf([](const QString& p) {
        // The task's own title and text are the teacher's words, in no language of ours.
        return p.contains(QStringLiteral("Zadanie 1")) || p.contains(QStringLiteral("Wyznacz"));
    });
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace lumvar::test

namespace lumvar::test {
namespace {

// "Język" in the About window: the pupil's choice is kept for the next start, and the window
// says when it takes effect.
TEST_F(MainWindowTest, TheLanguageChosenInTheAboutWindowIsKeptForTheNextStart) {
    storeLanguage(std::nullopt);
    AboutDialog about(window.get());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    auto* choice = about.findChild<QComboBox*>(QStringLiteral("cbJezyk"));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->currentText(), QStringLiteral("Polski"));  // the tests' environment
    EXPECT_EQ(storedLanguage(), std::nullopt);                   // nothing chosen by only looking
    QTest::keyClick(choice, Qt::Key_Down);
    EXPECT_EQ(choice->currentText(), QStringLiteral("English"));
    EXPECT_EQ(storedLanguage(), Language::English);
    QTest::keyClick(choice, Qt::Key_Down);
    EXPECT_EQ(choice->currentText(), QStringLiteral("Українська"));
    EXPECT_EQ(storedLanguage(), Language::Ukrainian);
    auto* note = about.findChild<QLabel*>(QStringLiteral("lbJezykUwaga"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(),
              QStringLiteral("Nowy język obowiązuje od następnego uruchomienia programu."));
    storeLanguage(std::nullopt);
}

}  // namespace
}  // namespace lumvar::test
