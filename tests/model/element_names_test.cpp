// Element names and counted nouns in the program's languages: the names a table is written
// with are read back in any language, and the built translations agree with the names the
// model knows without them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "files/table_file.h"
#include "files/table_reader.h"
#include "model/circuit.h"
#include "model/element.h"
#include "model/fit.h"
#include "model/kind_traits.h"
#include "model/readings.h"
#include "platform/language.h"

namespace lumvar {
namespace {

// A fixture that sets the program's language. use swaps the translators and the default locale.
// TearDown removes and deletes every QTranslator under the application and sets the default locale
// back to Polish, so no test leaves its language behind.
class InLanguage : public testing::Test {
  protected:
    void use(Language language) {
        // Clearing first keeps the translators of an earlier use from stacking under the new one.
        TearDown();
        ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), language))
            << languageCode(language).toStdString();
        QLocale::setDefault(localeOf(language));
    }
    void TearDown() override {
        // Each translator is taken out of the application before it is deleted.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(localeOf(Language::Polish));
    }
};

// Each running language, paired with the shipped name set its translation must match.
constexpr std::pair<Language, ShippedLanguage> Languages[] = {
    {Language::Polish, ShippedLanguage::Polish},
    {Language::English, ShippedLanguage::English},
    {Language::Ukrainian, ShippedLanguage::Ukrainian},
};

TEST_F(InLanguage, ElementNamesAreTheTranslationsTheModelKnows) {
    for (const auto& [language, shipped] : Languages) {
        use(language);
        for (int k = 0; k < ElementPieceCount; ++k) {
            const Piece piece = elementPaletteItem(k);
            // namePrefix follows the installed translation, while shippedNamePrefix gives the same
            // names without one.
            EXPECT_EQ(namePrefix(piece), shippedNamePrefix(piece, shipped))
                << languageCode(language).toStdString() << " " << k;
            // Whatever the language, the Polish name stays at hand.
            EXPECT_EQ(polishNamePrefix(piece), shippedNamePrefix(piece, ShippedLanguage::Polish));
        }
    }
    use(Language::Ukrainian);
    // An element built directly, with id 1 and number 1, takes its name from whichever language is
    // installed at that moment.
    EXPECT_EQ(Element(1, Piece::Ammeter, 1, traitsOf(Piece::Ammeter).defaults).name(),
              QString::fromUtf8("Амперметр-1"));
    use(Language::English);
    EXPECT_EQ(Element(1, Piece::Ammeter, 1, traitsOf(Piece::Ammeter).defaults).name(),
              QStringLiteral("Ammeter-1"));
}

TEST_F(InLanguage, ANameIsReadInEveryLanguageWhateverTheProgramSpeaks) {
    // Each case is a text and the element it names, or nullopt. Spaces around the text and letter
    // case, as in ' voltmeter-12 ', are accepted.
    const struct {
        const char* name;
        std::optional<ElementName> element;
    } cases[] = {
        {"Amperomierz-1", ElementName{Piece::Ammeter, 1}},
        {"Ammeter-1", ElementName{Piece::Ammeter, 1}},
        {"Амперметр-1", ElementName{Piece::Ammeter, 1}},
        {" voltmeter-12 ", ElementName{Piece::Voltmeter, 12}},
        {"Źródło-3", ElementName{Piece::Source, 3}},
        {"Джерело-255", ElementName{Piece::Source, 255}},
        {"Push-button-2", ElementName{Piece::PushButton, 2}},
        {"Лампа-4", ElementName{Piece::Bulb, 4}},
        {"Резистор-7", ElementName{Piece::Resistor, 7}},
        // No element's name: no number, a sign or a space before it, number zero, other text.
        {"Amperomierz-", std::nullopt},
        {"Amperomierz-+1", std::nullopt},
        {"Amperomierz- 1", std::nullopt},
        {"Opornik-0", std::nullopt},
        {"Amperomierz-1x", std::nullopt},
        {"Lp.", std::nullopt},
        {"Napięcie", std::nullopt},
    };
    // The answers are the same under two languages: reading a name does not depend on the
    // installed one.
    for (Language language : {Language::Polish, Language::Ukrainian}) {
        use(language);
        for (const auto& c : cases)
            EXPECT_EQ(elementOfName(QString::fromUtf8(c.name)), c.element) << c.name;
    }
}

TEST_F(InLanguage, ATableWrittenInOneLanguageOpensInAny) {
    const char* rowTitles[] = {"Lp.", "No.", "№"};
    for (const auto& [language, shipped] : Languages) {
        use(language);
        const NoiseModel exact = NoiseModel::exact();
        Circuit circuit;
        Element* ammeter = circuit.place(Piece::Ammeter, {0, 0}, exact);
        Element* source = circuit.place(Piece::Source, {0, 1}, exact);
        // Both elements are marked for recording before a row is taken from the readings.
        ammeter->setRecordFlag(true);
        source->setRecordFlag(true);
        MeasurementTable table;
        Readings readings;
        readings.setMeter(*ammeter, 0.5);
        readings.setSource(source->id(), 12, 0.5);
        table.recordRow(circuit, readings);
        const QByteArray file = tableFileContents(table);
        const QString ammeterName = shippedNamePrefix(Piece::Ammeter, shipped) + u'1';
        // rowTitles is indexed by the shipped language's enum value, so the file must contain the
        // writer's own row title.
        EXPECT_TRUE(file.contains(rowTitles[static_cast<int>(shipped)]));
        // Cyrillic names are no Windows-1250: such a table is written in UTF-8.
        EXPECT_EQ(file.startsWith("\xEF\xBB\xBF"), language == Language::Ukrainian);

        for (Language reader : {Language::Polish, Language::Ukrainian}) {
            use(reader);
            // Each table is read back under both Polish and Ukrainian, whatever language wrote it.
            const auto read = readTable(file);
            ASSERT_TRUE(read) << read.error().toStdString();
            ASSERT_EQ(read->columns.size(), 4u);
            EXPECT_EQ(read->columns[0].title, ammeterName);
            EXPECT_TRUE(read->columns[0].isMeter());
            EXPECT_FALSE(read->columns[1].isMeter());
            // Turns findColumn's optional index into -1 when no column matches.
            auto column = [&](const QString& name) {
                const auto found = findColumn(*read, name);
                return found ? *found : -1;
            };
            // The ammeter's column is found by its Polish name and by its English name with the
            // column's unit. The source's column is found by its Ukrainian name with [V].
            EXPECT_EQ(column(QStringLiteral("Amperomierz-1")), 0);
            EXPECT_EQ(column(QStringLiteral("Ammeter-1 [%1]").arg(read->columns[0].unit)), 0);
            EXPECT_EQ(column(QString::fromUtf8("Джерело-1 [V]")), 2);
        }
    }
}

TEST_F(InLanguage, CountedNounsTakeTheFormOfTheLanguage) {
    const struct {
        Language language;
        int n;
        const char* text;
    } cases[] = {
        {Language::Polish, 1, "1 punkt"},      {Language::Polish, 21, "21 punktów"},
        {Language::English, 1, "1 point"},     {Language::English, 2, "2 points"},
        {Language::English, 5, "5 points"},    {Language::English, 21, "21 points"},
        {Language::Ukrainian, 1, "1 точку"},   {Language::Ukrainian, 3, "3 точки"},
        {Language::Ukrainian, 5, "5 точок"},   {Language::Ukrainian, 11, "11 точок"},
        {Language::Ukrainian, 21, "21 точку"}, {Language::Ukrainian, 31, "31 точку"},
        {Language::English, 31, "31 points"},  {Language::Ukrainian, 112, "112 точок"},
    };
    // In Ukrainian, 21 and 31 take the form of 1, while 11 and 112 take the form of 5. English has
    // only the singular and the plural.
    for (const auto& c : cases) {
        use(c.language);
        // The Polish forms are marked for translation in the Count context, and countOf returns
        // the form chosen for the installed language.
        EXPECT_EQ(countOf(c.n, QT_TRANSLATE_NOOP("Count", "punkt|punkty|punktów")),
                  QString::fromUtf8(c.text));
    }
}

}  // namespace
}  // namespace lumvar
