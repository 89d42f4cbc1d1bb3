// The game's colours and fonts, defined once: the window, the pictures, the charts and the advice
// all take theirs from here.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace art {

inline constexpr QColor kWindowColor(82, 104, 118);         // the window's background, #526876
inline constexpr QColor kDesktopColor(0, 62, 80);           // behind the history lists and the charts
inline constexpr QColor kAdviceGold(255, 214, 90);          // "Conseil": not the cyan "GARDER", not the cursor's yellow
inline constexpr QColor kAdviceInk(60, 40, 0);              // the advice's outlines and its mark on gold
inline constexpr QColor kAdviceRelease(214, 64, 44);        // "Conseil" would throw a kept die again: not gold, not "GARDER"
inline constexpr QColor kAdviceThrow(64, 92, 150);          // "Conseil" keeps nothing: every free die goes again; not "GARDER"'s cyan
inline constexpr QColor kPreviewInk(205, 222, 232);          // a score a cell would take: pale, not a placed score's navy
inline constexpr QColor kAqua(0, 255, 255);                 // "GARDER", the history's numbers
inline constexpr QColor kKeyCapFace(30, 40, 48);            // a die's key: a dark key cap, readable on ivory and on felt
inline constexpr QColor kFeltColor(34, 112, 62);            // the felt where the dice land
inline constexpr QColor kButtonFace(239, 239, 239);         // push buttons of the window's style
inline constexpr QColor kPanelColor(0, 0, 0);               // the history panel, and its lists' scroll tracks
inline constexpr QColor kPanelButtonFace(212, 208, 200);    // the history panel's buttons
inline constexpr QColor kCloseFrame(255, 128, 128);         // around the close button

inline const QString kComicFamily = QStringLiteral("Comic Sans MS");
inline const QString kTahomaFamily = QStringLiteral("Tahoma");

// A font at a pixel size, with the styles the layout names ("Comic Sans MS 13, bold").
inline QFont makeFont(const QString &family, int pixelHeight, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    return f;
}

inline QFont comicFont(int pixelHeight, bool bold = true, bool italic = false)
{
    return makeFont(kComicFamily, pixelHeight, bold, italic);
}

} // namespace art
