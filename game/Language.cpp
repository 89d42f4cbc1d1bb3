// The game's language: chosen once at start, read by whoever formats a number or opens a page.
#include "game/Language.h"

#include <QFileInfo>

namespace game {

namespace {
Language g_current = Language::French;
} // namespace

std::optional<Language> languageNamed(const QString &code)
{
    if (code.compare(QLatin1String("fr"), Qt::CaseInsensitive) == 0)
        return Language::French;
    if (code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
        return Language::English;
    return std::nullopt;
}

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("fr");
}

Language desktopLanguage(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::French;
    // "en", "en-GB", "en_US.UTF-8": QLocale reads them all; "C" and "POSIX" are no English.
    return QLocale(uiLanguages.constFirst()).language() == QLocale::English ? Language::English : Language::French;
}

Language chooseLanguage(std::optional<Language> asked, const QVariant &remembered, const QStringList &uiLanguages)
{
    if (asked)
        return *asked;
    if (const std::optional<Language> kept = languageNamed(remembered.toString()))
        return *kept;
    return desktopLanguage(uiLanguages);
}

Language currentLanguage()
{
    return g_current;
}

void setCurrentLanguage(Language language)
{
    g_current = language;
}

QLocale numberLocale()
{
    return QLocale(g_current == Language::English ? QLocale::English : QLocale::French);
}

QString pageName(const QString &frenchName, Language language)
{
    if (language == Language::French)
        return frenchName;
    const QFileInfo page(frenchName);
    return page.completeBaseName() + QLatin1Char('.') + languageCode(language) + QLatin1Char('.') + page.suffix();
}

} // namespace game
