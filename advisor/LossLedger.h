// The ledger of expected points lost: what each decision of the game cost against perfect play,
// by the turn it was made in, and the last game's once a new one has none yet.
#pragma once

#include <array>

namespace advisor {

class LossLedger
{
public:
    // A decision of turn 1..14 that cost `loss` expected points (a negative one counts as none).
    void add(int turn, double loss);
    void newGame();
    const std::array<double, 15> &lostPerTurn() const;
    bool hasLosses() const;

private:
    std::array<double, 15> m_lost{};
    std::array<double, 15> m_lastGameLost{};
    bool m_anyLoss = false, m_lastGameAnyLoss = false;
};

} // namespace advisor
