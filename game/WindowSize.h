// "Taille": the whole window drawn larger, its layout unchanged: 100 %, 125 %, 150 % or 200 %,
// remembered in yams.conf; 100 % until the player asks. A size is taken only where the window
// fits the screen's room: the largest allowed size that fits, never a window larger than the room.
#pragma once

#include <QSize>
#include <QSizeF>
#include <QVariant>

namespace game {

inline constexpr int kWindowSizes[] = {100, 125, 150, 200};
inline constexpr int kNormalWindowSize = 100;
// The settings key: [taille] pourcent=150.
inline constexpr char kWindowSizeKey[] = "taille/pourcent";
// The room of the screen the window last opened on, in pixels at 100 %: [taille] place=1280x1024.
inline constexpr char kWindowRoomKey[] = "taille/place";
// The window as the layout draws it, at 100 %: the size a start checks against the screen.
inline constexpr QSize kLaidOutWindow(816, 568);

// A size read back from the settings: one of kWindowSizes, else 100 (an edited file, an old one).
int windowSizeFrom(const QVariant &remembered);

// Whether window (pixels at 100 %) drawn at percent lies within room (pixels at 100 %).
bool fitsAt(int percent, QSizeF window, QSizeF room);

// The largest of kWindowSizes up to wanted at which window fits room; 100 % when none does, the
// window as it always was.
int fittingWindowSize(int wanted, QSizeF window, QSizeF room);

// The size after current in the round of those that fit room, back to 100 % after the largest.
int nextWindowSize(int current, QSizeF window, QSizeF room);

// Room measured in pixels of a window drawn at percent, in pixels of one drawn at 100 %.
QSizeF roomAt100(QSizeF room, int percent);

// A room read back: "1280x1024"; an invalid size for anything else. And as it is written.
QSize roomFrom(const QVariant &remembered);
QString roomText(QSize room);

} // namespace game
