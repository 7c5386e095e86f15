// The program's language: read from the environment as gettext reads it, overridden by the
// pupil's stored choice, and applied at start with its translations and its numbers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <map>

#include "platform/language.h"

namespace lumvar {
namespace {

using Environment = std::map<std::string, QString>;

auto reader(const Environment& env) {
    return [env](const char* name) {
        const auto it = env.find(name);
        return it == env.end() ? QString() : it->second;
    };
}

TEST(Language, FollowsTheEnvironmentAsGettextDoes) {
    const struct {
        Environment env;
        Language expected;
    } cases[] = {
        {{{"LANG", "pl_PL.UTF-8"}}, Language::Polish},
        {{{"LANG", "uk_UA.UTF-8"}}, Language::Ukrainian},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::English},  // anything else: English
        {{{"LANG", "fr_FR@euro"}}, Language::English},
        {{{"LANG", "uk"}}, Language::Ukrainian},
        // LC_MESSAGES before LANG, LC_ALL before both.
        {{{"LANG", "pl_PL.UTF-8"}, {"LC_MESSAGES", "uk_UA.UTF-8"}}, Language::Ukrainian},
        {{{"LANG", "pl_PL.UTF-8"}, {"LC_MESSAGES", "uk_UA.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}},
         Language::English},
        // LANGUAGE before all, its first language the program has.
        {{{"LANG", "pl_PL.UTF-8"}, {"LANGUAGE", "uk:en"}}, Language::Ukrainian},
        {{{"LANG", "uk_UA.UTF-8"}, {"LANGUAGE", "fr:de:pl"}}, Language::Polish},
        {{{"LANG", "uk_UA.UTF-8"}, {"LANGUAGE", "fr:de"}}, Language::Ukrainian},
        // The C locale asks for the program's own texts, and gettext then ignores LANGUAGE.
        {{{"LANG", "C.UTF-8"}}, Language::Polish},
        {{{"LC_ALL", "POSIX"}, {"LANGUAGE", "en"}}, Language::Polish},
        {{}, Language::Polish},
    };
    for (const auto& c : cases) {
        QStringList shown;
        for (const auto& [name, value] : c.env)
            shown << QString::fromStdString(name) + QLatin1Char('=') + value;
        EXPECT_EQ(languageFromEnvironment(reader(c.env)), c.expected)
            << shown.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(Language, TheStoredChoiceComesBeforeTheEnvironment) {
    const Environment ukrainian{{"LANG", "uk_UA.UTF-8"}};
    EXPECT_EQ(chooseLanguage(std::nullopt, reader(ukrainian)), Language::Ukrainian);
    EXPECT_EQ(chooseLanguage(Language::English, reader(ukrainian)), Language::English);

    storeLanguage(Language::English);
    EXPECT_EQ(storedLanguage(), Language::English);
    storeLanguage(std::nullopt);
    EXPECT_EQ(storedLanguage(), std::nullopt);
    // A code the program does not know (a newer version's language) is no choice.
    EXPECT_EQ(languageFromCode(QStringLiteral("fr")), std::nullopt);
    for (Language l : {Language::Polish, Language::English, Language::Ukrainian})
        EXPECT_EQ(languageFromCode(languageCode(l)), l);
}

class InstalledLanguage : public testing::Test {
  protected:
    void TearDown() override {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(localeOf(Language::Polish));
    }
};

TEST_F(InstalledLanguage, TranslatesTheProgramsTexts) {
    const struct {
        Language language;
        const char* noCircuit;
    } cases[] = {
        {Language::Polish, "Nie ma schematu obwodu."},
        {Language::English, "There is no circuit."},
        {Language::Ukrainian, "Схеми кола немає."},
    };
    for (const auto& c : cases) {
        TearDown();
        ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), c.language))
            << languageCode(c.language).toStdString() << " in "
            << translationsFolder().toStdString();
        EXPECT_EQ(QCoreApplication::translate("Extraction", "Nie ma schematu obwodu."),
                  QString::fromUtf8(c.noCircuit));
    }
}

TEST(Language, NumbersFollowTheLanguageOrTheCLocale) {
    const struct {
        std::optional<Language> stored;
        Environment env;
        const char* shown;
    } cases[] = {
        {std::nullopt, {{"LANG", "pl_PL.UTF-8"}}, "1,5"},
        {std::nullopt, {{"LANG", "uk_UA.UTF-8"}}, "1,5"},
        {std::nullopt, {{"LANG", "en_US.UTF-8"}}, "1.5"},
        {std::nullopt, {{"LANG", "de_DE.UTF-8"}}, "1.5"},  // English texts, English numbers
        // A script's C locale keeps its point, though the texts are the program's own.
        {std::nullopt, {{"LC_ALL", "C.UTF-8"}, {"LANG", "pl_PL.UTF-8"}}, "1.5"},
        {std::nullopt, {}, "1.5"},
        // A chosen language brings its numbers everywhere.
        {Language::Polish, {{"LC_ALL", "C.UTF-8"}}, "1,5"},
        {Language::English, {{"LANG", "pl_PL.UTF-8"}}, "1.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberLocale(c.stored, reader(c.env)).toString(1.5),
                  QString::fromLatin1(c.shown));
}

}  // namespace
}  // namespace lumvar
