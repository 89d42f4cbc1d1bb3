// Program entry: the command line, the player's data folder, the one window Form1, the event loop.
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "app/Application.h"
#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/Environment.h"
#include "app/FirstPicture.h"
#include "app/FrontDoor.h"
#include "app/StartMarks.h"
#include "app/StartUp.h"
#include "app/WindowScale.h"
#include "game/DataFolder.h"
#include "game/Language.h"
#include "game/Settings.h"
#include "game/ShippedFiles.h"
#include "app/Unit1.h"
#include "widgets/controls.h"

namespace {

// The names that QStandardPaths builds on: "yams" without an organisation gives
// ~/.local/share/yams, ~/.config/yams and ~/.cache/yams.
void nameTheApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("yams"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(app::kVersion));
}

// The language every text of the game goes through: --lang, then the one remembered, then the
// desktop's.
game::Language chosenLanguage(std::optional<game::Language> asked)
{
    return game::chooseLanguage(asked, game::Settings().value(QString::fromLatin1(game::kLanguageKey)),
                                QLocale::system().uiLanguages());
}

// Installs it. A game started with --lang remembers it for the starts without.
void installTexts(std::optional<game::Language> asked, bool remember)
{
    TApplication::installLanguage(chosenLanguage(asked));
    if (asked && remember)
        game::Settings().setValue(QString::fromLatin1(game::kLanguageKey), game::languageCode(*asked));
}

//: Said in the terminal when the game is started where no screen can be reached (no X11 or
//: Wayland display).
const char *const kNoDisplay = QT_TRANSLATE_NOOP("Application", "aucun affichage n'a été trouvé : le jeu se joue sur "
                                                                "un écran (X11 ou Wayland), lancez-le depuis le bureau.");
game::Language g_noDisplayLanguage = game::Language::French;
QtMessageHandler g_qtHandler = nullptr;

// Qt ends a start without any display it can reach by aborting, in English; the player is told in
// the game's language instead, as a mistake on the command line is (exit code 2).
void noDisplayHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        // No application yet to install a translation on: the English one is asked directly.
        QTranslator english;
        const bool inEnglish = g_noDisplayLanguage == game::Language::English
                               && english.load(QStringLiteral("yams_en"), QStringLiteral(":/i18n"));
        auto said = [&](const char *source) {
            const QString text = inEnglish ? english.translate("Application", source) : QString();
            return text.isEmpty() ? QString::fromUtf8(source) : text;
        };
        const QString text = said(QT_TRANSLATE_NOOP("Application", "yams : %1")).arg(said(kNoDisplay));
        std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
        std::fflush(stderr);
        std::_Exit(2);
    }
    if (g_qtHandler)
        g_qtHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    app::startMarksBegin();
    // Before anything reads it: an odd scale factor, home or XDG folder would lock the player out.
    const app::Mended mended = app::mendEnvironment();
#ifdef SIGXFSZ
    // Past a file-size limit a write fails, as on a full disk, and the game copes (the table is
    // kept in memory, not cached); the signal's default would kill the game and its open game.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Read before any display is opened: help, version and mistakes answer in the terminal alike
    // with a display and without one.
    nameTheApplication();
    const app::Arguments arguments = app::readArguments(argc, argv);
    // Read once without texts: what to do, and in which language to say it.
    const app::CommandLine asked(arguments);
    if (asked.action() != app::CommandLine::Action::Play) {
        QCoreApplication text(argc, argv);
        nameTheApplication();
        installTexts(asked.language(), false);
        return app::CommandLine(arguments).answer();
    }

    g_noDisplayLanguage = chosenLanguage(asked.language());
    g_qtHandler = qInstallMessageHandler(noDisplayHandler);
    // At the size remembered ("Taille"), or the largest that fits the screen.
    std::optional<TApplication> application;
    TApplication &app = app::openScaledApplication(application, argc, argv);
    app::startMark("application");
    qInstallMessageHandler(g_qtHandler);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    nameTheApplication();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app::kAppId));
    installTexts(asked.language(), !mended.noHome);
    app::startMark("texts");
    for (const QString &words : app::mendedWords(mended))
        std::fputs(qPrintable(QCoreApplication::translate("Application", "yams : %1").arg(words) + QLatin1Char('\n')),
                   stderr);
    if (mended.noHome)
        return 1;   // nowhere to keep the player's games

    const QString given = asked.dataFolder();
    const QString folder = given.isEmpty() ? game::defaultDataFolder() : given;
    // Held until the game ends: it keeps a second game off the folder.
    const app::Opened opened = app::openForPlay(folder, game::shippedDataFolder());
    if (!opened.data)
        return opened.exitCode;
    app::startMark("data_folder");

    try {
        TForm1 Form1;
        // The table asked for on the command line plays this start's games.
        if (asked.table())
            Form1.playAtTable(*asked.table());
        app::startMark("window_built");
        // A second start on the folder brings this window to the front instead (or the start-up
        // box it shows first).
        if (opened.door)
            opened.door->setWindow(&Form1);
        Form1.show();
        Form1.activateWindow();
        app::startMark("window_shown");
        app::afterFirstPicture(&Form1, [] {
            app::startMark("deferred");
            game::readyShippedFiles();
            app::rememberScreenRoom();
            app::startMark("shipped_files");
        });
        QTimer::singleShot(0, &Form1, [] { app::startMark("event_loop"); });
        return app.exec();
    } catch (const std::exception &e) {
        TApplication::ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        TApplication::ShowException(QCoreApplication::translate("Application", "Erreur inconnue."));
    }
    return 1;
}
