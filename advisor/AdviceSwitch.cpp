// The "Conseil" switch, its setting and the background load of the solved table.
#include "advisor/AdviceSwitch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "game/Settings.h"
#include "widgets/controls.h"

namespace advisor {

namespace {
const QString kSwitchKey = QStringLiteral("conseil/actif");
} // namespace

AdviceSwitch::AdviceSwitch(TSpeedButton *Conseil, Files files, QObject *parent)
    : QObject(parent), m_button(Conseil), m_files(std::move(files))
{
    // A save of the cache that was cut short (the game stopped mid-write) would stay for good.
    Strategy::removeLeftovers(m_files.cache);
    m_solver = [cache = m_files.cache](const std::function<void(int)> &progress, const std::atomic<bool> *cancel) {
        QDir().mkpath(QFileInfo(cache).absolutePath());   // a first run has no cache folder yet
        return Strategy::loadOrSolve(cache, progress, cancel);
    };
}

AdviceSwitch::~AdviceSwitch()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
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
    if (on && !m_strategy)
        startLoading();
    showProgress(-1);
    emit changed();
}

void AdviceSwitch::startLoading()
{
    if (m_loading)
        return;
    m_loading = true;
    showProgress(0);
    QPointer<AdviceSwitch> self(this);
    // The worker only reports through queued calls; the destructor cancels and joins it.
    m_worker = std::thread([this, self, solver = m_solver] {
        auto report = [this, self](int percent) {
            QMetaObject::invokeMethod(this, [self, percent] {
                if (self)
                    self->showProgress(percent);
            }, Qt::QueuedConnection);
        };
        std::optional<Strategy> solved = solver(report, &m_cancel);
        if (!solved || m_cancel)
            return;
        auto shared = std::make_shared<const Strategy>(std::move(*solved));
        QMetaObject::invokeMethod(this, [self, shared] {
            if (self)
                self->adopt(shared);
        }, Qt::QueuedConnection);
    });
}

void AdviceSwitch::adopt(std::shared_ptr<const Strategy> strategy)
{
    if (m_worker.joinable())
        m_worker.join();
    m_loading = false;
    m_strategy = std::move(strategy);
    showProgress(-1);
    emit becameReady();
    emit changed();
}

// The switch's caption says how far the table has got; the message line is the game's own.
void AdviceSwitch::showProgress(int percent)
{
    if (m_on && m_loading && percent >= 0)
        //: The advice switch while its table loads: %1 is how much is done, in percent.
        m_button->setText(QCoreApplication::translate("Advisor", "Conseil %1 %").arg(percent));
    else
        //: The advice switch: its name, shown on the button.
        m_button->setText(QCoreApplication::translate("Advisor", "Conseil"));
}

} // namespace advisor
