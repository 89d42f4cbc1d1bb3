// The language the game speaks: French, its own, or English. English only when the player asks
// for it (the command line, then yams.conf) or the desktop wants it first; French otherwise.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace game {

enum class Language { French, English };

// The settings key that remembers the player's choice: "fr" or "en".
inline constexpr char kLanguageKey[] = "langue/choix";

// "fr" or "en" (any case); nothing for any other word.
std::optional<Language> languageNamed(const QString &code);
QString languageCode(Language language);

// The desktop's language as QLocale::system().uiLanguages() gives it, most wanted first: English
// only when the first is English. A desktop that wants German, then English, gets the game's own
// French rather than a second choice of its player's.
Language desktopLanguage(const QStringList &uiLanguages);

// The command line's choice first, then the remembered one, then the desktop's. A remembered
// value that names no language we ship is ignored.
Language chooseLanguage(std::optional<Language> asked, const QVariant &remembered, const QStringList &uiLanguages);

// The language installed for this run (French until one is installed), and the locale its
// numbers are written in ("12,5" in French, "12.5" in English).
Language currentLanguage();
void setCurrentLanguage(Language language);
QLocale numberLocale();

// A page shipped in both languages, by its French name: "Talvane.html" reads "Talvane.en.html"
// in English.
QString pageName(const QString &frenchName, Language language);

} // namespace game
