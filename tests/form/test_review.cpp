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
#include "advisor/Coach.h"
#include "dice/FacePictures.h"
#include "game/DataFolder.h"
#include "game/Language.h"
#include "history/GamesFile.h"
#include "match/Record.h"
#include "review/ReviewWindow.h"
#include "opponent/OpponentSwitch.h"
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

// How a game of the tests below is played on the form, besides the way playGame plays it.
struct Way
{
    game::Adversary opponent = game::Adversary::Computer;
    QList<int> advised;     // the turns (1..14) played with "Conseil" on
    int takeBackAt = 0;     // the turn whose placement goes first to the next turn's cell, taken back
};

// What "Conseil" showed and what its table says, for one of the player's decisions as it was made.
struct Advised
{
    Decision::Kind kind = Decision::Kind::Keep;
    std::array<int, 5> dice{};
    double chosenTotal = 0, bestTotal = 0;  // the advisor's figures for the choice made and the best
    QString marked;                         // keep: the faces under the advice's plates; cell: its marked row's category
    QMap<int, QString> tips;                // cell: each open cell's tip, by category
};

// The player's column as the advice reads it.
advisor::Position positionOf(const TForm1 &f)
{
    advisor::Position p;
    for (game::Category c : game::kCategories) {
        if (!f.match()->isTaken(game::kPlayerSeat, c))
            continue;
        p.taken |= quint16(1u << (game::number(c) - 1));
        p.scored += f.match()->points(game::kPlayerSeat, c);
        if (game::isFace(c))
            p.upper += f.match()->points(game::kPlayerSeat, c);
    }
    return p;
}

std::array<bool, 5> keptNow(const TForm1 &f)
{
    std::array<bool, 5> kept{};
    for (int i = 1; i <= 5; ++i)
        kept[size_t(i - 1)] = f.match()->isKept(i);
    return kept;
}

// A whole game on a real form the way given, every die ticked to its place: whoever plays keeps
// dice after some throws and stops early on some turns, as playGame; each seat fills its column
// in order. With "Conseil" on, `seen` gets what the advice showed of each of the player's
// decisions. The game is saved: Parties.txt in the folder given then holds it.
match::GameRecord playWay(const Way &way, quint32 firstSeed, const TempWorkDir &dir, QList<Advised> *seen = nullptr)
{
    namespace sheet = game::sheet;
    TForm1 f;
    quint32 seed = firstSeed;
    f.hooks().SeedSource = [&seed] { return seed++; };
    f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = f.hooks().PauseBetweenThrowsMs = 0;
    f.coach()->setSolver([](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<advisor::Strategy>(table());
    });
    f.opponentSwitch()->choose(way.opponent);
    f.FormShow();
    f.FormActivate();
    f.show();
    // No new game, then save: the moves go to the file of games.
    BoxAnswerer answers({QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok});
    const int openRows[14] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16};
    const bool friendGame = way.opponent == game::Adversary::Friend;
    auto place = [&](int column, int row) {
        const QPoint at = f.SG->CellRect(column, row).center();
        f.SGMouseUp(f.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    };
    for (int turn = 0; turn < 14; ++turn) {
        const bool advised = way.advised.contains(turn + 1);
        if (advised != f.coach()->isOn()) {
            f.coach()->setOn(advised);
            waitUntil([&] { return !advised || f.coach()->ready(); });
        }
        for (const game::Seat seat : {game::kPlayerSeat, game::kSecondSeat}) {
            if (seat == game::kSecondSeat && !friendGame)
                break;
            const bool watched = seen && advised && seat == game::kPlayerSeat;
            const int throws = (turn + seat) % 3 + 1;
            for (int t = 1; t <= throws; ++t) {
                f.LanceDClick(f.LanceD);
                landDice(f);
                if (t == 3)
                    break;   // the hand: no keep to decide
                // What the advice shows on the dice that landed, and what the keep made is worth:
                // the dice clicked before the next throw, or all five with "Valider".
                Advised keep;
                keep.dice = f.match()->dice();
                const advisor::Position position = positionOf(f);
                keep.bestTotal = advisor::bestKeep(table(), position, keep.dice, 3 - t).expectedTotal;
                const std::array<bool, 6> marked = f.coach()->markedDice();
                std::array<bool, 5> plates{};
                for (int i = 1; i <= 5; ++i)
                    plates[size_t(i - 1)] = marked[size_t(i)];
                keep.marked = review::keptFaces(keep.dice, plates);
                std::array<bool, 5> kept = {true, true, true, true, true};
                if (t < throws) {
                    for (int die = 1; die <= 1 + (turn + t) % 3; ++die)
                        clickDie(f, die);
                    kept = keptNow(f);
                }
                keep.chosenTotal = advisor::keepExpectedTotal(table(), position, keep.dice, kept, 3 - t);
                if (watched)
                    *seen << keep;
            }
            if (throws < 3)
                f.ValiderClick(f.Valider);
            f.Timer6Timer();
            if (f.state().Res.size() != 5 || !f.match()->sheetOpen()) {
                QTest::qFail("no hand to place", __FILE__, __LINE__);
                return {};
            }
            const int column = seat == game::kPlayerSeat ? sheet::kPlayerColumn : sheet::kCpuColumn;
            if (watched) {
                Advised cell;
                cell.kind = Decision::Kind::Cell;
                cell.marked = QString::number(sheet::categoryOfRow(f.coach()->markedRow()));
                for (int c = 1; c <= 14; ++c)
                    cell.tips[c] = f.SG->cellTip(column, sheet::rowOfCategory(c));
                *seen << cell;
            }
            if (turn + 1 == way.takeBackAt && seat == game::kPlayerSeat) {
                place(column, openRows[turn + 1]);
                for (int guard = 0; guard < 5000 && f.Timer7->isActive(); ++guard)
                    f.Timer7Timer();   // the computer's reply first: then it is taken back with it
                QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
                if (!f.match()->sheetOpen()) {
                    QTest::qFail("nothing taken back", __FILE__, __LINE__);
                    return {};
                }
            }
            place(column, openRows[turn]);
            for (int guard = 0; guard < 5000 && f.Timer7->isActive(); ++guard)
                f.Timer7Timer();
        }
    }
    if (!f.match()->finished()) {
        QTest::qFail("the game did not end", __FILE__, __LINE__);
        return {};
    }
    const std::optional<match::GameRecord> last = [&] {
        const history::GamesRead read = history::readGames(dir.file(QString(history::kGamesFile)));
        return read.games.isEmpty() ? std::optional<match::GameRecord>() : std::optional(read.games.constLast());
    }();
    if (!last) {
        QTest::qFail("the game was not saved", __FILE__, __LINE__);
        return {};
    }
    return *last;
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
              bool judged = true, double chosenTotal = 0)
{
    Decision d;
    d.chosenTotal = chosenTotal;
    d.bestTotal = chosenTotal + loss;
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
              bool takenBack = false, double chosenTotal = 0)
{
    Decision d;
    d.chosenTotal = chosenTotal;
    d.bestTotal = chosenTotal + loss;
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
    void theSummarySaysTheCostliestDecisions_data();
    void theSummarySaysTheCostliestDecisions();
    void theChartIsTheReviewOfTheLastGame_data();
    void theChartIsTheReviewOfTheLastGame();
    void theExpectedTotalsAreTheAdvicesOwn_data();
    void theExpectedTotalsAreTheAdvicesOwn();
    void theChartsFiguresAreKeptForTheNextStart_data();
    void theChartsFiguresAreKeptForTheNextStart();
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
    QTest::addColumn<int>("turn");       // the turn it opens on: 0 its summary
    QTest::addColumn<int>("lines");      // the file's: 0 for the three games played
    QTest::newRow("key V") << "V" << 0 << 0;
    QTest::newRow("statistics button") << "button" << 0 << 0;
    QTest::newRow("bar of turn 9") << "bar" << 9 << 0;
    QTest::newRow("bar of turn 14") << "bar" << 14 << 0;
    QTest::newRow("key V, 100,000 games") << "V" << 0 << 100000;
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
            // The chart of the file's last game, from its review.
            waitUntil([&] { return !s->lostExpectationPending(); });
            stats::LostPlot *plot = s->lostPlot();
            QTRY_VERIFY(plot->isVisible() && plot->width() > 0);
            QVERIFY(plot->losses()[size_t(turn)]);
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
    if (turn == 0) {
        // The summary: nothing picked out yet, the points lost and the costliest decisions said.
        QVERIFY(f.review()->onSummary());
        QVERIFY2(f.review()->sentence().startsWith(QStringLiteral("Points perdus : ")), qPrintable(f.review()->sentence()));
    } else {
        // A bar lands on the costliest of the player's decisions in its turn.
        QCOMPARE(f.review()->currentStep(), f.review()->shownReview()->costliestOfTurn(turn, game::kPlayerSeat));
        QVERIFY2(f.review()->sentence().startsWith(QStringLiteral("Tour %1").arg(turn)), qPrintable(f.review()->sentence()));
    }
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
    // It opens on the game's summary.
    QVERIFY(w->onSummary());
    QVERIFY(!w->currentStep());
    QCOMPARE(w->sentence(), review::summarySentence(r, {QStringLiteral("MOI"), QStringLiteral("CPU")}));
    QCOMPARE(focusedName(), w->sentence());
    QString before = w->sentence();
    const QList<ReviewWindow::Step> costly = w->costliest();
    QCOMPARE(costly.size(), ReviewWindow::kSummaryEntries);
    auto indexOf = [&](int n) { return int(all.indexOf(costly[n - 1])); };

    // After the key, the decision in view (-1: the summary); a key that finds the review at its
    // edge says where it stays.
    struct Press { Qt::Key key; int index; const char *edge; };
    const int second = firstOfTurn(1), third = firstOfTurn(2), last = int(all.size()) - 1;
    const Press presses[] = {
        {Qt::Key_Left, -1, "Résumé de la partie"},   // nothing before the summary
        {Qt::Key_Up, -1, "Résumé de la partie"},      {Qt::Key_0, -1, "Résumé de la partie"},
        {Qt::Key_Right, 0, nullptr},
        {Qt::Key_Left, 0, "Première décision de la partie"},
        {Qt::Key_Right, 1, nullptr},      {Qt::Key_Down, second, nullptr}, {Qt::Key_Down, third, nullptr},
        {Qt::Key_Up, second, nullptr},    {Qt::Key_Left, second - 1, nullptr},
        {Qt::Key_Up, second - 1, "Premier tour de la partie"},   // no turn before the first: it stays
        {Qt::Key_Down, second, nullptr},
        {Qt::Key_Home, 0, nullptr},       {Qt::Key_Home, 0, "Première décision de la partie"},
        {Qt::Key_End, last, nullptr},     {Qt::Key_End, last, "Dernière décision de la partie"},
        {Qt::Key_Right, last, "Dernière décision de la partie"},
        {Qt::Key_Down, last, "Dernier tour de la partie"},
        // The summary's costliest decisions, and the summary again.
        {Qt::Key_1, indexOf(1), nullptr}, {Qt::Key_3, indexOf(3), nullptr}, {Qt::Key_2, indexOf(2), nullptr},
        {Qt::Key_0, -1, nullptr},         {Qt::Key_Down, 0, nullptr},      {Qt::Key_0, -1, nullptr},
        {Qt::Key_Home, 0, nullptr},
    };
    for (const Press &press : presses) {
        QTest::keyClick(QApplication::focusWidget(), press.key);
        // The focus stays on the sheet, named by the sentence of what is in view.
        QCOMPARE(QApplication::focusWidget(), w->sheet());
        QCOMPARE(focusedName(), w->sentence());
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.takeFirst().at(0).toString(), press.edge ? QString::fromUtf8(press.edge) : w->sentence());
        QCOMPARE(w->sentence() == before, press.edge != nullptr);
        before = w->sentence();
        if (press.index < 0) {
            QVERIFY(w->onSummary());
            QCOMPARE(w->currentTurn(), 0);
            QVERIFY(w->sentence().startsWith(QStringLiteral("Points perdus : ")));
            continue;
        }
        QCOMPARE(w->currentStep(), std::optional<ReviewWindow::Step>(all[press.index]));
        const review::Turn &turn = r.turns[all[press.index].turn];
        QCOMPARE(w->currentTurn(), turn.number);
        QVERIFY2(w->sentence().startsWith(QStringLiteral("Tour %1").arg(turn.number)), qPrintable(w->sentence()));
    }
    // The costliest first, each named by the summary with its loss.
    for (int n = 1; n <= costly.size(); ++n) {
        const Decision &d = r.at(costly[n - 1]);
        if (n > 1)
            QVERIFY(d.loss <= r.at(costly[n - 2]).loss);
        QVERIFY2(review::summarySentence(r, {QStringLiteral("MOI"), QStringLiteral("CPU")})
                     .contains(QStringLiteral("tour %1, ").arg(r.turns[costly[n - 1].turn].number)),
                 qPrintable(review::summarySentence(r, {QStringLiteral("MOI"), QStringLiteral("CPU")})));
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
            QVERIFY(!said.isEmpty() && said.constFirst().at(0).toString().startsWith(QStringLiteral("Points perdus : ")));
        QCOMPARE(w->gameIndex(), press.game);
        QCOMPARE(chooser->currentIndex(), press.game);
        waitUntil([&] { return w->shownReview() != nullptr; });
        // Each game opens on its summary, its own totals at its last turn.
        QVERIFY(w->onSummary());
        QCOMPARE(w->currentTurn(), 0);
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
    // Each judged choice with the final total it leads to, and the best one's: the loss is the difference.
    QTest::newRow("player keeps, worse than the best")
        << false << game::kPlayerSeat
        << keep(dice, {true, false, false, true, false}, {true, true, false, true, false}, 2, 1.44, true, 248.2)
        << "Tour 3, 2e lancer : vous gardez 5 5, total espéré 248,2 ; le meilleur coup garde 5 5 6, 249,6 ; perte 1,4 point.";
    QTest::newRow("player keeps the best")
        << false << game::kPlayerSeat
        << keep(dice, {true, true, false, true, false}, {true, true, false, true, false}, 1, 0, true, 249.64)
        << "Tour 3, 1er lancer : vous gardez 5 5 6, meilleur coup, total espéré 249,6.";
    QTest::newRow("player throws all again")
        << false << game::kPlayerSeat << keep(dice, {}, {false, false, true, false, true}, 1, 2.26, true, 230.0)
        << "Tour 3, 1er lancer : vous relancez tout, total espéré 230,0 ; le meilleur coup garde 1 2, 232,3 ; perte 2,3 points.";
    QTest::newRow("friend keeps")
        << false << game::kSecondSeat << keep(dice, {false, true, false, false, false}, {}, 2, 0.5, true, 201.3)
        << "Tour 3, 2e lancer : AMI garde 6, total espéré 201,3 ; le meilleur coup relance tout, 201,8 ; perte 0,5 point.";
    QTest::newRow("friend keeps the best")
        << false << game::kSecondSeat << keep(dice, {false, true, false, false, false}, {false, true, false, false, false}, 2, 0, true, 201.3)
        << "Tour 3, 2e lancer : AMI garde 6, meilleur coup, total espéré 201,3.";
    QTest::newRow("expert keeps, unjudged")
        << false << game::kSecondSeat << keep(dice, {true, false, false, true, false}, {}, 1, 0, false)
        << "Tour 3, 1er lancer : le CPU garde 5 5.";
    QTest::newRow("player places, worse than the best")
        << false << game::kPlayerSeat << cell(13, 40, 6, 24, 14.1, true, false, 248.2)
        << "Tour 3 : vous placez 40 en Carré, total espéré 248,2 ; le meilleur coup place 24 en Six, 262,3 ; perte 14,1 points.";
    QTest::newRow("player places best")
        << false << game::kPlayerSeat << cell(9, 15, 9, 15, 0, true, false, 262.3)
        << "Tour 3 : vous placez 15 en Petite suite, meilleur coup, total espéré 262,3.";
    QTest::newRow("player's placement taken back")
        << false << game::kPlayerSeat << cell(14, 0, 1, 3, 9, true, true) << "Tour 3 : vous placez 0 en Yam, annulé.";
    QTest::newRow("friend places")
        << false << game::kSecondSeat << cell(7, 24, 12, 25, 3.04, true, false, 180.0)
        << "Tour 3 : AMI place 24 en Plus, total espéré 180,0 ; le meilleur coup place 25 en Full, 183,0 ; perte 3,0 points.";
    QTest::newRow("friend places best")
        << false << game::kSecondSeat << cell(12, 25, 12, 25, 0, true, false, 183.04)
        << "Tour 3 : AMI place 25 en Full, meilleur coup, total espéré 183,0.";
    QTest::newRow("expert places, unjudged")
        << false << game::kSecondSeat << cell(6, 18, 0, 0, 0, false) << "Tour 3 : le CPU place 18 en Six.";
    // The numbers as the language writes them; the words await their translator.
    QTest::newRow("english numbers")
        << true << game::kPlayerSeat << cell(13, 40, 6, 24, 14.1, true, false, 248.2)
        << "Tour 3 : vous placez 40 en Carré, total espéré 248.2 ; le meilleur coup place 24 en Six, 262.3 ; perte 14.1 points.";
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

void TestReview::theSummarySaysTheCostliestDecisions_data()
{
    QTest::addColumn<bool>("friendGame");
    QTest::addColumn<QList<Decision>>("player");    // the player's decisions of turns 1, 2...: a play a turn
    QTest::addColumn<QList<Decision>>("second");    // the second column's, turn by turn likewise
    QTest::addColumn<QString>("sentence");
    const std::array<int, 5> dice{5, 6, 2, 5, 1};
    const Decision cheapKeep = keep(dice, {true, false, false, true, false}, {}, 1, 0.04, true, 200);
    const Decision best = cell(9, 15, 9, 15, 0, true, false, 210);
    QTest::newRow("costliest first, three of them")
        << false
        << QList<Decision>{keep(dice, {}, {}, 2, 1.2, true, 200), cell(13, 40, 6, 24, 14.1, true, false, 248.2),
                           keep(dice, {}, {}, 1, 5.3, true, 200), best, cell(1, 2, 3, 9, 2.5, true, false, 200)}
        << QList<Decision>{cell(6, 18, 0, 0, 0, false)}
        << "Points perdus : 23,1. Les plus coûteuses : tour 2, case, 14,1 ; tour 3, 1er lancer, 5,3 ; "
           "tour 5, case, 2,5 ; touches 1 à 3.";
    // A loss that shows as 0,0 is none to point at; a placement taken back is not counted.
    QTest::newRow("one costly decision")
        << false << QList<Decision>{cheapKeep, cell(14, 0, 1, 3, 9, true, true), cell(2, 8, 2, 8, 0.6, true, false, 190)}
        << QList<Decision>{} << "Points perdus : 0,6. La plus coûteuse : tour 3, case, 0,6 ; touche 1.";
    QTest::newRow("nothing lost") << false << QList<Decision>{best, cheapKeep} << QList<Decision>{}
                                  << "Points perdus : 0,0. Aucune décision coûteuse.";
    QTest::newRow("a friend's game names whose")
        << true << QList<Decision>{cell(13, 40, 6, 24, 14.1, true, false, 248.2), best}
        << QList<Decision>{cell(7, 24, 12, 25, 3.04, true, false, 180.0), keep(dice, {}, {}, 2, 20.5, true, 150)}
        << "Points perdus : MOI 14,1, AMI 23,5. Les plus coûteuses : AMI, tour 2, 2e lancer, 20,5 ; "
           "MOI, tour 1, case, 14,1 ; AMI, tour 1, case, 3,0 ; touches 1 à 3.";
}

void TestReview::theSummarySaysTheCostliestDecisions()
{
    QFETCH(bool, friendGame);
    QFETCH(QList<Decision>, player);
    QFETCH(QList<Decision>, second);
    QFETCH(QString, sentence);
    review::GameReview r;
    for (int t = 0; t < std::max(player.size(), second.size()); ++t) {
        review::Turn turn;
        turn.number = t + 1;
        for (const game::Seat seat : {game::kPlayerSeat, game::kSecondSeat}) {
            const QList<Decision> &mine = seat == game::kPlayerSeat ? player : second;
            if (t >= mine.size())
                continue;
            Play play;
            play.seat = seat;
            play.judged = seat == game::kPlayerSeat || friendGame;
            play.decisions << mine[t];
            turn.plays << play;
        }
        r.turns << turn;
    }
    r.totalLoss = r.lossOf(game::kPlayerSeat) + r.lossOf(game::kSecondSeat);
    QCOMPARE(review::summarySentence(r, {QStringLiteral("MOI"), friendGame ? QStringLiteral("AMI") : QStringLiteral("CPU")}), sentence);
}

namespace {

// The player's losses in a turn as a review holds them: each judged decision's, taken-back ones aside.
std::optional<double> playersLoss(const review::GameReview &r, int number)
{
    std::optional<double> lost;
    for (const review::Turn &turn : r.turns)
        if (turn.number == number)
            for (const Play &play : turn.plays)
                if (play.seat == game::kPlayerSeat)
                    for (const Decision &d : play.decisions)
                        if (d.judged && !d.takenBack)
                            lost = lost.value_or(0) + d.loss;
    return lost;
}

QString decimalOf(double v)
{
    return game::numberLocale().toString(v, 'f', 1);
}

} // namespace

void TestReview::theChartIsTheReviewOfTheLastGame_data()
{
    QTest::addColumn<QString>("source");    // the played games, or a game played here and how
    QTest::addColumn<int>("opponent");
    QTest::addColumn<QList<int>>("advised");
    QTest::addColumn<int>("takeBackAt");
    const QList<int> none;
    QTest::newRow("three games played without Conseil") << "file" << 0 << none << 0;
    QTest::newRow("the file's last line damaged") << "damaged" << 0 << none << 0;
    // "Conseil" on for three turns: every turn is judged all the same, by the same figures.
    QTest::newRow("Conseil on for turns 3 to 5") << "play" << int(game::Adversary::Computer) << QList<int>{3, 4, 5} << 0;
    QTest::newRow("Conseil on all along") << "play" << int(game::Adversary::Computer) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14} << 0;
    // The placement taken back is not counted: only the one made again.
    QTest::newRow("a placement taken back, Conseil on") << "play" << int(game::Adversary::Computer) << QList<int>{6, 7} << 6;
    // The chart is the player's column; the review judges the friend's too, and a table's people.
    QTest::newRow("against a friend") << "play" << int(game::Adversary::Friend) << QList<int>{2} << 0;
    QTest::newRow("the file's last game at a table of six") << "table" << 0 << none << 0;
}

// The statistics' chart of the points lost shows, turn by turn, what the review of the file's last
// game shows, every turn judged with or without "Conseil"; its total is the review's; a click on a
// bar opens the review on the costliest of the player's decisions in that turn.
void TestReview::theChartIsTheReviewOfTheLastGame()
{
    QFETCH(QString, source);
    QFETCH(int, opponent);
    QFETCH(QList<int>, advised);
    QFETCH(int, takeBackAt);
    TempWorkDir dir(kHeaderOnly);
    match::GameRecord last;
    if (source == QLatin1String("play")) {
        last = playWay({game::Adversary(opponent), advised, takeBackAt}, 3100 + 17 * quint32(advised.size() + takeBackAt), dir);
        if (QTest::currentTestFailed())
            return;
    } else {
        QByteArray bytes = linesOf(games());
        last = games()[2];
        if (source == QLatin1String("damaged"))
            bytes += match::toLine(games()[1]).left(300) + "\r\n";   // cut short, as a crash mid-write leaves it
        if (source == QLatin1String("table")) {
            bytes += match::toLine(tableGame()) + "\r\n";
            last = tableGame();
        }
        QVERIFY(dir.writeFile(QString(history::kGamesFile), bytes));
    }
    QVERIFY(table().save(cacheFile()));
    const review::GameReview expected = review::analyse(last, table());
    if (takeBackAt > 0) {
        // The turn holds the placement taken back and the one made again.
        bool takenBack = false;
        for (const review::Turn &turn : expected.turns)
            for (const Play &play : turn.plays)
                for (const Decision &d : play.decisions)
                    takenBack = takenBack || (turn.number == takeBackAt && d.takenBack);
        QVERIFY(takenBack);
    }

    TForm1 f;
    f.show();
    f.showStatistics();
    stats::StatisticsWindow *s = f.statistics();
    waitUntil([&] { return !s->lostExpectationPending(); });
    QVERIFY(s->lostPlot()->isVisible());
    const stats::LostPlot::Losses chart = s->lostPlot()->losses();
    double total = 0;
    QStringList read;
    for (int t = 1; t <= 14; ++t) {
        const std::optional<double> review = playersLoss(expected, t);
        QVERIFY2(chart[size_t(t)], qPrintable(QStringLiteral("turn %1 has no figure").arg(t)));
        QVERIFY(review);
        QCOMPARE(decimalOf(*chart[size_t(t)]), decimalOf(*review));
        total += *review;
        read << QStringLiteral("tour %1 : %2").arg(t).arg(decimalOf(*review));
    }
    QVERIFY2(s->lostExpectationText().startsWith(read.join(QStringLiteral(", ")) + QLatin1Char('\n')
                                                 + QStringLiteral("En tout : %1 points d'espérance perdus sur 14 tours de la dernière partie terminée (")
                                                       .arg(decimalOf(total))),
             qPrintable(s->lostExpectationText()));

    // Each bar opens the review on its turn's costliest decision, whose loss the sheet shows.
    stats::LostPlot *plot = s->lostPlot();
    for (int t = 1; t <= 14; ++t) {
        QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, plot->turnColumn(t).center().toPoint());
        ReviewWindow *w = f.review();
        QVERIFY(w);
        waitUntil([&] { return w->shownReview() != nullptr; });
        QCOMPARE(w->shownGame()->date, last.date);
        const review::GameReview &r = *w->shownReview();
        QCOMPARE(decimalOf(*playersLoss(r, t)), decimalOf(*chart[size_t(t)]));
        const std::optional<ReviewWindow::Step> at = w->currentStep();
        QVERIFY(at);
        QCOMPARE(w->currentTurn(), t);
        const Play &play = r.turns[at->turn].plays[at->play];
        QCOMPARE(play.seat, game::kPlayerSeat);
        for (const Decision &d : play.decisions)
            if (d.judged && !d.takenBack)
                QVERIFY(d.loss <= r.at(*at).loss);
        if (!r.at(*at).matches())
            QVERIFY2(w->sentence().endsWith(decimalOf(r.at(*at).loss) + (r.at(*at).loss < 2 ? QStringLiteral(" point.") : QStringLiteral(" points."))),
                     qPrintable(w->sentence()));
        // The total over the sheet is the chart's.
        bool told = false;
        for (QLabel *l : w->findChildren<QLabel *>())
            told = told || (l->isVisible() && l->text().contains(QStringLiteral("Points d'espérance perdus : ")
                                                                 + (opponent == int(game::Adversary::Friend) || last.atTable() ? QStringLiteral("MOI ") : QString())
                                                                 + decimalOf(total)));
        QVERIFY(told);
        w->close();
    }
}

void TestReview::theExpectedTotalsAreTheAdvicesOwn_data()
{
    QTest::addColumn<int>("opponent");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("against the computer") << int(game::Adversary::Computer) << 4711u;
    QTest::newRow("against a friend") << int(game::Adversary::Friend) << 815u;
}

// A game played with "Conseil" on: each of the player's decisions in the review carries the final
// totals the advice gave at the table, the expected total of each open cell as its tips said it,
// perfect play's keep under the advice's plates and its cell the one it marked; the sentence says them.
void TestReview::theExpectedTotalsAreTheAdvicesOwn()
{
    QFETCH(int, opponent);
    QFETCH(quint32, seed);
    TempWorkDir dir(kHeaderOnly);
    QList<Advised> seen;
    QList<int> allTurns;
    for (int t = 1; t <= 14; ++t)
        allTurns << t;
    const match::GameRecord last = playWay({game::Adversary(opponent), allTurns, 0}, seed, dir, &seen);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(table().save(cacheFile()));
    TForm1 f;
    f.show();
    f.showReview();
    ReviewWindow *w = f.review();
    waitUntil([&] { return w->shownReview() != nullptr; });
    QCOMPARE(w->shownGame()->date, last.date);
    const review::GameReview &r = *w->shownReview();
    const QList<ReviewWindow::Step> all = [&] {
        QList<ReviewWindow::Step> steps;
        for (int t = 0; t < r.turns.size(); ++t)
            for (int p = 0; p < r.turns[t].plays.size(); ++p)
                for (int d = 0; d < r.turns[t].plays[p].decisions.size(); ++d)
                    steps.append({t, p, d});
        return steps;
    }();
    int next = 0, matched = 0;
    for (const ReviewWindow::Step &step : all) {
        w->stepDecision(1);
        QCOMPARE(w->currentStep(), std::optional<ReviewWindow::Step>(step));
        if (r.turns[step.turn].plays[step.play].seat != game::kPlayerSeat)
            continue;
        const Decision &d = r.at(step);
        QVERIFY(d.judged);
        QVERIFY(next < seen.size());
        const Advised &a = seen[next++];
        QCOMPARE(int(d.kind), int(a.kind));
        const QString said = w->sentence();
        if (d.kind == Decision::Kind::Keep) {
            QCOMPARE(d.dice, a.dice);
            QCOMPARE(d.chosenTotal, a.chosenTotal);
            QCOMPARE(d.bestTotal, std::max(a.bestTotal, a.chosenTotal));
            if (!d.matches())
                QCOMPARE(review::keptFaces(d.dice, d.bestKept), a.marked);
        } else {
            const QString chosen = QStringLiteral("total espéré ") + decimalOf(d.chosenTotal);
            QVERIFY2(a.tips.value(d.category).endsWith(chosen), qPrintable(a.tips.value(d.category) + QStringLiteral(" / ") + chosen));
            QVERIFY2(a.tips.value(d.bestCategory).endsWith(QStringLiteral("total espéré ") + decimalOf(d.bestTotal)),
                     qPrintable(a.tips.value(d.bestCategory)));
            if (!d.matches())
                QCOMPARE(QString::number(d.bestCategory), a.marked);
        }
        // Said with both totals, their difference the loss.
        QVERIFY2(said.contains(QStringLiteral("total espéré ") + decimalOf(d.chosenTotal)), qPrintable(said));
        if (d.matches())
            ++matched;
        else
            QVERIFY2(said.contains(QStringLiteral(", ") + decimalOf(d.bestTotal) + QStringLiteral(" ; perte ") + decimalOf(d.loss)),
                     qPrintable(said));
    }
    QCOMPARE(next, seen.size());
    // Some decisions of such a game match perfect play, some do not: both were compared.
    QVERIFY(matched > 0 && matched < seen.size());
}

void TestReview::theChartsFiguresAreKeptForTheNextStart_data()
{
    // What stands at the cache's name when the game starts again: "kept" what the last start
    // wrote; "other" another game's figures; "damaged" bytes of no cache; "folder" a folder.
    QTest::addColumn<QString>("cache");
    QTest::addColumn<bool>("needsTheTable");    // the chart waits for the table, then keeps its figures
    QTest::newRow("the last game's, kept") << "kept" << false;
    QTest::newRow("another game's") << "other" << true;
    QTest::newRow("damaged") << "damaged" << true;
    QTest::newRow("a folder at its name") << "folder" << true;
}

// The chart's figures for the file's last game are kept beside the advice's table: at the next
// start the statistics show them without loading the table; another game's, or what is no cache
// of ours, is passed over, and the figures are weighed again from the table.
void TestReview::theChartsFiguresAreKeptForTheNextStart()
{
    QFETCH(QString, cache);
    QFETCH(bool, needsTheTable);
    TempWorkDir dir(kHeaderOnly);
    QVERIFY(dir.writeFile(QString(history::kGamesFile), linesOf(games())));
    QVERIFY(table().save(cacheFile()));
    const QString kept = QDir(QFileInfo(cacheFile()).absolutePath()).filePath(QStringLiteral("pertes.txt"));
    auto chartOf = [](TForm1 &f) {
        f.showStatistics();
        waitUntil([&] { return !f.statistics()->lostExpectationPending(); });
        return f.statistics()->lostPlot()->losses();
    };
    stats::LostPlot::Losses first;
    {
        TForm1 f;
        f.show();
        first = chartOf(f);
        QVERIFY(f.reviewer()->hasTable());
    }
    QVERIFY(QFileInfo(kept).isFile());
    if (cache == QLatin1String("other")) {
        // The figures of the file's first game, as the start before would have kept them then.
        QVERIFY(dir.writeFile(QString(history::kGamesFile), linesOf({games()[0]})));
        TForm1 f;
        f.show();
        chartOf(f);
        QVERIFY(dir.writeFile(QString(history::kGamesFile), linesOf(games())));
    } else if (cache == QLatin1String("damaged")) {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes[bytes.size() - 4] = 'x';
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
    } else if (cache == QLatin1String("folder")) {
        QVERIFY(QFile::remove(kept) && QDir().mkdir(kept));
    }

    // The next start: a table asked for is counted.
    TForm1 f;
    f.show();
    int tables = 0;
    f.reviewer()->setSolver([&](const std::function<void(int)> &, const std::atomic<bool> *) -> std::optional<advisor::Strategy> {
        ++tables;
        return table();
    });
    f.showStatistics();
    QCOMPARE(f.statistics()->lostExpectationPending(), needsTheTable);
    waitUntil([&] { return !f.statistics()->lostExpectationPending(); });
    QCOMPARE(f.statistics()->lostPlot()->losses(), first);
    QCOMPARE(tables, needsTheTable ? 1 : 0);
    QCOMPARE(f.reviewer()->hasTable(), needsTheTable);
    // Weighed again, they are kept again; a folder at the name stays as it is.
    QCOMPARE(QFileInfo(kept).isDir(), cache == QLatin1String("folder"));
    if (cache != QLatin1String("folder")) {
        TForm1 g;
        g.show();
        g.showStatistics();
        QVERIFY(!g.statistics()->lostExpectationPending());
        QCOMPARE(g.statistics()->lostPlot()->losses(), first);
    }
    // A bar opens the review, which gets its table then.
    stats::LostPlot *plot = f.statistics()->lostPlot();
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, plot->turnColumn(5).center().toPoint());
    waitUntil([&] { return f.review() && f.review()->shownReview() != nullptr; });
    QCOMPARE(f.review()->currentTurn(), 5);
    QCOMPARE(decimalOf(*playersLoss(*f.review()->shownReview(), 5)), decimalOf(*first[5]));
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
    // It opens on the summary: each person's points lost by the column, the costliest decisions
    // by whose they are; Right goes into the game.
    QVERIFY(w->onSummary());
    QVERIFY2(w->sentence().startsWith(QStringLiteral("Points perdus : MOI %1, J2 %2, J6 %3. ")
                                          .arg(game::numberLocale().toString(r.lossOf(0), 'f', 1),
                                               game::numberLocale().toString(r.lossOf(1), 'f', 1),
                                               game::numberLocale().toString(r.lossOf(5), 'f', 1))),
             qPrintable(w->sentence()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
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
    QTest::newRow("the player keeps")
        << game::Seat(0) << keep(dice, {true, true, false, true, false}, {true, true, false, true, false}, 1, 0, true, 249.6)
        << "Tour 3, 1er lancer : vous gardez 5 5 6, meilleur coup, total espéré 249,6.";
    QTest::newRow("a person keeps") << game::Seat(1) << keep(dice, {false, true, false, false, false}, {}, 2, 0.5, true, 201.3)
                                    << "Tour 3, 2e lancer : Joueur 2 garde 6, total espéré 201,3 ; le meilleur coup relance tout, 201,8 ; perte 0,5 point.";
    QTest::newRow("a person places") << game::Seat(4) << cell(7, 24, 12, 25, 3.04, true, false, 180.0)
                                     << "Tour 3 : Joueur 5 place 24 en Plus, total espéré 180,0 ; le meilleur coup place 25 en Full, 183,0 ; perte 3,0 points.";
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
