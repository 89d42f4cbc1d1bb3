// Errors that escape an event handler: shown in a box with their own text, and the game goes on.
#include <QLocalSocket>
#include <QtTest>
#include <atomic>
#include <pwd.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Environment.h"
#include "app/FrontDoor.h"
#include "app/StartUp.h"
#include "tests/testsupport.h"

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void escapedErrorIsShownAndTheNextEventStillRuns()
    {
        BoxAnswerer answers({QMessageBox::Ok});
        QTimer failing;
        failing.setSingleShot(true);
        connect(&failing, &QTimer::timeout, this, [] { throw std::runtime_error("Fichier illisible: 7.BMP"); });
        int later = 0;
        QTimer next;
        next.setSingleShot(true);
        connect(&next, &QTimer::timeout, this, [&later] { ++later; });
        failing.start(0);
        next.start(20);
        QTRY_COMPARE(later, 1);
        QCOMPARE(answers.texts, QStringList{QStringLiteral("Fichier illisible: 7.BMP")});
        QCOMPARE(answers.icons.value(0), QMessageBox::Critical);
    }

    // The game's texts are French: English is installed only for a desktop that wants it first,
    // and only English ships.
    void aTranslationLoadsOnlyForALanguageWantedBeforeFrench_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("button");
        QTest::newRow("French desktop") << QStringList{"fr-FR", "fr"} << QStringLiteral("Lancer les Dés");
        QTest::newRow("French before English") << QStringList{"fr-CA", "en-US"} << QStringLiteral("Lancer les Dés");
        QTest::newRow("English desktop") << QStringList{"en-US", "en"} << QStringLiteral("Roll the Dice");
        QTest::newRow("British English") << QStringList{"en-GB"} << QStringLiteral("Roll the Dice");
        // A second choice is no wish for English: the game's own French comes first.
        QTest::newRow("German, then English") << QStringList{"de-DE", "en"} << QStringLiteral("Lancer les Dés");
        QTest::newRow("German alone: none ships") << QStringList{"de-DE"} << QStringLiteral("Lancer les Dés");
    }
    void aTranslationLoadsOnlyForALanguageWantedBeforeFrench()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, button);
        TApplication::installLanguage(game::desktopLanguage(languages));
        QCOMPARE(QCoreApplication::translate("Window", "Lancer les Dés"), button);
        TApplication::installFrench();
    }

    void standardButtonsReadInFrench()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Yams"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Oui"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Non"));
    }

    // Read before any display: every mistake is said in French (exit code 2) whatever follows;
    // Qt's own options go to Qt and spoil nothing.
    void theCommandLineIsReadBeforeAnyDisplay_data()
    {
        using Action = app::CommandLine::Action;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("said");      // the mistake, or the folder to play in
        QTest::addColumn<QStringList>("qt");
        const QStringList none;
        QTest::newRow("nothing") << QStringList{} << int(Action::Play) << QString() << none;
        QTest::newRow("a folder") << QStringList{"--data-dir", "/tmp/x"} << int(Action::Play) << "/tmp/x" << none;
        QTest::newRow("a folder after =") << QStringList{"--data-dir=/tmp/x"} << int(Action::Play) << "/tmp/x" << none;
        QTest::newRow("end of options alone") << QStringList{"--"} << int(Action::Play) << QString() << none;
        QTest::newRow("Qt's platform") << QStringList{"-platform", "offscreen", "--data-dir", "d"} << int(Action::Play)
                                       << "d" << QStringList{"-platform", "offscreen"};
        QTest::newRow("Qt's options, = and two dashes")
            << QStringList{"--style=fusion", "-reverse", "--display", ":3"} << int(Action::Play) << QString()
            << QStringList{"--style=fusion", "-reverse", "--display", ":3"};
        QTest::newRow("help, one dash") << QStringList{"-help"} << int(Action::Help) << QString() << none;
        QTest::newRow("version behind Qt's option")
            << QStringList{"-platform", "offscreen", "-v"} << int(Action::Version) << QString()
            << QStringList{"-platform", "offscreen"};
        QTest::newRow("an empty folder") << QStringList{"--data-dir="} << int(Action::Mistake)
                                         << "L'option --data-dir attend un dossier." << none;
        QTest::newRow("a folder missing") << QStringList{"--data-dir"} << int(Action::Mistake)
                                          << "Valeur manquante après \"--data-dir\"." << none;
        QTest::newRow("a dash alone") << QStringList{"-"} << int(Action::Mistake) << "Argument inattendu : « - »."
                                      << none;
        QTest::newRow("a word after the end of options")
            << QStringList{"--", "-platform"} << int(Action::Mistake) << "Argument inattendu : « -platform »." << none;
        QTest::newRow("a word") << QStringList{"partie"} << int(Action::Mistake) << "Argument inattendu : « partie »."
                                << none;
        QTest::newRow("an unknown option, one dash") << QStringList{"-xyz"} << int(Action::Mistake)
                                                     << "Option inconnue \"xyz\"." << none;
        QTest::newRow("Qt's option without its value") << QStringList{"--data-dir", "d", "-platform"}
                                                       << int(Action::Mistake)
                                                       << "L'option « -platform » attend une valeur." << none;
    }
    void theCommandLineIsReadBeforeAnyDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, said);
        QFETCH(QStringList, qt);
        const app::Arguments split = app::splitQtOptions(QStringList{"yams"} + arguments);
        QCOMPARE(split.qt, qt);
        const app::CommandLine line(split);
        QCOMPARE(int(line.action()), action);
        if (line.action() == app::CommandLine::Action::Mistake)
            QCOMPARE(line.mistake(), said);
        else
            QCOMPARE(line.dataFolder(), said);
    }

    // --table: the seats for this start, a known word a computer, anything else a person; a table
    // that is none is a mistake of the command line, said in a sentence.
    void aTableOnTheCommandLineIsReadOrToldAsAMistake_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("seats");     // the table played, in its words; empty for a mistake
        QTest::addColumn<QString>("mistake");
        QTest::newRow("four, the example") << QStringList{"--table", "MOI,Léa,expert,Paul"} << "MOI,Léa,expert,Paul" << QString();
        QTest::newRow("after =, with a folder") << QStringList{"--data-dir", "d", "--table=moi,cpu,Zoé"}
                                                << "MOI,ordinateur,Zoé" << QString();
        QTest::newRow("six, English words") << QStringList{"--table", "me,computer,expert,Ann,Bob,Cy"}
                                            << "MOI,ordinateur,expert,Ann,Bob,Cy" << QString();
        QTest::newRow("no table: the one chosen in the game") << QStringList{} << QString() << QString();
        QTest::newRow("the player alone") << QStringList{"--table", "MOI"} << QString()
                                          << "L'option --table : Une table compte de 2 à 6 places : « MOI » en a 1.";
        QTest::newRow("seven") << QStringList{"--table", "MOI,a,b,c,d,e,f"} << QString()
                               << "L'option --table : Une table compte de 2 à 6 places : « MOI,a,b,c,d,e,f » en a 7.";
        QTest::newRow("the player not first") << QStringList{"--table", "Paul,MOI"} << QString()
                                              << "L'option --table : La première place de la table est la vôtre : "
                                                 "commencez par « MOI ».";
        QTest::newRow("a name twice") << QStringList{"--table", "MOI,Paul,PAUL"} << QString()
                                      << "L'option --table : Deux places portent le nom « PAUL ».";
        QTest::newRow("an empty seat") << QStringList{"--table", "MOI,,expert"} << QString()
                                       << "L'option --table : Une place de la table n'a pas de nom.";
        QTest::newRow("the seats left out") << QStringList{"--table"} << QString() << "Valeur manquante après \"--table\".";
        QTest::newRow("the next option taken for the seats") << QStringList{"--table", "--data-dir", "d"} << QString()
                                                             << "L'option --table : elle attend les places de la table.";
    }
    void aTableOnTheCommandLineIsReadOrToldAsAMistake()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, seats);
        QFETCH(QString, mistake);
        const app::CommandLine line(app::splitQtOptions(QStringList{"yams"} + arguments));
        QCOMPARE(line.mistake(), mistake);
        QCOMPARE(line.action(), mistake.isEmpty() ? app::CommandLine::Action::Play : app::CommandLine::Action::Mistake);
        QCOMPARE(line.table() ? game::tableText(*line.table()) : QString(), seats);
        if (line.table())
            QVERIFY(line.table()->atTable());
    }

    // A byte the system's encoding cannot read would name another folder once decoded.
    void aFolderNameTheSystemCannotReadIsRefused()
    {
        QByteArray name = "/tmp/caf\xe9", program = "yams", option = "--data-dir";
        char *argv[] = {program.data(), option.data(), name.data()};
        const app::Arguments arguments = app::readArguments(3, argv);
        QCOMPARE(arguments.unreadable.size(), 1);
        const app::CommandLine line(arguments);
        QCOMPARE(line.action(), app::CommandLine::Action::Mistake);
        QVERIFY2(line.mistake().contains(QStringLiteral("codage du système")), qPrintable(line.mistake()));

        QByteArray readable = "/tmp/caf\xc3\xa9";
        char *argv2[] = {program.data(), option.data(), readable.data()};
        QCOMPARE(app::CommandLine(app::readArguments(3, argv2)).dataFolder(), QStringLiteral("/tmp/café"));
    }

    // A shared folder held by a game on another computer: the player decides, and is asked once.
    void anotherComputersLockIsTakenOverOnlyWhenThePlayerSays()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath(QStringLiteral("yams"));
        QVERIFY(QDir().mkpath(folder));
        const QString lock = QDir(folder).filePath(QStringLiteral("yams.lock"));
        const QByteArray foreign = "4242\nyams\nune-autre-machine\n";
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(foreign) == foreign.size());
        file.close();
        const QString before = QDir::currentPath();
        {
            BoxAnswerer answers({QMessageBox::No});
            const app::Opened refused = app::openForPlay(folder, QString());
            QVERIFY(!refused.data);
            QCOMPARE(refused.exitCode, 1);
            QCOMPARE(answers.texts.size(), 1);
            QVERIFY(answers.texts.first().contains(QStringLiteral("« une-autre-machine »")));
            QVERIFY(answers.texts.first().contains(QStringLiteral("yams.lock")));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), foreign);
        file.close();
        {
            BoxAnswerer answers({QMessageBox::Yes});
            const app::Opened opened = app::openForPlay(folder, QString());
            const std::optional<game::DataFolder> &data = opened.data;
            QVERIFY(data && data->lock && data->lock->isLocked());
            QCOMPARE(answers.texts.size(), 1);
            QCOMPARE(QDir::currentPath(), QDir(folder).canonicalPath());
        }
        QDir::setCurrent(before);
    }

    // Started again on the same folder, by any of its names, the game already open comes to the
    // front and the second start leaves without a word.
    void aSecondStartBringsTheOpenGameToTheFront()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath(QStringLiteral("yams"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(folder, tmp.filePath(QStringLiteral("lien"))));
        QWidget window;
        window.show();
        app::FrontDoor door(folder, &window);
        QVERIFY(door.listening());
        // Whatever the umask, nobody but the player may knock.
        const QFileInfo socket(app::frontDoorName(folder));
        QCOMPARE(socket.permissions() & ~(QFile::ReadUser | QFile::ReadOwner | QFile::WriteUser | QFile::WriteOwner),
                 QFile::Permissions());
        QSignalSpy knocked(&door, &app::FrontDoor::knocked);
        for (const QString &name : {folder, tmp.filePath(QStringLiteral("lien"))}) {
            // The second start waits for its answer: it cannot share the game's thread here.
            std::atomic<int> answered{-1};
            std::thread second([&] { answered = app::bringToFront(name) ? 1 : 0; });
            QTRY_VERIFY(answered != -1);
            second.join();
            QCOMPARE(answered.load(), 1);
        }
        QTRY_COMPARE(knocked.count(), 2);
        // No game on another folder: nobody answers there.
        QTemporaryDir elsewhere;
        QVERIFY(!app::bringToFront(elsewhere.path(), 300));
    }

    // A second start may be gone before the game answers: it gave up (the game was stalled), or it
    // was some other program. The open game lives on and still answers the next knock.
    void aCallerGoneBeforeTheAnswerLeavesTheGameStanding_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("aborts");   // drops the line at once rather than closing it
        QTest::addColumn<int>("knocks");
        QTest::newRow("knocks and closes") << QByteArray("yams:devant\n") << false << 1;
        QTest::newRow("knocks and drops the line") << QByteArray("yams:devant\n") << true << 1;
        QTest::newRow("three knock and close at once") << QByteArray("yams:devant\n") << false << 3;
        QTest::newRow("half a knock, then closes") << QByteArray("yams:dev") << false << 0;
        QTest::newRow("something else, then closes") << QByteArray("bonjour\n") << false << 0;
    }
    void aCallerGoneBeforeTheAnswerLeavesTheGameStanding()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, aborts);
        QFETCH(int, knocks);
        QTemporaryDir tmp;
        QWidget window;
        window.show();
        app::FrontDoor door(tmp.path(), &window);
        QVERIFY(door.listening());
        QSignalSpy knocked(&door, &app::FrontDoor::knocked);
        // Everything reaches the game at once, as when it wakes from a stall: the knock and the
        // caller's leaving.
        std::vector<std::unique_ptr<QLocalSocket>> callers;
        for (int k = 0; k < std::max(knocks, 1); ++k) {
            auto caller = std::make_unique<QLocalSocket>();
            caller->connectToServer(app::frontDoorName(tmp.path()));
            QVERIFY(caller->waitForConnected(2000));
            caller->write(sent);
            QVERIFY(caller->waitForBytesWritten(2000));
            if (aborts)
                caller->abort();
            else
                caller->disconnectFromServer();
            callers.push_back(std::move(caller));
        }
        QTest::qWait(300);
        QCOMPARE(knocked.count(), knocks);
        QVERIFY(door.listening());
        std::atomic<int> answered{-1};
        std::thread second([&] { answered = app::bringToFront(tmp.path()) ? 1 : 0; });
        QTRY_VERIFY(answered != -1);
        second.join();
        QCOMPARE(answered.load(), 1);
        QTRY_COMPARE(knocked.count(), knocks + 1);
    }

    // Idle callers, renewed as soon as they are let go, hold every place at the door: a knock
    // still gets through, letting go of the oldest of them.
    void idleCallersRenewedDoNotKeepAKnockOut()
    {
        QTemporaryDir tmp;
        QWidget window;
        window.show();
        app::FrontDoor door(tmp.path(), &window);
        QVERIFY(door.listening());
        const QString name = app::frontDoorName(tmp.path());
        std::vector<std::unique_ptr<QLocalSocket>> idle;
        for (int k = 0; k < 8; ++k) {
            auto caller = std::make_unique<QLocalSocket>();
            QLocalSocket *socket = caller.get();
            connect(socket, &QLocalSocket::disconnected, socket, [socket, name] { socket->connectToServer(name); },
                    Qt::QueuedConnection);
            socket->connectToServer(name);
            QVERIFY(socket->waitForConnected(2000));
            idle.push_back(std::move(caller));
        }
        std::atomic<int> answered{-1};
        std::thread second([&] { answered = app::bringToFront(tmp.path()) ? 1 : 0; });
        QTRY_VERIFY_WITH_TIMEOUT(answered != -1, 10000);
        second.join();
        QCOMPARE(answered.load(), 1);
        for (auto &caller : idle)
            caller->disconnect();   // no renewing while they are closed
    }

    // A game whose window is not on the screen says so to the knock: the second start then tells
    // the player instead of leaving without a word, as if the game had come to the front.
    void aGameWhoseWindowIsNotShownDoesNotSayItCameToTheFront()
    {
        QTemporaryDir tmp;
        QWidget window;
        app::FrontDoor door(tmp.path(), &window);
        QVERIFY(door.listening());
        QSignalSpy knocked(&door, &app::FrontDoor::knocked);
        std::atomic<int> answered{-1};
        std::thread second([&] { answered = app::bringToFront(tmp.path()) ? 1 : 0; });
        QTRY_VERIFY_WITH_TIMEOUT(answered != -1, 10000);
        second.join();
        QCOMPARE(answered.load(), 0);
        QCOMPARE(knocked.count(), 0);
    }

    // Qt would take any number for the window's scale: 0, nan or 1e9 give no window at all, -1 one
    // of 65376 pixels, 0.01 one of 8 by 6.
    void onlyAScaleTheWindowCanBeShownAtIsTaken_data()
    {
        QTest::addColumn<QByteArray>("factor");
        QTest::addColumn<bool>("usable");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("2") << QByteArray("2") << true;
        QTest::newRow("1.5") << QByteArray("1.5") << true;
        QTest::newRow("smallest") << QByteArray("0.5") << true;
        QTest::newRow("largest") << QByteArray("8") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("negative") << QByteArray("-1") << false;
        QTest::newRow("tiny") << QByteArray("0.01") << false;
        QTest::newRow("huge") << QByteArray("1e9") << false;
        QTest::newRow("nan") << QByteArray("nan") << false;
        QTest::newRow("inf") << QByteArray("inf") << false;
        QTest::newRow("no number") << QByteArray("grand") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void onlyAScaleTheWindowCanBeShownAtIsTaken()
    {
        QFETCH(QByteArray, factor);
        QFETCH(bool, usable);
        QCOMPARE(app::usableScaleFactor(factor), usable);
    }

    // Relative XDG folders are invalid (the XDG rules say to ignore them): a door in
    // "./relrun" of wherever the game started could not be found by a second start. An empty HOME
    // would make the game's folders at the top of the disk.
    void theEnvironmentIsMendedBeforeQtReadsIt_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("set");
        QTest::addColumn<QByteArray>("mended");    // "-": unset
        QTest::newRow("relative runtime folder") << QByteArray("XDG_RUNTIME_DIR") << QByteArray("relrun") << QByteArray("-");
        QTest::newRow("relative data home") << QByteArray("XDG_DATA_HOME") << QByteArray("rel/data") << QByteArray("-");
        QTest::newRow("relative config home") << QByteArray("XDG_CONFIG_HOME") << QByteArray("conf") << QByteArray("-");
        QTest::newRow("relative cache home") << QByteArray("XDG_CACHE_HOME") << QByteArray("./cache") << QByteArray("-");
        QTest::newRow("relative state home") << QByteArray("XDG_STATE_HOME") << QByteArray("st") << QByteArray("-");
        QTest::newRow("empty runtime folder") << QByteArray("XDG_RUNTIME_DIR") << QByteArray("") << QByteArray("-");
        QTest::newRow("absolute runtime folder kept")
            << QByteArray("XDG_RUNTIME_DIR") << QByteArray("/run/user/1000") << QByteArray("/run/user/1000");
        QTest::newRow("relative data dirs dropped from the list")
            << QByteArray("XDG_DATA_DIRS") << QByteArray("share:/usr/share:./x:/usr/local/share")
            << QByteArray("/usr/share:/usr/local/share");
        QTest::newRow("no absolute config dir left") << QByteArray("XDG_CONFIG_DIRS") << QByteArray("etc") << QByteArray("-");
        QTest::newRow("odd scale factor") << QByteArray("QT_SCALE_FACTOR") << QByteArray("0") << QByteArray("-");
        QTest::newRow("usable scale factor kept") << QByteArray("QT_SCALE_FACTOR") << QByteArray("1.25") << QByteArray("1.25");
    }
    void theEnvironmentIsMendedBeforeQtReadsIt()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, set);
        QFETCH(QByteArray, mended);
        const bool wasSet = qEnvironmentVariableIsSet(variable.constData());
        const QByteArray before = qgetenv(variable.constData());
        qputenv(variable.constData(), set);
        const app::Mended said = app::mendEnvironment();
        const bool isSet = qEnvironmentVariableIsSet(variable.constData());
        const QByteArray now = qgetenv(variable.constData());
        if (wasSet)
            qputenv(variable.constData(), before);
        else
            qunsetenv(variable.constData());
        QCOMPARE(isSet ? now : QByteArray("-"), mended);
        QCOMPARE(said.droppedScaleFactor.isEmpty(), !(variable == "QT_SCALE_FACTOR" && mended == "-"));
        QVERIFY(!said.noHome);
    }

    void anEmptyHomeIsTheAccountsOwn_data()
    {
        QTest::addColumn<bool>("unset");
        QTest::newRow("unset") << true;
        QTest::newRow("empty") << false;
    }
    void anEmptyHomeIsTheAccountsOwn()
    {
        QFETCH(bool, unset);
        const QByteArray before = qgetenv("HOME");
        if (unset)
            qunsetenv("HOME");
        else
            qputenv("HOME", "");
        const app::Mended said = app::mendEnvironment();
        const QString home = QDir::homePath();
        qputenv("HOME", before);
        QVERIFY(!said.noHome);
        QCOMPARE(home, QDir::cleanPath(QString::fromLocal8Bit(::getpwuid(::getuid())->pw_dir)));
    }

    // When the open game cannot be reached, the second start says so in plain words and leaves.
    void aGameThatCannotComeToTheFrontIsSaidInPlainWords()
    {
        QTemporaryDir tmp;
        const game::DataFolder first = game::openDataFolder(tmp.path(), QString());
        QVERIFY(first.lock);
        const QString before = QDir::currentPath();
        BoxAnswerer answers({QMessageBox::Ok});
        const app::Opened second = app::openForPlay(tmp.path(), QString());
        QDir::setCurrent(before);
        QVERIFY(!second.data);
        QCOMPARE(second.exitCode, 1);
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY(answers.texts.first().startsWith(QStringLiteral("Une partie de Yams est déjà ouverte")));
        QVERIFY2(!answers.texts.first().contains(tmp.path()), "no path in the box");
    }

    // A folder where nothing can be made: the player hears at start, once, that nothing will be
    // saved, and plays.
    void aFolderThatTakesNoFileIsSaidAtStart()
    {
        // Even root cannot make a file in the process folder of the system.
        const QString folder = QStringLiteral("/proc/self");
        if (!QFileInfo(folder).isDir())
            QSKIP("no /proc here");
        const QString before = QDir::currentPath();
        BoxAnswerer answers({QMessageBox::Ok, QMessageBox::Ok});
        const std::optional<game::DataFolder> data = app::openForPlay(folder, QString()).data;
        QDir::setCurrent(before);
        QVERIFY(data);
        QVERIFY(data->readOnly);
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY2(answers.texts.first().contains(QStringLiteral("ne seront pas enregistrés")),
                 qPrintable(answers.texts.first()));
    }
};

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    TApplication::installFrench();
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_application.moc"
