// A finished game set beside perfect play: every decision of the player (and of each friend at
// the table, by the player's rules), what perfect play would have done, and what the difference
// cost in expected points. The computers' own moves are shown too; they cost nothing. Rules only:
// no widgets.
#pragma once

#include <QList>
#include <QString>
#include <array>

#include "game/Category.h"
#include "match/Record.h"

namespace advisor {
class Strategy;
}

namespace review {

struct Decision
{
    enum class Kind {
        Keep,   // after throw `throwNo` (1 or 2): the dice kept for the next throw; all five is stopping
        Cell,   // the cell the hand went to
    };
    Kind kind = Kind::Keep;
    int throwNo = 0;                // Keep: the throw just made; Cell: the throws the turn had
    std::array<int, 5> dice{};      // the five dice on the tray, die 1..5
    // Keep
    std::array<bool, 5> kept{};
    std::array<bool, 5> bestKept{}; // perfect play's keep, on the dice already kept where faces are alike
    // Cell
    int category = 0, points = 0;
    int bestCategory = 0, bestPoints = 0;
    // Expected points lost against perfect play (0 when it matched); only for judged decisions.
    double loss = 0;
    bool judged = true;             // false: a computer's own move, shown as it played
    bool takenBack = false;         // Cell: this placement was taken back, then played again
    bool matches() const { return loss < 1e-6; }
};

// One seat's part of a turn: its throws and its decisions in order.
struct Play
{
    game::Seat seat = game::kPlayerSeat;
    bool judged = true;
    QList<std::array<int, 5>> throws;   // the dice after each throw
    QList<Decision> decisions;
};

struct Turn
{
    int number = 0;                     // 1..14
    QList<Play> plays;                  // the seats' in playing order: the player's first
    std::array<int, 2> totals{};        // the grand totals once the turn is over: the player's, the second column's
    QList<int> seatTotals;              // every seat's, in playing order
};

struct GameReview
{
    QList<Turn> turns;
    double totalLoss = 0;               // the judged decisions' losses, taken-back ones aside
    double lossOf(game::Seat seat) const;
};

// Who sat at the game: a table's seats as they were set (a person by the seat's number, "Joueur 3":
// the file keeps no name), or the player and the opponent of a game of two.
game::Roster rosterOf(const match::GameRecord &game);

// The review of a game read back from the file, of two seats or a table's. `table` is the player's
// whole-game table (advisor::Strategy::solve / load with Rules::Player): every person is judged by
// the player's rules.
GameReview analyse(const match::GameRecord &game, const advisor::Strategy &table);

// One column of the sheet, categories 1..14 (element 0 unused): a crossed-out cell is taken and
// holds 0.
struct Column
{
    std::array<bool, 15> taken{};
    std::array<int, 15> points{};
};

// The same review for moves that take up a game whose sheet already held `start` (a column a
// seat in playing order; a seat left out starts blank): a table solved from there
// (Strategy::solveFrom) is then enough, which a whole-game table takes a minute to be in an
// unoptimised build.
GameReview analyseFrom(const match::GameRecord &game, const advisor::Strategy &table, const QList<Column> &start);

// The faces a keep holds, ascending, as the hand is written ("335"); empty when none is kept.
QString keptFaces(const std::array<int, 5> &dice, const std::array<bool, 5> &kept);

} // namespace review
