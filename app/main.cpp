// Program entry: the command line, the player's data folder, the one window Form1, the event loop.
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStyleFactory>
#include <QTextStream>
#include <exception>

#include "app/Application.h"
#include "app/BuildInfo.h"
#include "game/DataFolder.h"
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

struct CommandLine
{
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("Application", "Affiche cette aide.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("Application", "Affiche la version du jeu.")};
    //: --data-dir in --help: "DOSSIER" is the value's name, as given just after; %1 the usual folder.
    QCommandLineOption dataDir{QStringLiteral("data-dir"),
                               QCoreApplication::translate("Application",
                                                           "Joue dans DOSSIER (dés, aide et Scores.txt) au lieu de %1.")
                                   .arg(QDir::toNativeSeparators(game::defaultDataFolder())),
                               //: The value of --data-dir in --help: a folder.
                               QCoreApplication::translate("Application", "DOSSIER")};
    bool parsed = false;

    explicit CommandLine(const QStringList &arguments)
    {
        parser.setApplicationDescription(QCoreApplication::translate(
            "Application", "Le jeu de Yams : cinq dés, trois lancers par tour, contre l'ordinateur."));
        parser.addOptions({help, version, dataDir});
        parsed = parser.parse(arguments);
    }
    // Answered in the terminal, without a window: help, version, a mistake.
    bool answersInText() const { return !parsed || parser.isSet(help) || parser.isSet(version); }
    int answer() const
    {
        if (!parsed) {
            QTextStream(stderr) << parser.errorText() << "\n\n" << parser.helpText();
            return 2;
        }
        if (parser.isSet(help))
            QTextStream(stdout) << parser.helpText();
        else
            QTextStream(stdout) << "yams " << QCoreApplication::applicationVersion() << "\n";
        return 0;
    }
};

// Whether the command line asks for more than --data-dir: then it is answered without a display.
bool onlyText(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--data-dir") {
            ++i;
            continue;
        }
        if (arg.startsWith('-') && !arg.startsWith("--data-dir="))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (onlyText(argc, argv)) {
        QCoreApplication text(argc, argv);
        nameTheApplication();
        TApplication::installFrench();
        TApplication::installTranslation(QLocale::system().uiLanguages());
        const CommandLine line(QCoreApplication::arguments());
        return line.answersInText() ? line.answer() : 2;
    }

    TApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    nameTheApplication();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app::kAppId));
    TApplication::installFrench();
    TApplication::installTranslation(QLocale::system().uiLanguages());
    const CommandLine line(QCoreApplication::arguments());
    if (line.answersInText())
        return line.answer();
    const QCommandLineParser &parser = line.parser;
    const QCommandLineOption &dataDir = line.dataDir;

    const QString folder = parser.isSet(dataDir) ? parser.value(dataDir) : game::defaultDataFolder();
    const game::DataFolder data = game::openDataFolder(folder, game::shippedDataFolder());
    if (data.status == game::DataFolder::Status::InUse) {
        //: At start, when another game holds the data folder; %1 is the folder.
        MsgDlg(nullptr,
               QCoreApplication::translate("Application", "Une partie de Yams est déjà ouverte sur ce dossier :\n%1\n\n"
                                                          "Une seule partie à la fois peut y enregistrer ses scores.")
                   .arg(QDir::toNativeSeparators(data.path)),
               QMessageBox::Warning, QMessageBox::Ok);
        return 1;
    }
    if (data.status == game::DataFolder::Status::Unusable || !QDir::setCurrent(data.path)) {
        //: %1 is the data folder.
        MsgDlg(nullptr,
               QCoreApplication::translate("Application", "Le dossier de jeu ne peut pas être ouvert :\n%1")
                   .arg(QDir::toNativeSeparators(data.path)),
               QMessageBox::Warning, QMessageBox::Ok);
        return 1;
    }

    if (data.oddLock) {
        //: At start: the lock that keeps a second game off the data folder is no regular file; %1 is
        //: the folder. "yams.lock" is a file name: keep it.
        MsgDlg(nullptr,
               QCoreApplication::translate("Application",
                                           "Le verrou « yams.lock » du dossier de jeu n'est pas un fichier ordinaire :\n%1\n\n"
                                           "La partie se joue sans lui : ne lancez pas une seconde partie sur ce dossier. "
                                           "Supprimez « yams.lock » pour que le jeu protège à nouveau vos scores.")
                   .arg(QDir::toNativeSeparators(data.path)),
               QMessageBox::Warning, QMessageBox::Ok);
    }

    try {
        TForm1 Form1;
        Form1.show();
        Form1.activateWindow();
        return app.exec();
    } catch (const std::exception &e) {
        TApplication::ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        TApplication::ShowException(QCoreApplication::translate("Application", "Erreur inconnue."));
    }
    return 1;
}
