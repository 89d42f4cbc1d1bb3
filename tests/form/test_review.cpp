// "Revoir la partie" on a real form: how it opens, how the keys step through a game and across the
// games of the file, what a screen reader hears of each decision, and how it gets its table.
#include <QAccessible>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <atomic>

#include "advisor/Advisor.h"
#include "dice/FacePictures.h"
#include "game/DataFolder.h"
#include "game/Language.h"
#include "history/GamesFile.h"
#include "match/Record.h"
#include "review/ReviewWindow.h"
#include "stats/Charts.h"
#include "stats/StatisticsWindow.h"
#include "tests/testsupport.h"
#include "tests/unit/wholegame.h"
#include "widgets/Notice.h"

using review::Decision;
using review::Play;
using review::ReviewWindow;

namespace {

// The player's whole-game table, solved once for the run.
const advisor::Strategy &table()
{
    static const advisor::Strategy solved = *advisor::Strategy::solve();
    return solved;
}

// Where the game caches that table, under the test's own cache folder.
QString cacheFile()
{
    const QString folder = game::userFolder(QStandardPaths::CacheLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("conseil.bin"));
}

// A whole game against the original computer on a real form, with the seeds given: the player
// keeps dice after some throws, stops early on some turns, and fills the sheet in order.
match::GameRecord playGame(quint32 firstSeed, const QDateTime &end)
{
    TempWorkDir dir(kHeaderOnly);
    TForm1 f;
    quint32 seed = firstSeed;
    f.hooks().SeedSource = [&seed] { return seed++; };
    f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = 0;
    f.FormShow();
    f.FormActivate();
    f.show();
    BoxAnswerer answers({QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok});
    const int openRows[14] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int turn = 0; turn < 14; ++turn) {
        const int throws = turn % 3 + 1;
        for (int t = 1; t <= throws; ++t) {
            f.LanceDClick(f.LanceD);
            [&] { QTRY_VERIFY(diceStill(f)); }();
            if (t < throws)
                for (int die = 1; die <= 1 + (turn + t) % 3; ++die)
                    clickDie(f, die);
        }
        if (throws < 3)
            f.ValiderClick(f.Valider);
        [&] { QTRY_VERIFY(!f.Timer6->isActive() && f.state().Res.size() == 5); }();
        const QPoint at = f.SG->CellRect(1, openRows[turn]).center();
        f.SGMouseUp(f.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        [&] { waitUntil([&] { return !f.Timer7->isActive(); }); }();
    }
    return match::recordOf(*f.match(), end);
}

// Three finished games, played once for the run; the last one ends last.
const QList<match::GameRecord> &games()
{
    static const QList<match::GameRecord> played = [] {
        QList<match::GameRecord> out;
        for (int g = 0; g < 3; ++g)
            out << playGame(500 + 97 * g, QDateTime(QDate(2026, 3, 10 + g), QTime(20, 15)));
        return out;
    }();
    return played;
}

// A table of six played once for the run on the model: three people who keep their most frequent
// face, the original computer, Moyen and Fort (who plays by the player's table, here at hand).
const QList<game::Brain> &tableSeats()
{
    using game::Brain;
    static const QList<Brain> seats{Brain::Person, Brain::Person, Brain::Classic, Brain::Average, Brain::Strong, Brain::Person};
    return seats;
}

const match::GameRecord &tableGame()
{
    static const match::GameRecord played = [] {
        match::Match m;
        QRandomGenerator choices(4040);
        m.hooks().SeedSource = [s = 4040u * 7919u]() mutable { return s++; };
        m.setExpertTable(std::make_shared<const advisor::Strategy>(table()));
        m.newTable(game::Roster::table(tableSeats()));
        m.newTurn();
        while (!m.finished() && !QTest::currentTestFailed()) {
            wholegame::playTableTurn(m, choices);
            wholegame::passTheTurn(m);
        }
        return match::recordOf(m, QDateTime(QDate(2026, 3, 12), QTime(21, 40)));
    }();
    return played;
}

QByteArray linesOf(const QList<match::GameRecord> &records)
{
    QByteArray bytes;
    for (const match::GameRecord &r : records)
        bytes += match::toLine(r) + "\r\n";
    return bytes;
}

// ---- Long histories, written fast: line n is the game played n % 3, dated n minutes after the
// first line's, so that its date tells which line a game is.

QDateTime lineDate(int n)
{
    return QDateTime(QDate(2001, 1, 1), QTime(8, 0), Qt::UTC).addSecs(60LL * n);
}

match::GameRecord lineGame(int n)
{
    match::GameRecord game = games()[n % 3];
    game.date = lineDate(n);
    return game;
}

// Lines first .. first + count - 1, each with its CR LF, added to file: the played games' lines
// with their dates changed in place, a megabyte at a time.
bool writeLines(QFile &file, int first, int count)
{
    const QByteArray lines[3] = {match::toLine(games()[0]), match::toLine(games()[1]), match::toLine(games()[2])};
    QByteArray block;
    for (int n = first; n < first + count; ++n) {
        QByteArray line = lines[n % 3];
        line.replace(0, 19, lineDate(n).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1());
        block += line + "\r\n";
        if (block.size() > (1 << 20) || n + 1 == first + count) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return true;
}

// The file of the test's folder holding `count` lines from line 0.
bool writeHistory(const TempWorkDir &dir, int count)
{
    QFile file(dir.file(QString(history::kGamesFile)));
    return file.open(QIODevice::WriteOnly) && writeLines(file, 0, count);
}

// What the file holds, to tell it was left as it was.
QByteArray digestOf(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

// The game in view is `game`: the chooser shows its date, the review ends on its totals. It may
// come with the table, or with the reading of the file when the last lines are no game.
void checkShown(ReviewWindow *w, const match::GameRecord &game)
{
    waitUntil([&] { return w->shownReview() != nullptr || (w->allRead() && w->gameCount() == 0); });
    QVERIFY(w->shownReview());
    auto *chooser = w->findChild<QComboBox *>(QStringLiteral("gameChooser"));
    QVERIFY(chooser);
    const QString date = game::numberLocale().toString(game.date, QLocale::ShortFormat);
    QVERIFY2(chooser->currentText().contains(date), qPrintable(chooser->currentText() + QStringLiteral(" / ") + date));
    QCOMPARE(w->shownReview()->turns.constLast().totals, game.totals);
}

// The focused object's name as a screen reader reads it.
QString focusedName()
{
    QWidget *focus = QApplication::focusWidget();
    QAccessibleInterface *iface = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QString();
}

Decision keep(std::array<int, 5> dice, std::array<bool, 5> kept, std::array<bool, 5> best, int throwNo, double loss,
              bool judged = true)
{
    Decision d;
    d.kind = Decision::Kind::Keep;
    d.throwNo = throwNo;
    d.dice = dice;
    d.kept = kept;
    d.bestKept = best;
    d.loss = loss;
    d.judged = judged;
    return d;
}

Decision cell(int category, int points, int bestCategory, int bestPoints, double loss, bool judged = true,
              bool takenBack = false)
{
    Decision d;
    d.kind = Decision::Kind::Cell;
    d.throwNo = 3;
    d.category = category;
    d.points = points;
    d.bestCategory = bestCategory;
    d.bestPoints = bestPoints;
    d.loss = loss;
    d.judged = judged;
    d.takenBack = takenBack;
    return d;
}

} // namespace

class TestReview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensByTheKeyTheStatisticsButtonAndAChartBar_data();
    void opensByTheKeyTheStatisticsButtonAndAChartBar();
    void keysStepThroughDecisionsAndTurnsAndTheNameFollows();
    void pageKeysGoAcrossTheGamesOfTheFile();
    void pageKeysOnAFileOfOneGameSaySo();
    void escapeClosesIt();
    void noFinishedGameSaysSoAndSolvesNothing_data();
    void noFinishedGameSaysSoAndSolvesNothing();
    void aDamagedLineIsSkippedAndCounted();
    void aHugeHistoryOpensOnItsLastGameAndGoesBackThroughIt();
    void aFileOfAnySizeIsReadAndLeftAsItWas_data();
    void aFileOfAnySizeIsReadAndLeftAsItWas();
    void showsHowFarTheTableHasGotWhileItIsSolved();
    void takesTheAdvisorsTableWhenItHoldsAWholeOne();
    void eachDecisionIsOneSentence_data();
    void eachDecisionIsOneSentence();
    void aTablesGameIsReviewedSeatBySeatAmongTheOthers();
    void eachDecisionAtATableIsHeardWithWhoseItIs_data();
    void eachDecisionAtATableIsHeardWithWhoseItIs();
};

void TestReview::initTestCase()
{
    QVERIFY(table().coversWholeGame());
    QCOMPARE(games().size(), 3);
    // Each line reads back as the game it was, so what the window shows is what was played.
    for (const match::GameRecord &g : games())
        QCOMPARE(match::fromLine(match::toLine(g)), std::optional<match::GameRecord>(g));
}

void TestReview::opensByTheKeyTheStatisticsButtonAndAChartBar_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("turn");       // the turn it opens on
    QTest::addColumn<int>("lines");      // the file's: 0 for the three games played
    QTest::newRow("key V") << "V" << 1 << 0;
    QTest::newRow("statistics button") << "button" << 1 << 0;
    QTest::newRow("bar of turn 9") << "bar" << 9 << 0;
    QTest::newRow("bar of turn 14") << "bar" << 14 << 0;
    QTest::newRow("key V, 100,000 games") << "V" << 1 << 100000;
    QTest::newRow("bar of turn 9, 100,000 games") << "bar" << 9 << 100000;
}

void TestReview::opensByTheKeyTheStatisticsButtonAndAChartBar()
{
    QFETCH(QString, way);
    QFETCH(int, turn);
    QFETCH(int, lines);
    TempWorkDir dir(kHeaderOnly);
    if (lines == 0)
        QVERIFY(dir.writeFile(QString(history::kGamesFile), linesOf(games())));
    else
        QVERIFY(writeHistory(dir, lines));
    QVERIFY(table().save(cacheFile()));
    TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(!f.review());
    if (way == QLatin1String("V")) {
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_V);
    } else {
        f.showStatistics();
        stats::StatisticsWindow *s = f.statistics();
        if (way == QLatin1String("button")) {
            auto *button = s->findChild<QPushButton *>(QStringLiteral("reviewButton"));
            QVERIFY(button && button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            std::array<std::optional<double>, 15> lost{};
            lost.fill(1.5);
            s->showLostExpectation(lost, 250);
            stats::LostPlot *plot = s->lostPlot();
            QTRY_VERIFY(plot->isVisible() && plot->width() > 0);
            QCOMPARE(plot->turnAt(plot->turnColumn(turn).center()), turn);
            QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, plot->turnColumn(turn).center().toPoint());
        }
    }
    QVERIFY(f.review());
    QTRY_VERIFY(f.review()->isVisible());
    QVERIFY(f.review()->gameCount() > 0);
    // The last game of the file.
    checkShown(f.review(), lines == 0 ? games()[2] : lineGame(lines - 1));
    if (lines == 0)
        QCOMPARE(f.review()->gameIndex(), 2);
    QCOMPARE(f.review()->currentTurn(), turn);
    QVERIFY2(f.review()->sentence().startsWith(QStringLiteral("Tour %1").arg(turn)), qPrintable(f.review()->sentence()));
    QCOMPARE(f.review()->windowTitle(), QStringLiteral("Revoir la partie"));
}

void TestReview::keysStepThroughDecisionsAndTurnsAndTheNameFollows()
{
    TempWorkDir dir(kHeaderOnly);
    QVERIFY(dir.writeFile(QString(history::kGamesFile), linesOf(games())));
    QVERIFY(table().save(cacheFile()));
    TForm1 f;
    f.show();
    f.showReview();
    ReviewWindow *w = f.review();
    QVERIFY(QTest::qWaitForWindowActive(w));
    waitUntil([&] { return w->shownReview() != nullptr; });
    const review::GameReview &r = *w->shownReview();
    // The decisions in order, as the review holds them: the keys must walk exactly these.
    QList<ReviewWindow::Step> all;
    for (int t = 0; t < r.turns.size(); ++t)
        for (int p = 0; p < r.turns[t].plays.size(); ++p)
            for (int d = 0; d < r.turns[t].plays[p].decisions.size(); ++d)
                all.append({t, p, d});
    QVERIFY(all.size() > 14);   // keeps as well as cells
    auto firstOfTurn = [&](int t) {
        for (int i = 0; i < all.size(); ++i)
            if (all[i].turn == t)
                return i;
        return -1;
    };

    // Each step is said too, once, as a notice: a screen reader ignores a new name of what it is on.
    auto *notice = w->findChild<widgets::Notice *>();
    QVERIFY(notice);
    QSignalSpy said(notice, &widgets::Notice::said);
    QString before = w->sentence();

    // After the key, the decision in view; a key that finds the review at its edge says where it stays.
    struct Press { Qt::Key key; int index; const char *edge; };
    const int second = firstOfTurn(1), third = firstOfTurn(2), last = int(all.size()) - 1;
    const Press presses[] = {
        {Qt::Key_Left, 0, "Première décision de la partie"},
        {Qt::Key_Right, 1, nullptr},      {Qt::Key_Down, second, nullptr}, {Qt::Key_Down, third, nullptr},
        {Qt::Key_Up, second, nullptr},    {Qt::Key_Left, second - 1, nullptr},
        {Qt::Key_Up, second - 1, "Premier tour de la partie"},   // no turn before the first: it stays
        {Qt::Key_Down, second, nullptr},
        {Qt::Key_Home, 0, nullptr},       {Qt::Key_Home, 0, "Première décision de la partie"},
        {Qt::Key_End, last, nullptr},     {Qt::Key_End, last, "Dernière décision de la partie"},
        {Qt::Key_Right, last, "Dernière décision de la partie"},
        {Qt::Key_Down, last, "Dernier tour de la partie"},
        {Qt::Key_Home, 0, nullptr},
    };
    for (const Press &press : presses) {
        QTest::keyClick(QApplication::focusWidget(), press.key);
        QCOMPARE(w->currentStep(), std::optional<ReviewWindow::Step>(all[press.index]));
        const review::Turn &turn = r.turns[all[press.index].turn];
        QCOMPARE(w->currentTurn(), turn.number);
        // The focus stays on the sheet, named by the sentence of the decision in view.
        QCOMPARE(QApplication::focusWidget(), w->sheet());
        QCOMPARE(focusedName(), w->sentence());
        QVERIFY2(w->sentence().startsWith(QStringLiteral("Tour %1").arg(turn.number)), qPrintable(w->sentence()));
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.takeFirst().at(0).toString(), press.edge ? QString::fromUtf8(press.edge) : w->sentence());
        QCOMPARE(w->sentence() == before, press.edge != nullptr);
        before = w->sentence();
    }
    // Right to the end, one decision at a time, and no further.
    for (int i = 1; i <= last + 2; ++i)
        QTest::keyClick(w->sheet(), Qt::Key_Right);
    QCOMPARE(w->currentStep(), std::optional<ReviewWindow::Step>(all[last]));
    QCOMPARE(w->currentTurn(), 14);
    QCOMPARE(focusedName(), w->sentence());
}

void TestReview::pageKeysGoAcrossTheGamesOfTheFile()
{
    TempWorkDir dir(kHeaderOnly);
    QVERIFY(dir.writeFile(QString(history::kGamesFile), linesOf(games())));
    QVERIFY(table().save(cacheFile()));
    TForm1 f;
    f.show();
    f.showReview();
    ReviewWindow *w = f.review();
    QVERIFY(QTest::qWaitForWindowActive(w));
    waitUntil([&] { return w->shownReview() != nullptr; });
    auto *chooser = w->findChild<QComboBox *>(QStringLiteral("gameChooser"));
    QVERIFY(chooser);
    QCOMPARE(chooser->count(), 3);
    auto *notice = w->findChild<widgets::Notice *>();
    QVERIFY(notice);
    QSignalSpy said(notice, &widgets::Notice::said);
    // A key that finds no game that way says where it stays.
    struct Press { Qt::Key key; int game; const char *edge; };
    const Press presses[] = {{Qt::Key_PageDown, 2, "Dernière partie du fichier"}, {Qt::Key_PageUp, 1, nullptr},
                             {Qt::Key_PageUp, 0, nullptr}, {Qt::Key_PageUp, 0, "Partie la plus ancienne du fichier"},
                             {Qt::Key_PageDown, 1, nullptr}};
    for (const Press &press : presses) {
        said.clear();
        QTest::keyClick(QApplication::focusWidget(), press.key);
        if (press.edge)
            QCOMPARE(said.value(0).value(0).toString(), QString::fromUtf8(press.edge));
        else
            QVERIFY(!said.isEmpty() && !said.constFirst().at(0).toString().endsWith(QStringLiteral("du fichier")));
        QCOMPARE(w->gameIndex(), press.game);
        QCOMPARE(chooser->currentIndex(), press.game);
        waitUntil([&] { return w->shownReview() != nullptr; });
        // Each game opens on its first decision, its own totals at its last turn.
        QCOMPARE(w->currentTurn(), 1);
        QCOMPARE(w->shownReview()->turns.constLast().totals, games()[press.game].totals);
        QCOMPARE(focusedName(), w->sentence());
    }
    QVERIFY(chooser->itemText(0).contains(game::numberLocale().toString(games()[0].date, QLocale::ShortFormat)));
}

void TestReview::pageKeysOnAFileOfOneGameSaySo()
{
    TempWorkDir dir(kHeaderOnly);
    QVERIFY(dir.writeFile(QString(history::kGamesFile), linesOf({games().constFirst()})));
    QVERIFY(table().save(cacheFile()));
    TForm1 f;
    f.show();
    f.showReview();
    ReviewWindow *w = f.review();
    QVERIFY(QTest::qWaitForWindowActive(w));
    waitUntil([&] { return w->shownReview() != nullptr; });
    QSignalSpy said(w->findChild<widgets::Notice *>(), &widgets::Notice::said);
    for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.takeFirst().at(0).toString(), QStringLiteral("Seule partie du fichier"));
        QCOMPARE(w->gameIndex(), 0);
    }
}

void TestReview::escapeClosesIt()
{
    TempWorkDir dir(kHeaderOnly);
    QVERIFY(dir.writeFile(QString(history::kGamesFile), linesOf(games())));
    QVERIFY(table().save(cacheFile()));
    TForm1 f;
    f.show();
    f.showReview();
    QVERIFY(QTest::qWaitForWindowActive(f.review()));
    waitUntil([&] { return f.review()->shownReview() != nullptr; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!f.review()->isVisible());
    QVERIFY(f.isVisible());   // the game's window stays
}

void TestReview::noFinishedGameSaysSoAndSolvesNothing_data()
{
    QTest::addColumn<std::optional<QByteArray>>("file");
    QTest::newRow("no file") << std::optional<QByteArray>();
    QTest::newRow("empty file") << std::optional<QByteArray>(QByteArray());
    QTest::newRow("only damaged lines") << std::optional<QByteArray>("partie 12 abc\r\n\x01\x02\r\n");
}

void TestReview::noFinishedGameSaysSoAndSolvesNothing()
{
    QFETCH(std::optional<QByteArray>, file);
    TempWorkDir dir(kHeaderOnly);
    if (file)
        QVERIFY(dir.writeFile(QString(history::kGamesFile), *file));
    TForm1 f;
    f.show();
    f.showReview();
    ReviewWindow *w = f.review();
    QVERIFY(w->isVisible());
    QCOMPARE(w->gameCount(), 0);
    QVERIFY(!w->solving());
    QVERIFY(!w->currentStep());
    QCOMPARE(w->sentence(), QStringLiteral("Aucune partie terminée à revoir."));
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(focusedName(), w->sentence());
    // The keys do nothing and break nothing.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(w->sheet(), key);
    QCOMPARE(w->sentence(), QStringLiteral("Aucune partie terminée à revoir."));
    QVERIFY(!QFileInfo::exists(cacheFile()));
}

void TestReview::aDamagedLineIsSkippedAndCounted()
{
    TempWorkDir dir(kHeaderOnly);
    QByteArray bytes = linesOf({games()[0]});
    QByteArray broken = match::toLine(games()[1]);
    broken.chop(broken.size() / 3);     // a line cut short, as a crash mid-write would leave it
    bytes += broken + "\r\n" + linesOf({games()[2]});
    QVERIFY(dir.writeFile(QString(history::kGamesFile), bytes));
    QVERIFY(table().save(cacheFile()));
    TForm1 f;
    f.show();
    f.showReview();
    ReviewWindow *w = f.review();
    QCOMPARE(w->gameCount(), 2);
    QCOMPARE(w->skippedLines(), 1);
    waitUntil([&] { return w->shownReview() != nullptr; });
    QCOMPARE(w->shownReview()->turns.constLast().totals, games()[2].totals);
    w->stepGame(-1);
    waitUntil([&] { return w->shownReview() != nullptr; });
    QCOMPARE(w->shownReview()->turns.constLast().totals, games()[0].totals);
    bool told = false;
    for (QLabel *l : w->findChildren<QLabel *>())
        told = told || (l->isVisible() && l->text().contains(QStringLiteral("Lignes illisibles ignorées : 1")));
    QVERIFY(told);
}

// 100,000 games, some 65 MB: the window opens on the last one at once, and PgUp, the chooser and
// PgDn go back through the file and forth again, read as they are asked for.
void TestReview::aHugeHistoryOpensOnItsLastGameAndGoesBackThroughIt()
{
    constexpr int kLines = 100000;
    TempWorkDir dir(kHeaderOnly);
    QVERIFY(writeHistory(dir, kLines));
    const QString path = dir.file(QString(history::kGamesFile));
    const QByteArray digest = digestOf(path);
    QVERIFY(table().save(cacheFile()));
    TForm1 f;
    f.show();
    f.showReview();
    ReviewWindow *w = f.review();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(w->gameCount() > 0);
    checkShown(w, lineGame(kLines - 1));
    auto *chooser = w->findChild<QComboBox *>(QStringLiteral("gameChooser"));
    QVERIFY(chooser);
    // The chooser holds a page of games, not all of them; the last one last.
    QCOMPARE(chooser->count(), ReviewWindow::kChooserGames);
    QCOMPARE(chooser->currentIndex(), ReviewWindow::kChooserGames - 1);

    int line = kLines - 1;   // the line of the game in view
    struct Press { Qt::Key key; int by; };
    for (const Press &press : {Press{Qt::Key_PageUp, -1}, Press{Qt::Key_PageUp, -1}, Press{Qt::Key_PageDown, 1},
                               Press{Qt::Key_PageUp, -1}}) {
        QTest::keyClick(QApplication::focusWidget(), press.key);
        line += press.by;
        checkShown(w, lineGame(line));
        QCOMPARE(QApplication::focusWidget(), w->sheet());
    }
    // The chooser's first game, then PgUp onto the page before, and again: some 650 KB back, past
    // what the opening read.
    for (int page = 1; page <= 4; ++page) {
        QTest::keyClick(chooser, Qt::Key_Home);   // its first game, chosen
        line = kLines - page * ReviewWindow::kChooserGames;
        checkShown(w, lineGame(line));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        checkShown(w, lineGame(--line));
        QCOMPARE(chooser->count(), ReviewWindow::kChooserGames);
        QCOMPARE(chooser->currentIndex(), ReviewWindow::kChooserGames - 1);
    }
    // Forth onto the page after.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    checkShown(w, lineGame(++line));
    QCOMPARE(chooser->currentIndex(), 0);
    // Far back at once: thousands of games read as they are asked for.
    w->stepGame(-20000);
    line -= 20000;
    checkShown(w, lineGame(line));
    QCOMPARE(w->skippedLines(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!w->isVisible());
    QCOMPARE(digestOf(path), digest);
}

void TestReview::aFileOfAnySizeIsReadAndLeftAsItWas_data()
{
    QTest::addColumn<QByteArray>("head");     // the file's first lines
    QTest::addColumn<qint64>("filler");       // then a line of as many bytes that is no game
    QTest::addColumn<int>("lines");           // then lines 0 .. lines - 1 of the long histories
    QTest::addColumn<QByteArray>("tail");     // then the file's last bytes
    QTest::addColumn<int>("games");           // the readable games in all
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("last");            // the game it opens on: its line, or -1-n for games()[n]
    QTest::addColumn<int>("first");           // and the file's first game, likewise
    const QByteArray one = match::toLine(games()[0]), two = match::toLine(games()[1]), three = match::toLine(games()[2]);
    const QByteArray damaged = "n'importe quoi\r\n" + two.left(two.size() / 2) + "\r\n";
    const QByteArray cut = one.left(one.size() - 5);   // a last line cut short, without its end
    const qint64 over = 17 * 1024 * 1024;
    QTest::newRow("damaged lines in the middle, the last one cut") << one + "\r\n" + damaged << qint64(0) << 0
                                                                  << three + "\r\n" + cut << 2 << 3 << -3 << -1;
    QTest::newRow("the same with a line of 17 MB among them") << one + "\r\n" + damaged << over << 0
                                                             << three + "\r\n" + cut << 2 << 4 << -3 << -1;
    QTest::newRow("over 16 MB of games, the last one cut") << QByteArray() << qint64(0) << 30000 << cut << 30000 << 1
                                                           << 29999 << 0;
    // The window opens on no game, and on the last one once the reading reaches it.
    QTest::newRow("a line of 17 MB after the last game") << one + "\r\n" + two + "\r\n" << over << 0 << QByteArray() << 2
                                                         << 1 << -2 << -1;
}

// The file is read whatever its size, the lines no game reads skipped and counted, and nothing of
// it is written: after the review it holds what it held, byte for byte.
void TestReview::aFileOfAnySizeIsReadAndLeftAsItWas()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, filler);
    QFETCH(int, lines);
    QFETCH(QByteArray, tail);
    QFETCH(int, games);
    QFETCH(int, skipped);
    QFETCH(int, last);
    QFETCH(int, first);
    TempWorkDir dir(kHeaderOnly);
    const QString path = dir.file(QString(history::kGamesFile));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(head) == head.size());
        if (filler > 0) {
            const QByteArray block(1 << 20, 'x');
            for (qint64 left = filler; left > 0; left -= block.size())
                QVERIFY(file.write(block.constData(), std::min<qint64>(left, block.size())) > 0);
            QVERIFY(file.write("\r\n") == 2);
        }
        QVERIFY(writeLines(file, 0, lines));
        QVERIFY(file.write(tail) == tail.size());
    }
    const QByteArray digest = digestOf(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    auto gameOf = [](int n) { return n < 0 ? ::games()[-1 - n] : lineGame(n); };
    QVERIFY(table().save(cacheFile()));
    TForm1 f;
    f.show();
    f.showReview();
    ReviewWindow *w = f.review();
    QVERIFY(QTest::qWaitForWindowActive(w));
    checkShown(w, gameOf(last));
    // The rest is read while the window is up.
    waitUntil([&] { return w->allRead(); });
    QCOMPARE(w->gameCount(), games);
    QCOMPARE(w->skippedLines(), skipped);
    bool told = false;
    for (QLabel *l : w->findChildren<QLabel *>())
        told = told || (l->isVisible() && l->text().contains(QStringLiteral("Lignes illisibles ignorées : %1").arg(skipped)));
    QVERIFY(told);
    w->showGame(0);
    checkShown(w, gameOf(first));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);   // nothing before the first
    QCOMPARE(w->gameIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!w->isVisible());
    QCOMPARE(digestOf(path), digest);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

void TestReview::showsHowFarTheTableHasGotWhileItIsSolved()
{
    TempWorkDir dir(kHeaderOnly);
    QVERIFY(dir.writeFile(QString(history::kGamesFile), linesOf(games())));
    dice::FacePictures faces(dir.path(), nullptr);
    ReviewWindow w({dir.file(QString(history::kGamesFile)), cacheFile(), {}}, faces, nullptr);
    std::atomic<bool> release{false};
    std::atomic<int> solves{0};
    w.setSolver([&](const std::function<void(int)> &progress, const std::atomic<bool> *cancel)
                    -> std::optional<advisor::Strategy> {
        ++solves;
        progress(37);
        while (!release && !*cancel)
            QThread::msleep(2);
        if (*cancel)
            return std::nullopt;
        return table();
    });
    w.show();
    w.openOn(4);
    // The window thread goes on while the table is solved: the progress arrives through it.
    QVERIFY(w.solving());
    QTRY_COMPARE(w.progress(), 37);
    QCOMPARE(w.sentence(), QStringLiteral("Calcul de la meilleure partie : 37 %"));
    QVERIFY(!w.shownReview());
    QTest::keyClick(w.sheet(), Qt::Key_Right);   // nothing to step through yet
    release = true;
    waitUntil([&] { return w.shownReview() != nullptr; });
    QVERIFY(!w.solving());
    // It opens on the turn asked for before the table was there.
    QCOMPARE(w.currentTurn(), 4);
    // Opened again, it solves nothing more.
    w.openOn();
    QVERIFY(w.shownReview());
    QCOMPARE(solves.load(), 1);
}

void TestReview::takesTheAdvisorsTableWhenItHoldsAWholeOne()
{
    TempWorkDir dir(kHeaderOnly);
    QVERIFY(dir.writeFile(QString(history::kGamesFile), linesOf(games())));
    dice::FacePictures faces(dir.path(), nullptr);
    const advisor::Strategy held = table();
    const advisor::Strategy part = advisor::Strategy::solveFrom({quint16(0x3FFE), 0, 0}, 1);
    int solves = 0;
    for (const advisor::Strategy *given : {&part, &held}) {
        ReviewWindow w({dir.file(QString(history::kGamesFile)), cacheFile(), [given] { return given; }}, faces, nullptr);
        w.setSolver([&](const std::function<void(int)> &, const std::atomic<bool> *) -> std::optional<advisor::Strategy> {
            ++solves;
            return table();
        });
        w.openOn();
        if (given == &held) {
            // A whole-game table is there at once: no solve, no wait.
            QVERIFY(!w.solving());
            QVERIFY(w.shownReview());
        } else {
            // A table of a game already under way cannot judge a whole one: the window gets its own.
            QVERIFY(w.solving());
            waitUntil([&] { return w.shownReview() != nullptr; });
        }
    }
    QCOMPARE(solves, 1);
}

void TestReview::eachDecisionIsOneSentence_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<game::Seat>("side");
    QTest::addColumn<Decision>("decision");
    QTest::addColumn<QString>("sentence");
    const std::array<int, 5> dice{5, 6, 2, 5, 1};
    QTest::newRow("player keeps, worse than the best")
        << false << game::kPlayerSeat << keep(dice, {true, false, false, true, false}, {true, true, false, true, false}, 2, 1.44)
        << "Tour 3, 2e lancer : vous gardez 5 5, la meilleure partie garde 5 5 6, perte 1,4 point.";
    QTest::newRow("player keeps the best")
        << false << game::kPlayerSeat << keep(dice, {true, true, false, true, false}, {true, true, false, true, false}, 1, 0)
        << "Tour 3, 1er lancer : vous gardez 5 5 6, meilleur coup.";
    QTest::newRow("player throws all again")
        << false << game::kPlayerSeat << keep(dice, {}, {false, false, true, false, true}, 1, 2.26)
        << "Tour 3, 1er lancer : vous relancez tout, la meilleure partie garde 1 2, perte 2,3 points.";
    QTest::newRow("friend keeps")
        << false << game::kSecondSeat << keep(dice, {false, true, false, false, false}, {}, 2, 0.5)
        << "Tour 3, 2e lancer : AMI garde 6, la meilleure partie relance tout, perte 0,5 point.";
    QTest::newRow("expert keeps, unjudged")
        << false << game::kSecondSeat << keep(dice, {true, false, false, true, false}, {}, 1, 0, false)
        << "Tour 3, 1er lancer : le CPU garde 5 5.";
    QTest::newRow("player places, worse than the best")
        << false << game::kPlayerSeat << cell(11, 18, 13, 40, 6.24)
        << "Tour 3 : vous placez 18 en Brelan, la meilleure partie place 40 en Carré, perte 6,2 points.";
    QTest::newRow("player places best")
        << false << game::kPlayerSeat << cell(9, 15, 9, 15, 0) << "Tour 3 : vous placez 15 en Petite suite, meilleur coup.";
    QTest::newRow("player's placement taken back")
        << false << game::kPlayerSeat << cell(14, 0, 1, 3, 9, true, true) << "Tour 3 : vous placez 0 en Yam, annulé.";
    QTest::newRow("friend places")
        << false << game::kSecondSeat << cell(7, 24, 12, 25, 3.04)
        << "Tour 3 : AMI place 24 en Plus, la meilleure partie place 25 en Full, perte 3,0 points.";
    QTest::newRow("expert places, unjudged")
        << false << game::kSecondSeat << cell(6, 18, 0, 0, 0, false) << "Tour 3 : le CPU place 18 en Six.";
    // The numbers as the language writes them; the words await their translator.
    QTest::newRow("english numbers")
        << true << game::kPlayerSeat << cell(11, 18, 13, 40, 6.24)
        << "Tour 3 : vous placez 18 en Brelan, la meilleure partie place 40 en Carré, perte 6.2 points.";
}

void TestReview::eachDecisionIsOneSentence()
{
    QFETCH(bool, english);
    QFETCH(game::Seat, side);
    QFETCH(Decision, decision);
    QFETCH(QString, sentence);
    const game::Language before = game::currentLanguage();
    game::setCurrentLanguage(english ? game::Language::English : game::Language::French);
    Play play;
    play.seat = side;
    play.judged = decision.judged;
    const bool friendGame = side == game::kSecondSeat && decision.judged;
    const QString said = review::decisionSentence(3, play, decision, friendGame ? QStringLiteral("AMI") : QStringLiteral("CPU"));
    game::setCurrentLanguage(before);
    QCOMPARE(said, sentence);
}

// A file of games of two and of a table's, in that order: V opens on its last, a table of six;
// the window lists them all in the file's order, heads each seat's rows as the sheet heads its
// column, and a screen reader hears whose each decision is.
void TestReview::aTablesGameIsReviewedSeatBySeatAmongTheOthers()
{
    const match::GameRecord &six = tableGame();
    QVERIFY(six.atTable());
    QCOMPARE(match::fromLine(match::toLine(six)), std::optional<match::GameRecord>(six));
    match::GameRecord earlier = six;
    earlier.date = six.date.addDays(-2);
    TempWorkDir dir(kHeaderOnly);
    QVERIFY(dir.writeFile(QString(history::kGamesFile), linesOf({games()[0], earlier, games()[1], six})));
    QVERIFY(table().save(cacheFile()));
    TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_V);
    ReviewWindow *w = f.review();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    waitUntil([&] { return w->shownReview() != nullptr; });
    QCOMPARE(w->gameCount(), 4);
    QCOMPARE(w->gameIndex(), 3);
    QCOMPARE(w->skippedLines(), 0);
    QCOMPARE(*w->shownGame(), six);

    // Its columns: a seat each, headed as the sheet heads them.
    const game::Roster roster = game::Roster::table(tableSeats());
    QStringList heads;
    for (game::Seat seat = 0; seat < roster.count(); ++seat)
        heads << roster.header(seat);
    QCOMPARE(heads, (QStringList{"MOI", "J2", "CPU", "MOY", "FOR", "J6"}));
    QCOMPARE(w->seatHeads(), heads);
    const review::GameReview &r = *w->shownReview();
    QCOMPARE(r.turns.size(), 14);
    for (const review::Turn &turn : r.turns) {
        QCOMPARE(turn.plays.size(), 6);
        for (int p = 0; p < 6; ++p) {
            QCOMPARE(int(turn.plays[p].seat), p);
            QCOMPARE(turn.plays[p].judged, !roster.isComputer(p));
        }
    }
    QCOMPARE(r.turns.constLast().seatTotals, six.seatTotals);

    // Listed in the file's order, a table's named as the switch names it, with its seats' totals.
    auto *chooser = w->findChild<QComboBox *>(QStringLiteral("gameChooser"));
    QVERIFY(chooser);
    QCOMPARE(chooser->count(), 4);
    QCOMPARE(chooser->currentIndex(), 3);
    QStringList totals;
    for (int seat = 0; seat < 6; ++seat)
        totals << heads[seat] + u' ' + QString::number(six.seatTotals[seat]);
    for (int row : {1, 3}) {
        const match::GameRecord &game = row == 1 ? earlier : six;
        QCOMPARE(chooser->itemText(row), game::numberLocale().toString(game.date, QLocale::ShortFormat)
                                             + QStringLiteral("  ·  À plusieurs (6)  ·  ") + totals.join(QStringLiteral(", ")));
    }
    QVERIFY(chooser->itemText(2).contains(QStringLiteral("MOI %1, CPU %2").arg(games()[1].totals[0]).arg(games()[1].totals[1])));
    // The people's losses at the top, each by its column; the computers are not judged.
    QLabel *summary = nullptr;
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->isVisible() && l->text().startsWith(QStringLiteral("Points d'espérance perdus")))
            summary = l;
    QVERIFY(summary);
    QCOMPARE(summary->text(), QStringLiteral("Points d'espérance perdus : MOI %1, J2 %2, J6 %3")
                                  .arg(game::numberLocale().toString(r.lossOf(0), 'f', 1), game::numberLocale().toString(r.lossOf(1), 'f', 1),
                                       game::numberLocale().toString(r.lossOf(5), 'f', 1)));

    // Each decision heard with whose it is: the player's as "vous", anyone else's by the name at
    // the table; every seat is heard.
    auto *notice = w->findChild<widgets::Notice *>();
    QVERIFY(notice);
    QSignalSpy said(notice, &widgets::Notice::said);
    QSet<int> heard;
    int steps = 0;
    for (;; ++steps) {
        const std::optional<ReviewWindow::Step> step = w->currentStep();
        QVERIFY(step);
        const review::Turn &turn = r.turns[step->turn];
        const int seat = turn.plays[step->play].seat;
        const QString sentence = w->sentence();
        QVERIFY2(sentence.startsWith(QStringLiteral("Tour %1").arg(turn.number)), qPrintable(sentence));
        const QString whose = seat == game::kPlayerSeat ? QStringLiteral(" vous ") : u' ' + roster.name(seat) + u' ';
        QVERIFY2(sentence.contains(whose), qPrintable(sentence + QStringLiteral(" / ") + whose));
        QCOMPARE(focusedName(), sentence);
        heard << seat;
        said.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(said.size(), 1);
        if (said.first().at(0).toString() == QStringLiteral("Dernière décision de la partie"))
            break;
        QCOMPARE(said.first().at(0).toString(), w->sentence());
    }
    QCOMPARE(heard.size(), 6);
    QVERIFY(steps > 6 * 14);

    // A game of two before it reads as it always did.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    waitUntil([&] { return w->shownReview() != nullptr; });
    QCOMPARE(w->gameIndex(), 2);
    QCOMPARE(w->seatHeads(), (QStringList{"MOI", "CPU"}));
    QCOMPARE(w->shownReview()->turns.constLast().totals, games()[1].totals);
    QVERIFY(summary->text().contains(QStringLiteral("Meilleurs coups")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    waitUntil([&] { return w->shownReview() != nullptr; });
    QCOMPARE(*w->shownGame(), earlier);
    QCOMPARE(w->seatHeads(), heads);
}

void TestReview::eachDecisionAtATableIsHeardWithWhoseItIs_data()
{
    using game::Brain;
    QTest::addColumn<game::Seat>("seat");
    QTest::addColumn<Decision>("decision");
    QTest::addColumn<QString>("sentence");
    const std::array<int, 5> dice{5, 6, 2, 5, 1};
    QTest::newRow("the player keeps") << game::Seat(0) << keep(dice, {true, true, false, true, false}, {true, true, false, true, false}, 1, 0)
                                      << "Tour 3, 1er lancer : vous gardez 5 5 6, meilleur coup.";
    QTest::newRow("a person keeps") << game::Seat(1) << keep(dice, {false, true, false, false, false}, {}, 2, 0.5)
                                    << "Tour 3, 2e lancer : Joueur 2 garde 6, la meilleure partie relance tout, perte 0,5 point.";
    QTest::newRow("a person places") << game::Seat(4) << cell(7, 24, 12, 25, 3.04)
                                     << "Tour 3 : Joueur 5 place 24 en Plus, la meilleure partie place 25 en Full, perte 3,0 points.";
    QTest::newRow("a person's placement taken back") << game::Seat(4) << cell(14, 0, 1, 3, 9, true, true)
                                                     << "Tour 3 : Joueur 5 place 0 en Yam, annulé.";
    QTest::newRow("the expert keeps, unjudged") << game::Seat(2) << keep(dice, {true, false, false, true, false}, {}, 1, 0, false)
                                                << "Tour 3, 1er lancer : l'Expert 1 garde 5 5.";
    QTest::newRow("the other expert places, unjudged") << game::Seat(5) << cell(6, 18, 0, 0, 0, false)
                                                       << "Tour 3 : l'Expert 2 place 18 en Six.";
    QTest::newRow("the original computer places") << game::Seat(3) << cell(13, 0, 0, 0, 0, false)
                                                  << "Tour 3 : l'Ordinateur place 0 en Carré.";
}

void TestReview::eachDecisionAtATableIsHeardWithWhoseItIs()
{
    using game::Brain;
    QFETCH(game::Seat, seat);
    QFETCH(Decision, decision);
    QFETCH(QString, sentence);
    const game::Roster table = game::Roster::table({Brain::Person, Brain::Person, Brain::Expert, Brain::Classic, Brain::Person, Brain::Expert});
    Play play;
    play.seat = seat;
    play.judged = !table.isComputer(seat);
    QCOMPARE(review::tableDecisionSentence(3, play, decision, table), sentence);
}

QTEST_MAIN(TestReview)
#include "test_review.moc"
