// "Aperçu des points": the switch that has the sheet show, faintly in each open cell, what the
// announced hand would score there. Remembered in the settings; off until the player asks.
#pragma once

#include <QObject>
#include <QString>

class TSpeedButton;

namespace widgets {
class ScoreSheet;
}

namespace scoring {

class PreviewSwitch : public QObject
{
    Q_OBJECT
public:
    // settings: the file it is remembered in.
    PreviewSwitch(TSpeedButton *Apercu, widgets::ScoreSheet &sheet, QString settings, QObject *parent);

    // Reads the remembered switch.
    void restore();
    bool isOn() const { return m_on; }
    void setOn(bool on);
    void toggle() { setOn(!m_on); }

signals:
    void changed(bool on);

private:
    TSpeedButton *m_button;
    widgets::ScoreSheet &m_sheet;
    QString m_settings;
    bool m_on = false;
};

} // namespace scoring
