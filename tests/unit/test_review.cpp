// A finished game set beside perfect play: the losses are the advisor's own figures for the same
// sheets, perfect play loses nothing, a take-back counts only the placement that stayed, a friend
// is judged on the friend's column, the computers' moves cost nothing, and the totals are the sheet's.
#include <QtTest>
#include <cmath>
#include <map>
#include <numeric>

#include "advisor/Advisor.h"
#include "match/Match.h"
#include "review/Analysis.h"
#include "scoring/Hand.h"
#include "wholegame.h"

using game::Seat;
using match::GameRecord;
using match::RecordedMove;
using review::Column;
using review::Decision;
using review::GameReview;
using Kind = RecordedMove::Kind;
using Dice = std::array<int, 5>;

Q_DECLARE_METATYPE(review::Column)

namespace {

Dice diceOf(QStringView text)
{
    Dice d{};
    for (int i = 0; i < 5 && i < text.size(); ++i)
        d[size_t(i)] = text[i].digitValue();
    return d;
}

QString textOf(const Dice &dice)
{
    QString s;
    for (int f : dice)
        s += QString::number(f);
    return s;
}

int pointsFor(int category, const Dice &dice)
{
    return scoring::points(game::categoryNumbered(category), scoring::evaluateHand(dice));
}

// A column with only `open` left, the others filled as a steady game fills them: three of each face.
Column openOnly(std::initializer_list<int> open, int upperShift = 0)
{
    static constexpr std::array<int, 15> kFilled = {0, 3, 6, 9, 12, 15, 18, 24, 9, 25, 25, 15, 30, 0, 0};
    Column column;
    for (int c = 1; c <= 14; ++c) {
        column.taken[size_t(c)] = true;
        column.points[size_t(c)] = kFilled[size_t(c)];
    }
    for (int c : open) {
        column.taken[size_t(c)] = false;
        column.points[size_t(c)] = 0;
    }
    for (int f = 6; f >= 1; --f)
        if (column.taken[size_t(f)]) {
            column.points[size_t(f)] += upperShift;
            break;
        }
    return column;
}

advisor::Position positionOf(const Column &column)
{
    advisor::Position p;
    for (int c = 1; c <= 14; ++c) {
        if (column.taken[size_t(c)])
            p.taken |= quint16(1u << (c - 1));
        p.scored += column.points[size_t(c)];
        if (c <= 6)
            p.upper += column.points[size_t(c)];
    }
    return p;
}

// The sheet both columns grew from: what both have taken, the least of their points.
Column meetOf(const Column &a, const Column &b)
{
    Column meet;
    for (int c = 1; c <= 14; ++c)
        if (a.taken[size_t(c)] && b.taken[size_t(c)]) {
            meet.taken[size_t(c)] = true;
            meet.points[size_t(c)] = std::min(a.points[size_t(c)], b.points[size_t(c)]);
        }
    return meet;
}

// The table solved from the sheet both columns grew from: small sheets solve at once in any build.
const advisor::Strategy &tableFrom(const Column &a, const Column &b)
{
    const Column meet = meetOf(a, b);
    const advisor::Position start = positionOf(meet);
    static std::map<std::pair<int, int>, advisor::Strategy> tables;
    const std::pair key{int(start.taken), start.upper};
    auto at = tables.find(key);
    if (at == tables.end())
        at = tables.emplace(key, advisor::Strategy::solveFrom(start)).first;
    return at->second;
}

// A game written as it is played: T33456 a throw at the table, K1 / R1 die 1 kept / released,
// V "Valider", H the hand, P9 / F9 the player's / the friend's placement in category 9 (points
// from the last dice, or =n), C12=30 the computer's, E33456 the expert's throw, M11000 its keep,
// B a take-back. At a table, A3.9 is the placement of the person at seat 3 (from 1, as the file
// numbers them) in category 9, X3.9 a computer's at seat 3 (from its last E throw, or =n).
QList<RecordedMove> movesOf(const QString &script)
{
    QList<RecordedMove> moves;
    Dice table{}, expert{};
    for (const QString &word : script.split(u' ', Qt::SkipEmptyParts)) {
        RecordedMove m;
        const QChar k = word[0];
        const QStringView arg = QStringView(word).mid(1);
        if (k == u'T' || k == u'E') {
            m.kind = k == u'T' ? Kind::Throw : Kind::CpuThrow;
            m.dice = diceOf(arg);
            (k == u'T' ? table : expert) = m.dice;
        } else if (k == u'K' || k == u'R') {
            m.kind = k == u'K' ? Kind::Keep : Kind::Release;
            m.die = arg.toInt();
        } else if (k == u'V') {
            m.kind = Kind::Validate;
        } else if (k == u'H') {
            m.kind = Kind::Hand;
            m.dice = table;
            std::sort(m.dice.begin(), m.dice.end());
        } else if (k == u'M') {
            m.kind = Kind::CpuKeep;
            for (int i = 0; i < 5; ++i)
                m.keep[size_t(i)] = arg.mid(i, 1) == u"1";
        } else if (k == u'B') {
            m.kind = Kind::TakeBack;
        } else if (k == u'A' || k == u'X') {
            m.kind = Kind::Place;
            const QList<QStringView> seatAndCell = arg.split(u'.');
            const QList<QStringView> parts = seatAndCell.value(1).split(u'=');
            m.seat = seatAndCell[0].toInt() - 1;
            m.category = parts[0].toInt();
            m.points = parts.size() > 1 ? parts[1].toInt() : pointsFor(m.category, k == u'X' ? expert : table);
        } else {
            m.kind = Kind::Place;
            m.seat = k == u'P' ? game::kPlayerSeat : game::kSecondSeat;
            const QList<QStringView> parts = arg.split(u'=');
            m.category = parts[0].toInt();
            m.points = parts.size() > 1 ? parts[1].toInt() : pointsFor(m.category, k == u'C' ? expert : table);
        }
        moves << m;
    }
    return moves;
}

GameRecord recordOf(const QString &opponent, const QString &script)
{
    GameRecord r;
    r.opponent = opponent;
    r.moves = movesOf(script);
    return r;
}

QList<Decision> decisionsOf(const GameReview &review, Seat side)
{
    QList<Decision> out;
    for (const review::Turn &turn : review.turns)
        for (const review::Play &play : turn.plays)
            if (play.seat == side)
                out << play.decisions;
    return out;
}

// The advisor asked directly: what the decision loses on that column, as the live advice weighs it.
double advisorLoss(const advisor::Strategy &table, const Column &column, const Decision &d)
{
    const advisor::Position p = positionOf(column);
    if (d.kind == Decision::Kind::Keep)
        return advisor::bestKeep(table, p, d.dice, 3 - d.throwNo).expectedTotal
               - advisor::keepExpectedTotal(table, p, d.dice, d.kept, 3 - d.throwNo);
    const std::vector<advisor::CellAdvice> cells = advisor::cellAdvice(table, p, d.dice);
    for (const advisor::CellAdvice &a : cells)
        if (a.category == d.category)
            return cells.front().expectedTotal - a.expectedTotal;
    return qQNaN();
}

void takeCell(Column &column, int category, int points)
{
    column.taken[size_t(category)] = true;
    column.points[size_t(category)] = points;
}

int grandTotal(const Column &column)
{
    return scoring::playerTotals(std::span<const int, 15>(column.points)).grandTotal;
}

// ---- Tables

using game::Brain;
constexpr Brain kP = Brain::Person, kC = Brain::Classic, kE = Brain::Expert, kB = Brain::Beginner,
                kA = Brain::Average, kS = Brain::Strong;

// A table's game as the file reads it back: its seats in playing order, and its moves.
GameRecord tableRecord(const QList<Brain> &seats, const QString &script)
{
    GameRecord r;
    r.opponent = match::kTableName;
    r.seats = seats;
    r.moves = movesOf(script);
    return r;
}

// The table solved from the sheet every column grew from.
const advisor::Strategy &tableFromAll(const QList<Column> &columns)
{
    Column meet = columns.constFirst();
    for (const Column &column : columns)
        meet = meetOf(meet, column);
    return tableFrom(meet, meet);
}

// A column's grand total by the rules of the seat that fills it.
int grandTotalBy(const Column &column, const game::ColumnRules &rules)
{
    int points[game::kCategoryCount + 1];
    std::copy(column.points.begin(), column.points.end(), points);
    return game::columnTotals(points, rules).grandTotal;
}

QList<int> throwsOf(const GameReview &review, Seat seat)
{
    QList<int> out;
    for (const review::Turn &turn : review.turns)
        for (const review::Play &play : turn.plays)
            if (play.seat == seat)
                out << int(play.throws.size());
    return out;
}

// Each turn's plays are the seats', once each, in playing order.
bool inPlayingOrder(const review::Turn &turn)
{
    for (qsizetype i = 1; i < turn.plays.size(); ++i)
        if (turn.plays[i - 1].seat >= turn.plays[i].seat)
            return false;
    return true;
}

#ifdef YAMS_OPTIMISED_BUILD
// ---- Whole games on the model, read back from its journal

const advisor::Strategy &wholeTable(advisor::Rules rules)
{
    static std::map<advisor::Rules, advisor::Strategy> tables;
    auto at = tables.find(rules);
    if (at == tables.end())
        at = tables.emplace(rules, *advisor::Strategy::solve({}, nullptr, 0, rules)).first;
    return at->second;
}

// The journal's moves as the file of games keeps them.
GameRecord recordOfJournal(const QStringList &journal)
{
    GameRecord r;
    for (const QString &line : journal) {
        const QStringList w = line.split(u' ');
        RecordedMove m;
        if (w[0] == u"game") {
            r.opponent = w.value(1);
            continue;
        } else if (w[0] == u"throw" || w[0] == u"cpu-throw") {
            m.kind = w[0] == u"throw" ? Kind::Throw : Kind::CpuThrow;
            m.dice = diceOf(w.value(2));
        } else if (w[0] == u"keep" || w[0] == u"release") {
            m.kind = w[0] == u"keep" ? Kind::Keep : Kind::Release;
            m.die = w.value(1).toInt();
        } else if (w[0] == u"validate") {
            m.kind = Kind::Validate;
        } else if (w[0] == u"hand") {
            m.kind = Kind::Hand;
            m.dice = diceOf(w.value(1));
        } else if (w[0] == u"place") {
            m.kind = Kind::Place;
            m.seat = w.value(1) == u"1" ? game::kPlayerSeat : game::kSecondSeat;
            m.category = w.value(2).toInt();
            m.points = w.value(3).toInt();
        } else if (w[0] == u"cpu-keep") {
            m.kind = Kind::CpuKeep;
            for (int i = 0; i < 5; ++i)
                m.keep[size_t(i)] = w.value(1).mid(i, 1) == u"1";
        } else {
            continue;
        }
        r.moves << m;
    }
    return r;
}
#endif

} // namespace

class TestReview : public QObject
{
    Q_OBJECT
private slots:
    void eachDecisionLosesWhatTheAdvisorSays_data();
    void eachDecisionLosesWhatTheAdvisorSays();
    void perfectPlayLosesNothing_data();
    void perfectPlayLosesNothing();
    void aTakenBackPlacementIsShownNotCounted_data();
    void aTakenBackPlacementIsShownNotCounted();
    void aFriendIsJudgedOnTheFriendsColumn_data();
    void aFriendIsJudgedOnTheFriendsColumn();
    void theComputersMovesAreShownUnjudged_data();
    void theComputersMovesAreShownUnjudged();
    void anInconsistentRecordIsSkippedNotCrashed_data();
    void anInconsistentRecordIsSkippedNotCrashed();
    void wholeGamesFollowTheSheet_data();
    void wholeGamesFollowTheSheet();
    void atATableEachPersonIsJudgedOnItsOwnColumn_data();
    void atATableEachPersonIsJudgedOnItsOwnColumn();
    void atATableATakenBackPlacementIsShownNotCounted_data();
    void atATableATakenBackPlacementIsShownNotCounted();
    void perfectPlayAtATableLosesNothing_data();
    void perfectPlayAtATableLosesNothing();
    void wholeTablesAreJudgedSeatBySeat_data();
    void wholeTablesAreJudgedSeatBySeat();
};

void TestReview::eachDecisionLosesWhatTheAdvisorSays_data()
{
    QTest::addColumn<Column>("start");
    QTest::addColumn<QString>("script");
    // Each of the player's decisions: k<throw>:<dice>:<faces kept> or c<category>, then = when it
    // matches perfect play, ! when it loses.
    QTest::addColumn<QStringList>("decisions");
    QTest::addColumn<double>("bigLoss");   // the worst decision loses more than this

    QTest::newRow("a yam thrown away") << openOnly({6, 14, 7}) << "T66666 T12345 K5 T12346 H P7"
                                       << QStringList{"k1:66666:!", "k2:12345:5?", "c7?"} << 20.0;
    // The bonus already earned: the sixes bring thirty, the yam fifty.
    QTest::newRow("a yam put in the sixes") << openOnly({6, 14}, 20) << "T66666 V H P6"
                                            << QStringList{"k1:66666:66666=", "c6!"} << 20.0;
    // Only the kept set at the next throw counts, not the dice touched on the way.
    QTest::newRow("keeps changed before the throw") << openOnly({5, 13, 14}) << "T55123 K1 K3 R3 K2 T55524 T55525 H P5"
                                                    << QStringList{"k1:55123:55=", "k2:55524:55!", "c5?"} << 0.0;
    // A straight kept with one 4 of two: the other 4 is the same play. Then 1234 and 2346 tie
    // exactly, each a straight for one 5: the keep made is the one shown.
    QTest::newRow("alike faces kept the other way") << openOnly({9, 10}) << "T44123 K2 K3 K4 K5 T64123 T54123 H P9"
                                                    << QStringList{"k1:44123:1234=", "k2:64123:1234=", "c9="} << 0.0;
    QTest::newRow("two turns, the second on the sheet the first left") << openOnly({1, 8, 14}, -3)
        << "T11111 V H P8 T11236 K1 K2 T11146 K3 T11115 H P1"
        << QStringList{"k1:11111:11111=", "c8!", "k1:11236:11?", "k2:11146:111=", "c1="} << 20.0;
}

void TestReview::eachDecisionLosesWhatTheAdvisorSays()
{
    QFETCH(Column, start);
    QFETCH(QString, script);
    QFETCH(QStringList, decisions);
    QFETCH(double, bigLoss);
    const advisor::Strategy &table = tableFrom(start, start);
    const GameReview review = review::analyseFrom(recordOf("computer", script), table, {start, openOnly({})});
    const QList<Decision> got = decisionsOf(review, game::kPlayerSeat);
    QCOMPARE(got.size(), decisions.size());

    Column column = start;
    double sum = 0, worst = 0;
    for (qsizetype i = 0; i < got.size(); ++i) {
        const Decision &d = got[i];
        const QString &want = decisions[i];
        QVERIFY(d.judged);
        if (want.startsWith(u'k')) {
            QCOMPARE(int(d.kind), int(Decision::Kind::Keep));
            const QStringList parts = want.mid(1).chopped(1).split(u':');
            QCOMPARE(d.throwNo, parts[0].toInt());
            QCOMPARE(textOf(d.dice), parts[1]);
            QCOMPARE(review::keptFaces(d.dice, d.kept), parts[2]);
        } else {
            QCOMPARE(int(d.kind), int(Decision::Kind::Cell));
            QCOMPARE(d.category, want.mid(1).chopped(1).toInt());
            QCOMPARE(d.points, pointsFor(d.category, d.dice));
            const std::vector<advisor::CellAdvice> cells = advisor::cellAdvice(table, positionOf(column), d.dice);
            if (!d.matches()) {
                QCOMPARE(d.bestCategory, cells.front().category);
                QCOMPARE(d.bestPoints, cells.front().points);
            }
        }
        QCOMPARE(d.loss, advisorLoss(table, column, d));
        if (!want.endsWith(u'?'))
            QCOMPARE(d.matches(), want.endsWith(u'='));
        // The advice, moved onto the kept dice, keeps what perfect play keeps: a match keeps it as is.
        if (d.kind == Decision::Kind::Keep && d.matches())
            QVERIFY2(d.bestKept == d.kept, qPrintable(want + u' ' + review::keptFaces(d.dice, d.bestKept)));
        if (d.kind == Decision::Kind::Cell)
            takeCell(column, d.category, d.points);
        sum += d.loss;
        worst = std::max(worst, d.loss);
    }
    QVERIFY2(bigLoss == 0 ? worst < 1e-6 || decisions.join(QString()).contains(u'!') : worst > bigLoss,
             qPrintable(QString::number(worst)));
    QCOMPARE(review.totalLoss, sum);
    QCOMPARE(review.lossOf(game::kPlayerSeat), sum);
    QCOMPARE(review.turns.last().totals[0], grandTotal(column));
}

void TestReview::perfectPlayLosesNothing_data()
{
    QTest::addColumn<Column>("start");
    QTest::addColumn<QString>("faces");   // the faces the free dice land with, in turn
    QTest::newRow("faces, yam and moins") << openOnly({2, 5, 8, 14}, -4) << "2513624411556325366123541222652";
    QTest::newRow("straights and full, the bonus earned") << openOnly({9, 10, 12, 3}, 8) << "1234465532122346616543243155362";
    QTest::newRow("carre and plus") << openOnly({13, 7, 6}, -6) << "6616623661545661311245664221666";
}

// The record is played by the advisor itself: every keep and every cell its best.
void TestReview::perfectPlayLosesNothing()
{
    QFETCH(Column, start);
    QFETCH(QString, faces);
    const advisor::Strategy &table = tableFrom(start, start);
    GameRecord game;
    game.opponent = QStringLiteral("computer");
    Column column = start;
    qsizetype next = 0;
    int decisions = 0;
    auto face = [&] { return faces[next++ % faces.size()].digitValue(); };
    while (positionOf(column).taken != 0x3fff) {
        Dice dice{};
        std::array<bool, 5> kept{};
        for (int throwNo = 1; throwNo <= 3; ++throwNo) {
            for (size_t i = 0; i < 5; ++i)
                if (!kept[i])
                    dice[i] = face();
            game.moves << RecordedMove{Kind::Throw, dice};
            if (throwNo == 3)
                break;
            const std::array<bool, 5> best = advisor::bestKeep(table, positionOf(column), dice, 3 - throwNo).keep;
            ++decisions;
            if (best == std::array<bool, 5>{true, true, true, true, true}) {
                game.moves << RecordedMove{Kind::Validate};
                break;
            }
            for (int i = 0; i < 5; ++i)
                if (best[size_t(i)] != kept[size_t(i)])
                    game.moves << RecordedMove{best[size_t(i)] ? Kind::Keep : Kind::Release, {}, {}, i + 1};
            kept = best;
        }
        Dice hand = dice;
        std::sort(hand.begin(), hand.end());
        game.moves << RecordedMove{Kind::Hand, hand};
        const advisor::CellAdvice best = advisor::cellAdvice(table, positionOf(column), hand).front();
        game.moves << RecordedMove{Kind::Place, {}, {}, 0, game::kPlayerSeat, best.category, best.points};
        ++decisions;
        takeCell(column, best.category, best.points);
    }
    const GameReview review = review::analyseFrom(game, table, {start, openOnly({})});
    const QList<Decision> got = decisionsOf(review, game::kPlayerSeat);
    QCOMPARE(got.size(), decisions);
    for (const Decision &d : got) {
        QVERIFY(d.judged);
        QVERIFY2(d.matches(), qPrintable(textOf(d.dice)));
        if (d.kind == Decision::Kind::Keep)
            QCOMPARE(d.bestKept, d.kept);
        else
            QCOMPARE(d.bestCategory, d.category);
    }
    QVERIFY(review.totalLoss < 1e-6);
    QCOMPARE(review.turns.size(), 14 - std::popcount(unsigned(positionOf(start).taken)));
    QCOMPARE(review.turns.last().totals[0], grandTotal(column));
}

void TestReview::aTakenBackPlacementIsShownNotCounted_data()
{
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("side");          // whose placement was taken back
    QTest::addColumn<int>("secondThrows");  // the second column's throws in the turn
    QTest::addColumn<int>("secondDecisions");
    QTest::addColumn<QList<int>>("totals");

    // Both columns at 173 with the sixes and the yam open: five fives are a yam, or no six.
    const int player = 0, second = 1;
    QTest::newRow("computer: the reply is not counted twice") << "computer" << "T55555 V H P6 C14=50 B P14 C14=50"
                                                              << player << 0 << 1 << QList<int>{223, 223};
    QTest::newRow("expert: its dice are not shown twice") << "expert" << "T55555 V H P6 E66622 M11100 E66666 C14 B P14 E66622 M11100 E66666 C14"
                                                          << player << 2 << 3 << QList<int>{223, 223};
    QTest::newRow("friend: the friend's placement") << "friend" << "T55555 V H P14 T55555 V H F6 B F14"
                                                    << second << 1 << 3 << QList<int>{223, 223};
    QTest::newRow("friend: the player's, before the friend throws") << "friend" << "T55555 V H P6 B P14 T55555 V H F14"
                                                                    << player << 1 << 2 << QList<int>{223, 223};
}

void TestReview::aTakenBackPlacementIsShownNotCounted()
{
    QFETCH(QString, opponent);
    QFETCH(QString, script);
    QFETCH(int, side);
    QFETCH(int, secondThrows);
    QFETCH(int, secondDecisions);
    QFETCH(QList<int>, totals);
    const Column start = openOnly({6, 14});
    const advisor::Strategy &table = tableFrom(start, start);
    const GameReview review = review::analyseFrom(recordOf(opponent, script), table, {start, start});

    QCOMPARE(review.turns.size(), 1);
    const review::Turn &turn = review.turns.first();
    QCOMPARE(turn.number, 13);
    QCOMPARE(turn.plays.size(), 2);
    QCOMPARE(int(turn.plays[0].seat), int(game::kPlayerSeat));
    QCOMPARE(turn.plays[1].throws.size(), secondThrows);
    QCOMPARE(turn.plays[1].decisions.size(), secondDecisions);
    const review::Play &back = turn.plays[side];
    QCOMPARE(back.throws.size(), 1);
    QCOMPARE(back.decisions.size(), 3);   // the stop, the cell taken back, the cell that stayed
    const Decision &first = back.decisions[1], &second = back.decisions[2];
    QVERIFY(first.takenBack && first.judged);
    QCOMPARE(first.category, 6);
    QCOMPARE(first.bestCategory, 14);
    QVERIFY(first.loss > 20);
    QVERIFY(!second.takenBack);
    QCOMPARE(second.category, 14);
    QVERIFY(second.matches());
    QVERIFY(review.totalLoss < 1e-6);
    QVERIFY(review.lossOf(Seat(side)) < 1e-6);
    QCOMPARE(turn.totals[0], totals[0]);
    QCOMPARE(turn.totals[1], totals[1]);
}

void TestReview::aFriendIsJudgedOnTheFriendsColumn_data()
{
    QTest::addColumn<Column>("player");
    QTest::addColumn<Column>("friendColumn");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("friendsBest");
    // The same five aces: to the yam on the player's column, to the aces on the friend's, whose
    // yam is gone.
    QTest::newRow("five aces each, aces for both") << openOnly({1, 14}) << openOnly({1, 6}) << "T11111 V H P1 T11111 V H F1" << 1;
    QTest::newRow("a thrown-away keep each") << openOnly({1, 14}) << openOnly({1, 6}) << "T11111 T23456 T23466 H P1 T11111 T23456 T66666 H F6" << 6;
}

void TestReview::aFriendIsJudgedOnTheFriendsColumn()
{
    QFETCH(Column, player);
    QFETCH(Column, friendColumn);
    QFETCH(QString, script);
    QFETCH(int, friendsBest);
    const advisor::Strategy &table = tableFrom(player, friendColumn);
    const GameReview review = review::analyseFrom(recordOf("friend", script), table, {player, friendColumn});
    QCOMPARE(review.turns.size(), 1);
    QCOMPARE(review.turns[0].plays.size(), 2);
    double total = 0;
    for (const Seat side : {game::kPlayerSeat, game::kSecondSeat}) {
        const review::Play &play = review.turns[0].plays[side == game::kPlayerSeat ? 0 : 1];
        QCOMPARE(int(play.seat), int(side));
        QVERIFY(play.judged);
        const Column &column = side == game::kPlayerSeat ? player : friendColumn;
        double sum = 0;
        for (const Decision &d : play.decisions) {
            QVERIFY(d.judged);
            QCOMPARE(d.loss, advisorLoss(table, column, d));
            sum += d.loss;
        }
        QCOMPARE(review.lossOf(side), sum);
        total += sum;
    }
    QCOMPARE(review.totalLoss, total);
    // Aces on the player's column lose the yam; on the friend's, without one, they may be the best.
    QVERIFY(review.lossOf(game::kPlayerSeat) > 5);
    QCOMPARE(review.turns[0].plays[0].decisions.last().bestCategory, 14);
    const Decision &friendsCell = review.turns[0].plays[1].decisions.last();
    QCOMPARE(friendsCell.bestCategory, friendsBest);
}

void TestReview::theComputersMovesAreShownUnjudged_data()
{
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("throws");
    QTest::addColumn<QStringList>("decisions");   // the second column's: k<throw>:<dice>:<mask> or c<category>
    QTest::addColumn<QList<int>>("totals");

    // Both columns hold 178 with the fours open and 50 in the other faces: twelve in the fours
    // earn the computer's bonus (62), not the player's (63).
    QTest::newRow("computer: only its placement") << "computer" << "T44412 K1 K2 K3 T44445 V H P4 C4=12" << 0
                                                  << QStringList{"c4"} << QList<int>{178 + 16 + 50, 178 + 12 + 50};
    QTest::newRow("expert: throws and keeps as it played")
        << "expert" << "T44412 K1 K2 K3 T44415 T44413 H P4 E12344 M00011 E35444 M00111 E44444 C4" << 3
        << QStringList{"k1:12344:00011", "k2:35444:00111", "c4"} << QList<int>{178 + 12, 178 + 20 + 50};
    // Stopping after its first throw is keeping all five, as the player's "Valider".
    QTest::newRow("expert: stops at once") << "expert" << "T11112 K1 K2 K3 K4 T11113 T11116 H P4 E44444 C4" << 1
                                           << QStringList{"k1:44444:11111", "c4"} << QList<int>{178, 178 + 20 + 50};
    // A level's dice and keeps are shown as the expert's; its bonus comes at 63, as the player's.
    QTest::newRow("Moyen: throws and keeps as it played")
        << "average" << "T44412 K1 K2 K3 T44415 T44413 H P4 E12344 M00011 E35444 M00111 E44444 C4" << 3
        << QStringList{"k1:12344:00011", "k2:35444:00111", "c4"} << QList<int>{178 + 12, 178 + 20 + 50};
    QTest::newRow("Fort: twelve in the fours, no bonus at 62") << "strong" << "T44412 K1 K2 K3 T44445 V H P4 E44412 C4" << 1
                                                               << QStringList{"k1:44412:11111", "c4"} << QList<int>{178 + 16 + 50, 178 + 12};
}

void TestReview::theComputersMovesAreShownUnjudged()
{
    QFETCH(QString, opponent);
    QFETCH(QString, script);
    QFETCH(int, throws);
    QFETCH(QStringList, decisions);
    QFETCH(QList<int>, totals);
    // The fours open; the other faces one short of the bonus that the fours would bring.
    const Column start = openOnly({4}, -1);
    const advisor::Strategy &table = tableFrom(start, start);
    const GameReview review = review::analyseFrom(recordOf(opponent, script), table, {start, start});
    QCOMPARE(review.turns.size(), 1);
    QCOMPARE(review.turns[0].plays.size(), 2);
    const review::Play &cpu = review.turns[0].plays[1];
    QCOMPARE(int(cpu.seat), int(game::kSecondSeat));
    QVERIFY(!cpu.judged);
    QCOMPARE(cpu.decisions.size(), decisions.size());
    QCOMPARE(cpu.throws.size(), throws);
    for (qsizetype i = 0; i < decisions.size(); ++i) {
        const Decision &d = cpu.decisions[i];
        QVERIFY(!d.judged);
        QCOMPARE(d.loss, 0.0);
        const QStringList parts = decisions[i].mid(1).split(u':');
        if (decisions[i].startsWith(u'k')) {
            QCOMPARE(d.throwNo, parts[0].toInt());
            QCOMPARE(textOf(d.dice), parts[1]);
            std::array<bool, 5> mask{};
            for (int j = 0; j < 5; ++j)
                mask[size_t(j)] = parts[2][j] == u'1';
            QCOMPARE(d.kept, mask);
            QCOMPARE(d.bestKept, mask);
        } else {
            QCOMPARE(d.category, parts[0].toInt());
            QCOMPARE(d.bestCategory, d.category);
        }
    }
    QCOMPARE(review.lossOf(game::kSecondSeat), 0.0);
    QCOMPARE(review.totalLoss, review.lossOf(game::kPlayerSeat));
    QCOMPARE(review.turns[0].totals[0], totals[0]);
    QCOMPARE(review.turns[0].totals[1], totals[1]);
}

void TestReview::anInconsistentRecordIsSkippedNotCrashed_data()
{
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("judged");   // the decisions that could still be judged
    QTest::newRow("a die that is none") << "computer" << "T55555 K0 K9 R6 V H P14" << 2;
    QTest::newRow("a fourth throw") << "computer" << "T11111 T22222 T33333 T44444 H P14" << 3;
    QTest::newRow("a cell already taken, then none at all") << "computer" << "T55555 V H P2=0 P0=0 P15=0 P14" << 2;
    QTest::newRow("a take-back with nothing placed") << "computer" << "B B T55555 V H P14 C14=0 B B B" << 1;
    QTest::newRow("faces that are no die") << "computer" << "T55759 V P14=0" << 0;
    QTest::newRow("a placement without dice") << "computer" << "H P14=50 V K1" << 0;
    QTest::newRow("the expert's dice in the original computer's game") << "computer" << "E12345 M11111 C14=0" << 0;
    QTest::newRow("a keep of the expert's before its throw") << "expert" << "M11111 E12345 M10000 M01000 C14=0" << 0;
    QTest::newRow("more placements than cells") << "friend" << "T55555 V H P14 P13=0 P9=0 F14=0 F13=0 F12=0 T55555 V H P10" << 2;
}

void TestReview::anInconsistentRecordIsSkippedNotCrashed()
{
    QFETCH(QString, opponent);
    QFETCH(QString, script);
    QFETCH(int, judged);
    const Column start = openOnly({13, 14}, 0);
    const Column second = openOnly({13, 14, 12});
    const advisor::Strategy &table = tableFrom(start, second);
    const GameReview review = review::analyseFrom(recordOf(opponent, script), table, {start, second});
    int count = 0;
    double sum = 0;
    for (const review::Turn &turn : review.turns) {
        QVERIFY(turn.number >= 1 && turn.number <= 14);
        for (const review::Play &play : turn.plays) {
            QVERIFY(play.throws.size() <= 3);
            for (const Decision &d : play.decisions) {
                if (!d.judged || d.takenBack)
                    continue;
                QVERIFY(std::all_of(d.dice.begin(), d.dice.end(), [](int f) { return f >= 1 && f <= 6; }));
                QVERIFY(std::isfinite(d.loss) && d.loss >= 0);
                ++count;
                sum += d.loss;
            }
        }
    }
    QCOMPARE(count, judged);
    QCOMPARE(review.totalLoss, sum);
}

void TestReview::wholeGamesFollowTheSheet_data()
{
    QTest::addColumn<int>("opponent");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("computer") << int(game::Adversary::Computer) << 11u;
    QTest::newRow("expert") << int(game::Adversary::Expert) << 12u;
    QTest::newRow("friend") << int(game::Adversary::Friend) << 13u;
    QTest::newRow("Débutant") << int(game::Adversary::Beginner) << 14u;
    QTest::newRow("Fort") << int(game::Adversary::Strong) << 15u;
}

// Whole games played on the model by a careless player: the review follows the sheet the game
// showed, turn by turn, and judges every one of the table's decisions.
void TestReview::wholeGamesFollowTheSheet()
{
#ifndef YAMS_OPTIMISED_BUILD
    QSKIP("A whole-game table takes over a minute in a Debug build with sanitizers; the small sheets check the walk.");
#else
    QFETCH(int, opponent);
    QFETCH(quint32, seed);
    const auto adversary = game::Adversary(opponent);
    match::Match m;
    QRandomGenerator choices(seed);
    m.hooks().SeedSource = [s = seed * 7919u]() mutable { return s++; };
    m.setExpertTable(std::make_shared<const advisor::Strategy>(wholeTable(advisor::Rules::Computer)));
    m.setExpertTable(std::make_shared<const advisor::Strategy>(wholeTable(advisor::Rules::Player)));   // Fort's
    m.newGame(adversary);
    m.newTurn();
    QList<std::array<int, 2>> shown;   // the sheet's grand totals after each turn
    int tableDecisions = 0;
    for (int turn = 0; turn < 2 * 14 && !m.finished(); ++turn) {
        const game::Seat me = m.playing();
        QVERIFY(m.throwDice(me));
        while (m.state().ThrowNo < 3) {
            ++tableDecisions;
            if (choices.bounded(4) == 0) {
                m.validate();
                break;
            }
            for (int i = 1; i <= 5; ++i)
                if (choices.bounded(2) == 0)
                    m.toggleKeep(me, i);
            QVERIFY(m.throwDice(me));
        }
        QVERIFY(m.gather());
        std::optional<game::Category> cell;
        while (!cell) {
            const auto c = game::categoryNumbered(int(choices.bounded(1, 15)));
            if (!m.isTaken(m.playing(), c))
                cell = c;
        }
        QVERIFY(m.place(me, *cell));
        ++tableDecisions;
        // A round is shown once its last seat has played.
        const bool roundClosed = m.roster().next(me) == game::kPlayerSeat || m.roster().isComputer(m.roster().next(me));
        wholegame::passTheTurn(m);
        if (QTest::currentTestFailed())
            return;
        if (roundClosed)
            shown << std::array<int, 2>{m.grandTotal(game::kPlayerSeat), m.grandTotal(game::kSecondSeat)};
    }
    QVERIFY(m.finished());

    const GameRecord record = recordOfJournal(m.journal());
    const GameReview review = review::analyse(record, wholeTable(advisor::Rules::Player));
    QCOMPARE(review.turns.size(), 14);
    int judged = 0;
    double sum = 0;
    for (int n = 0; n < 14; ++n) {
        const review::Turn &turn = review.turns[n];
        QCOMPARE(turn.number, n + 1);
        QCOMPARE(turn.plays.size(), 2);
        QCOMPARE(turn.totals, shown[n]);
        QCOMPARE(turn.plays[1].judged, adversary == game::Adversary::Friend);
        for (const review::Play &play : turn.plays)
            for (const Decision &d : play.decisions) {
                QCOMPARE(d.judged, play.judged);
                if (d.judged) {
                    ++judged;
                    sum += d.loss;
                }
            }
    }
    QCOMPARE(judged, tableDecisions);
    QCOMPARE(review.totalLoss, sum);
    // A player who keeps and places at random loses much against perfect play.
    QVERIFY(review.lossOf(game::kPlayerSeat) > 50);
#endif
}


void TestReview::atATableEachPersonIsJudgedOnItsOwnColumn_data()
{
    QTest::addColumn<QList<Brain>>("seats");
    QTest::addColumn<QList<Column>>("starts");      // a column a seat
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<int>>("decisions");      // a seat's decisions, judged or shown
    QTest::addColumn<QList<int>>("throws");         // and its throws
    QTest::addColumn<QList<int>>("bests");          // perfect play's cell for a person's last hand; 0: not asked

    const Column acesYam = openOnly({1, 14}), acesSixes = openOnly({1, 6}), sixesYam = openOnly({6, 14});
    const Column fours = openOnly({4}, -1), yam = openOnly({14}), straights = openOnly({9, 10});
    const QString expertFours = QStringLiteral("E12344 M00011 E35444 M00111 E44444");
    // The same five aces: to the yam on a column that has it open, to the aces on one without it.
    QTest::newRow("three: the player, a friend, the expert")
        << QList<Brain>{kP, kP, kE} << QList<Column>{acesYam, acesSixes, fours}
        << "T11111 V H A1.1 T11111 V H A2.1 " + expertFours + " X3.4" << QList<int>{2, 2, 3} << QList<int>{1, 1, 3}
        << QList<int>{14, 1, 0};
    // The player a turn behind the others: its play of turn 13 comes after the friend's, and is
    // shown before it all the same, in the table's order.
    QTest::newRow("three: the player a turn behind, two rounds")
        << QList<Brain>{kP, kP, kE} << QList<Column>{openOnly({1, 13, 14}), acesSixes, fours}
        << "T11111 V H A1.1 T11111 V H A2.1 " + expertFours + " X3.4 T55555 V H A1.14" << QList<int>{4, 2, 3}
        << QList<int>{2, 1, 3} << QList<int>{14, 1, 0};
    // The original computer's hand is drawn, not thrown: its placement alone. Moyen stops at once.
    QTest::newRow("four: the player, the computer, a friend, Moyen")
        << QList<Brain>{kP, kC, kP, kA} << QList<Column>{sixesYam, yam, sixesYam, fours}
        << "T55555 V H A1.14 X2.14=0 T55555 V H A3.6=0 E44412 X4.4" << QList<int>{2, 1, 2, 2} << QList<int>{1, 0, 1, 1}
        << QList<int>{14, 0, 14, 0};
    QTest::newRow("five: the player, Fort, two friends, the expert")
        << QList<Brain>{kP, kS, kP, kP, kE} << QList<Column>{straights, fours, acesYam, acesSixes, fours}
        << "T44123 K2 K3 K4 K5 T64123 T54123 H A1.9 E44412 X2.4 T11111 T23456 T23466 H A3.1 T11111 T23456 T66666 H A4.6 "
               + expertFours + " X5.4"
        << QList<int>{3, 2, 3, 3, 3} << QList<int>{3, 1, 3, 3, 3} << QList<int>{9, 0, 0, 6, 0};
    QTest::newRow("six: the player and five friends")
        << QList<Brain>(6, kP) << QList<Column>{sixesYam, sixesYam, acesYam, acesSixes, openOnly({5, 13, 14}), straights}
        << "T55555 V H A1.14 T55555 V H A2.6=0 T11111 V H A3.1 T11111 V H A4.1 T55123 K1 K3 R3 K2 T55524 T55525 H A5.5 "
           "T44123 K2 K3 K4 K5 T64123 T54123 H A6.9"
        << QList<int>{2, 2, 2, 2, 3, 3} << QList<int>{1, 1, 1, 1, 3, 3} << QList<int>{14, 14, 14, 1, 0, 9};
    // Every kind of computer after the player, each by its own bonus: twelve in the fours earn
    // the expert's (62), not Fort's (63).
    QTest::newRow("six: the player and every computer")
        << QList<Brain>{kP, kC, kE, kB, kA, kS} << QList<Column>{sixesYam, yam, fours, fours, fours, fours}
        << "T55555 V H A1.6=0 X2.14=0 E44412 M11100 E44423 M11100 E44456 X3.4 E44412 X4.4 E44412 M11100 E44423 X5.4 E44412 X6.4"
        << QList<int>{2, 1, 3, 2, 3, 2} << QList<int>{1, 0, 3, 1, 2, 1} << QList<int>{14, 0, 0, 0, 0, 0};
}

// Each person's decisions lose what the advisor says on that person's own column; each computer's
// are shown as it played, unjudged; the totals are each column's by its seat's rules.
void TestReview::atATableEachPersonIsJudgedOnItsOwnColumn()
{
    QFETCH(QList<Brain>, seats);
    QFETCH(QList<Column>, starts);
    QFETCH(QString, script);
    QFETCH(QList<int>, decisions);
    QFETCH(QList<int>, throws);
    QFETCH(QList<int>, bests);
    const game::Roster roster = game::Roster::table(seats);
    const advisor::Strategy &table = tableFromAll(starts);
    const GameReview review = review::analyseFrom(tableRecord(seats, script), table, starts);

    double total = 0;
    for (Seat seat = 0; seat < roster.count(); ++seat) {
        const QString who = QStringLiteral("seat %1").arg(seat + 1);
        const QList<Decision> got = decisionsOf(review, seat);
        QVERIFY2(got.size() == decisions[seat], qPrintable(who));
        const QList<int> thrown = throwsOf(review, seat);
        QVERIFY2(std::accumulate(thrown.begin(), thrown.end(), 0) == throws[seat], qPrintable(who));
        Column column = starts[seat];
        double sum = 0;
        for (const Decision &d : got) {
            QVERIFY2(d.judged == !roster.isComputer(seat), qPrintable(who));
            if (d.judged)
                QCOMPARE(d.loss, advisorLoss(table, column, d));
            else
                QVERIFY(d.loss == 0 && d.bestKept == d.kept && d.bestCategory == d.category);
            if (d.kind == Decision::Kind::Cell)
                takeCell(column, d.category, d.points);
            sum += d.loss;
        }
        if (bests[seat] > 0)
            QVERIFY2(got.constLast().bestCategory == bests[seat], qPrintable(who));
        QCOMPARE(review.lossOf(seat), sum);
        total += sum;
        // The seat's total once its last turn is over.
        const int last = std::popcount(unsigned(positionOf(column).taken));
        const auto turn = std::find_if(review.turns.begin(), review.turns.end(), [&](const review::Turn &t) { return t.number == last; });
        QVERIFY(turn != review.turns.end());
        QCOMPARE(turn->seatTotals.value(seat, -1), grandTotalBy(column, roster.rules(seat)));
    }
    QCOMPARE(review.totalLoss, total);
    QCOMPARE(review.turns.constLast().seatTotals.size(), roster.count());
    QCOMPARE(review.turns.constLast().totals[0], review.turns.constLast().seatTotals[0]);
    QCOMPARE(review.turns.constLast().totals[1], review.turns.constLast().seatTotals[1]);
    for (const review::Turn &turn : review.turns) {
        QVERIFY(inPlayingOrder(turn));
        for (const review::Play &play : turn.plays)
            QCOMPARE(play.judged, !roster.isComputer(play.seat));
    }
}

void TestReview::atATableATakenBackPlacementIsShownNotCounted_data()
{
    QTest::addColumn<QList<Brain>>("seats");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("back");              // the seat whose placement was taken back, from 0
    QTest::addColumn<QList<int>>("throws");     // each seat's in the turn
    QTest::addColumn<QList<int>>("decisions");
    // Every column at 173 with the sixes and the yam open: five fives are a yam, or no six.
    const QString expert = QStringLiteral("E66622 M11100 E66666");
    QTest::newRow("three: the player's, the expert's reply undone with it")
        << QList<Brain>{kP, kE, kP}
        << "T55555 V H A1.6 " + expert + " X2.14 B A1.14 " + expert + " X2.14 T55555 V H A3.14" << 0
        << QList<int>{1, 2, 1} << QList<int>{3, 3, 2};
    QTest::newRow("four: a friend's, two computers' replies undone with it")
        << QList<Brain>{kP, kP, kC, kE}
        << "T55555 V H A1.14 T55555 V H A2.6 X3.14=50 " + expert + " X4.14 B A2.14 X3.14=50 " + expert + " X4.14" << 1
        << QList<int>{1, 1, 0, 2} << QList<int>{2, 3, 1, 3};
    QTest::newRow("six people: the last one's")
        << QList<Brain>(6, kP)
        << "T55555 V H A1.14 T55555 V H A2.14 T55555 V H A3.14 T55555 V H A4.14 T55555 V H A5.14 T55555 V H A6.6 B A6.14"
        << 5 << QList<int>(6, 1) << QList<int>{2, 2, 2, 2, 2, 3};
}

void TestReview::atATableATakenBackPlacementIsShownNotCounted()
{
    QFETCH(QList<Brain>, seats);
    QFETCH(QString, script);
    QFETCH(int, back);
    QFETCH(QList<int>, throws);
    QFETCH(QList<int>, decisions);
    const Column start = openOnly({6, 14});
    const advisor::Strategy &table = tableFrom(start, start);
    const GameReview review = review::analyseFrom(tableRecord(seats, script), table, QList<Column>(seats.size(), start));

    QCOMPARE(review.turns.size(), 1);
    const review::Turn &turn = review.turns.first();
    QCOMPARE(turn.number, 13);
    QCOMPARE(turn.plays.size(), seats.size());
    for (Seat seat = 0; seat < seats.size(); ++seat) {
        // The computers' replies once each: those undone with the placement are not shown twice.
        QCOMPARE(int(turn.plays[seat].seat), seat);
        QCOMPARE(int(turn.plays[seat].throws.size()), throws[seat]);
        QCOMPARE(int(turn.plays[seat].decisions.size()), decisions[seat]);
        // Every column ends with its yam of five fives, or of five sixes.
        QCOMPARE(turn.seatTotals.value(seat), 223);
    }
    const review::Play &undone = turn.plays[back];
    const Decision &first = undone.decisions[1], &second = undone.decisions[2];
    QVERIFY(first.takenBack && first.judged);
    QCOMPARE(first.category, 6);
    QCOMPARE(first.bestCategory, 14);
    QVERIFY(first.loss > 20);
    QVERIFY(!second.takenBack);
    QCOMPARE(second.category, 14);
    QVERIFY(second.matches());
    QVERIFY(review.totalLoss < 1e-6);
    QVERIFY(review.lossOf(Seat(back)) < 1e-6);
}

void TestReview::perfectPlayAtATableLosesNothing_data()
{
    QTest::addColumn<QList<Brain>>("seats");
    QTest::addColumn<Column>("start");      // every seat's column
    QTest::addColumn<QString>("faces");     // the faces the free dice land with, in turn, whoever throws
    QTest::newRow("three: the player, a friend, the expert") << QList<Brain>{kP, kP, kE} << openOnly({2, 5, 8, 14}, -4)
                                                             << "2513624411556325366123541222652";
    QTest::newRow("five: the player, the computer, two friends, Fort")
        << QList<Brain>{kP, kC, kP, kP, kS} << openOnly({9, 10, 12, 3}, 8) << "1234465532122346616543243155362";
    QTest::newRow("six: three people, Débutant, Moyen, the expert")
        << QList<Brain>{kP, kB, kP, kA, kP, kE} << openOnly({13, 7, 6}, -6) << "6616623661545661311245664221666";
}

// Every person plays as the advisor would on its own column, the computers as they like: nobody
// loses anything, and no computer is judged.
void TestReview::perfectPlayAtATableLosesNothing()
{
    QFETCH(QList<Brain>, seats);
    QFETCH(Column, start);
    QFETCH(QString, faces);
    const game::Roster roster = game::Roster::table(seats);
    const advisor::Strategy &table = tableFrom(start, start);
    GameRecord game = tableRecord(seats, QString());
    QList<Column> columns(seats.size(), start);
    qsizetype next = 0;
    QList<int> personDecisions(seats.size(), 0);
    auto face = [&] { return faces[next++ % faces.size()].digitValue(); };
    while (positionOf(columns[0]).taken != 0x3fff) {
        for (Seat seat = 0; seat < roster.count(); ++seat) {
            Column &column = columns[seat];
            if (roster.brain(seat) == Brain::Classic) {
                // Its hand is drawn: only its placement is in the record.
                const int open = int(std::countr_one(unsigned(positionOf(column).taken))) + 1;
                game.moves << RecordedMove{Kind::Place, {}, {}, 0, seat, open, 0};
                takeCell(column, open, 0);
                continue;
            }
            if (roster.isComputer(seat)) {
                Dice dice{};
                for (int &f : dice)
                    f = face();
                game.moves << RecordedMove{Kind::CpuThrow, dice};
                const int open = int(std::countr_one(unsigned(positionOf(column).taken))) + 1;
                game.moves << RecordedMove{Kind::Place, {}, {}, 0, seat, open, pointsFor(open, dice)};
                takeCell(column, open, pointsFor(open, dice));
                continue;
            }
            Dice dice{};
            std::array<bool, 5> kept{};
            for (int throwNo = 1; throwNo <= 3; ++throwNo) {
                for (size_t i = 0; i < 5; ++i)
                    if (!kept[i])
                        dice[i] = face();
                game.moves << RecordedMove{Kind::Throw, dice};
                if (throwNo == 3)
                    break;
                const std::array<bool, 5> best = advisor::bestKeep(table, positionOf(column), dice, 3 - throwNo).keep;
                ++personDecisions[seat];
                if (best == std::array<bool, 5>{true, true, true, true, true}) {
                    game.moves << RecordedMove{Kind::Validate};
                    break;
                }
                for (int i = 0; i < 5; ++i)
                    if (best[size_t(i)] != kept[size_t(i)])
                        game.moves << RecordedMove{best[size_t(i)] ? Kind::Keep : Kind::Release, {}, {}, i + 1};
                kept = best;
            }
            Dice hand = dice;
            std::sort(hand.begin(), hand.end());
            game.moves << RecordedMove{Kind::Hand, hand};
            const advisor::CellAdvice best = advisor::cellAdvice(table, positionOf(column), hand).front();
            game.moves << RecordedMove{Kind::Place, {}, {}, 0, seat, best.category, best.points};
            ++personDecisions[seat];
            takeCell(column, best.category, best.points);
        }
    }
    const GameReview review = review::analyseFrom(game, table, QList<Column>(seats.size(), start));
    for (Seat seat = 0; seat < roster.count(); ++seat) {
        const QList<Decision> got = decisionsOf(review, seat);
        if (!roster.isComputer(seat))
            QCOMPARE(got.size(), personDecisions[seat]);
        else
            QVERIFY(!got.isEmpty());
        for (const Decision &d : got) {
            QCOMPARE(d.judged, !roster.isComputer(seat));
            QVERIFY2(d.matches(), qPrintable(QStringLiteral("seat %1: %2").arg(seat + 1).arg(textOf(d.dice))));
            if (d.judged && d.kind == Decision::Kind::Keep)
                QCOMPARE(d.bestKept, d.kept);
            else if (d.judged)
                QCOMPARE(d.bestCategory, d.category);
        }
        QCOMPARE(review.turns.constLast().seatTotals.value(seat, -1), grandTotalBy(columns[seat], roster.rules(seat)));
    }
    QVERIFY(review.totalLoss < 1e-6);
    QCOMPARE(review.turns.size(), 14 - std::popcount(unsigned(positionOf(start).taken)));
    for (const review::Turn &turn : review.turns) {
        QCOMPARE(turn.plays.size(), seats.size());
        QVERIFY(inPlayingOrder(turn));
    }
}

void TestReview::wholeTablesAreJudgedSeatBySeat_data()
{
    QTest::addColumn<QList<Brain>>("seats");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("three: the player, a friend, the expert") << QList<Brain>{kP, kP, kE} << 21u;
    QTest::newRow("four: the player, the computer, a friend, Moyen") << QList<Brain>{kP, kC, kP, kA} << 22u;
    QTest::newRow("five: the player, Fort, two friends, the expert") << QList<Brain>{kP, kS, kP, kP, kE} << 23u;
    QTest::newRow("six: the player and every computer") << QList<Brain>{kP, kB, kC, kS, kA, kE} << 24u;
    QTest::newRow("six: the player and five friends") << QList<Brain>(6, kP) << 25u;
}

// Whole tables played on the model by careless people, written to the file's line and read back:
// every person's decision is judged, no computer's, each turn holds every seat's play in order,
// and the last totals are the sheet's.
void TestReview::wholeTablesAreJudgedSeatBySeat()
{
#ifndef YAMS_OPTIMISED_BUILD
    QSKIP("A whole-game table takes over a minute in a Debug build with sanitizers; the small sheets check the walk.");
#else
    QFETCH(QList<Brain>, seats);
    QFETCH(quint32, seed);
    const game::Roster roster = game::Roster::table(seats);
    match::Match m;
    wholegame::playWholeTable(m, roster, seed);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m.finished());
    const GameRecord played = match::recordOf(m, QDateTime(QDate(2027, 1, 4), QTime(21, 0)));
    const std::optional<GameRecord> read = match::fromLine(match::toLine(played));
    QVERIFY(read);
    const GameReview review = review::analyse(*read, wholeTable(advisor::Rules::Player));
    QCOMPARE(review.turns.size(), 14);
    // A person's keeps are weighed at each throw after the first and at "Valider", and each hand
    // is placed once: as many judged decisions as the journal has throws and stops.
    const int tableDecisions = int(m.journal().filter(QRegularExpression(QStringLiteral("^(throw|validate)\\b"))).size());
    int judged = 0;
    QList<double> lost(seats.size(), 0.0);
    for (int n = 0; n < 14; ++n) {
        const review::Turn &turn = review.turns[n];
        QCOMPARE(turn.number, n + 1);
        QCOMPARE(turn.plays.size(), seats.size());
        QVERIFY(inPlayingOrder(turn));
        for (const review::Play &play : turn.plays) {
            QCOMPARE(play.judged, !roster.isComputer(play.seat));
            // A computer that throws shows its throws; the original computer only its placement.
            QCOMPARE(play.throws.isEmpty(), roster.brain(play.seat) == Brain::Classic);
            QCOMPARE(std::count_if(play.decisions.begin(), play.decisions.end(),
                                   [](const Decision &d) { return d.kind == Decision::Kind::Cell; }), 1);
            for (const Decision &d : play.decisions) {
                QCOMPARE(d.judged, play.judged);
                if (d.judged) {
                    ++judged;
                    lost[play.seat] += d.loss;
                }
            }
        }
    }
    QCOMPARE(judged, tableDecisions);
    QCOMPARE(review.turns.constLast().seatTotals, read->seatTotals);
    double total = 0;
    for (Seat seat = 0; seat < roster.count(); ++seat) {
        QCOMPARE(review.lossOf(seat), lost[seat]);
        total += lost[seat];
        // People who keep and place at random lose much against perfect play.
        if (!roster.isComputer(seat))
            QVERIFY2(lost[seat] > 50, qPrintable(QString::number(lost[seat])));
    }
    QCOMPARE(review.totalLoss, total);
#endif
}

QTEST_GUILESS_MAIN(TestReview)
#include "test_review.moc"
