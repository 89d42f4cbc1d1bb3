// The window's sizes: which are allowed, which fit.
#include "game/WindowSize.h"

#include <algorithm>
#include <iterator>

namespace game {

int windowSizeFrom(const QVariant &remembered)
{
    bool ok = false;
    const int percent = remembered.toString().trimmed().toInt(&ok);
    if (ok && std::find(std::begin(kWindowSizes), std::end(kWindowSizes), percent) != std::end(kWindowSizes))
        return percent;
    return kNormalWindowSize;
}

bool fitsAt(int percent, QSizeF window, QSizeF room)
{
    // Compared in hundredths of a pixel at 100 %, so that an exact fit is a fit.
    return window.width() * percent <= room.width() * 100 && window.height() * percent <= room.height() * 100;
}

int fittingWindowSize(int wanted, QSizeF window, QSizeF room)
{
    int best = kNormalWindowSize;
    for (const int percent : kWindowSizes)
        if (percent <= wanted && fitsAt(percent, window, room))
            best = percent;
    return best;
}

int nextWindowSize(int current, QSizeF window, QSizeF room)
{
    for (const int percent : kWindowSizes)
        if (percent > current && fitsAt(percent, window, room))
            return percent;
    return kNormalWindowSize;
}

QSizeF roomAt100(QSizeF room, int percent)
{
    return room * (percent / 100.0);
}

} // namespace game
