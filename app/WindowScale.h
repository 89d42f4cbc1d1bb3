// The size a start draws the game's windows at ("Taille", remembered in yams.conf): Qt's own
// scale factor, set before the application exists, so that every window, picture, text and
// coordinate is scaled alike, the 2x pictures taken above 100 %, and the widgets a screen reader
// reads stay what they are. The environment is put back once the application has read it: the
// programs the game opens (the browser of its help page) are not scaled by it.
#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

class TApplication;

namespace app {

class WindowScale
{
public:
    // Reads the player's own QT_SCALE_FACTOR (mended already): the sizes multiply it.
    WindowScale();

    // Before the application: QT_SCALE_FACTOR for a window drawn at percent. At 100 % the
    // environment is left exactly as the player had it.
    void apply(int percent);
    int applied() const { return m_applied; }
    // Once the application exists: the available room of the screen the window opens on, in
    // pixels at 100 % (whole pixels, none rounded up); an invalid size when there is no screen.
    QSize room() const;
    // QT_SCALE_FACTOR back as the player had it (or unset).
    void restore() const;

private:
    bool m_playerSet = false;
    QByteArray m_player;    // the player's QT_SCALE_FACTOR, when set
    double m_base = 1;      // its factor
    int m_applied = 100;
};

// The size remembered in yams.conf, 100 when none is.
int rememberedWindowSize();

// The application, made at the largest size up to the one remembered in yams.conf at which the
// window, at its widest, fits the screen: the window never opens larger than the screen's room,
// and nothing is said (the remembered choice stays for a larger screen). The room is judged by
// the one the last start saw, remembered: when the screen has changed since, the application is
// made again at the size that fits this one. Records the size shown. argc and argv are main's,
// which the application keeps.
TApplication &openScaledApplication(std::optional<TApplication> &application, int &argc, char **argv);
// Once the window is drawn: the room this start saw, remembered for the next when it would have
// chosen otherwise (nothing is written for a player who never chose a size).
void rememberScreenRoom();

// The size this start shows the windows at: 100 until openScaledApplication chose another.
int windowSizeShown();

} // namespace app
