// The levels' habits, one rule each, and the lists that make the levels.
#include "opponent/Levels.h"

#include <algorithm>

namespace opponent {

using game::Category;
using game::number;

namespace {

constexpr int kPlus = number(Category::Plus), kMoins = number(Category::Moins);
constexpr int kPetiteSuite = number(Category::PetiteSuite), kGrandeSuite = number(Category::GrandeSuite);
constexpr int kFull = number(Category::Full), kCarre = number(Category::Carre), kYam = number(Category::Yam);

// "Débutant": a novice, for the Yam above all.
constexpr Habit kBeginner[] = {
    Habit::StopsOnAStraight,        // stops on a straight it can score
    Habit::StopsOnAFull,            // stops on a full it can score
    Habit::ChasesTheYam,            // else keeps the face it holds most of and throws the rest
    Habit::TakesTheMostPoints,      // places for the most points now, the bonus never in mind
    Habit::CrossesOutFromTheTop,    // with nothing to score, the first open box from the top
};

// "Moyen": a player of plain rules, the first that fits deciding.
constexpr Habit kAverage[] = {
    Habit::StopsOnAYam,             // keeps five alike
    Habit::StopsOnAStraight,        // keeps a straight its box takes
    Habit::StopsOnAFull,            // keeps a full its box takes
    Habit::KeepsFourAlike,          // four alike, for the Yam or the Carré
    Habit::KeepsFourInARow,         // four in a row, for a straight
    Habit::KeepsThreeAlike,         // three alike
    Habit::KeepsAPairForItsRow,     // a pair its face row still wants
    Habit::KeepsTwoPairsForAFull,   // two pairs, for the Full
    Habit::KeepsItsHighDice,        // else its fives and sixes
    Habit::FillsTheLowerBoxItFits,  // a Yam, a Carré, a Full, a straight to its box
    Habit::PutsThreeInTheirRow,     // three of a face to its row, for the bonus
    Habit::PutsANearTwentyInMoins,  // 16 to 20 to MOINS
    Habit::PutsPairsOfLowFacesInTheirRow, // two ones, twos or threes to their row
    Habit::CrossesOutAPoorHand,     // a poor hand crosses a box out, the Yam first
    Habit::TakesTheMostPoints,      // else the most points now
};

// "Fort": perfect play, but for two habits people share.
constexpr Habit kStrong[] = {
    Habit::FillsTheLowerBoxItFits,  // a hand that fits a lower box goes there, whatever else it could do
    Habit::TakesPointsOverAZero,    // never crosses a box out while the dice score somewhere
    Habit::KeepsAsTheTableSays,
    Habit::PlacesAsTheTableSays,
};

// A sum MOINS takes well, from this to its 20; dice that score less than kPoor anywhere are a poor hand.
constexpr int kNearTwenty = 16;
constexpr int kPoor = 8;

// The boxes a poor hand goes to, the first open one: those it gives up on first.
constexpr int kCrossOutOrder[] = {
    kYam, number(Category::Un), kCarre, kGrandeSuite, kPetiteSuite, kFull, number(Category::Deux),
    number(Category::Brelan), number(Category::Trois), kMoins, kPlus, number(Category::Quatre),
    number(Category::Cinq), number(Category::Six),
};

Counts allOf(const Roll &roll, int face)
{
    Counts c{};
    c[size_t(face - 1)] = roll.count[size_t(face - 1)];
    return c;
}

bool isFull(const Roll &roll)
{
    bool three = false, two = false;
    for (int n : roll.count) {
        three = three || n == 3;
        two = two || n == 2;
    }
    return three && two;
}

// The open box of the most points for the roll; of equals, the first from the top. 0 when none scores.
int mostPoints(const Sheet &sheet, const Roll &roll)
{
    int best = 0;
    for (int c = 1; c <= game::kCategoryCount; ++c)
        if (sheet.open(c) && roll.points[size_t(c)] > (best ? roll.points[size_t(best)] : 0))
            best = c;
    return best;
}

std::optional<Counts> run(const Roll &roll, int from)
{
    Counts c{};
    for (int f = from; f < from + 4; ++f) {
        if (!roll.count[size_t(f - 1)])
            return std::nullopt;
        c[size_t(f - 1)] = 1;
    }
    return c;
}

} // namespace

std::span<const Habit> habitsOf(Level level)
{
    switch (level) {
    case Level::Beginner: return kBeginner;
    case Level::Average: return kAverage;
    case Level::Strong: return kStrong;
    }
    return kBeginner;
}

std::optional<Counts> habitKeep(Habit habit, const Sheet &sheet, const Roll &roll, int throwsLeft, const Foresight *table)
{
    const int most = roll.most();
    switch (habit) {
    case Habit::StopsOnAYam:
        if (most == 5)
            return roll.count;
        break;
    case Habit::StopsOnAStraight:
        if ((roll.points[size_t(kPetiteSuite)] && sheet.open(kPetiteSuite))
            || (roll.points[size_t(kGrandeSuite)] && sheet.open(kGrandeSuite)))
            return roll.count;
        break;
    case Habit::StopsOnAFull:
        if (isFull(roll) && sheet.open(kFull))
            return roll.count;
        break;
    case Habit::KeepsFourAlike:
        if (most >= 4) {
            Counts c{};
            c[size_t(roll.mostFace() - 1)] = 4;
            return c;
        }
        break;
    case Habit::KeepsFourInARow:
        // A straight its box takes is kept whole, not broken for another.
        if ((roll.points[size_t(kPetiteSuite)] && sheet.open(kPetiteSuite))
            || (roll.points[size_t(kGrandeSuite)] && sheet.open(kGrandeSuite)))
            break;
        // 2-3-4-5 makes either straight; 1-2-3-4 only the small one, 3-4-5-6 only the large one.
        if (sheet.open(kPetiteSuite) || sheet.open(kGrandeSuite))
            if (std::optional<Counts> c = run(roll, 2))
                return c;
        if (sheet.open(kGrandeSuite))
            if (std::optional<Counts> c = run(roll, 3))
                return c;
        if (sheet.open(kPetiteSuite))
            if (std::optional<Counts> c = run(roll, 1))
                return c;
        break;
    case Habit::KeepsThreeAlike:
        if (most >= 3) {
            Counts c{};
            c[size_t(roll.mostFace() - 1)] = 3;
            return c;
        }
        break;
    case Habit::KeepsTwoPairsForAFull:
        if (sheet.open(kFull) && most == 2 && std::count(roll.count.begin(), roll.count.end(), 2) == 2) {
            Counts c = roll.count;
            for (int &n : c)
                n = n == 2 ? 2 : 0;
            return c;
        }
        break;
    case Habit::KeepsAPairForItsRow:
        for (int f = 6; f >= 1; --f)
            if (roll.count[size_t(f - 1)] >= 2 && sheet.open(f))
                return allOf(roll, f);
        break;
    case Habit::KeepsItsHighDice: {
        Counts c{};
        c[4] = roll.count[4];
        c[5] = roll.count[5];
        return c;
    }
    case Habit::ChasesTheYam:
        return allOf(roll, roll.mostFace());
    case Habit::KeepsAsTheTableSays:
        if (table)
            return table->bestKeep(roll, throwsLeft);
        break;
    default:
        break;   // a placing habit
    }
    return std::nullopt;
}

std::optional<int> habitPlace(Habit habit, const Sheet &sheet, const Roll &roll, const Foresight *table)
{
    const int most = roll.most();
    switch (habit) {
    case Habit::FillsTheLowerBoxItFits:
        if (most == 5 && sheet.open(kYam))
            return kYam;
        if (most >= 4 && sheet.open(kCarre))
            return kCarre;
        if ((isFull(roll) || most == 5) && sheet.open(kFull))
            return kFull;
        if (roll.points[size_t(kGrandeSuite)] && sheet.open(kGrandeSuite))
            return kGrandeSuite;
        if (roll.points[size_t(kPetiteSuite)] && sheet.open(kPetiteSuite))
            return kPetiteSuite;
        break;
    case Habit::PutsThreeInTheirRow:
        if (most >= 3 && sheet.open(roll.mostFace()))
            return roll.mostFace();
        break;
    case Habit::PutsPairsOfLowFacesInTheirRow:
        for (int f = 3; f >= 1; --f)
            if (roll.count[size_t(f - 1)] >= 2 && sheet.open(f))
                return f;
        break;
    case Habit::PutsANearTwentyInMoins:
        if (roll.sum >= kNearTwenty && roll.sum <= scoring::kMoinsUpTo && sheet.open(kMoins))
            return kMoins;
        break;
    case Habit::TakesTheMostPoints:
        if (const int c = mostPoints(sheet, roll))
            return c;
        break;
    case Habit::CrossesOutFromTheTop:
        for (int c = 1; c <= game::kCategoryCount; ++c)
            if (sheet.open(c))
                return c;
        break;
    case Habit::CrossesOutAPoorHand:
        if (const int c = mostPoints(sheet, roll); !c || roll.points[size_t(c)] < kPoor)
            for (int c : kCrossOutOrder)
                if (sheet.open(c))
                    return c;
        break;
    case Habit::TakesPointsOverAZero:
        if (table && roll.points[size_t(table->bestCell(roll))] == 0)
            if (const int c = mostPoints(sheet, roll))
                return c;
        break;
    case Habit::PlacesAsTheTableSays:
        if (table && sheet.openCount() > 0)
            return table->bestCell(roll);
        break;
    default:
        break;   // a keeping habit
    }
    return std::nullopt;
}

bool LevelPolicy::readsTable() const
{
    return std::any_of(m_habits.begin(), m_habits.end(),
                       [](Habit h) { return h == Habit::KeepsAsTheTableSays || h == Habit::PlacesAsTheTableSays; });
}

Counts LevelPolicy::keep(const Sheet &sheet, const Roll &roll, int throwsLeft, const Foresight *table) const
{
    for (Habit habit : m_habits)
        if (std::optional<Counts> kept = habitKeep(habit, sheet, roll, throwsLeft, table))
            return *kept;
    return roll.count;   // no habit throws again: it stops
}

int LevelPolicy::place(const Sheet &sheet, const Roll &roll, const Foresight *table) const
{
    for (Habit habit : m_habits)
        if (std::optional<int> c = habitPlace(habit, sheet, roll, table))
            return *c;
    for (int c = 1; c <= game::kCategoryCount; ++c)
        if (sheet.open(c))
            return c;
    return 0;
}

const LevelPolicy &levelPolicy(Level level)
{
    static const std::array<LevelPolicy, 3> policies = {LevelPolicy(kBeginner), LevelPolicy(kAverage), LevelPolicy(kStrong)};
    return policies[size_t(level)];
}

Sheet sheetOf(const TakenCategories &taken, int upper)
{
    Sheet sheet;
    for (int c = 1; c <= game::kCategoryCount; ++c)
        if (taken.test(size_t(c)))
            sheet.taken |= quint16(1u << (c - 1));
    sheet.upper = std::clamp(upper, 0, advisor::kUpperSeen);
    return sheet;
}

std::array<bool, 5> diceShowing(const scoring::Hand &dice, const Counts &counts, const std::array<bool, 5> &kept)
{
    Counts wanted = counts;
    std::array<bool, 5> out{};
    for (const bool firstKept : {true, false})
        for (size_t i = 0; i < dice.size(); ++i) {
            const int f = dice[i];
            if (kept[i] == firstKept && f >= 1 && f <= 6 && wanted[size_t(f - 1)] > 0) {
                --wanted[size_t(f - 1)];
                out[i] = true;
            }
        }
    return out;
}

std::array<bool, 5> levelKeep(Level level, const Sheet &sheet, const scoring::Hand &dice, int throwNo,
                              const std::array<bool, 5> &kept, const Foresight *table)
{
    const Roll roll = advisor::rollOf(dice);
    return diceShowing(dice, levelPolicy(level).keep(sheet, roll, 3 - throwNo, table), kept);
}

std::optional<Move> levelMove(Level level, const Sheet &sheet, const scoring::Hand &dice, const Foresight *table)
{
    if (sheet.openCount() == 0)
        return std::nullopt;
    const Roll roll = advisor::rollOf(dice);
    const int c = levelPolicy(level).place(sheet, roll, table);
    if (!game::isValidCategory(c) || !sheet.open(c))
        return std::nullopt;
    return movePlayed(game::categoryNumbered(c), roll.points[size_t(c)]);
}

} // namespace opponent
