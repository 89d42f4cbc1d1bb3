// The ledger of expected points lost: what each decision of the game cost against perfect play,
// by the turn it was made in, and which turns had a decision judged at all; the last game's once
// a new one has none judged yet.
#pragma once

#include <array>

#include "game/Category.h"

namespace advisor {

class LossLedger
{
public:
    // Turns 1..14 (element 0 unused): a game has as many turns as categories.
    using PerTurn = std::array<double, game::kCategoryCount + 1>;
    using Judged = std::array<bool, game::kCategoryCount + 1>;

    // A decision of turn 1..14 judged: it cost `loss` expected points (a negative one counts as
    // none), and its turn is judged, even at no loss.
    void add(int turn, double loss);
    // A decision taken back: what add() counted for it is forgotten, and its turn is no longer
    // judged once no other decision of it is.
    void remove(int turn, double loss);
    void newGame();
    const PerTurn &lostPerTurn() const;
    // The turns of the game lostPerTurn() is that had a decision judged; the others have no figure.
    Judged judgedTurns() const;
    // A game with a judged turn to show: this one, or the last one.
    bool hasLosses() const;

private:
    struct Game
    {
        PerTurn lost{};
        std::array<int, game::kCategoryCount + 1> decisions{};   // judged, by turn
        bool anyJudged() const;
    };
    const Game &shown() const;

    Game m_game, m_lastGame;
};

} // namespace advisor
