// The game model alone, without a window: whole games against each opponent played through its
// operations, and the journal of each replayed into a fresh model to the same state.
#include <QSignalSpy>
#include <QtTest>

#include "match/Match.h"
#include "wholegame.h"

Q_DECLARE_METATYPE(game::Brain)

using game::Adversary;
using game::Category;
using game::Seat;
using match::Match;
using wholegame::playComputerTurn;
using wholegame::playTableTurn;
using wholegame::playWholeGame;

namespace {

// The reply to a placement: the computer's turn, or the friend's hand-over; then the next turn.
void reply(Match &m)
{
    wholegame::passTheTurn(m);
}

// Plays a whole game taking back every third placement once the reply to it is over, and placing
// the same again: each take-back gives back the sheet as it stood, each second reply is the first.
void playWholeGameTakingBack(Match &m, Adversary opponent, quint32 seed)
{
    QRandomGenerator choices(seed);
    m.hooks().SeedSource = [seed = seed * 7919u]() mutable { return seed++; };
    wholegame::giveTables(m);
    m.newGame(opponent);
    m.newTurn();
    QVERIFY(!m.canTakeBack());   // nothing placed yet
    for (int turn = 0; turn < 2 * opponent::kTurns && !m.finished(); ++turn) {
        game::GameState before;
        Category placed = Category::Un;
        playTableTurn(m, choices, &before, &placed);
        if (QTest::currentTestFailed())
            return;
        const qsizetype placedAt = m.journal().size() - 1;
        if (opponent != Adversary::Friend) {
            QVERIFY(!m.canTakeBack());   // the computer's reply is still to come
            m.endTurn(m.playing());
            m.beginTurn(m.state().Turn);
            QVERIFY(!m.takeBack());
            playComputerTurn(m);
            m.endTurn(m.state().Turn);
            m.newTurn();
        } else {
            reply(m);
        }
        if (turn % 3 != 1 || m.finished())
            continue;
        const game::GameState after = m.state();
        const QStringList journal = m.journal();
        QVERIFY(m.canTakeBack());
        QCOMPARE(m.lastPlacement()->category, placed);
        QVERIFY(m.takeBack());
        QVERIFY(m.state() == before);
        QCOMPARE(m.journal().constLast(), QStringLiteral("take-back"));
        QVERIFY(!m.canTakeBack());   // one placement back, no further
        QVERIFY(m.place(m.playing(), placed));
        reply(m);
        QVERIFY(m.state() == after);
        // The placement and its reply are the first ones again, the expert's dice included.
        QCOMPARE(m.journal().mid(journal.size() + 1), journal.mid(placedAt));
        // A throw of the next turn seals it.
        QVERIFY(m.canTakeBack());
        QVERIFY(m.throwDice(m.playing()));
        QVERIFY(!m.canTakeBack());
        for (int i = 1; i <= 5; ++i)
            m.land(m.playing(), i);
        QVERIFY(m.gather() || m.validate() == match::Validation::StoppedEarly);
        break;
    }
}

// After a person's placement at a table: that person's turn ends, then every computer sitting
// next plays its own, none of it undoable until the turn has come to a person. True when that
// ended the game.
bool repliesAtTable(Match &m)
{
    bool ended = m.endTurn(m.playing());
    while (!ended && m.roster().isComputer(m.state().Turn) && !QTest::currentTestFailed()) {
        if (m.canTakeBack())
            return false;   // caught by the caller's checks below
        wholegame::playComputerTurn(m);
        if (!ended && m.roster().isComputer(m.state().Turn) && m.canTakeBack())
            return false;
        ended = m.endTurn(m.state().Turn);
    }
    m.newTurn();
    return ended;
}

// Plays a whole game at a table, taking back every third person's placement once the replies to
// it are over and placing the same again: each take-back gives back the sheet as it stood, the
// turn that person's, and every computer after it replies as it did. Counts the take-backs.
int playWholeTableTakingBack(Match &m, const game::Roster &table, quint32 seed)
{
    QRandomGenerator choices(seed);
    m.hooks().SeedSource = [seed = seed * 7919u]() mutable { return seed++; };
    m.setExpertTable(wholegame::expertTable());
    m.newTable(table);
    m.newTurn();
    int takenBack = 0;
    for (int turn = 0; turn < table.count() * opponent::kTurns && !m.finished(); ++turn) {
        game::GameState before;
        Category placed = Category::Un;
        const Seat placer = m.playing();
        playTableTurn(m, choices, &before, &placed);
        if (QTest::currentTestFailed())
            return takenBack;
        const qsizetype placedAt = m.journal().size() - 1;
        const bool computersReply = m.roster().isComputer(m.roster().next(placer));
        if (computersReply && m.canTakeBack()) {
            QTest::qFail("a placement is undoable before the computers' replies", __FILE__, __LINE__);
            return takenBack;
        }
        repliesAtTable(m);
        if (turn % 3 != 1 || m.finished())
            continue;
        if (!m.canTakeBack()) {
            QTest::qFail("a placement whose replies are over cannot be taken back", __FILE__, __LINE__);
            return takenBack;
        }
        const game::GameState after = m.state();
        const QStringList journal = m.journal();
        if (m.lastPlacement()->category != placed || m.lastPlacement()->seat != placer || !m.takeBack()
            || !(m.state() == before) || m.playing() != placer || m.journal().constLast() != QStringLiteral("take-back")
            || m.canTakeBack()) {
            QTest::qFail("the take-back did not give back the sheet as it stood, the turn the placer's", __FILE__, __LINE__);
            return takenBack;
        }
        ++takenBack;
        if (!m.place(placer, placed)) {
            QTest::qFail("the hand taken back could not be placed again", __FILE__, __LINE__);
            return takenBack;
        }
        repliesAtTable(m);
        // The placement and the computers' replies are the first ones again, their dice included.
        if (!(m.state() == after) || m.journal().mid(journal.size() + 1) != journal.mid(placedAt)) {
            QTest::qFail("the computers replied otherwise the second time", __FILE__, __LINE__);
            return takenBack;
        }
    }
    return takenBack;
}

// The game's journal played on a fresh match rebuilds it whole: every field of the state, the
// journal line for line, the table.
void replaysToTheSameState(const Match &played)
{
    Match replayed;
    replayed.hooks().SeedSource = [] { return 7u; };   // a replay draws only the journal's seeds
    int failedLine = 0;
    QVERIFY2(replayed.replay(played.journal(), &failedLine), qPrintable(played.journal().value(failedLine - 1)));
    QVERIFY(replayed.state() == played.state());
    QCOMPARE(replayed.journal(), played.journal());
    QCOMPARE(replayed.roster(), played.roster());
}

int sumOfColumn(const Match &m, Seat side)
{
    int sum = 0;
    for (Category c : game::kCategories)
        sum += m.points(side, c);
    return sum;
}

} // namespace

class TestMatch : public QObject
{
    Q_OBJECT
private slots:
    void aWholeGameOfEachOpponentReplaysToTheSameState_data();
    void aWholeGameOfEachOpponentReplaysToTheSameState();
    void aTableOfThreeToSixPlaysWholeAndReplaysToTheSameState_data();
    void aTableOfThreeToSixPlaysWholeAndReplaysToTheSameState();
    void aJournalThatPartsWithTheGameIsRefusedAtItsLine_data();
    void aJournalThatPartsWithTheGameIsRefusedAtItsLine();
    void keepsAndThrowsFollowTheTurn();
    void aSeatActsOnlyInItsTurnAndAComputerOnlyAsItsBrainDecides();
    void aHandAnnouncedAgainIsNoMove();
    void aPlacementTakenBackIsPlayedAgainAlike_data();
    void aPlacementTakenBackIsPlayedAgainAlike();
    void nothingIsTakenBackOnceTheGameIsOver();
    void aPlacementTakenBackAtATableIsPlayedAgainAlike_data();
    void aPlacementTakenBackAtATableIsPlayedAgainAlike();
};

void TestMatch::aWholeGameOfEachOpponentReplaysToTheSameState_data()
{
    wholegame::addWholeGameRows();
}

void TestMatch::aWholeGameOfEachOpponentReplaysToTheSameState()
{
    QFETCH(int, opponent);
    QFETCH(quint32, seed);
    Match played;
    QSignalSpy ended(&played, &Match::gameEnded);
    playWholeGame(played, Adversary(opponent), seed);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(played.finished());
    QCOMPARE(ended.count(), 1);
    QVERIFY(!played.underWay());
    for (Seat side : {game::kPlayerSeat, game::kSecondSeat}) {
        for (Category c : game::kCategories)
            QVERIFY(played.isTaken(side, c));
        QCOMPARE(played.grandTotal(side), sumOfColumn(played, side) + played.bonus(side));
    }
    // Each side placed fourteen times, every turn was thrown or drawn.
    const QStringList &journal = played.journal();
    QCOMPARE(journal.filter(QRegularExpression(QStringLiteral("^place 1 "))).size(), 14);
    QCOMPARE(journal.filter(QRegularExpression(QStringLiteral("^place 2 "))).size(), 14);
    QCOMPARE(journal.first(),
             QStringLiteral("game %1").arg(QStringList{"computer", "expert", "friend", "beginner", "average", "strong"}[opponent]));

    replaysToTheSameState(played);
}

void TestMatch::aTableOfThreeToSixPlaysWholeAndReplaysToTheSameState_data()
{
    using game::Brain;
    QTest::addColumn<QList<Brain>>("seats");
    QTest::addColumn<quint32>("seed");
    const Brain P = Brain::Person, C = Brain::Classic, E = Brain::Expert;
    QTest::newRow("three: the player, the expert, a friend") << QList<Brain>{P, E, P} << 11u;
    // Two computers one after the other, and the round closed by a computer.
    QTest::newRow("four: the player, a friend, both computers") << QList<Brain>{P, P, C, E} << 2027u;
    QTest::newRow("six: people and both computers, twice each") << QList<Brain>{P, E, C, P, C, E} << 604u;
    QTest::newRow("six: the player and five friends") << QList<Brain>(6, P) << 9u;
    // The levels throw their own dice and count their bonus at 63, as a person does.
    const Brain B = Brain::Beginner, A = Brain::Average, S = Brain::Strong;
    QTest::newRow("three: the player, Débutant and Moyen") << QList<Brain>{P, B, A} << 41u;
    QTest::newRow("six: the levels among the other computers") << QList<Brain>{P, B, C, S, A, E} << 4141u;
}

void TestMatch::aTableOfThreeToSixPlaysWholeAndReplaysToTheSameState()
{
    QFETCH(QList<game::Brain>, seats);
    QFETCH(quint32, seed);
    const game::Roster table = game::Roster::table(seats);
    Match played;
    QSignalSpy ended(&played, &Match::gameEnded);
    wholegame::playWholeTable(played, table, seed);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(played.finished());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(played.roster(), table);
    const QStringList &journal = played.journal();
    for (Seat seat = 0; seat < table.count(); ++seat) {
        // Fourteen cells each, added up by the seat's own rules: the original computer's and the
        // expert's bonus at 62, a level's at 63 as a person's.
        for (Category c : game::kCategories)
            QVERIFY2(played.isTaken(seat, c), qPrintable(QStringLiteral("seat %1").arg(seat)));
        int upper = 0;
        for (int f = 1; f <= 6; ++f)
            upper += played.points(seat, game::faceCategory(f));
        const int bonus = upper >= table.rules(seat).bonusFrom ? 50 : 0;
        QCOMPARE(played.bonus(seat), bonus);
        QCOMPARE(played.grandTotal(seat), sumOfColumn(played, seat) + bonus);
        QCOMPARE(journal.filter(QRegularExpression(QStringLiteral("^place %1 ").arg(seat + 1))).size(), 14);
    }
    // Each original computer drew its own hands; the expert and the levels threw their own dice.
    QCOMPARE(journal.filter(QRegularExpression(QStringLiteral("^draw "))).size(), int(seats.count(game::Brain::Classic)));
    QCOMPARE(journal.filter(QRegularExpression(QStringLiteral("^cpu-throw "))).isEmpty(),
             std::none_of(seats.begin(), seats.end(), game::throwsItsOwnDice));
    replaysToTheSameState(played);
}

void TestMatch::aJournalThatPartsWithTheGameIsRefusedAtItsLine_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("opponent");
    // A throw's faces changed: the seed draws the faces the journal no longer says.
    QTest::newRow("a throw's faces") << "^throw (\\d+) \\d(\\d{4})$" << "throw \\1 7\\2" << int(Adversary::Computer);
    QTest::newRow("a placement's points") << "^place 1 (\\d+) \\d+$" << "place 1 \\1 999" << int(Adversary::Expert);
    QTest::newRow("the computer's move") << "^place 2 (\\d+) (\\d+)$" << "place 2 \\1 \\2 extra" << int(Adversary::Computer);
    QTest::newRow("an unknown move") << "^validate$" << "valider" << int(Adversary::Friend);
    QTest::newRow("a die that was never kept") << "^keep (\\d)$" << "release \\1" << int(Adversary::Friend);
    QTest::newRow("a seat the table does not have") << "^place 2 (\\d+) (\\d+)$" << "place 3 \\1 \\2" << int(Adversary::Expert);
}

void TestMatch::aJournalThatPartsWithTheGameIsRefusedAtItsLine()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, opponent);
    Match played;
    playWholeGame(played, Adversary(opponent), 5);
    QStringList journal = played.journal();
    const QRegularExpression pattern(from);
    // Only the first matching line is edited. Requiring an index above 0 rules out both no match,
    // which is -1, and the opening game line.
    const qsizetype at = journal.indexOf(pattern);
    QVERIFY2(at > 0, "the game has such a line");
    journal[at].replace(pattern, to);
    Match replayed;
    int failedLine = 0;
    QVERIFY(!replayed.replay(journal, &failedLine));
    QCOMPARE(failedLine, int(at) + 1);
}

// A die kept keeps its face through the next throws; released, it is thrown again.
void TestMatch::keepsAndThrowsFollowTheTurn()
{
    Match m;
    m.hooks().SeedSource = [] { return 42u; };
    m.newGame(Adversary::Friend);
    m.newTurn();
    const Seat me = m.playing();
    QVERIFY(!m.toggleKeep(me, 1));   // nothing thrown yet
    QCOMPARE(m.validate(), match::Validation::Nothing);
    QVERIFY(m.throwDice(me));
    QVERIFY(!m.diceShown());
    for (int i = 1; i <= 5; ++i)
        m.land(me, i);
    QVERIFY(m.diceShown());
    const int face2 = m.face(2);
    QVERIFY(m.toggleKeep(me, 2));
    QCOMPARE(m.keptFace(2), face2);
    QVERIFY(m.throwDice(me));
    QCOMPARE(m.face(2), face2);         // it did not move
    QCOMPARE(m.face(1), 0);             // the others roll
    QCOMPARE(m.state().DieEntry[2], 1);
    QCOMPARE(m.state().DieEntry[1], 5);
    QVERIFY(m.toggleKeep(me, 2));           // released where it lies
    QVERIFY(!m.isKept(2));
    QVERIFY(m.toggleKeep(me, 2));
    QCOMPARE(m.keptFace(2), face2);
    QVERIFY(m.throwDice(me));
    QVERIFY(!m.throwDice(me));            // three a turn
    QVERIFY(!m.place(me, Category::Un));    // the hand is not gathered yet
    QVERIFY(m.gather());
    QVERIFY(m.state().Res.contains(QString::number(face2)));
    QVERIFY(m.place(me, Category::Un));
    QCOMPARE(m.journal().mid(1), (QStringList{m.journal()[1], "keep 2", m.journal()[3], "release 2", "keep 2",
                                              m.journal()[6], m.journal()[7], m.journal()[8]}));
    QVERIFY(m.journal()[7].startsWith(QStringLiteral("hand ")));
    QVERIFY(m.journal()[8].startsWith(QStringLiteral("place 1 1 ")));
}

// The operations a click uses serve the computers too, so they must refuse a seat out of its turn
// and a computer's act its brain did not decide.
void TestMatch::aSeatActsOnlyInItsTurnAndAComputerOnlyAsItsBrainDecides()
{
    Match m;
    m.hooks().SeedSource = [] { return 42u; };
    m.setExpertTable(wholegame::expertTable());
    m.newTable(game::Roster({game::Brain::Person, game::Brain::Person, game::Brain::Classic, game::Brain::Expert}));
    m.newTurn();
    QVERIFY(!m.throwDice(1));       // the friend waits for the player
    QVERIFY(!m.throwDice(2));       // so do the computers
    QVERIFY(!m.endTurn(1));
    QCOMPARE(m.state().Turn, game::kPlayerSeat);
    QVERIFY(m.throwDice(0));
    QVERIFY(!m.toggleKeep(1, 1));
    QVERIFY(!m.place(1, Category::Plus));
    for (int i = 1; i <= 5; ++i)
        m.land(0, i);
    QCOMPARE(m.validate(), match::Validation::StoppedEarly);
    QVERIFY(m.gather());
    QVERIFY(m.place(0, Category::Moins));
    m.endTurn(0);
    m.newTurn();
    QCOMPARE(m.playing(), 1);
    QRandomGenerator choices(7);
    playTableTurn(m, choices);
    m.endTurn(1);

    // The original computer throws its drawn hand once, and places it where its lists say.
    QCOMPARE(m.state().Turn, 2);
    m.beginTurn(2);
    QVERIFY(!m.throwDice(3));
    QVERIFY(m.throwDice(2));
    QVERIFY(!m.throwDice(2));
    QVERIFY(!m.place(2, *m.brainPlaces(2)));   // its dice have not landed
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(m.land(2, i), i == 5);
    QVERIFY(!m.brainKeeps(2));
    const Category classic = *m.brainPlaces(2);
    for (Category c : game::kCategories)
        if (c != classic)
            QVERIFY(!m.place(2, c));
    QVERIFY(m.place(2, classic));
    QVERIFY(!m.place(2, classic));
    QVERIFY(!m.endTurn(3));
    QVERIFY(!m.endTurn(2));
    QCOMPARE(m.state().Turn, 3);

    // The expert keeps only dice that have landed, and throws three times at most.
    m.beginTurn(3);
    QVERIFY(m.throwDice(3));
    QVERIFY(!m.toggleKeep(3, 1));
    QVERIFY(!m.land(3, 1));
    QVERIFY(m.toggleKeep(3, 1));
    QVERIFY(m.state().CpuKept[1]);
    QVERIFY(m.toggleKeep(3, 1));
    QVERIFY(!m.state().CpuKept[1]);
    QVERIFY(m.throwDice(3));
    QVERIFY(m.throwDice(3));
    QVERIFY(!m.throwDice(3));
    QCOMPARE(m.journal().filter(QRegularExpression(QStringLiteral("^cpu-keep 00000$"))).size(), 2);
}

// Return on an announced hand announces it again, as often as it is pressed: the journal, and the
// game's line in the file of games, must not grow with it (9,300 presses passed the reader's limit).
void TestMatch::aHandAnnouncedAgainIsNoMove()
{
    Match m;
    m.hooks().SeedSource = [] { return 42u; };
    m.newGame(Adversary::Friend);
    m.newTurn();
    const Seat me = m.playing();
    for (int t = 0; t < 3; ++t) {
        QVERIFY(m.throwDice(me));
        for (int i = 1; i <= 5; ++i)
            m.land(me, i);
    }
    QVERIFY(m.gather());
    const QStringList announced = m.journal();
    QVERIFY(announced.constLast().startsWith(QStringLiteral("hand ")));
    QSignalSpy said(&m, &Match::handAnnounced);
    for (int press = 0; press < 10000; ++press)
        QCOMPARE(m.validate(), match::Validation::Announced);
    QCOMPARE(said.count(), 10000);     // each press is still answered
    QCOMPARE(m.journal(), announced);
    QVERIFY(m.place(me, Category::Moins));
    // A journal written before, with the hand repeated, replays all the same.
    QStringList older = m.journal();
    older.insert(announced.size(), announced.constLast());
    Match now, again;
    QVERIFY(now.replay(m.journal()));
    QVERIFY(again.replay(older));
    QVERIFY(again.state() == now.state());
    QCOMPARE(again.journal(), now.journal());
}

void TestMatch::aPlacementTakenBackIsPlayedAgainAlike_data()
{
    aWholeGameOfEachOpponentReplaysToTheSameState_data();
}

void TestMatch::aPlacementTakenBackIsPlayedAgainAlike()
{
    QFETCH(int, opponent);
    QFETCH(quint32, seed);
    Match played;
    playWholeGameTakingBack(played, Adversary(opponent), seed);
    if (QTest::currentTestFailed())
        return;
    // The journal keeps the take-back, and plays back to the same game through it.
    QVERIFY(played.journal().contains(QStringLiteral("take-back")));
    Match replayed;
    replayed.hooks().SeedSource = [] { return 7u; };
    int failedLine = 0;
    QVERIFY2(replayed.replay(played.journal(), &failedLine), qPrintable(played.journal().value(failedLine - 1)));
    QVERIFY(replayed.state() == played.state());
    QCOMPARE(replayed.journal(), played.journal());
}

void TestMatch::nothingIsTakenBackOnceTheGameIsOver()
{
    for (Adversary opponent : {Adversary::Computer, Adversary::Friend}) {
        Match m;
        QSignalSpy takenBack(&m, &Match::takenBack);
        playWholeGame(m, opponent, 11);
        QVERIFY(m.finished());
        QVERIFY(!m.canTakeBack());
        QVERIFY(!m.takeBack());
        QVERIFY(!m.lastPlacement());
        QCOMPARE(takenBack.count(), 0);
        QVERIFY(!m.journal().contains(QStringLiteral("take-back")));
    }
}

void TestMatch::aPlacementTakenBackAtATableIsPlayedAgainAlike_data()
{
    using game::Brain;
    QTest::addColumn<QList<Brain>>("seats");
    QTest::addColumn<quint32>("seed");
    const Brain P = Brain::Person, C = Brain::Classic, E = Brain::Expert;
    QTest::newRow("two: the player and the expert") << QList<Brain>{P, E} << 5u;
    QTest::newRow("three: two computers after the player") << QList<Brain>{P, C, E} << 17u;
    QTest::newRow("four: two people, each followed by a computer") << QList<Brain>{P, E, P, C} << 2027u;
    QTest::newRow("five: the round closed by three computers") << QList<Brain>{P, P, E, C, E} << 88u;
    QTest::newRow("six: the player and five computers") << QList<Brain>{P, C, E, C, E, C} << 604u;
    QTest::newRow("six: people only") << QList<Brain>(6, P) << 9u;
}

void TestMatch::aPlacementTakenBackAtATableIsPlayedAgainAlike()
{
    QFETCH(QList<game::Brain>, seats);
    QFETCH(quint32, seed);
    Match played;
    const int takenBack = playWholeTableTakingBack(played, game::Roster::table(seats), seed);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(played.finished());
    QVERIFY(takenBack >= 4);
    // The journal keeps the take-backs, and plays back to the same game through them.
    QCOMPARE(played.journal().count(QStringLiteral("take-back")), takenBack);
    replaysToTheSameState(played);
}

QTEST_GUILESS_MAIN(TestMatch)
#include "test_match.moc"
