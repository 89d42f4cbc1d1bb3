// The window's sizes: which are allowed, which fit.
#include "game/WindowSize.h"

#include <QStringList>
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

QSize roomFrom(const QVariant &remembered)
{
    const QStringList sides = remembered.toString().trimmed().split(QLatin1Char('x'));
    bool wide = false, high = false;
    const QSize room = sides.size() == 2 ? QSize(sides[0].toInt(&wide), sides[1].toInt(&high)) : QSize();
    // No screen is larger than this: a number past it is no room a screen had.
    constexpr int kMost = 1 << 16;
    return wide && high && room.width() > 0 && room.height() > 0 && room.width() <= kMost && room.height() <= kMost
               ? room
               : QSize();
}

QString roomText(QSize room)
{
    return QStringLiteral("%1x%2").arg(room.width()).arg(room.height());
}

} // namespace game
