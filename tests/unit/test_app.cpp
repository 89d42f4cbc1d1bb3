// The window's pure pieces, without a window: the score sheet's rows and padding, the game
// state's resets for a new turn, a new game and the end of a game, the data folder and the
// settings file.
#include <QtTest>

#include <QDateTime>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>

#include "game/DataFolder.h"
#include "game/Settings.h"
#include "tests/fifo.h"
#include "game/GameState.h"
#include "game/Sheet.h"

using namespace game;

class TestApp : public QObject
{
    Q_OBJECT
private slots:
    void rowsAndCategoriesMatch();
    void totalsArePaddedToThreeCharacters_data();
    void totalsArePaddedToThreeCharacters();
    void newTurnClearsTheTurnAndKeepsTheRest();
    void newGameResetsScoresAndTheComputersTurns();
    void aNewFolderGetsTheShippedFilesAndAHistoryHeader();
    void anExistingFolderKeepsItsHistoryAndNewerFiles();
    void oneGameAtATimePerFolderAndACrashedOnesLockIsTakenOver();
    void aLockThatNamesNoGameIsTakenOver_data();
    void aLockThatNamesNoGameIsTakenOver();
    void aLockThatIsNoFileIsNeverOpenedAndTheGamePlaysWithoutIt();
    void aFaceThatIsNoFileIsReplacedWithoutBeingOpened();
    void settingsAreWrittenAsQSettingsWritesThem_data();
    void settingsAreWrittenAsQSettingsWritesThem();
    void settingsThatAreNoSettingsFileAreNeitherReadNorReplaced_data();
    void settingsThatAreNoSettingsFileAreNeitherReadNorReplaced();
    void aSettingsLockNeverHoldsASave_data();
    void aSettingsLockNeverHoldsASave();

public:
    // A shipped data folder: the six faces and the help page, written at the given time.
    static void ship(const QString &dir, const QDateTime &when);

private:
    static bool writeAt(const QString &path, const QByteArray &bytes, const QDateTime &when);
    static QByteArray read(const QString &path);
};

bool TestApp::writeAt(const QString &path, const QByteArray &bytes, const QDateTime &when)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush()
           && f.setFileTime(when, QFileDevice::FileModificationTime);
}

void TestApp::ship(const QString &dir, const QDateTime &when)
{
    QDir().mkpath(dir);
    for (const char *name : {"1.BMP", "2.BMP", "3.BMP", "4.BMP", "5.BMP", "6.BMP", "Talvane.html"})
        QVERIFY(writeAt(QDir(dir).filePath(QString::fromLatin1(name)), QByteArray("shipped ") + name, when));
}

QByteArray TestApp::read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TestApp::rowsAndCategoriesMatch()
{
    // Rows 7, 8 and 17 are computed; the header and anything off the sheet is no category.
    const QList<int> categories = {0, 1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0};
    for (int row = 0; row < categories.size(); ++row)
        QCOMPARE(sheet::categoryOfRow(row), categories[row]);
    QCOMPARE(sheet::categoryOfRow(-1), 0);
    for (int category = 1; category <= sheet::kCategoryCount; ++category)
        QCOMPARE(sheet::categoryOfRow(sheet::rowOfCategory(category)), category);
    QCOMPARE(sheet::label(sheet::kRowBrelan), QStringLiteral(" BRELAN"));
    QCOMPARE(sheet::label(sheet::kRowTotaux), QStringLiteral("TOTAUX"));
}

void TestApp::totalsArePaddedToThreeCharacters_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("padded");
    QTest::newRow("one digit") << "7" << "007";
    QTest::newRow("zero") << "0" << "000";
    QTest::newRow("two digits") << "57" << "057";
    QTest::newRow("three digits") << "123" << "123";
    QTest::newRow("already padded") << "087" << "087";
    QTest::newRow("four digits stay whole") << "1234" << "1234";
    // Saved or compared, an empty cell never gives a short history line.
    QTest::newRow("empty") << "" << "000";
}

void TestApp::totalsArePaddedToThreeCharacters()
{
    QFETCH(QString, total);
    QFETCH(QString, padded);
    QCOMPARE(sheet::padTotal(total), padded);
}

void TestApp::newTurnClearsTheTurnAndKeepsTheRest()
{
    GameState s;
    s.Tir3 = s.Cleft = s.Ctop = QStringList(15, QStringLiteral("3"));
    s.Res = {"1", "2", "3", "4", "5"};
    s.SumOffer = 15;
    s.PetiteSuiteOffer = s.GrandeSuiteOffer = s.BrelanOffer = s.FullOffer = s.CarreOffer = s.YamOffer = 7;
    for (int f = 1; f <= 6; ++f)
        s.FacePoints[f] = f;
    s.ThrowNo = 3;
    s.ThrowBase = 10;
    for (int spot = 1; spot <= 29; spot += 2)
        s.SpotTaken[spot] = 1;
    for (int i = 1; i <= 5; ++i)
        s.DieFrame[i] = i;
    s.PlayerScore[4] = 12;
    s.CpuTurn = 5;
    s.List = {QStringLiteral("turn")};

    s.newTurn();

    QVERIFY(s.Tir3.isEmpty() && s.Cleft.isEmpty() && s.Ctop.isEmpty() && s.Res.isEmpty());
    QCOMPARE(s.SumOffer + s.PetiteSuiteOffer + s.GrandeSuiteOffer + s.BrelanOffer + s.FullOffer + s.CarreOffer
                 + s.YamOffer,
             0);
    QCOMPARE(QList<int>(s.FacePoints + 1, s.FacePoints + 7), QList<int>(6, 0));
    QCOMPARE(s.ThrowNo, 0);
    QCOMPARE(s.ThrowBase, 0);
    QCOMPARE(std::count(std::begin(s.SpotTaken), std::end(s.SpotTaken), 1), 0);
    // The tumbling frames, the scores and the computer's turns belong to longer than a turn.
    QCOMPARE(QList<int>(s.DieFrame + 1, s.DieFrame + 6), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(s.PlayerScore[4], 12);
    QCOMPARE(s.CpuTurn, 5);
    QCOMPARE(s.List.size(), 1);
}

void TestApp::newGameResetsScoresAndTheComputersTurns()
{
    GameState s;
    for (int k = 1; k <= 14; ++k)
        s.PlayerScore[k] = k;
    s.List = QStringList(14, QStringLiteral("turn"));
    s.CpuTurn = 14;
    s.CpuTurnsPlayed = 14;
    s.CpuTotal = 230;
    s.CpuUpper = 70;
    s.Tir3 = {QStringLiteral("4")};

    // The end of a game without a new one leaves the finished sheet's scores and turn count.
    GameState ended = s;
    ended.endGame();
    QCOMPARE(ended.CpuTurn, 0);
    QCOMPARE(ended.CpuTotal, 0);
    QCOMPARE(ended.CpuUpper, 0);
    QCOMPARE(ended.CpuTurnsPlayed, 14);
    QCOMPARE(ended.PlayerScore[14], 14);
    QCOMPARE(ended.List.size(), 14);

    s.newGame();
    QCOMPARE(std::count(std::begin(s.PlayerScore), std::end(s.PlayerScore), 0), 15);
    QVERIFY(s.List.isEmpty());
    QCOMPARE(s.CpuTurn, 0);
    QCOMPARE(s.CpuTurnsPlayed, 0);
    QCOMPARE(s.CpuTotal, 0);
    QCOMPARE(s.CpuUpper, 0);
    QCOMPARE(s.Tir3.size(), 1);
}

void TestApp::aNewFolderGetsTheShippedFilesAndAHistoryHeader()
{
    QTemporaryDir tmp;
    const QString shipped = tmp.filePath(QStringLiteral("shipped"));
    ship(shipped, QDateTime::currentDateTime().addDays(-1));
    const QString folder = tmp.filePath(QStringLiteral("home/.local/share/yams"));
    const DataFolder data = openDataFolder(folder, shipped);
    QCOMPARE(data.status, DataFolder::Status::Ready);
    QVERIFY(data.lock);
    // A new player is not greeted by a missing history.
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("Scores.txt"))), QByteArray("000000\r\n"));
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("4.BMP"))), QByteArray("shipped 4.BMP"));
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("Talvane.html"))), QByteArray("shipped Talvane.html"));
}

void TestApp::anExistingFolderKeepsItsHistoryAndNewerFiles()
{
    QTemporaryDir tmp;
    const QString shipped = tmp.filePath(QStringLiteral("shipped"));
    const QDateTime now = QDateTime::currentDateTime();
    ship(shipped, now.addDays(-1));
    const QString folder = tmp.filePath(QStringLiteral("yams"));
    QVERIFY(QDir().mkpath(folder));
    auto leave = [&](const char *name, const QByteArray &bytes, const QDateTime &when) {
        return writeAt(QDir(folder).filePath(QString::fromLatin1(name)), bytes, when);
    };
    QVERIFY(leave("Scores.txt", "000000\r\n112087\r\n", now.addDays(-30)));
    QVERIFY(leave("1.BMP", "the player's own 1", now));            // newer than the shipped one: kept
    QVERIFY(leave("2.BMP", "an old 2", now.addDays(-30)));          // older: replaced
    const DataFolder data = openDataFolder(folder, shipped);
    QCOMPARE(data.status, DataFolder::Status::Ready);
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("Scores.txt"))), QByteArray("000000\r\n112087\r\n"));
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("1.BMP"))), QByteArray("the player's own 1"));
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("2.BMP"))), QByteArray("shipped 2.BMP"));
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("3.BMP"))), QByteArray("shipped 3.BMP"));

    // A folder that exists without a history keeps saying it is missing.
    const QString bare = tmp.filePath(QStringLiteral("bare"));
    QVERIFY(QDir().mkpath(bare));
    QCOMPARE(openDataFolder(bare, shipped).status, DataFolder::Status::Ready);
    QVERIFY(!QFileInfo::exists(QDir(bare).filePath(QStringLiteral("Scores.txt"))));
}

void TestApp::oneGameAtATimePerFolderAndACrashedOnesLockIsTakenOver()
{
    QTemporaryDir tmp;
    const QString shipped = tmp.filePath(QStringLiteral("shipped"));
    ship(shipped, QDateTime::currentDateTime().addDays(-1));
    const QString folder = tmp.filePath(QStringLiteral("yams"));
    {
        const DataFolder first = openDataFolder(folder, shipped);
        QCOMPARE(first.status, DataFolder::Status::Ready);
        QFile::remove(QDir(folder).filePath(QStringLiteral("3.BMP")));
        const DataFolder second = openDataFolder(folder, shipped);
        QCOMPARE(second.status, DataFolder::Status::InUse);
        // The second game touched nothing.
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("3.BMP"))));
    }
    // The first game has ended: the folder is free again.
    QCOMPARE(openDataFolder(folder, shipped).status, DataFolder::Status::Ready);

    // A lock left by a game that crashed: its process is gone.
    QFile stale(QDir(folder).filePath(QStringLiteral("yams.lock")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("2147483646\nyams\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    QCOMPARE(openDataFolder(folder, shipped).status, DataFolder::Status::Ready);
}

namespace {
// A shipped folder of yesterday and the path of a data folder beside it, in a temporary folder.
struct Played
{
    QTemporaryDir tmp;
    QString shipped = tmp.filePath(QStringLiteral("shipped"));
    QString folder = tmp.filePath(QStringLiteral("yams"));
    Played() { TestApp::ship(shipped, QDateTime::currentDateTime().addDays(-1)); }
};
} // namespace

// Left by a game killed between creating its lock and writing it, or by anything else: no game
// can be named, so nobody is locked out for ever; but a lock this fresh may be a game starting.
void TestApp::aLockThatNamesNoGameIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("taken");
    QTest::newRow("empty, a minute old") << QByteArray() << 60 << true;
    QTest::newRow("garbage, a day old") << QByteArray("\x01\x02 pas un verrou") << 86400 << true;
    QTest::newRow("empty, just made: a game starting") << QByteArray() << 0 << false;
}

void TestApp::aLockThatNamesNoGameIsTakenOver()
{
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QFETCH(bool, taken);
    const Played played;
    const QString &shipped = played.shipped, &folder = played.folder;
    QVERIFY(QDir().mkpath(folder));
    const QString lock = QDir(folder).filePath(QStringLiteral("yams.lock"));
    QVERIFY(writeAt(lock, content, QDateTime::currentDateTime().addSecs(-ageSeconds)));
    const DataFolder data = openDataFolder(folder, shipped);
    QCOMPARE(data.status, taken ? DataFolder::Status::Ready : DataFolder::Status::InUse);
    QCOMPARE(data.lock != nullptr, taken);
    QVERIFY(!data.oddLock);
}

void TestApp::aLockThatIsNoFileIsNeverOpenedAndTheGamePlaysWithoutIt()
{
    const Played played;
    const QString &shipped = played.shipped, &folder = played.folder;
    QVERIFY(QDir().mkpath(folder));
    const QString lock = QDir(folder).filePath(QStringLiteral("yams.lock"));
    QVERIFY(makeFifo(lock));
    DataFolder data;
    QVERIFY(!openedFifo(lock, [&] { data = openDataFolder(folder, shipped); }));
    QCOMPARE(data.status, DataFolder::Status::Ready);
    QVERIFY(data.oddLock);
    QVERIFY(!data.lock);
    QVERIFY(isFifo(lock));   // the player's to remove: the game says so
    QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("1.BMP"))).isFile());

    // A folder named yams.lock is no lock either.
    QVERIFY(QFile::remove(lock));
    QVERIFY(QDir().mkpath(lock));
    const DataFolder again = openDataFolder(folder, shipped);
    QCOMPARE(again.status, DataFolder::Status::Ready);
    QVERIFY(again.oddLock);
}

void TestApp::aFaceThatIsNoFileIsReplacedWithoutBeingOpened()
{
    const Played played;
    const QString &shipped = played.shipped, &folder = played.folder;
    QVERIFY(QDir().mkpath(folder));
    const QString face = QDir(folder).filePath(QStringLiteral("6.BMP"));
    QVERIFY(makeFifo(face));
    QVERIFY(!openedFifo(face, [&] { QCOMPARE(openDataFolder(folder, shipped).status, DataFolder::Status::Ready); }));
    QVERIFY(QFileInfo(face).isFile());
    QCOMPARE(read(face), QByteArray("shipped 6.BMP"));
}

void TestApp::settingsAreWrittenAsQSettingsWritesThem_data()
{
    QTest::addColumn<QStringList>("before");   // "group/key=value", written by QSettings; none: no file
    QTest::addColumn<bool>("linked");          // the settings file a link to the real one
    QTest::newRow("first save: no folder, no file") << QStringList() << false;
    QTest::newRow("other keys beside") << QStringList{"adversaire/niveau=2", "fenetre/x=120", "General/langue=fr"} << false;
    QTest::newRow("the key already there") << QStringList{"conseil/actif=false", "adversaire/niveau=3"} << false;
    // Kept as a link, as a player who keeps their settings elsewhere made it.
    QTest::newRow("a link to the settings") << QStringList{"adversaire/niveau=1"} << true;
}

void TestApp::settingsAreWrittenAsQSettingsWritesThem()
{
    QFETCH(QStringList, before);
    QFETCH(bool, linked);
    QTemporaryDir dir;
    const QString real = dir.filePath(linked ? QStringLiteral("dotfiles/yams.conf") : QStringLiteral("config/yams/yams.conf"));
    const QString reference = dir.filePath(QStringLiteral("reference.conf"));
    for (const QString &path : {real, reference}) {
        if (before.isEmpty())
            continue;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QSettings written(path, QSettings::IniFormat);
        for (const QString &entry : before)
            written.setValue(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    QString path = real;
    if (linked) {
        path = dir.filePath(QStringLiteral("config/yams/yams.conf"));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(QFile::link(real, path));
    }

    Settings settings(path);
    QCOMPARE(settings.value(QStringLiteral("conseil/actif"), QStringLiteral("none")).toString(),
             before.contains(QStringLiteral("conseil/actif=false")) ? QStringLiteral("false") : QStringLiteral("none"));
    QVERIFY(settings.setValue(QStringLiteral("conseil/actif"), true));
    QSettings(reference, QSettings::IniFormat).setValue(QStringLiteral("conseil/actif"), true);
    // Byte for byte what QSettings writes, so that any QSettings reads it as before.
    QCOMPARE(read(real), read(reference));
    QCOMPARE(settings.value(QStringLiteral("conseil/actif")).toBool(), true);
    for (const QString &entry : before)
        if (!entry.startsWith(QStringLiteral("conseil/")))
            QCOMPARE(settings.value(entry.section(QLatin1Char('='), 0, 0)).toString(), entry.section(QLatin1Char('='), 1));
    QCOMPARE(QFileInfo(path).isSymLink(), linked);
    // Nothing else is left beside it, Qt's lock included.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("yams.conf")});
}

void TestApp::settingsThatAreNoSettingsFileAreNeitherReadNorReplaced_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"FIFO", "link to a FIFO", "folder", "too big to be ours"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestApp::settingsThatAreNoSettingsFileAreNeitherReadNorReplaced()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("yams.conf"));
    const QString fifo = kind == QLatin1String("link to a FIFO") ? dir.filePath(QStringLiteral("fifo")) : path;
    const QByteArray big = "[conseil]\nactif=true\n" + QByteArray(1024 * 1024, '#');
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("too big to be ours"))
        QVERIFY(writeAt(path, big, QDateTime::currentDateTime()));
    else
        QVERIFY(makeFifo(fifo));
    if (fifo != path)
        QVERIFY(QFile::link(fifo, path));

    Settings settings(path);
    QVERIFY(!openedFifo(fifo, [&] {
        QCOMPARE(settings.value(QStringLiteral("conseil/actif"), QStringLiteral("none")).toString(), QStringLiteral("none"));
        QVERIFY(!settings.setValue(QStringLiteral("conseil/actif"), false));
    }));
    QCOMPARE(QFileInfo(path).isDir(), kind == QLatin1String("folder"));
    QCOMPARE(QFileInfo(path).isSymLink(), fifo != path);
    QCOMPARE(isFifo(fifo), kind.contains(QLatin1String("FIFO")));
    if (kind == QLatin1String("too big to be ours"))
        QCOMPARE(read(path), big);
}

void TestApp::aSettingsLockNeverHoldsASave_data()
{
    QTest::addColumn<QString>("kind");
    // QSettings waits for the lock for as long as the game holding it runs.
    QTest::newRow("held by a running game") << "held";
    QTest::newRow("a folder") << "folder";
}

void TestApp::aSettingsLockNeverHoldsASave()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("yams.conf"));
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile held(lockPath);
    if (kind == QLatin1String("held"))
        QVERIFY(held.tryLock(0));
    else
        QVERIFY(QDir().mkpath(lockPath));

    Settings settings(path);
    QVERIFY(!heldUpBy(lockPath, [&] { QVERIFY(settings.setValue(QStringLiteral("conseil/actif"), true)); }));
    QCOMPARE(settings.value(QStringLiteral("conseil/actif")).toBool(), true);
    QCOMPARE(QFileInfo(lockPath).isDir(), kind == QLatin1String("folder"));
    QCOMPARE(held.isLocked(), kind == QLatin1String("held"));
}

QTEST_GUILESS_MAIN(TestApp)
#include "test_app.moc"
