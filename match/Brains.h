// How a computer seat plays its turn, one object a kind, made by a factory from the seat's brain:
// where its dice lie and what they show, what it keeps between throws, where it places its hand.
// The game model asks it and carries out what it decides through its own operations.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "game/GameState.h"
#include "game/Seats.h"
#include "game/TrayGeometry.h"
#include "opponent/CpuRules.h"

namespace advisor {
class Strategy;
}

namespace match {

class ComputerBrain
{
public:
    virtual ~ComputerBrain() = default;

    // It can decide now; the expert waits for its solved table.
    virtual bool ready() const { return true; }
    // Its dice roll in as its turn begins (a hand drawn ahead), or it throws them after a pause.
    virtual bool throwsItsDice() const = 0;
    // Where its die i (1..5) lies, and the face it shows, in the computer's fields of the state.
    virtual game::Spot landing(const game::CpuState &s, int die) const = 0;
    virtual int face(const game::CpuState &s, int die) const = 0;
    // The dice it keeps to throw again; none: it keeps all five and places them.
    virtual std::optional<std::array<bool, 5>> keep(const game::CpuState &s, const opponent::TakenCategories &taken) const = 0;
    // Its move with the dice as they lie; none when it cannot choose (its column full, its table
    // not loaded).
    virtual std::optional<opponent::Move> move(const game::CpuState &s, const opponent::TakenCategories &taken) const = 0;
};

// The brain of a computer seat of that kind; table gives the solved table it plays by (the
// expert's, of the computer's column; "Fort"'s, of the player's), or none while it loads. None
// for a person, who plays by the keys and the mouse.
std::unique_ptr<ComputerBrain> makeBrain(game::Brain kind, std::function<const advisor::Strategy *()> table);

} // namespace match
