// The player's throw without a window: the landing spots of the tray, the pre-draw of a turn's
// fifteen landings, the slide of a die onto its spot, and finding where a die last landed.
#pragma once

#include <QStringList>
#include <array>
#include <functional>

#include "game/TrayGeometry.h"

namespace dice {

using game::kMarkAbove;
using game::kMarkParkedLeft;
using game::kParkedLeft;
using game::kSpotCount;
using game::kSpots;
using game::kStep;
using game::slideStep;
using game::SlideStep;
using game::Spot;

inline constexpr int kLandingsPerTurn = 15;     // five dice x three throws
using game::kFrameCount;
using game::nextFrame;
inline constexpr std::array<int, 6> kStartFrame = {0, 4, 3, 1, 5, 2};   // dice 1..5 start out of step

struct Landing
{
    int face;   // 1..6
    int spot;   // 1..29
};

// random(n) gives 0..n-1. For each of the fifteen entries in order: a face, then a spot drawn
// again while taken. Marks the spots it takes in spotTaken (indexed 1..29).
std::array<Landing, kLandingsPerTurn> drawTurn(const std::function<int(int)> &random,
                                               int (&spotTaken)[kSpotCount + 1]);

// The entry of die (1..5), among the throws made so far (entries up to throwBase + die - 1),
// whose spot is (left, top); -1 when it lies on none of them.
int landedEntry(const QStringList &cleft, const QStringList &ctop, int die, int throwBase, int left,
                int top);

} // namespace dice
