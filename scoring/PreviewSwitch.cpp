// The score preview's switch and its setting.
#include "scoring/PreviewSwitch.h"

#include "game/Settings.h"
#include "widgets/ScoreSheet.h"
#include "widgets/controls.h"

namespace scoring {

namespace {
const QString kSwitchKey = QStringLiteral("apercu/actif");
} // namespace

PreviewSwitch::PreviewSwitch(TSpeedButton *Apercu, widgets::ScoreSheet &sheet, QString settings, QObject *parent)
    : QObject(parent), m_button(Apercu), m_sheet(sheet), m_settings(std::move(settings))
{
    m_button->setCheckable(true);
    connect(m_button, &QAbstractButton::clicked, this, [this](bool checked) { setOn(checked); });
}

void PreviewSwitch::restore()
{
    m_on = game::Settings(m_settings).value(kSwitchKey, false).toBool();
    m_button->setChecked(m_on);
    m_sheet.setPreviewShown(m_on);
}

void PreviewSwitch::setOn(bool on)
{
    const bool changed = std::exchange(m_on, on) != on;
    // Not remembered when it cannot be saved: the switch works all the same.
    if (changed)
        game::Settings(m_settings).setValue(kSwitchKey, on);
    m_button->setChecked(on);
    m_sheet.setPreviewShown(on);
    if (changed)
        emit this->changed(on);
}

} // namespace scoring
