// What the game takes from its environment before Qt reads it: a scale factor, the home folder
// and the XDG folders that cannot be used are mended or dropped, so that no odd value locks the
// player out of a window or puts the game's files somewhere a second start would not look.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace app {

// A window scale factor the game can be shown at: a number from kMinScale to kMaxScale. Below,
// the window is too small to read (0.01 gives 8 by 6 pixels); above, no screen holds it (and 0,
// a negative, an infinite or nan factor give no window at all).
inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 8;
bool usableScaleFactor(const QByteArray &text);

struct Mended
{
    QByteArray droppedScaleFactor;  // QT_SCALE_FACTOR as it was set, when it was dropped
    bool noHome = false;            // HOME was unset or empty and the account names no home either
};

// Called first thing, before any application object reads the environment:
// - QT_SCALE_FACTOR that is no usable factor is dropped (Qt then draws at the screen's own);
// - HOME unset or empty is set to the account's home, which the game's folders are made in;
// - an XDG variable that is relative is dropped, and so is a relative folder of an XDG list:
//   the XDG rules say such a path is invalid and must be ignored.
Mended mendEnvironment();

// What was mended, said to the player in words on the error output (once texts are installed).
QStringList mendedWords(const Mended &mended);

} // namespace app
