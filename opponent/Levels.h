// The computer's levels between the original computer and the expert: "Débutant", "Moyen" and
// "Fort". Each plays like a person, from a few habits people really have at this game, each
// habit a plain rule that either decides a keep or a placement or leaves it to the next one. A
// level is the list of its habits, in the order it listens to them. Given the sheet, the dice and
// the throws left, a level always decides the same (a take-back is answered the same). They play
// by the player's rules (the bonus at 63); "Fort" reads the solved table of those rules.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "advisor/Policy.h"
#include "game/Seats.h"
#include "opponent/CpuRules.h"
#include "scoring/Hand.h"

namespace opponent {

using advisor::Counts;
using advisor::Foresight;
using advisor::Roll;
using advisor::Sheet;

enum class Level { Beginner, Average, Strong };
inline constexpr std::array<Level, 3> kLevels = {Level::Beginner, Level::Average, Level::Strong};

enum class Habit {
    // Keeping dice between throws
    StopsOnAYam,            // five alike: keeps them all and stops
    StopsOnAStraight,       // a straight whose box is open: stops
    StopsOnAFull,           // a full while FULL is open: stops
    KeepsFourAlike,         // four alike: keeps them and throws the fifth
    KeepsFourInARow,        // four in a row of an open straight: keeps them and throws the fifth
    KeepsThreeAlike,        // three alike: keeps them and throws the others
    KeepsAPairForItsRow,    // a pair whose face row is open: keeps it, the higher of two such
    KeepsTwoPairsForAFull,  // two pairs while FULL is open: keeps both
    KeepsItsHighDice,       // keeps its fives and sixes, and throws the rest
    ChasesTheYam,           // keeps the face it holds most of (the higher of two) and throws the rest
    KeepsAsTheTableSays,    // keeps what perfect play keeps
    // Placing the final dice
    FillsTheLowerBoxItFits, // a Yam, a Carré, a Full or a straight goes to its box while open
    PutsThreeInTheirRow,    // three or more of a face go to that face's row while open
    PutsANearTwentyInMoins, // a sum of 16 to 20 goes to MOINS while open
    PutsPairsOfLowFacesInTheirRow, // two ones, twos or threes go to their row while open
    CrossesOutAPoorHand,    // dice that score under 8 anywhere cross out the Yam, else the ones, Carré...
    TakesTheMostPoints,     // the box that scores most now, the bonus ignored; of equals, the first from the top
    TakesPointsOverAZero,   // where perfect play would cross a box out, the box that scores most instead
    CrossesOutFromTheTop,   // the first open box from the top
    PlacesAsTheTableSays,   // places where perfect play places
};

// A level's habits, in the order it listens to them.
std::span<const Habit> habitsOf(Level level);

// What a habit decides, if it decides: the dice to keep (a part of the roll's; all five: it stops)
// or the open category 1..14 to place in. table: the solved table's view, for the habits that read it.
std::optional<Counts> habitKeep(Habit habit, const Sheet &sheet, const Roll &roll, int throwsLeft, const Foresight *table);
std::optional<int> habitPlace(Habit habit, const Sheet &sheet, const Roll &roll, const Foresight *table);

// A level as a way of playing: the first of its habits that decides, decides.
class LevelPolicy final : public advisor::Policy
{
public:
    explicit LevelPolicy(std::span<const Habit> habits) : m_habits(habits) {}
    bool readsTable() const override;
    // No habit but the table's looks at the face rows' sum.
    bool readsUpper() const override { return readsTable(); }
    Counts keep(const Sheet &sheet, const Roll &roll, int throwsLeft, const Foresight *table) const override;
    int place(const Sheet &sheet, const Roll &roll, const Foresight *table) const override;

private:
    std::span<const Habit> m_habits;
};
const LevelPolicy &levelPolicy(Level level);

// The level's decisions in a game: the column as the computer's fields hold it (taken, CpuUpper).
Sheet sheetOf(const TakenCategories &taken, int upper);
// Which of the five dice to keep after throw throwNo (1 or 2); all five: it stops. Of alike
// faces, those already kept stay kept.
std::array<bool, 5> levelKeep(Level level, const Sheet &sheet, const scoring::Hand &dice, int throwNo,
                              const std::array<bool, 5> &kept, const Foresight *table);
// Its move with the final dice, worded as the original computer words it; none with the column full.
std::optional<Move> levelMove(Level level, const Sheet &sheet, const scoring::Hand &dice, const Foresight *table);

// The dice of `dice` that show `counts`: of alike faces, those in `kept` first, then in order.
std::array<bool, 5> diceShowing(const scoring::Hand &dice, const Counts &counts, const std::array<bool, 5> &kept);

} // namespace opponent
