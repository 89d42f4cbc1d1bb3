// The expert's decisions, read from its table, and its dice's landings.
#include "opponent/Expert.h"

namespace opponent {

using game::Category;

// Shifts the numbering: category n is bit n of the taken set but bit n - 1 of the position's mask,
// so category 1 sets bit 0 and category 14 sets bit 13.
advisor::Position expertPosition(const TakenCategories &taken, int cpuUpper, int cpuTotal)
{
    advisor::Position p;
    for (Category category : game::kCategories)
        if (taken.test(game::number(category)))
            p.taken |= quint16(1u << (game::number(category) - 1));
    p.upper = cpuUpper;
    p.scored = cpuTotal;
    return p;
}

std::array<bool, 5> expertKeep(const advisor::Strategy &table, const advisor::Position &position,
                               const scoring::Hand &dice, int throwNo)
{
    // throwNo counts the throws already made, from 1, so the difference is what remains.
    return advisor::bestKeep(table, position, dice, kExpertThrows - throwNo).keep;
}

std::optional<Move> expertMove(const advisor::Strategy &table, const advisor::Position &position,
                               const scoring::Hand &dice)
{
    const std::vector<advisor::CellAdvice> cells = advisor::cellAdvice(table, position, dice);
    // No advice means no move, and front() below needs at least one entry.
    if (cells.empty())
        return std::nullopt;
    return movePlayed(game::categoryNumbered(cells.front().category), cells.front().points);
}

// The caller marks the kept dice's spots in spotTaken first; a kept die retains its face and spot.
void throwFreeDice(const std::function<int(int)> &random, const std::array<bool, 5> &kept,
                   std::array<ExpertDie, 5> &dice, int (&spotTaken)[game::kSpotCount + 1])
{
    for (size_t i = 0; i < dice.size(); ++i) {
        if (kept[i])
            continue;
        dice[i].face = random(6) + 1;
        int spot;
        // Draws again until the spot is unused, so the loop ends only if one of spots
        // 1..kSpotCount is still free.
        do
            spot = random(game::kSpotCount) + 1;
        while (spotTaken[spot]);
        spotTaken[spot] = 1;
        dice[i].spot = spot;
    }
}

std::optional<ExpertTurn> playExpertTurn(const advisor::Strategy &table, const advisor::Position &position,
                                         const std::function<int(int)> &random)
{
    ExpertTurn turn;
    std::array<ExpertDie, 5> dice{};
    // Nothing is kept at first, so the first pass throws all five dice.
    std::array<bool, 5> kept{};
    while (true) {
        // Rebuilt for each throw, which frees the spots of the dice about to be thrown again.
        int spotTaken[game::kSpotCount + 1] = {};
        for (size_t i = 0; i < dice.size(); ++i)
            if (kept[i])
                spotTaken[dice[i].spot] = 1;
        throwFreeDice(random, kept, dice, spotTaken);
        ++turn.throws;
        for (size_t i = 0; i < dice.size(); ++i)
            turn.hand[i] = dice[i].face;
        // After the last throw there is no keep to decide.
        if (turn.throws == kExpertThrows)
            break;
        kept = expertKeep(table, position, turn.hand, turn.throws);
        // Keeping all five ends the turn early, with turn.throws below kExpertThrows.
        if (std::all_of(kept.begin(), kept.end(), [](bool k) { return k; }))
            break;
    }
    const std::optional<Move> move = expertMove(table, position, turn.hand);
    if (!move)
        return std::nullopt;
    turn.move = *move;
    return turn;
}

} // namespace opponent
