// Expected points lost, turn by turn.
#include "advisor/LossLedger.h"

#include <algorithm>

namespace advisor {

bool LossLedger::Game::anyJudged() const
{
    return std::any_of(decisions.begin() + 1, decisions.end(), [](int n) { return n > 0; });
}

void LossLedger::add(int turn, double loss)
{
    if (turn < 1 || turn > game::kCategoryCount)
        return;
    m_game.lost[turn] += std::max(0.0, loss);
    ++m_game.decisions[turn];
}

void LossLedger::remove(int turn, double loss)
{
    if (turn < 1 || turn > game::kCategoryCount || m_game.decisions[turn] == 0)
        return;
    // The turn's last judged decision gone, nothing of it is left, not even a rounding's worth.
    if (--m_game.decisions[turn] == 0)
        m_game.lost[turn] = 0;
    else
        m_game.lost[turn] = std::max(0.0, m_game.lost[turn] - std::max(0.0, loss));
}

void LossLedger::newGame()
{
    if (m_game.anyJudged())
        m_lastGame = m_game;
    m_game = Game{};
}

const LossLedger::Game &LossLedger::shown() const
{
    return m_game.anyJudged() || !m_lastGame.anyJudged() ? m_game : m_lastGame;
}

const LossLedger::PerTurn &LossLedger::lostPerTurn() const
{
    return shown().lost;
}

LossLedger::Judged LossLedger::judgedTurns() const
{
    Judged judged{};
    const Game &g = shown();
    for (int t = 1; t <= game::kCategoryCount; ++t)
        judged[t] = g.decisions[t] > 0;
    return judged;
}

bool LossLedger::hasLosses() const
{
    return m_game.anyJudged() || m_lastGame.anyJudged();
}

} // namespace advisor
