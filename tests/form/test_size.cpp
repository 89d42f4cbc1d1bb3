// "Taille": the window drawn larger. The application is made here by the start-up's own code, at
// the 150 % a yams.conf remembers, on screens of the sizes players have (1920x1200 first, then
// 1280x1024 and 800x600). The window keeps its layout, drawn larger from the pictures' 2x; the
// key Z goes round the sizes that fit the window's screen, each remembered for the next start.
#include <QtTest>

#include <QToolTip>
#include <optional>

#include "app/Application.h"
#include "app/SizeSwitch.h"
#include "app/WindowScale.h"
#include "game/Language.h"
#include "game/Seats.h"
#include "game/Settings.h"
#include "game/WindowSize.h"
#include "widgets/Notice.h"
#include "tests/testsupport.h"

namespace {
QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The settings file as the next start reads it.
QByteArray settingsBytes()
{
    QFile file(game::settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}
} // namespace

class TestSize : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theStartDrawsTheRememberedSizeWithTheLayoutUnchanged();
    void theTrayIsDrawnFromIts2xSmoothly();
    void aTableOfSixIsTheWidestWindowAndStillFits();
    void eachSizeIsRemembered_data();
    void eachSizeIsRemembered();
    void theRoundKeepsToTheSizesThatFitTheWindowsScreen_data();
    void theRoundKeepsToTheSizesThatFitTheWindowsScreen();
    void theWordsLieOnTheTrayAndCoverNoDie_data();
    void theWordsLieOnTheTrayAndCoverNoDie();
    void theSizeIsSaidInEnglish();

private:
    FormFixture f;
};

void TestSize::init()
{
    f.open(kHeaderOnly);
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = 0;
    f->FormActivate();
}

void TestSize::cleanup()
{
    QToolTip::hideText();
    f.reset();
}

void TestSize::theStartDrawsTheRememberedSizeWithTheLayoutUnchanged()
{
    QCOMPARE(app::windowSizeShown(), 150);
    QCOMPARE(f->devicePixelRatioF(), 1.5);
    // The programs the game opens (its help page's browser) are not drawn larger by it.
    QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    // The same layout, in the same coordinates, on half as many pixels again.
    QCOMPARE(f->size(), game::kLaidOutWindow);
    QCOMPARE(f->Image0->geometry(), QRect(6, 8, 578, 456));
    QCOMPARE(f->SG->geometry(), QRect(673, 29, 137, 470));
    QCOMPARE(f->LanceD->geometry(), QRect(542, 486, 109, 74));
    QCOMPARE(f->grab().size(), QSize(1224, 852));
}

// Before, the 2x tray was resampled pixel by pixel as it was drawn: one pixel in four of its
// rows and columns dropped, its rim's fine lines broken.
void TestSize::theTrayIsDrawnFromIts2xSmoothly()
{
    const QImage shown = f->Image0->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(867, 684));
    QImage smooth(QSize(867, 684), QImage::Format_RGB32);
    smooth.setDevicePixelRatio(1.5);
    {
        QPainter p(&smooth);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QPoint(0, 0), art::picture(art::Picture::Tray, 2));
    }
    QCOMPARE(shown, smooth);
}

// The sizes offered hold the window at its widest, so a table chosen during a game never pushes it
// off the screen.
void TestSize::aTableOfSixIsTheWidestWindowAndStillFits()
{
    using game::Brain;
    const QList<Brain> six = {Brain::Person, Brain::Classic, Brain::Person, Brain::Classic, Brain::Person, Brain::Classic};
    TForm1 table;
    table.playAtTable(game::Roster::table(six, {QString(), QString(), QStringLiteral("Léa"), QString(), QStringLiteral("Paul")}));
    QCOMPARE(table.size(), TForm1::windowSizeFor(game::kMaxSeats));
    QCOMPARE(table.size(), QSize(960, 568));
    QCOMPARE(table.grab().size(), QSize(1440, 852));
    QVERIFY(screenNamed(QStringLiteral("large"))->availableGeometry().contains(QRect(QPoint(), table.size())));
    QVERIFY(table.size().width() >= f->size().width());
}

void TestSize::eachSizeIsRemembered_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("factor");     // QT_SCALE_FACTOR of the next start; none at 100 %
    QTest::addColumn<QString>("said");
    QTest::newRow("Z: 125 %") << 1 << 125 << QByteArray("1.25")
                              << "Taille de la fenêtre : 125 %, au prochain démarrage du jeu";
    QTest::newRow("Z twice: 150 %, as drawn now") << 2 << 150 << QByteArray("1.5") << "Taille de la fenêtre : 150 %";
    QTest::newRow("Z three times: 200 %") << 3 << 200 << QByteArray("2")
                                          << "Taille de la fenêtre : 200 %, au prochain démarrage du jeu";
    QTest::newRow("Z four times: round to 100 %") << 4 << 100 << QByteArray()
                                                  << "Taille de la fenêtre : 100 %, au prochain démarrage du jeu";
}

void TestSize::eachSizeIsRemembered()
{
    QFETCH(int, presses);
    QFETCH(int, size);
    QFETCH(QByteArray, factor);
    QFETCH(QString, said);
    auto *notice = f->findChild<widgets::Notice *>(QStringLiteral("Notice"));
    QVERIFY(notice);
    QSignalSpy heard(notice, &widgets::Notice::said);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QCOMPARE(f->screen(), screenNamed(QStringLiteral("large")));
    for (int i = 0; i < presses; ++i) {
        // Each press is said on its own.
        const int before = heard.count();
        QTest::keyClick(f.get(), Qt::Key_Z);
        waitUntil([&] { return heard.count() > before; });
    }
    QCOMPARE(f->windowSize()->chosen(), size);
    QCOMPARE(f->windowSize()->shown(), 150);
    QVERIFY2(settingsBytes().contains("[taille]\npourcent=" + QByteArray::number(size) + "\n"), settingsBytes());
    // Said, and shown over the tray until it goes by itself; the window itself is drawn as it was.
    QCOMPARE(f->windowSize()->sentence(), said);
    QCOMPARE(heard.count(), presses);
    QCOMPARE(heard.last().at(0).toString(), said + QLatin1Char('.'));
    QCOMPARE(QToolTip::text(), said);
    QCOMPARE(f->devicePixelRatioF(), 1.5);

    // The next start: the size read back, Qt's factor set from it before its application, then
    // put back as the player had it.
    QCOMPARE(app::rememberedWindowSize(), size);
    app::WindowScale scale;
    scale.apply(app::rememberedWindowSize());
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), factor);
    QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), !factor.isEmpty());
    scale.restore();
    QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    // A window made again remembers it too.
    TForm1 again;
    QCOMPARE(again.windowSize()->chosen(), size);
}

void TestSize::theRoundKeepsToTheSizesThatFitTheWindowsScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QList<int>>("round");
    QTest::addColumn<QString>("said");      // at the last press
    QTest::newRow("1920x1200: all four") << "large" << QList<int>{125, 150, 200, 100, 125}
                                         << "Taille de la fenêtre : 125 %, au prochain démarrage du jeu";
    // A table of six, chosen later, would not fit at 150 % (1440 pixels wide): 125 % at most.
    QTest::newRow("1280x1024: 125 % alone") << "medium" << QList<int>{125, 100, 125}
                                            << "Taille de la fenêtre : 125 %, au prochain démarrage du jeu";
    QTest::newRow("800x600: no larger window") << "small" << QList<int>{100, 100}
                                               << "Taille de la fenêtre : 100 % ; l'écran n'a pas la place d'une "
                                                  "fenêtre plus grande";
}

void TestSize::theRoundKeepsToTheSizesThatFitTheWindowsScreen()
{
    QFETCH(QString, screen);
    QFETCH(QList<int>, round);
    QFETCH(QString, said);
    QScreen *on = screenNamed(screen);
    QVERIFY(on);
    f->setScreen(on);
    f->move(on->geometry().topLeft());
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QCOMPARE(f->screen(), on);
    QList<int> went;
    for (int i = 0; i < round.size(); ++i) {
        QTest::keyClick(f.get(), Qt::Key_Z);
        went << f->windowSize()->chosen();
    }
    QCOMPARE(went, round);
    QCOMPARE(f->windowSize()->sentence(), said);
    // Where no larger window fits, nothing is written: the size is the one there always was.
    if (round.constLast() == 100 && round.size() == 2)
        QCOMPARE(settingsBytes(), QByteArray("<none>"));
    else
        QCOMPARE(app::rememberedWindowSize(), round.constLast());
}

void TestSize::theWordsLieOnTheTrayAndCoverNoDie_data()
{
    QTest::addColumn<int>("seed");
    // Five throws, their dice on spots all over the tray.
    for (const int seed : {3, 17, 2024, 77, 500})
        QTest::addRow("seed %d", seed) << seed;
}

// What we add to the window never covers a die, its keep mark or its advice.
void TestSize::theWordsLieOnTheTrayAndCoverNoDie()
{
    QFETCH(int, seed);
    f->hooks().SeedSource = [seed] { return unsigned(seed); };
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->LanceDClick();
    landDice(*f);
    QTest::keyClick(f.get(), Qt::Key_Z);
    QWidget *tip = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    QVERIFY(tip);
    const QRect words = tip->frameGeometry();
    const QRect tray(f->Image0->mapToGlobal(QPoint(0, 0)), f->Image0->size());
    QVERIFY2(tray.contains(words), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(words.x()).arg(words.y()).arg(words.width()).arg(words.height())));
    for (int i = 1; i <= 5; ++i) {
        const QRect die(f->die(i)->mapToGlobal(QPoint(0, 0)), f->die(i)->size());
        QVERIFY(tray.contains(die));   // it lies on the tray
        QVERIFY2(!die.intersects(words), qPrintable(QStringLiteral("die %1").arg(i)));
        const QRect mark(f->mark(i)->mapToGlobal(QPoint(0, 0)), f->mark(i)->size());
        QVERIFY(!mark.intersects(words));
    }
}

void TestSize::theSizeIsSaidInEnglish()
{
    QCOMPARE(TApplication::installLanguage(game::Language::English), game::Language::English);
    TForm1 english;
    english.show();
    QVERIFY(QTest::qWaitForWindowExposed(&english));
    QTest::keyClick(&english, Qt::Key_Z);
    const QString once = english.windowSize()->sentence();
    QTest::keyClick(&english, Qt::Key_Z);
    const QString twice = english.windowSize()->sentence();
    english.setScreen(screenNamed(QStringLiteral("small")));
    english.move(english.screen()->geometry().topLeft());
    QTest::keyClick(&english, Qt::Key_Z);
    const QString small = english.windowSize()->sentence();
    TApplication::installLanguage(game::Language::French);
    QCOMPARE(once, QStringLiteral("Window size: 125%, from the next start"));
    QCOMPARE(twice, QStringLiteral("Window size: 150%"));
    QCOMPARE(small, QStringLiteral("Window size: 100%; the screen has no room for a larger window"));
}

int main(int argc, char **argv)
{
    // Before the application: its name, its screens, and the settings the start-up reads.
    QCoreApplication::setApplicationName(QStringLiteral("yams"));
    QTemporaryDir setup;
    const QString screens = setup.filePath(QStringLiteral("screens.json"));
    QFile json(screens);
    if (!json.open(QIODevice::WriteOnly)
        || json.write(R"({"screens": [
            {"name": "large", "x": 0, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "dpr": 1},
            {"name": "medium", "x": 1920, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1},
            {"name": "small", "x": 3200, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 1}]})")
               < 0)
        return 1;
    json.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", setup.filePath(QStringLiteral("config")).toLocal8Bit());
    if (!game::Settings().setValue(QString::fromLatin1(game::kWindowSizeKey), 150))
        return 1;
    std::optional<TApplication> application;
    app::openScaledApplication(application, argc, argv);
    qunsetenv("XDG_CONFIG_HOME");   // each test has its own
    TestSize test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_size.moc"
