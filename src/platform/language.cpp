/*
 * Works out which language and number locale the program starts with, keeps the pupil's choice in
 * the settings and installs the translations. languageFromEnvironment reads the locale variables
 * through a lookup passed in, so a caller can hand it any environment; chooseLanguage and
 * numberLocale put a stored choice ahead of it, and startLanguage and startNumberLocale bind both
 * to this process. storedLanguage and storeLanguage read and write one key in a settings file
 * opened under fixed names. installLanguage then loads Qt's and the program's .qm files for the
 * chosen language.
 */
#include "platform/language.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace lumvar {

namespace {

constexpr QLatin1StringView SettingsKey("ui/language");

// "uk_UA.UTF-8@euro" -> "uk"; empty for C and POSIX, which ask for no translation.
QString languageOfLocaleName(const QString& name) {
    // Cuts the codeset, then the modifier, then the territory: "sr_RS@latin" gives "sr_RS", then
    // "sr". An empty name stays empty and so counts as C.
    const QString language = name.section(QLatin1Char('.'), 0, 0)
                                 .section(QLatin1Char('@'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0)
                                 .toLower();
    // After toLower, so "C" and "POSIX" match as well.
    return language == QLatin1String("c") || language == QLatin1String("posix") ? QString()
                                                                                : language;
}

// Never fails: "de" or any other code gives English. It serves the locale's language, while
// LANGUAGE entries go through languageFromCode so that unknown ones are skipped.
Language languageOfCode(const QString& code) {
    if (code == QLatin1String("pl")) return Language::Polish;
    if (code == QLatin1String("uk")) return Language::Ukrainian;
    return Language::English;
}

}  // namespace

QString languageCode(Language language) {
    switch (language) {
        case Language::Polish:
            return QStringLiteral("pl");
        case Language::English:
            return QStringLiteral("en");
        case Language::Ukrainian:
            return QStringLiteral("uk");
    }
    // Reached only for a value outside the three enumerators.
    return QStringLiteral("pl");
}

// Tries each language's code in turn; an empty or unknown code gives nullopt, which storedLanguage
// reads as no choice.
std::optional<Language> languageFromCode(const QString& code) {
    for (Language l : {Language::Polish, Language::English, Language::Ukrainian})
        if (languageCode(l) == code) return l;
    return std::nullopt;
}

Language languageFromEnvironment(const std::function<QString(const char*)>& variable) {
    // gettext: the first set of LC_ALL, LC_MESSAGES and LANG is the locale; LANGUAGE, a list
    // of preferences, overrides it unless the locale is C, which asks for the program's own
    // texts: ours are Polish.
    QString locale;
    // The first non-empty variable wins; when all are empty the locale stays empty and is taken as
    // C.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty()) break;
    }
    const QString localeLanguage = languageOfLocaleName(locale);
    // Checked before LANGUAGE is read: LANG=C with LANGUAGE=uk still gives Polish.
    if (localeLanguage.isEmpty()) return Language::Polish;
    // As gettext, the first preference the program has a translation for.
    for (const QString& preferred : variable("LANGUAGE").split(QLatin1Char(':'))) {
        // Each entry is cut like a locale name, so "uk_UA" counts as "uk"; an unset LANGUAGE
        // splits into one empty entry, which matches nothing. With LANGUAGE=de:en, "de" is skipped
        // and "en" gives English.
        const auto language = languageFromCode(languageOfLocaleName(preferred));
        if (language) return *language;
    }
    // LANG=pl_PL.UTF-8 without LANGUAGE gives Polish; fr_FR gives English.
    return languageOfCode(localeLanguage);
}

Language chooseLanguage(std::optional<Language> stored,
                        const std::function<QString(const char*)>& variable) {
    return stored ? *stored : languageFromEnvironment(variable);
}

// Named explicitly: lumvar-cli sets no application name, and both programs share the file.
std::optional<Language> storedLanguage() {
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Lumvar"), QStringLiteral("Lumvar"));
    // A missing key reads as an empty string, which gives nullopt.
    return languageFromCode(settings.value(SettingsKey).toString());
}

void storeLanguage(std::optional<Language> language) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumvar"),
                       QStringLiteral("Lumvar"));
    // Removing the key sends the next start back to the environment.
    if (language)
        settings.setValue(SettingsKey, languageCode(*language));
    else
        settings.remove(SettingsKey);
}

Language startLanguage() {
    return chooseLanguage(storedLanguage(),
                          [](const char* name) { return qEnvironmentVariable(name); });
}

QLocale localeOf(Language language) {
    switch (language) {
        case Language::Polish:
            return QLocale(QLocale::Polish, QLocale::Poland);
        case Language::English:
            return QLocale(QLocale::English, QLocale::UnitedKingdom);
        case Language::Ukrainian:
            return QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    }
    return QLocale(QLocale::Polish, QLocale::Poland);
}

QLocale numberLocale(std::optional<Language> stored,
                     const std::function<QString(const char*)>& variable) {
    if (stored) return localeOf(*stored);
    QString locale;
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty()) break;
    }
    // LC_NUMERIC takes the place of LC_MESSAGES only in deciding whether numbers follow C.
    if (languageOfLocaleName(locale).isEmpty()) return QLocale::c();
    // Otherwise numbers follow the language the messages use: LC_NUMERIC=en_GB with LANG=pl_PL
    // gives Polish, with a decimal comma.
    return localeOf(languageFromEnvironment(variable));
}

QLocale startNumberLocale() {
    return numberLocale(storedLanguage(),
                        [](const char* name) { return qEnvironmentVariable(name); });
}

QString translationsFolder() {
    // The process's own file: lumvar-cli has no application object to ask.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString beside = program + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir()) return beside;
    // The build-time relative path is joined by literal concatenation; cleanPath folds its ".."
    // parts.
    return QDir::cleanPath(program + QStringLiteral("/" LUMVAR_DATA_FROM_BIN "/translations"));
}

bool installLanguage(QCoreApplication& app, Language language) {
    auto install = [&app](const QString& name, const QString& folder) {
        // Owned by the application, so an installed translator lives as long as it; one that fails
        // is deleted at once.
        auto* translator = new QTranslator(&app);
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
        return false;
    };
    // Its result is ignored: without Qt's file only the standard buttons stay untranslated, and
    // the return value reports the program's file alone.
    install(QStringLiteral("qtbase_") + languageCode(language),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Polish is the language of the source texts, so there is no program file to load.
    if (language == Language::Polish) return true;
    return install(QStringLiteral("lumvar_") + languageCode(language), translationsFolder());
}

}  // namespace lumvar
