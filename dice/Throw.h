// The player's throw without a window: the landing spots of the tray, the pre-draw of a turn's
// fifteen landings, the slide of a die onto its spot, and finding where a die last landed.
#pragma once

#include <QStringList>
#include <array>
#include <functional>

namespace dice {

inline constexpr int kSpotCount = 29;
inline constexpr int kLandingsPerTurn = 15;     // five dice x three throws
inline constexpr int kParkedLeft = -74;         // a die just outside the window's left edge
inline constexpr int kMarkParkedLeft = -60;     // a keep mark outside the window: the die is free
inline constexpr int kMarkAbove = 10;           // the keep mark straddles the die's top edge
inline constexpr int kStep = 58;                // pixels a sliding die moves per tick: one die width
inline constexpr int kFrameCount = 6;           // frames of the tumbling-die strip
inline constexpr std::array<int, 6> kStartFrame = {0, 4, 3, 1, 5, 2};   // dice 1..5 start out of step

struct Spot
{
    int left;
    int top;
};

// Spots 1..29 (element 0 unused). Every Left is kParkedLeft + kStep * k, k = 3..9, so a sliding die
// passes exactly over its spot.
inline constexpr std::array<Spot, kSpotCount + 1> kSpots = {{
    {0, 0},
    {274, 43}, {216, 53}, {332, 53}, {158, 90}, {390, 90}, {274, 105}, {100, 115}, {216, 115},
    {332, 115}, {448, 115}, {158, 152}, {390, 152}, {274, 167}, {100, 177}, {216, 177}, {332, 177},
    {448, 177}, {158, 214}, {390, 214}, {274, 229}, {100, 239}, {216, 239}, {332, 239}, {448, 239},
    {158, 276}, {390, 276}, {274, 291}, {216, 291}, {332, 291},
}};

struct Landing
{
    int face;   // 1..6
    int spot;   // 1..29
};

// random(n) gives 0..n-1. For each of the fifteen entries in order: a face, then a spot drawn
// again while taken. Marks the spots it takes in spotTaken (indexed 1..29).
std::array<Landing, kLandingsPerTurn> drawTurn(const std::function<int(int)> &random,
                                               int (&spotTaken)[kSpotCount + 1]);

struct SlideStep
{
    int left;       // the die's Left after the tick
    bool landed;    // snapped onto its target: show the face and stop
};

// One tick of a die sliding in from the left towards target.
constexpr SlideStep slideStep(int left, int target)
{
    if (left < target)
        return {left + kStep, false};
    return {target, true};
}

constexpr int nextFrame(int frame) { return (frame + 1) % kFrameCount; }

// The entry of die (1..5), among the throws made so far (entries up to throwBase + die - 1),
// whose spot is (left, top); -1 when it lies on none of them.
int landedEntry(const QStringList &cleft, const QStringList &ctop, int die, int throwBase, int left,
                int top);

} // namespace dice
