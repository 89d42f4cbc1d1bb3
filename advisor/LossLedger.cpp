// Expected points lost, turn by turn.
#include "advisor/LossLedger.h"

#include <algorithm>

namespace advisor {

void LossLedger::add(int turn, double loss)
{
    if (turn < 1 || turn > game::kCategoryCount)
        return;
    if (!m_anyLoss) {
        m_lost.fill(0);
        m_anyLoss = true;
    }
    m_lost[turn] += std::max(0.0, loss);
}

void LossLedger::remove(int turn, double loss)
{
    if (turn < 1 || turn > game::kCategoryCount || !m_anyLoss)
        return;
    m_lost[turn] = std::max(0.0, m_lost[turn] - std::max(0.0, loss));
}

void LossLedger::newGame()
{
    if (m_anyLoss) {
        m_lastGameLost = m_lost;
        m_lastGameAnyLoss = true;
    }
    m_lost.fill(0);
    m_anyLoss = false;
}

const LossLedger::PerTurn &LossLedger::lostPerTurn() const
{
    return m_anyLoss || !m_lastGameAnyLoss ? m_lost : m_lastGameLost;
}

bool LossLedger::hasLosses() const
{
    return m_anyLoss || m_lastGameAnyLoss;
}

} // namespace advisor
