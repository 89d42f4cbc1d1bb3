// The game's speed switch and its setting.
#include "turn/SpeedSwitch.h"

#include <QCoreApplication>
#include <utility>

#include "game/Settings.h"
#include "turn/TurnDriver.h"
#include "widgets/controls.h"

namespace turn {

namespace {
const QString kFastKey = QStringLiteral("vitesse/rapide");
} // namespace

SpeedSwitch::SpeedSwitch(TSpeedButton *Vitesse, TurnDriver &turns, QString settings, QObject *parent)
    : QObject(parent), m_button(Vitesse), m_turns(turns), m_settings(std::move(settings))
{
    m_button->setCheckable(true);
    connect(m_button, &QAbstractButton::clicked, this, [this] { toggle(); });
    show();
}

void SpeedSwitch::restore()
{
    m_fast = game::Settings(m_settings).value(kFastKey, false).toBool();
    m_turns.setFast(m_fast);
    show();
}

void SpeedSwitch::setFast(bool fast)
{
    const bool changed = std::exchange(m_fast, fast) != fast;
    // Not remembered when it cannot be saved: the switch works all the same.
    if (changed)
        game::Settings(m_settings).setValue(kFastKey, fast);
    m_turns.setFast(fast);
    show();
    if (changed)
        emit this->changed(fast);
}

void SpeedSwitch::show()
{
    const QString caption = m_fast
                                //: The speed switch's caption when the computers play fast.
                                ? QCoreApplication::translate("Window", "Vitesse : Rapide")
                                //: The speed switch's caption at the game's own speed.
                                : QCoreApplication::translate("Window", "Vitesse : Normale");
    m_button->setText(caption);
    m_button->setChecked(m_fast);
    m_button->setAccessibleName(caption);
    announceChange(m_button);
}

} // namespace turn
