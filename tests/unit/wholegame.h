// Whole games played on the model alone, for the unit tests that need real games: a simple player
// at the table, each computer through its own steps, fixed seeds.
#pragma once

#include <QRandomGenerator>
#include <QtTest>
#include <memory>

#include "advisor/Advisor.h"
#include "match/Match.h"

namespace wholegame {

// The expert's table for the computer's rules, solved once for the whole test run.
inline const std::shared_ptr<const advisor::Strategy> &expertTable()
{
    static const auto table = std::make_shared<const advisor::Strategy>(
        *advisor::Strategy::solve({}, nullptr, 0, advisor::Rules::Computer));
    return table;
}

// Fort's, for the player's rules, likewise.
inline const std::shared_ptr<const advisor::Strategy> &playersTable()
{
    static const auto table = std::make_shared<const advisor::Strategy>(
        *advisor::Strategy::solve({}, nullptr, 0, advisor::Rules::Player));
    return table;
}

// Both tables a computer may play by.
inline void giveTables(match::Match &m)
{
    m.setExpertTable(expertTable());
    m.setExpertTable(playersTable());
}

// A player of the table's side: keeps the dice of its most frequent face, sometimes stops early,
// and takes the open cell that scores most now. `before` gets the state just before the placement,
// `placed` its cell.
inline void playTableTurn(match::Match &m, QRandomGenerator &choices, game::GameState *before = nullptr,
                          game::Category *placed = nullptr)
{
    using game::Category;
    const game::Seat seat = m.playing();
    QVERIFY(m.throwDice(seat));
    for (int i = 1; i <= 5; ++i)
        m.land(seat, i);
    while (m.state().ThrowNo < 3) {
        if (choices.bounded(4) == 0) {
            QCOMPARE(m.validate(), match::Validation::StoppedEarly);
            break;
        }
        const std::array<int, 5> dice = m.dice();
        std::array<int, 7> count{};
        for (int f : dice)
            ++count[size_t(f)];
        const int best = int(std::max_element(count.begin() + 1, count.end()) - count.begin());
        for (int i = 1; i <= 5; ++i)
            if (m.isKept(i) != (dice[size_t(i - 1)] == best))
                QVERIFY(m.toggleKeep(seat, i));
        QVERIFY(m.throwDice(seat));
        for (int i = 1; i <= 5; ++i)
            if (m.face(i) == 0)
                m.land(seat, i);
    }
    QVERIFY(m.gather());
    QVERIFY(m.sheetOpen());
    std::optional<Category> choice;
    int most = -1;
    for (Category c : game::kCategories)
        if (!m.isTaken(m.playing(), c)) {
            const int p = c == Category::Yam ? 0 : int(choices.bounded(3));   // a little of everything
            if (p > most) {
                most = p;
                choice = c;
            }
        }
    QVERIFY(choice);
    const game::Seat side = m.playing();
    if (before)
        *before = m.state();
    if (placed)
        *placed = *choice;
    QVERIFY(m.place(side, *choice));
    QVERIFY(m.isTaken(side, *choice));
    QVERIFY(!m.place(side, *choice));   // once only
}

// The computer whose turn it is plays it through the operations a click uses, as the turn driver
// has it play: it throws, keeps what its brain keeps, throws again, and places where its brain
// places. The caller closes its turn.
inline void playComputerTurn(match::Match &m)
{
    const game::Seat seat = m.state().Turn;
    QVERIFY(m.roster().isComputer(seat));
    m.beginTurn(seat);
    for (;;) {
        QVERIFY(m.throwDice(seat));
        int last = 0;
        for (int i = 1; i <= 5; ++i)
            if (!m.state().CpuDieArrived[i])
                last = i;
        for (int i = 1; i <= 5; ++i)
            if (!m.state().CpuDieArrived[i])
                QCOMPARE(m.land(seat, i), i == last);   // still once the last one lands
        const std::optional<std::array<bool, 5>> keep = m.brainKeeps(seat);
        if (!keep)
            break;
        for (int i = 1; i <= 5; ++i)
            if (m.state().CpuKept[i] != (*keep)[size_t(i - 1)])
                QVERIFY(m.toggleKeep(seat, i));
    }
    const std::optional<game::Category> choice = m.brainPlaces(seat);
    QVERIFY(choice);
    QVERIFY(m.place(seat, *choice));
    QVERIFY(!m.place(seat, *choice));   // once only
}

// After a person's placement: the next seat's turn, and if that is a computer's, the computers
// that follow play theirs, up to the next person; then that person's turn is readied. True when
// that ended the game.
inline bool passTheTurn(match::Match &m)
{
    bool ended = m.endTurn(m.playing());
    while (!ended && m.roster().isComputer(m.state().Turn) && !QTest::currentTestFailed()) {
        playComputerTurn(m);
        ended = m.endTurn(m.state().Turn);
    }
    m.newTurn();
    return ended;
}

// The whole games the tests play: each opponent, three seeds, and each level, one (columns
// "opponent" and "seed").
inline void addWholeGameRows()
{
    using game::Adversary;
    QTest::addColumn<int>("opponent");
    QTest::addColumn<quint32>("seed");
    for (const auto &[name, opponent] : {std::pair{"computer", Adversary::Computer}, std::pair{"expert", Adversary::Expert},
                                         std::pair{"friend", Adversary::Friend}})
        for (quint32 seed : {1u, 2024u, 99991u})
            QTest::addRow("%s, seed %u", name, seed) << int(opponent) << seed;
    for (const auto &[name, opponent] : {std::pair{"beginner", Adversary::Beginner}, std::pair{"average", Adversary::Average},
                                         std::pair{"strong", Adversary::Strong}})
        QTest::addRow("%s, seed 41", name) << int(opponent) << 41u;
}

// Plays a whole game; a failed check ends it early (QTest::currentTestFailed() tells).
inline void playWholeGame(match::Match &m, game::Adversary opponent, quint32 seed)
{
    QRandomGenerator choices(seed);
    m.hooks().SeedSource = [seed = seed * 7919u]() mutable { return seed++; };
    giveTables(m);
    m.newGame(opponent);
    m.newTurn();
    for (int turn = 0; turn < 2 * opponent::kTurns && !m.finished(); ++turn) {
        QVERIFY(!m.finished());
        playTableTurn(m, choices);
        if (QTest::currentTestFailed())
            return;
        passTheTurn(m);
    }
}

// Plays a whole game at a table of seats, each in its turn: a person as playTableTurn plays, each
// computer through its own steps. A failed check ends it early.
inline void playWholeTable(match::Match &m, const game::Roster &table, quint32 seed)
{
    QRandomGenerator choices(seed);
    m.hooks().SeedSource = [seed = seed * 7919u]() mutable { return seed++; };
    giveTables(m);
    m.newTable(table);
    m.newTurn();
    for (int turn = 0; turn < table.count() * opponent::kTurns && !m.finished(); ++turn) {
        QVERIFY(!m.roster().isComputer(m.playing()));
        playTableTurn(m, choices);
        if (QTest::currentTestFailed())
            return;
        passTheTurn(m);   // the computers after that person play one after the other
    }
}

} // namespace wholegame
