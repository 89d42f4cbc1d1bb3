// What "Conseil" shows at the table, as data: the plate on each die and the best cell. The advice
// owns it; the speech reads it with the dice and the cells.
#pragma once

#include <array>
#include <optional>

#include "game/Category.h"

namespace game {

// What the advice's plate on a die says: keep it; throw again a die the player kept; or, when
// perfect play keeps no die at all, throw this free one again too, so that "throw everything"
// shows on the dice and does not look like no advice.
enum class DieAdvice { None, Keep, Release, ThrowAgain };

struct AdviceShown
{
    std::array<DieAdvice, 6> dice{};   // dice 1..5
    int cell = 0;                      // the category marked as best; 0 none

    DieAdvice advice(int die) const { return dice[size_t(die)]; }
    std::optional<Category> advisedCell() const
    {
        return isValidCategory(cell) ? std::optional<Category>(categoryNumbered(cell)) : std::nullopt;
    }
};

} // namespace game
