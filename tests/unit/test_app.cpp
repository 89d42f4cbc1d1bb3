// The window's pure pieces, without a window: the score sheet's rows and padding, the game
// state's resets for a new turn, a new game and the end of a game, the data folder and the
// settings file.
#include <QtTest>

#include <QDateTime>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/Bitmap.h"
#include "game/DataFolder.h"
#include "game/Language.h"
#include "game/ShippedFiles.h"
#include "game/SafeFile.h"
#include "game/Settings.h"
#include "history/GamesFile.h"
#include "tests/fifo.h"
#include "wholegame.h"
#include "game/GameState.h"
#include "game/Sheet.h"

using namespace game;

#ifdef Q_OS_LINUX
#include <sys/file.h>
#include <sys/syscall.h>
// Every sync of this process is counted: a start may not wait on the disk before its first picture.
// Defined here, these come before the C library's for Qt's calls too.
static std::atomic<int> g_syncs{0};
extern "C" int fdatasync(int fd)
{
    ++g_syncs;
    return int(::syscall(SYS_fdatasync, fd));
}
extern "C" int fsync(int fd)
{
    ++g_syncs;
    return int(::syscall(SYS_fsync, fd));
}
#endif

namespace {
void putU32(QByteArray &b, int at, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        b[at + k] = char(v >> (8 * k) & 0xff);
}

// A whole bitmap file as painting programs write them: the file and info headers, a palette
// below 16 bits, rows bottom-up (top-down for a negative height) padded to 4 bytes, every pixel
// byte fill.
QByteArray bitmap(int width, int height, int bits, char fill = '\x5a')
{
    const int palette = bits <= 8 ? (1 << bits) * 4 : 0;
    const int rows = (width * bits + 31) / 32 * 4 * std::abs(height);
    const int offset = 14 + 40 + palette;
    QByteArray b("BM");
    b.resize(offset);
    putU32(b, 2, quint32(offset + rows));
    putU32(b, 6, 0);
    putU32(b, 10, quint32(offset));
    putU32(b, 14, 40);
    putU32(b, 18, quint32(width));
    putU32(b, 22, quint32(height));
    putU32(b, 26, 1 | quint32(bits) << 16);    // one plane, then the depth
    putU32(b, 30, 0);                           // uncompressed
    putU32(b, 34, quint32(rows));
    for (int at = 38; at < offset; at += 4)
        putU32(b, at, 0);
    return b + QByteArray(rows, fill);
}

// bytes with the 32-bit field at `at` set to v.
QByteArray patched(QByteArray bytes, int at, quint32 v)
{
    putU32(bytes, at, v);
    return bytes;
}

// bytes with their size field telling their own length.
QByteArray sized(const QByteArray &bytes)
{
    return patched(bytes, 2, quint32(bytes.size()));
}
} // namespace

class TestApp : public QObject
{
    Q_OBJECT
private slots:
    void rowsAndCategoriesMatch();
    void totalsArePaddedToThreeCharacters_data();
    void totalsArePaddedToThreeCharacters();
    void newTurnClearsTheTurnAndKeepsTheRest();
    void newGameResetsScoresAndTheComputersTurns();
    void aBitmapIsSoundWhenItsSizeAgreesWithItsHeaders_data();
    void aBitmapIsSoundWhenItsSizeAgreesWithItsHeaders();
    void aNewFolderGetsTheShippedFilesAndAHistoryHeader();
    void anExistingFolderKeepsItsHistoryAndThePlayersFaces();
    void aCopyLeftForLaterIsMadeOnceByTheFirstReader();
    void aNewVersionReplacesOnlyWhatTheGameCopied_data();
    void aNewVersionReplacesOnlyWhatTheGameCopied();
    void oneGameAtATimePerFolderAndACrashedOnesLockIsTakenOver();
    void takingTheFolderWaitsOnNoSync();
    void aGameKilledAtOnceLeavesTheFolderFree();
    void aLockReplacedUnderARunningGameStillKeepsASecondOneOut();
    void aLockThatNamesNoGameIsTakenOver_data();
    void aLockThatNamesNoGameIsTakenOver();
    void aLockThatIsNoFileIsNeverOpenedAndTheGamePlaysWithoutIt();
    void aFaceThatIsNoFileIsReplacedWithoutBeingOpened();
    void aLockOfAnotherComputerIsTakenOverOnlyWhenAsked();
    void aFolderThatTakesNoFileIsPlayedWithoutALock_data();
    void aFolderThatTakesNoFileIsPlayedWithoutALock();
    void aRelativeXdgFolderIsIgnored_data();
    void aRelativeXdgFolderIsIgnored();
    void aRecordOfCopiesThatIsNoFileIsNeverOpened();
    void aFileTooBigForAFaceIsNeverRead_data();
    void aFileTooBigForAFaceIsNeverRead();
    void noFileIsWrittenThroughALinkAnotherUserCouldHavePut_data();
    void noFileIsWrittenThroughALinkAnotherUserCouldHavePut();
    void cleanupTestCase();
    void settingsAreWrittenAsQSettingsWritesThem_data();
    void settingsAreWrittenAsQSettingsWritesThem();
    void settingsEditedByHandAreSavedAgain_data();
    void settingsEditedByHandAreSavedAgain();
    void settingsThatAreNoSettingsFileAreNeitherReadNorReplaced_data();
    void settingsThatAreNoSettingsFileAreNeitherReadNorReplaced();
    void aSettingsLockNeverHoldsASave_data();
    void aSettingsLockNeverHoldsASave();
    void theLanguageIsEnglishOnlyWhenAskedOrWantedFirst_data();
    void theLanguageIsEnglishOnlyWhenAskedOrWantedFirst();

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
    // The scores and the computer's turns belong to longer than a turn.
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

// Qt shows a bitmap cut short with grey rows and no error: only its headers against its length
// tell. The rows that read "whole" are what painting programs write.
void TestApp::aBitmapIsSoundWhenItsSizeAgreesWithItsHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sound");
    const QByteArray face = bitmap(58, 62, 24);
    QTest::newRow("whole, a face as the game ships it") << face << true;
    QTest::newRow("whole, rows padded to 4 bytes") << bitmap(3, 2, 24) << true;
    QTest::newRow("whole, top-down at 32 bits") << bitmap(5, -4, 32) << true;
    QTest::newRow("whole, 1 bit with its palette") << bitmap(9, 3, 1) << true;
    QTest::newRow("whole, with trailing bytes its size field counts") << sized(face + "xx") << true;
    QByteArray core("BM");
    core.resize(26);
    putU32(core, 2, 26 + 48);
    putU32(core, 6, 0);
    putU32(core, 10, 26);
    putU32(core, 14, 12);
    putU32(core, 18, 8 | 2 << 16);    // 8 x 2
    putU32(core, 22, 1 | 24 << 16);   // one plane, 24 bits
    QTest::newRow("whole, an OS/2 header") << core + QByteArray(48, '\x11') << true;
    const QByteArray rle = patched(bitmap(4, 2, 8), 30, 1);
    QTest::newRow("whole, run-length coded") << rle << true;

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("no bitmap at all") << QByteArray("not a picture") << false;
    QTest::newRow("headers cut short") << face.left(20) << false;
    QTest::newRow("pixel rows cut off") << face.chopped(500) << false;
    QTest::newRow("pixel rows cut off, the size field rewritten to match") << sized(face.chopped(500)) << false;
    // 58 pixels of 3 bytes fill 174 bytes of a 176-byte row.
    QTest::newRow("the last row's padding cut off") << sized(face.chopped(2)) << false;
    QTest::newRow("a size field larger than the file") << patched(face, 2, quint32(face.size() + 1)) << false;
    QTest::newRow("trailing bytes its size field does not count") << face + "xx" << false;
    QTest::newRow("pixels said to start past the end") << patched(face, 10, quint32(face.size() + 1)) << false;
    QTest::newRow("no width") << bitmap(0, 4, 24) << false;
    QTest::newRow("no height") << bitmap(4, 0, 24) << false;
    QTest::newRow("a width whose rows overflow") << patched(face, 18, 0x7fffffff) << false;
    QTest::newRow("a height whose rows overflow") << patched(face, 22, 0x7fffffff) << false;
    QTest::newRow("the tallest top-down height") << patched(face, 22, 0x80000000) << false;
    QTest::newRow("7 bits a pixel") << patched(face, 26, 1 | 7 << 16) << false;
    QTest::newRow("run-length coded past the end") << patched(rle, 34, quint32(rle.size())) << false;
    QTest::newRow("a PNG inside") << patched(face, 30, 5) << false;
}

void TestApp::aBitmapIsSoundWhenItsSizeAgreesWithItsHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sound);
    QCOMPARE(isSoundBitmap(bytes), sound);
    // Told from the headers and the file's length alone, as the data folder reads it.
    QCOMPARE(isSoundBitmap(bytes.left(kBitmapHeadBytes), bytes.size()), sound);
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

// A start leaves the shipped files for after its first picture; the history is there at once.
void TestApp::aCopyLeftForLaterIsMadeOnceByTheFirstReader()
{
    QTemporaryDir tmp;
    const QString shipped = tmp.filePath(QStringLiteral("shipped"));
    ship(shipped, QDateTime::currentDateTime().addDays(-1));
    const QString folder = tmp.filePath(QStringLiteral("yams"));
    const DataFolder data = openDataFolder(folder, shipped, TakeOver::Nobody, ShippedCopy::Later);
    QCOMPARE(data.status, DataFolder::Status::Ready);
    QVERIFY(data.lock);
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("Scores.txt"))), QByteArray("000000\r\n"));
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("4.BMP"))));
    readyShippedFiles();
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("4.BMP"))), QByteArray("shipped 4.BMP"));
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("Talvane.html"))), QByteArray("shipped Talvane.html"));
    // Made once: a face removed afterwards stays removed until the next start.
    QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("4.BMP"))));
    readyShippedFiles();
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("4.BMP"))));
}

void TestApp::anExistingFolderKeepsItsHistoryAndThePlayersFaces()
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
    QVERIFY(leave("1.BMP", bitmap(58, 62, 24, '\x77'), now));       // the player's own: kept
    QVERIFY(leave("2.BMP", "an old 2", now.addDays(-30)));          // no picture: replaced
    const DataFolder data = openDataFolder(folder, shipped);
    QCOMPARE(data.status, DataFolder::Status::Ready);
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("Scores.txt"))), QByteArray("000000\r\n112087\r\n"));
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("1.BMP"))), bitmap(58, 62, 24, '\x77'));
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("2.BMP"))), QByteArray("shipped 2.BMP"));
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("3.BMP"))), QByteArray("shipped 3.BMP"));

    // A folder that exists without a history keeps saying it is missing.
    const QString bare = tmp.filePath(QStringLiteral("bare"));
    QVERIFY(QDir().mkpath(bare));
    QCOMPARE(openDataFolder(bare, shipped).status, DataFolder::Status::Ready);
    QVERIFY(!QFileInfo::exists(QDir(bare).filePath(QStringLiteral("Scores.txt"))));
}

namespace {
// What version `release` of the game ships as name: each version's faces and help page differ.
QByteArray release(const QString &name, int version)
{
    if (name.endsWith(QStringLiteral(".BMP")))
        return bitmap(58, 62, 24, char(version * 16 + name.front().digitValue()));
    return "<p>Aide, version " + QByteArray::number(version) + "</p>";
}

// What a player may have left in the folder, by the rows' words.
QByteArray playersOwn(const QString &name, const QString &what)
{
    const bool face = name.endsWith(QStringLiteral(".BMP"));
    const QByteArray own = face ? bitmap(58, 62, 24, '\x77') : QByteArray("<p>Mes notes</p>");
    if (what == QLatin1String("the player's, cut short"))
        return own.left(own.size() / 2);
    if (what == QLatin1String("no picture"))
        return "not a picture";
    if (what == QLatin1String("the player's PNG"))
        return QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(200, '\x33');
    return own;
}
} // namespace

// A copy is dated when it is made, so dates never said which file is ours: a new version's
// files were never taken, and shipped files dated ahead replaced the player's own at every start.
void TestApp::aNewVersionReplacesOnlyWhatTheGameCopied_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");        // the folder's file when the new version comes
    QTest::addColumn<bool>("recorded");         // a game of ours copied the last version there
    QTest::addColumn<int>("beforeAgeDays");
    QTest::addColumn<int>("shippedAgeDays");    // the new version's files
    QTest::addColumn<bool>("kept");
    const QString face = QStringLiteral("3.BMP"), help = QStringLiteral("Talvane.html");
    QTest::newRow("our copy of a face, the new version built before the copy was made")
        << face << "ours" << true << 0 << -1 << false;
    QTest::newRow("our copy of the help page, the new version built before the copy was made")
        << help << "ours" << true << 0 << -1 << false;
    QTest::newRow("our copy, the new version built after it") << face << "ours" << true << -30 << -1 << false;
    QTest::newRow("the player's face, the new version dated ahead") << face << "the player's" << true << 0 << 365
                                                                     << true;
    QTest::newRow("the player's face, older than the new version")
        << face << "the player's" << true << -30 << -1 << true;
    QTest::newRow("the player's face, newer than the new version") << face << "the player's" << true << 0 << -1
                                                                    << true;
    QTest::newRow("the player's help page, the new version dated ahead")
        << help << "the player's" << true << 0 << 365 << true;
    // It could not be shown: the game would draw the face itself.
    QTest::newRow("the player's face cut short, newer than the new version")
        << face << "the player's, cut short" << true << 0 << -1 << false;
    QTest::newRow("no picture, newer than the new version") << face << "no picture" << true << 0 << -1 << false;
    // Another kind of picture: the game shows it for what it is.
    QTest::newRow("the player's PNG under a face's name") << face << "the player's PNG" << true << 0 << -1 << true;
    QTest::newRow("missing") << face << "missing" << true << 0 << -1 << false;
    QTest::newRow("already the new version") << face << "the new version" << true << 365 << -1 << false;
    // No record says whose it is: never risk the player's own.
    QTest::newRow("a copy left by a game that kept no record") << face << "ours" << false << -30 << -1 << true;
}

void TestApp::aNewVersionReplacesOnlyWhatTheGameCopied()
{
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(bool, recorded);
    QFETCH(int, beforeAgeDays);
    QFETCH(int, shippedAgeDays);
    QFETCH(bool, kept);
    QTemporaryDir tmp;
    const QString shipped = tmp.filePath(QStringLiteral("shipped"));
    const QString folder = tmp.filePath(QStringLiteral("yams"));
    const QDateTime now = QDateTime::currentDateTime();
    auto shipRelease = [&](int version, const QDateTime &when) {
        QVERIFY(QDir().mkpath(shipped));
        for (const QString &file : {QStringLiteral("1.BMP"), QStringLiteral("2.BMP"), QStringLiteral("3.BMP"),
                                    QStringLiteral("4.BMP"), QStringLiteral("5.BMP"), QStringLiteral("6.BMP"), QStringLiteral("Talvane.html")})
            QVERIFY(writeAt(QDir(shipped).filePath(file), release(file, version), when));
    };
    auto start = [&] { QCOMPARE(openDataFolder(folder, shipped).status, DataFolder::Status::Ready); };

    shipRelease(1, now.addDays(-60));
    if (recorded)
        start();
    else
        QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(name);
    QByteArray theirs;
    if (before == QLatin1String("ours"))
        theirs = release(name, 1);
    else if (before == QLatin1String("the new version"))
        theirs = release(name, 2);
    else if (before != QLatin1String("missing"))
        theirs = playersOwn(name, before);
    QFile::remove(file);
    if (before != QLatin1String("missing"))
        QVERIFY(writeAt(file, theirs, now.addDays(beforeAgeDays)));

    shipRelease(2, now.addDays(shippedAgeDays));
    start();
    QCOMPARE(read(file), kept ? theirs : release(name, 2));
    // And again with the next version: what the player keeps is never taken for ours.
    shipRelease(3, now.addDays(shippedAgeDays + 1));
    start();
    QCOMPARE(read(file), kept ? theirs : release(name, 3));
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

// A busy disk makes a sync last a tenth of a second or more: taking an existing folder, as a start
// does before its first picture, syncs nothing. The lock is the system's, on the open file.
void TestApp::takingTheFolderWaitsOnNoSync()
{
#ifndef Q_OS_LINUX
    QSKIP("syncs are counted on Linux");
#else
    QTemporaryDir tmp;
    const QString shipped = tmp.filePath(QStringLiteral("shipped"));
    ship(shipped, QDateTime::currentDateTime().addDays(-1));
    const QString folder = tmp.filePath(QStringLiteral("yams"));
    QCOMPARE(openDataFolder(folder, shipped).status, DataFolder::Status::Ready);   // a first start
    const int before = g_syncs;
    const DataFolder data = openDataFolder(folder, shipped, TakeOver::Nobody, ShippedCopy::Later);
    QCOMPARE(data.status, DataFolder::Status::Ready);
    QCOMPARE(g_syncs - before, 0);
    QVERIFY(data.lock && data.lock->isLocked());
    const int other = ::open(QFile::encodeName(QDir(folder).filePath(QStringLiteral("yams.lock"))).constData(), O_RDONLY);
    QVERIFY(other >= 0);
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), -1);   // held by the system for this game
    ::close(other);
#endif
}

// Killed at any moment, even right after taking the folder, a game leaves it to the next start.
void TestApp::aGameKilledAtOnceLeavesTheFolderFree()
{
    QTemporaryDir tmp;
    const QString shipped = tmp.filePath(QStringLiteral("shipped"));
    ship(shipped, QDateTime::currentDateTime().addDays(-1));
    const QString folder = tmp.filePath(QStringLiteral("yams"));
    QCOMPARE(openDataFolder(folder, shipped).status, DataFolder::Status::Ready);
    const pid_t child = ::fork();
    if (child == 0) {
        const DataFolder held = openDataFolder(folder, shipped);
        if (held.status == DataFolder::Status::Ready)
            ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("yams.lock"))));   // left behind
    const DataFolder next = openDataFolder(folder, shipped);
    QCOMPARE(next.status, DataFolder::Status::Ready);
    QVERIFY(next.lock && next.lock->isLocked());
}

// An editor saving yams.lock, or sed -i, puts a new file in its place: the running game no longer
// holds that one, but the file still names it, and a second game stays out.
void TestApp::aLockReplacedUnderARunningGameStillKeepsASecondOneOut()
{
    QTemporaryDir tmp;
    const QString shipped = tmp.filePath(QStringLiteral("shipped"));
    ship(shipped, QDateTime::currentDateTime().addDays(-1));
    const QString folder = tmp.filePath(QStringLiteral("yams"));
    const QString lock = QDir(folder).filePath(QStringLiteral("yams.lock"));
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        const DataFolder held = openDataFolder(folder, shipped);
        const char said = held.status == DataFolder::Status::Ready ? 'y' : 'n';
        if (::write(ready[1], &said, 1) != 1)
            ::_exit(1);
        ::pause();   // plays on until killed
        ::_exit(0);
    }
    ::close(ready[1]);
    char said = 0;
    QCOMPARE(::read(ready[0], &said, 1), ssize_t(1));
    ::close(ready[0]);
    QCOMPARE(said, 'y');
    const QByteArray named = read(lock);
    QVERIFY(named.startsWith(QByteArray::number(child) + '\n'));
    QVERIFY(QFile::remove(lock));
    QVERIFY(writeAt(lock, named, QDateTime::currentDateTime().addDays(-1)));
    const DataFolder second = openDataFolder(folder, shipped);
    QCOMPARE(second.status, DataFolder::Status::InUse);
    ::kill(child, SIGKILL);
    QCOMPARE(::waitpid(child, nullptr, 0), child);
    // The game named has ended: its lock, replaced or not, is taken over.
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

// Another computer sharing the folder (a network home) holds it: nobody here can tell whether its
// game still runs, so the lock stays unless the player says that game is closed.
void TestApp::aLockOfAnotherComputerIsTakenOverOnlyWhenAsked()
{
    const Played played;
    const QString &shipped = played.shipped, &folder = played.folder;
    QVERIFY(QDir().mkpath(folder));
    const QString lock = QDir(folder).filePath(QStringLiteral("yams.lock"));
    QVERIFY(writeAt(lock, "4242\nyams\nune-autre-machine\n", QDateTime::currentDateTime().addDays(-3)));

    const DataFolder asked = openDataFolder(folder, shipped);
    QCOMPARE(asked.status, DataFolder::Status::InUse);
    QCOMPARE(asked.otherComputer, QStringLiteral("une-autre-machine"));
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("1.BMP"))));   // nothing touched

    const DataFolder taken = openDataFolder(folder, shipped, TakeOver::OtherComputer);
    QCOMPARE(taken.status, DataFolder::Status::Ready);
    QVERIFY(taken.lock && taken.lock->isLocked());
    QVERIFY(taken.otherComputer.isEmpty());
    QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("1.BMP"))).isFile());
}

namespace {
// Runs what where a folder's rights hold: root writes everywhere, so as root it runs in a child
// process with the rights of "nobody". Returns what's result, or -1 when it could not run.
template <class What> int withoutRootRights(What what)
{
    if (::geteuid() != 0)
        return what();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(255);
        ::_exit(what());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

// What openDataFolder made of a folder, in a few bits that cross a process's exit status.
enum Seen { ReadySeen = 1, LockedSeen = 2, ReadOnlySeen = 4, InUseSeen = 8 };
int seen(const DataFolder &data)
{
    return (data.status == DataFolder::Status::Ready ? ReadySeen : 0) | (data.lock ? LockedSeen : 0)
           | (data.readOnly ? ReadOnlySeen : 0) | (data.status == DataFolder::Status::InUse ? InUseSeen : 0);
}
} // namespace

// No game can save in a folder that takes no new file, so a lock there protects nothing: a lock
// left in it, even one of a game that has ended and cannot be removed, must not lock the player
// out. The player is told that nothing will be saved.
void TestApp::aFolderThatTakesNoFileIsPlayedWithoutALock_data()
{
    QTest::addColumn<QByteArray>("lockContent");    // null: no lock in the folder
    QTest::addColumn<bool>("lockWritable");          // the lock file itself writable by the player
    QTest::addColumn<int>("expected");
    const QByteArray ended = "2147483646\nyams\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    QTest::newRow("read-only, no lock") << QByteArray() << false << (ReadySeen | ReadOnlySeen);
    QTest::newRow("read-only, the lock of an ended game") << ended << false << (ReadySeen | ReadOnlySeen);
    QTest::newRow("read-only, an empty lock") << QByteArray("") << false << (ReadySeen | ReadOnlySeen);
    // The file opens for writing in a folder that takes no new file: still no game can save there.
    QTest::newRow("read-only, a writable lock of an ended game") << ended << true << (ReadySeen | ReadOnlySeen);
}

void TestApp::aFolderThatTakesNoFileIsPlayedWithoutALock()
{
    QFETCH(QByteArray, lockContent);
    QFETCH(bool, lockWritable);
    QFETCH(int, expected);
    const Played played;
    const QString &shipped = played.shipped, &folder = played.folder;
    QVERIFY(openDataFolder(folder, shipped).status == DataFolder::Status::Ready);   // faces in place
    const QString lock = QDir(folder).filePath(QStringLiteral("yams.lock"));
    if (!lockContent.isNull())
        QVERIFY(writeAt(lock, lockContent, QDateTime::currentDateTime().addDays(-1)));
    if (lockWritable)
        QVERIFY(QFile::setPermissions(lock, QFile::permissions(lock) | QFileDevice::WriteGroup | QFileDevice::WriteOther));
    const auto readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                          | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(played.tmp.path(), readable | QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(folder, readable));
    const int result = withoutRootRights([&] { return seen(openDataFolder(folder, shipped)); });
    QFile::setPermissions(folder, readable | QFileDevice::WriteOwner);
    QCOMPARE(result, expected);
    QCOMPARE(QFileInfo::exists(lock), !lockContent.isNull());   // left as it was

    // The same folder writable again: played with a lock, and nothing said.
    QCOMPARE(seen(openDataFolder(folder, shipped)), ReadySeen | LockedSeen);
}

void TestApp::aRelativeXdgFolderIsIgnored_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("usual");
    QTest::newRow("data") << int(QStandardPaths::AppDataLocation) << QByteArray("XDG_DATA_HOME")
                          << QStringLiteral(".local/share/yams");
    QTest::newRow("settings") << int(QStandardPaths::AppConfigLocation) << QByteArray("XDG_CONFIG_HOME")
                              << QStringLiteral(".config/yams");
    QTest::newRow("cache") << int(QStandardPaths::CacheLocation) << QByteArray("XDG_CACHE_HOME")
                           << QStringLiteral(".cache/yams");
}

void TestApp::aRelativeXdgFolderIsIgnored()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, variable);
    QFETCH(QString, usual);
    const auto location = QStandardPaths::StandardLocation(kind);
    const QByteArray before = qgetenv(variable.constData());
    QCoreApplication::setApplicationName(QStringLiteral("yams"));
    qputenv(variable.constData(), "relatif/ailleurs");
    const QString relative = userFolder(location);
    qputenv(variable.constData(), "/absolu/ailleurs");
    const QString absolute = userFolder(location);
    qputenv(variable.constData(), before);
    QCOMPARE(relative, QDir(QDir::homePath()).filePath(usual));
    QCOMPARE(absolute, QStringLiteral("/absolu/ailleurs/yams"));
}

// The record is ours, but anything can lie under its name.
void TestApp::aRecordOfCopiesThatIsNoFileIsNeverOpened()
{
    const Played played;
    const QString &shipped = played.shipped, &folder = played.folder;
    QVERIFY(QDir().mkpath(folder));
    const QString record = QDir(folder).filePath(QString::fromLatin1(kCopiedRecord));
    QVERIFY(makeFifo(record));
    QVERIFY(!openedFifo(record, [&] { QCOMPARE(openDataFolder(folder, shipped).status, DataFolder::Status::Ready); }));
    QCOMPARE(read(QDir(folder).filePath(QStringLiteral("1.BMP"))), QByteArray("shipped 1.BMP"));
    QVERIFY(QFileInfo(record).isFile());    // a record of ours took its place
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

void TestApp::settingsEditedByHandAreSavedAgain_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("kept");   // a line of the player's that stays
    QTest::newRow("a # comment") << QByteArray("# mes réglages\n[adversaire]\nchoix=expert\n") << QByteArray("# mes réglages");
    QTest::newRow("a ; comment between groups")
        << QByteArray("[adversaire]\nchoix=expert\n; la langue\n[langue]\nchoix=en\n") << QByteArray("; la langue");
    QTest::newRow("a byte-order mark") << QByteArray("\xEF\xBB\xBF[adversaire]\r\nchoix=expert\r\n") << QByteArray("choix=expert");
    QTest::newRow("a mark and a comment, no last line end")
        << QByteArray("\xEF\xBB\xBF#yams\n[adversaire]\nchoix=expert") << QByteArray("#yams");
}

// A settings file the player opened in an editor: the game's own keys are still remembered, and
// the player's other lines stay.
void TestApp::settingsEditedByHandAreSavedAgain()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("yams.conf"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(before) == before.size());
    }
    Settings settings(path);
    QCOMPARE(settings.value(QStringLiteral("adversaire/choix")).toString(), QStringLiteral("expert"));
    QVERIFY(settings.setValue(QStringLiteral("conseil/actif"), true));
    QVERIFY(settings.setValue(QStringLiteral("langue/choix"), QStringLiteral("fr")));
    QCOMPARE(settings.value(QStringLiteral("conseil/actif")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("langue/choix")).toString(), QStringLiteral("fr"));
    QCOMPARE(settings.value(QStringLiteral("adversaire/choix")).toString(), QStringLiteral("expert"));
    QVERIFY2(read(path).contains(kept), read(path).constData());
    QCOMPARE(QSettings(path, QSettings::IniFormat).status(), QSettings::NoError);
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

void TestApp::theLanguageIsEnglishOnlyWhenAskedOrWantedFirst_data()
{
    QTest::addColumn<QStringList>("desktop");   // QLocale::system().uiLanguages(), most wanted first
    QTest::addColumn<QString>("asked");         // --lang; empty: not given
    QTest::addColumn<QString>("remembered");    // yams.conf's [langue] choix=; empty: none
    QTest::addColumn<QString>("spoken");
    const QString none;
    QTest::newRow("a French desktop") << QStringList{"fr-FR", "fr"} << none << none << "fr";
    QTest::newRow("LANGUAGE=en") << QStringList{"en"} << none << none << "en";
    QTest::newRow("LANG=en_GB.UTF-8") << QStringList{"en-GB", "en"} << none << none << "en";
    QTest::newRow("the C locale") << QStringList{"C"} << none << none << "fr";
    QTest::newRow("no language at all") << QStringList{} << none << none << "fr";
    QTest::newRow("German: none ships") << QStringList{"de-DE", "de"} << none << none << "fr";
    // English second is no wish for English: the game's own French comes before a second choice.
    QTest::newRow("German, then English") << QStringList{"de-DE", "en"} << none << none << "fr";
    QTest::newRow("French, then English") << QStringList{"fr-CA", "en-US"} << none << none << "fr";
    QTest::newRow("--lang en on a French desktop") << QStringList{"fr-FR"} << "en" << none << "en";
    QTest::newRow("--lang fr on an English desktop") << QStringList{"en-US"} << "fr" << none << "fr";
    QTest::newRow("remembered English, C locale") << QStringList{"C"} << none << "en" << "en";
    QTest::newRow("remembered French, English desktop") << QStringList{"en-GB"} << none << "fr" << "fr";
    QTest::newRow("--lang before the remembered") << QStringList{"en-GB"} << "fr" << "en" << "fr";
    QTest::newRow("remembered as the player typed it") << QStringList{"C"} << none << "EN" << "en";
    QTest::newRow("remembered German is ignored") << QStringList{"en-GB"} << none << "de" << "en";
}

void TestApp::theLanguageIsEnglishOnlyWhenAskedOrWantedFirst()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, asked);
    QFETCH(QString, remembered);
    QFETCH(QString, spoken);
    const QVariant kept = remembered.isEmpty() ? QVariant() : QVariant(remembered);
    QCOMPARE(languageCode(chooseLanguage(languageNamed(asked), kept, desktop)), spoken);
}

// A face is a small picture. Bigger files in the folder are not read to tell whether they are
// the game's copies (the copy runs on the window's thread): a face that big is no face to show
// and the shipped one replaces it; a page that big is the player's own and stays. The files are
// sparse: gigabytes that take no room.
void TestApp::aFileTooBigForAFaceIsNeverRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("wellFormed");   // a bitmap whose headers agree with its size
    QTest::addColumn<bool>("replaced");
    const qint64 side = 30000, rows = side * 3 * side;   // 24 bits, rows already padded to 4 bytes
    QTest::newRow("a well-formed bitmap of 30000 pixels a side") << "1.BMP" << 54 + rows << true << true;
    QTest::newRow("2 GB under a face's name") << "2.BMP" << (qint64(2) << 30) << false << true;
    QTest::newRow("2 GB under a page's name") << "Talvane.html" << (qint64(2) << 30) << false << false;
}

void TestApp::aFileTooBigForAFaceIsNeverRead()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(bool, wellFormed);
    QFETCH(bool, replaced);
    QTemporaryDir tmp;
    const QString shipped = tmp.filePath(QStringLiteral("shipped"));
    ship(shipped, QDateTime::currentDateTime().addDays(-1));
    const QString folder = tmp.filePath(QStringLiteral("yams"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(name);
    {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QByteArray head = wellFormed ? bitmap(1, 1, 24) : QByteArray("<html>");
        if (wellFormed) {
            head.truncate(54);
            putU32(head, 2, quint32(size));
            putU32(head, 18, 30000);
            putU32(head, 22, 30000);
            putU32(head, 34, quint32(size - 54));
        }
        QVERIFY(big.write(head) == head.size());
        if (!big.resize(size))
            QSKIP("no sparse file of that size here");
    }
    if (wellFormed) {
        QFile big(path);
        QVERIFY(big.open(QIODevice::ReadOnly));
        QVERIFY(isSoundBitmap(big.read(kBitmapHeadBytes), size));   // a face Qt would draw
    }
    copyShippedFiles(folder, shipped, {name});
    if (replaced) {
        QCOMPARE(read(path), QByteArray("shipped ") + name.toLatin1());
    } else {
        QCOMPARE(QFileInfo(path).size(), size);
        QVERIFY(!read(QDir(folder).filePath(QString::fromLatin1(kCopiedRecord))).contains(name.toLatin1()));
    }
}

namespace {
// Another user of the computer, made for the test (as root, as CI runs it) and removed after it.
struct Neighbour
{
    QString name;
    uint uid = 0;
};
std::optional<Neighbour> g_neighbour;
bool g_neighbourTried = false;

const Neighbour *neighbour()
{
    if (std::exchange(g_neighbourTried, true) || ::getuid() != 0)
        return g_neighbour ? &*g_neighbour : nullptr;
    const QString name = QStringLiteral("yamsn%1").arg(::getpid());
    if (QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                                                      QStringLiteral("/usr/sbin/nologin"), name})
        != 0)
        return nullptr;
    QProcess id;
    id.start(QStringLiteral("id"), {QStringLiteral("-u"), name});
    id.waitForFinished();
    bool ok = false;
    const uint uid = id.readAllStandardOutput().trimmed().toUInt(&ok);
    g_neighbour = Neighbour{name, uid};
    return ok ? &*g_neighbour : nullptr;
}
} // namespace

void TestApp::cleanupTestCase()
{
    if (g_neighbour)
        QProcess::execute(QStringLiteral("userdel"), {g_neighbour->name});
}

// A link at a file's name is followed only when it is the player's own in a folder nobody else can
// write: in a folder open to all, another user could have put it there, to have the game replace
// a private file of the player's. A player who links Scores.txt to a folder of their own keeps it.
void TestApp::noFileIsWrittenThroughALinkAnotherUserCouldHavePut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("openFolder");       // the folder holding the link: mode 0777, no sticky bit
    QTest::addColumn<bool>("neighbours");       // the link is the other user's
    QTest::addColumn<bool>("chained");          // through a second link, the other user's, in an open folder
    QTest::addColumn<bool>("followed");
    // Every file the game writes in its folders, each by the function that writes it.
    for (const char *name : {"Scores.txt", "Parties.txt", ".yams-copies.sha256", "conseil.bin", "expert.bin", "yams.conf"}) {
        const QByteArray n(name);
        QTest::newRow(n + ": another user's link, open folder") << QString::fromLatin1(name) << true << true << false << false;
        QTest::newRow(n + ": the player's link, open folder") << QString::fromLatin1(name) << true << false << false << false;
        QTest::newRow(n + ": another user's link, own folder") << QString::fromLatin1(name) << false << true << false << false;
        QTest::newRow(n + ": the player's link, own folder") << QString::fromLatin1(name) << false << false << false << true;
        QTest::newRow(n + ": the player's link to another's") << QString::fromLatin1(name) << false << false << true << false;
    }
}

void TestApp::noFileIsWrittenThroughALinkAnotherUserCouldHavePut()
{
    QFETCH(QString, name);
    QFETCH(bool, openFolder);
    QFETCH(bool, neighbours);
    QFETCH(bool, chained);
    QFETCH(bool, followed);
    const Neighbour *other = nullptr;
    if (neighbours || chained) {
        other = neighbour();
        if (!other) {
            if (qEnvironmentVariableIsSet("CI") || qEnvironmentVariableIsSet("YAMS_E2E_REQUIRED"))
                QFAIL("no second user could be made (the test must run as root)");
            QSKIP("a second user is made only as root");
        }
    }
    QTemporaryDir tmp;
    const QString folder = tmp.filePath(QStringLiteral("dossier"));
    const QString privateFolder = tmp.filePath(QStringLiteral("prive"));
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(privateFolder));
    QVERIFY(QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(privateFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (openFolder)
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    const QString target = QDir(privateFolder).filePath(QStringLiteral("secret"));
    {
        QFile secret(target);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("[General]\nnotes=du joueur\n");
    }
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    const QString path = QDir(folder).filePath(name);
    QString pointsTo = target;
    if (chained) {
        const QString open = tmp.filePath(QStringLiteral("ouvert"));
        QVERIFY(QDir().mkpath(open));
        QVERIFY(::chmod(QFile::encodeName(open).constData(), 0777) == 0);
        pointsTo = QDir(open).filePath(QStringLiteral("relais"));
        QVERIFY(QFile::link(target, pointsTo));
        QVERIFY(::lchown(QFile::encodeName(pointsTo).constData(), other->uid, other->uid) == 0);
    }
    QVERIFY(QFile::link(pointsTo, path));
    if (neighbours)
        QVERIFY(::lchown(QFile::encodeName(path).constData(), other->uid, other->uid) == 0);

    if (name == QLatin1String("Parties.txt")) {
        QString why;
        match::Match played;
        wholegame::playWholeGame(played, game::Adversary::Computer, 7);
        QVERIFY(played.finished());
        QCOMPARE(history::appendGame(path, match::recordOf(played, QDateTime::currentDateTime()), &why), followed);
        if (!followed)
            QCOMPARE(why, game::linkRefusedReason());
    } else if (name == QLatin1String(".yams-copies.sha256")) {
        QTemporaryDir shipped;
        QFile page(shipped.filePath(QStringLiteral("Talvane.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
        page.close();
        game::copyShippedFiles(folder, shipped.path(), {QStringLiteral("Talvane.html")});
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Talvane.html"))));
    } else if (name == QLatin1String("yams.conf")) {
        QCOMPARE(game::Settings(path).setValue(QStringLiteral("langue"), QStringLiteral("en")), followed);
    } else {
        // The history is replaced whole as the advice's cache is, through the same check.
        QString why;
        QCOMPARE(game::replaceWholeFile(path, "000000\r\n123045\r\n", &why), followed);
        if (!followed)
            QCOMPARE(why, game::linkRefusedReason());
    }
    QVERIFY2(QFileInfo(path).isSymLink(), "the link stays where it was");
    QFile secret(target);
    QVERIFY(secret.open(QIODevice::ReadOnly));
    const QByteArray now = secret.readAll();
    if (followed)
        QVERIFY2(now != "[General]\nnotes=du joueur\n", "the player's own link is written through");
    else
        QCOMPARE(now, QByteArray("[General]\nnotes=du joueur\n"));
}

QTEST_GUILESS_MAIN(TestApp)
#include "test_app.moc"
