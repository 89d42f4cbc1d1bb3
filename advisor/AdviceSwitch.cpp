// The "Conseil" switch, its setting and the background load of the solved table.
#include "advisor/AdviceSwitch.h"

#include <QCoreApplication>

#include "game/Settings.h"
#include "widgets/controls.h"

namespace advisor {

namespace {
const QString kSwitchKey = QStringLiteral("conseil/actif");
} // namespace

AdviceSwitch::AdviceSwitch(TSpeedButton *Conseil, Files files, QObject *parent)
    : QObject(parent), m_button(Conseil), m_files(std::move(files)),
      m_loader(new TableLoader(m_files.cache, Rules::Player, this))
{
    connect(m_loader, &TableLoader::progress, this, &AdviceSwitch::showProgress);
    connect(m_loader, &TableLoader::loaded, this, &AdviceSwitch::adopt);
}

void AdviceSwitch::restore()
{
    if (game::Settings(m_files.settings).value(kSwitchKey, false).toBool())
        setOn(true);
    else
        showProgress(-1);
}

void AdviceSwitch::setOn(bool on)
{
    if (on != m_on) {
        m_on = on;
        // Not remembered when it cannot be saved: the switch works all the same.
        game::Settings(m_files.settings).setValue(kSwitchKey, on);
    }
    m_button->setChecked(on);
    if (on)
        m_loader->start();   // nothing once the table is there
    showProgress(-1);
    emit changed();
}

void AdviceSwitch::adopt()
{
    showProgress(-1);
    emit becameReady();
    emit changed();
}

// The switch's caption says how far the table has got; the message line is the game's own.
void AdviceSwitch::showProgress(int percent)
{
    if (m_on && m_loader->loading() && percent >= 0)
        //: The advice switch while its table loads: %1 is how much is done, in percent.
        m_button->setText(QCoreApplication::translate("Advisor", "Conseil %1 %").arg(percent));
    else
        //: The advice switch: its name, shown on the button.
        m_button->setText(QCoreApplication::translate("Advisor", "Conseil"));
}

} // namespace advisor
