// The program's language: chosen from the pupil's stored choice or, without one, from the
// environment as gettext reads it; its translations and its number format applied at start.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

namespace lumvar {

enum class Language { Polish, English, Ukrainian };

// "pl", "en", "uk": the code in translation file names and in the settings.
QString languageCode(Language language);
std::optional<Language> languageFromCode(const QString& code);

// The language an environment asks for: the first of LANGUAGE (a colon-separated list, read
// only where the locale is not C or POSIX, as gettext does), LC_ALL, LC_MESSAGES and LANG that is
// set; Polish for pl, Ukrainian for uk, English for anything else.
Language languageFromEnvironment(const std::function<QString(const char*)>& variable);

// The stored choice, when there is one, else what the environment asks for.
Language chooseLanguage(std::optional<Language> stored,
                        const std::function<QString(const char*)>& variable);

// The pupil's choice in the settings ("Informacje"), shared by lumvar and lumvar-cli.
std::optional<Language> storedLanguage();
void storeLanguage(std::optional<Language> language);

// The language of this process: the stored choice or the environment's.
Language startLanguage();

// Numbers in the language's way: a decimal comma in Polish and Ukrainian, a point in English.
QLocale localeOf(Language language);

// The locale numbers follow: the chosen language's, or C's (a point) where nothing was chosen
// and the environment asks for the C locale (LC_ALL, LC_NUMERIC, LANG), as a script may.
QLocale numberLocale(std::optional<Language> stored,
                     const std::function<QString(const char*)>& variable);
// numberLocale() for this process.
QLocale startNumberLocale();

// Where the program's .qm files lie: beside the program in the build tree, under
// share/lumvar once installed.
QString translationsFolder();

// Installs the program's translation of `language` (none for Polish, the source language)
// and Qt's own (qtbase_xx) for the standard buttons and dialogs. Returns false when the
// program's file was not found.
bool installLanguage(QCoreApplication& app, Language language);

}  // namespace lumvar
