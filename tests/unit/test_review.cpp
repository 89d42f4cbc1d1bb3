// A finished game set beside perfect play: the losses are the advisor's own figures for the same
// sheets, perfect play loses nothing, a take-back counts only the placement that stayed, a friend
// is judged on the friend's column, the computers' moves cost nothing, and the totals are the sheet's.
#include <QtTest>
#include <cmath>
#include <map>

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

// The table solved from the sheet both columns grew from: small sheets solve at once in any build.
const advisor::Strategy &tableFrom(const Column &a, const Column &b)
{
    Column meet;
    for (int c = 1; c <= 14; ++c)
        if (a.taken[size_t(c)] && b.taken[size_t(c)]) {
            meet.taken[size_t(c)] = true;
            meet.points[size_t(c)] = std::min(a.points[size_t(c)], b.points[size_t(c)]);
        }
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
// B a take-back.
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

// The advisor asked directly: the final totals of the choice made and of the best, as the live
// advice reckons them on that column.
std::pair<double, double> advisorTotals(const advisor::Strategy &table, const Column &column, const Decision &d)
{
    const advisor::Position p = positionOf(column);
    if (d.kind == Decision::Kind::Keep)
        return {advisor::keepExpectedTotal(table, p, d.dice, d.kept, 3 - d.throwNo),
                advisor::bestKeep(table, p, d.dice, 3 - d.throwNo).expectedTotal};
    const std::vector<advisor::CellAdvice> cells = advisor::cellAdvice(table, p, d.dice);
    for (const advisor::CellAdvice &a : cells)
        if (a.category == d.category)
            return {a.expectedTotal, cells.front().expectedTotal};
    return {qQNaN(), qQNaN()};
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
    void eachTurnLosesItsDecisionsSumAndTheCostliestLead_data();
    void eachTurnLosesItsDecisionsSumAndTheCostliestLead();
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
        // The totals shown beside the choices are the advisor's, and their difference the loss.
        const auto [chosen, best] = advisorTotals(table, column, d);
        QCOMPARE(d.chosenTotal, chosen);
        QCOMPARE(d.bestTotal, best);
        QCOMPARE(d.bestTotal - d.chosenTotal, d.loss);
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

void TestReview::eachTurnLosesItsDecisionsSumAndTheCostliestLead_data()
{
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<Column>("start");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("perTurn");      // the player's figure of each turn, "turn:loss", as the chart has them
    QTest::addColumn<int>("costly");           // decisions the summary names; -1: one or more
    // Eleven cells filled, the turns are 12 and 13. A 3 3 3 hand put in the ones loses there.
    QTest::newRow("two turns, a costly placement") << "computer" << openOnly({1, 3, 14}) << "T33311 V H P1 C14=0 T33312 V H P3"
                                                   << "12:? 13:?" << -1;
    // A placement taken back is not counted: only the one made again.
    QTest::newRow("taken back, then the best") << "computer" << openOnly({1, 14}) << "T11111 V H P1 B P14" << "13:0.0" << 0;
    // A friend's decisions are weighed but are not the player's figures; a yam in the ones is costly.
    QTest::newRow("a friend's decisions are not the player's") << "friend" << openOnly({1, 14}) << "T11111 V H P1 T22222 V H F14"
                                                               << "13:?" << 1;
}

void TestReview::eachTurnLosesItsDecisionsSumAndTheCostliestLead()
{
    QFETCH(QString, opponent);
    QFETCH(Column, start);
    QFETCH(QString, script);
    QFETCH(QString, perTurn);
    QFETCH(int, costly);
    const advisor::Strategy &table = tableFrom(start, start);
    const GameReview review = review::analyseFrom(recordOf(opponent, script), table, {start, start});
    const review::TurnLosses lost = review.lostPerTurn(game::kPlayerSeat);
    QStringList got;
    for (int t = 1; t <= 14; ++t) {
        if (!lost[size_t(t)])
            continue;
        // Each turn's figure is the sum of its judged decisions, taken-back ones aside.
        double sum = 0;
        for (const review::Turn &turn : review.turns)
            if (turn.number == t)
                for (const review::Play &play : turn.plays)
                    if (play.seat == game::kPlayerSeat)
                        for (const Decision &d : play.decisions)
                            sum += d.judged && !d.takenBack ? d.loss : 0;
        QCOMPARE(*lost[size_t(t)], sum);
        got << QStringLiteral("%1:%2").arg(t).arg(*lost[size_t(t)], 0, 'f', 1);
    }
    // "?" stands for a figure the table gives, whatever it is.
    const QStringList want = perTurn.split(u' ');
    QCOMPARE(got.size(), want.size());
    for (qsizetype i = 0; i < want.size(); ++i)
        if (!want[i].endsWith(u'?'))
            QCOMPARE(got[i], want[i]);
        else
            QVERIFY(got[i].startsWith(want[i].chopped(1)));
    double total = 0;
    for (const std::optional<double> &t : lost)
        total += t.value_or(0);
    QCOMPARE(total, review.lossOf(game::kPlayerSeat));

    // The costliest first, none below what shows as 0,0, none taken back; the costliest of a turn
    // is its largest loss.
    const QList<review::DecisionAt> costliest = review.costliest(3);
    if (costly < 0)
        QVERIFY(!costliest.isEmpty());
    else
        QCOMPARE(costliest.size(), costly);
    for (qsizetype i = 0; i < costliest.size(); ++i) {
        const Decision &d = review.at(costliest[i]);
        QVERIFY(d.judged && !d.takenBack && d.loss >= review::kLeastTold);
        if (i > 0)
            QVERIFY(d.loss <= review.at(costliest[i - 1]).loss);
    }
    for (int t = 1; t <= 14; ++t) {
        const std::optional<review::DecisionAt> at = review.costliestOfTurn(t, game::kPlayerSeat);
        QCOMPARE(bool(at), bool(lost[size_t(t)]));
        if (!at)
            continue;
        double most = 0;
        for (const Decision &d : review.turns[at->turn].plays[at->play].decisions)
            most = std::max(most, d.judged && !d.takenBack ? d.loss : 0);
        QCOMPARE(review.at(*at).loss == most || (most == 0 && at->decision == 0), true);
    }
}

QTEST_GUILESS_MAIN(TestReview)
#include "test_review.moc"
