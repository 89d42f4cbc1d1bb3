// The ledger of expected points lost: what each decision of the game cost against perfect play,
// by the turn it was made in, and the last game's once a new one has none yet.
#pragma once

#include <array>

#include "game/Category.h"

namespace advisor {

class LossLedger
{
public:
    // Turns 1..14 (element 0 unused): a game has as many turns as categories.
    using PerTurn = std::array<double, game::kCategoryCount + 1>;

    // A decision of turn 1..14 that cost `loss` expected points (a negative one counts as none).
    void add(int turn, double loss);
    // A decision taken back: what add() counted for it is forgotten.
    void remove(int turn, double loss);
    void newGame();
    const PerTurn &lostPerTurn() const;
    bool hasLosses() const;

private:
    PerTurn m_lost{};
    PerTurn m_lastGameLost{};
    bool m_anyLoss = false, m_lastGameAnyLoss = false;
};

} // namespace advisor
