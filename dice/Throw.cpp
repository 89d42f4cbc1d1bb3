// The player's throw without a window: turn pre-draw and the search for a die's last landing.
#include "dice/Throw.h"

#include <algorithm>

namespace dice {

std::array<Landing, kLandingsPerTurn> drawTurn(const std::function<int(int)> &random,
                                               int (&spotTaken)[kSpotCount + 1])
{
    std::array<Landing, kLandingsPerTurn> landings{};
    for (Landing &l : landings) {
        l.face = random(6) + 1;
        // Fifteen of 29 spots at most are taken, so a free one is always found.
        int s;
        do
            s = random(kSpotCount) + 1;
        while (spotTaken[s]);
        spotTaken[s] = 1;
        l.spot = s;
    }
    return landings;
}

int landedEntry(const QStringList &cleft, const QStringList &ctop, int die, int throwBase, int left,
                int top)
{
    const int last = std::min<qsizetype>(throwBase + die - 1, std::min(cleft.size(), ctop.size()) - 1);
    for (int j = die - 1; j <= last; j += 5)
        if (cleft[j].toInt() == left && ctop[j].toInt() == top)
            return j;
    return -1;
}

} // namespace dice
