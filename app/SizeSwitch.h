// "Taille": the key Z goes round the window's sizes (100 %, 125 %, 150 %, 200 %) that fit the
// screen the window is on, back to 100 % after the largest. The size is remembered and every
// window of the game is drawn at it from the next start: Qt scales a start's windows once, as its
// application begins. Each press is shown a moment over the window and said to a screen reader.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QWidget;

namespace app {

class SizeSwitch : public QObject
{
    Q_OBJECT
public:
    // over: the tray, which the words are shown across, under its dice (the window's screen is
    // the one the sizes must fit); widest: the window at 100 % at its widest, which every size
    // offered must hold; settings: the file the size is remembered in; shown: the size this start
    // draws the window at.
    SizeSwitch(QWidget *over, QSize widest, QString settings, int shown, QObject *parent);

    // This start's size, and the one remembered for the next start.
    int shown() const { return m_shown; }
    int chosen() const { return m_chosen; }
    // The next size that fits, remembered, and shown in words over the window.
    void next();
    // What the last press said: the size chosen and when it is taken, or that the screen has no
    // room for a larger window.
    QString sentence() const;

signals:
    void changed(int chosen);

private:
    QWidget *m_over;
    QSize m_widest;
    QString m_settings;
    int m_shown;
    int m_chosen;
    bool m_noRoom = false;     // at the last press, no size above 100 % fitted the screen
};

} // namespace app
