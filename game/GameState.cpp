// The data halves of readying a turn and of starting and ending a game.
#include "game/GameState.h"

#include <algorithm>

namespace game {

void TurnState::newTurn()
{
    Cleft.clear();
    Ctop.clear();
    Tir3.clear();
    Res.clear();
    static_cast<Offers &>(*this) = Offers{};
    ThrowBase = 0;
    ThrowNo = 0;
    std::fill(std::begin(SpotTaken), std::end(SpotTaken), 0);
}

void CpuState::endGame()
{
    CpuTurn = 0;
    CpuTotal = 0;
    CpuUpper = 0;
    for (ComputerState &other : Waiting) {
        other.CpuTurn = 0;
        other.CpuTotal = 0;
        other.CpuUpper = 0;
    }
}

void GameState::newGame()
{
    std::fill(std::begin(PlayerScore), std::end(PlayerScore), 0);
    Playing = Turn = kPlayerSeat;   // the player always opens a game
    CpuTurnsPlayed = 0;
    endGame();
    // The turns are read from entry 0: a new game's fourteen are drawn into an empty list.
    List.clear();
    for (ComputerState &other : Waiting)
        other.List.clear();
}

} // namespace game
