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
    QVERIFY(m.throwDice());
    for (int i = 1; i <= 5; ++i)
        m.land(i);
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
                QVERIFY(m.toggleKeep(i));
        QVERIFY(m.throwDice());
        for (int i = 1; i <= 5; ++i)
            if (m.face(i) == 0)
                m.land(i);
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
    QVERIFY(m.place(*choice));
    QVERIFY(m.isTaken(side, *choice));
    QVERIFY(!m.place(*choice));   // once only
}

inline void playComputerTurn(match::Match &m)
{
    m.startCpuTurn();
    if (m.roster().brain(m.state().CpuSeat) == game::Brain::Classic) {
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(m.cpuLand(i), i == 5);
    } else {
        do {
            m.cpuThrow();
            for (int i = 1; i <= 5; ++i)
                if (!m.state().CpuDieArrived[i])
                    m.cpuLand(i);
        } while (m.cpuKeep());
    }
    QVERIFY(m.cpuPlay());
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
        if (opponent == game::Adversary::Friend) {
            m.handOver();
        } else {
            playComputerTurn(m);
            m.closeCpuTurn();
        }
        m.newTurn();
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
        m.newTurn();
        if (!m.roster().isComputer(m.roster().next(m.playing()))) {
            m.handOver();
            continue;
        }
        // The computers after that person play one after the other, up to the next person.
        bool ended = false;
        do {
            playComputerTurn(m);
            ended = m.closeCpuTurn();
        } while (!ended && m.roster().isComputer(m.state().Turn) && !QTest::currentTestFailed());
    }
}

} // namespace wholegame
