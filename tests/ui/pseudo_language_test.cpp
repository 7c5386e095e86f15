// Every window in the pseudo-language the build makes (each text bracketed and about 40 %
// longer): a text that is clipped would be clipped in a longer translation too, and a text
// shown without brackets never went through the translation.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest/QTest>
#include <set>

#include "main_window_fixture.h"
#include "platform/language.h"
#include "ui/about_dialog.h"
#include "ui/results_window.h"

namespace lumvar::test {
namespace {

// Windows whose texts are not yet all wrapped for translation: only their clipping is
// checked. Remove a window from here as soon as its texts go through tr().
const std::set<QString> NotYetTranslated = {
    QStringLiteral("MainForm"),         // the main window, its pages and its menus
    QStringLiteral("parameterWindow"),  // its caption: the element's name
    QStringLiteral("meterWindow"),      // its caption: the meter's name
};

// A text a pupil reads: it holds a word (a number, a unit or a sign needs no translation).
bool needsTranslation(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    return word.match(text).hasMatch();
}

bool bracketed(QString text) {
    text.remove(QLatin1Char('\r'));
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.trimmed().startsWith(QLatin1Char('[')) ||
            !line.trimmed().endsWith(QLatin1Char(']')))
            return false;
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
QStringList problemsOf(QWidget* window) {
    QStringList problems;
    const bool checkWords = !NotYetTranslated.count(window->objectName());
    auto untranslated = [&](const QWidget* w, const QString& text) {
        if (checkWords && needsTranslation(text) && !bracketed(text))
            problems << QStringLiteral("not translated: %1 \"%2\"").arg(pathOf(w), text);
    };
    auto clipped = [&](const QWidget* w, const QString& text, int need, int room) {
        if (need > room)
            problems << QStringLiteral("clipped (%1 > %2 px): %3 \"%4\"")
                            .arg(need)
                            .arg(room)
                            .arg(pathOf(w), text);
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
            clipped(button, text, button->sizeHint().width(), button->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            untranslated(group, group->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                untranslated(tabs, tabs->tabText(i));
                clipped(tabs, tabs->tabText(i), tabs->tabSizeHint(i).width(),
                        tabs->tabRect(i).width());
            }
        }
    }
    return problems;
}

class PseudoLanguage : public MainWindowTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pseudo_.load(QStringLiteral("lumvar_pseudo"), translationsFolder()))
            << "the build makes it: " << translationsFolder().toStdString();
        QCoreApplication::installTranslator(&pseudo_);
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        QCoreApplication::removeTranslator(&pseudo_);
    }
    // Every visible top-level window's problems.
    static QStringList problemsOfAllWindows() {
        QStringList problems;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) problems += problemsOf(w);
        return problems;
    }

    QTranslator pseudo_;
};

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
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QStringList problems = problemsOf(&window);
    ASSERT_EQ(problems.size(), 2) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("clipped"))) << problems[0].toStdString();
    EXPECT_TRUE(problems[1].startsWith(QStringLiteral("not translated")))
        << problems[1].toStdString();
}

TEST_F(PseudoLanguage, TheMainWindowAndItsPages) {
    auto* pages = window->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    QStringList problems;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        problems += problemsOf(window.get());
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PseudoLanguage, TheAboutWindow) {
    AboutDialog about(window.get());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QStringList problems = problemsOf(&about);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PseudoLanguage, TheElementWindowsAndTheResults) {
    // Each kind's parameter window and both meters' windows, in measurement mode as a pupil
    // reads them.
    loadPlan("┌ E P:1e-6 B ┐\n└ R A V ┘");
    ASSERT_TRUE(document().enterMeasurementMode()) << dialogs.messages().join(u'|').toStdString();
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            if (at(row, column) && !isWire(at(row, column)->piece()))
                document().showElementWindow({row, column});
    ResultsWindow results(document());
    results.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
    QApplication::processEvents();
    const QStringList problems = problemsOfAllWindows();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace lumvar::test
