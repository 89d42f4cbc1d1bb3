// "Vitesse du jeu": Normale plays the computers' turns with the game's own ticks and pauses;
// Rapide lands their dice at once and shortens their pauses to a quarter, for a player who has
// watched enough of them. The player's own throw is the same at both. Remembered in the settings;
// Normale until the player asks.
#pragma once

#include <QObject>
#include <QString>

class TSpeedButton;

namespace turn {

class TurnDriver;

class SpeedSwitch : public QObject
{
    Q_OBJECT
public:
    // settings: the file it is remembered in.
    SpeedSwitch(TSpeedButton *Vitesse, TurnDriver &turns, QString settings, QObject *parent);

    // Reads the remembered speed.
    void restore();
    bool isFast() const { return m_fast; }
    void setFast(bool fast);
    void toggle() { setFast(!m_fast); }

signals:
    void changed(bool fast);

private:
    void show();

    TSpeedButton *m_button;
    TurnDriver &m_turns;
    QString m_settings;
    bool m_fast = false;
};

} // namespace turn
