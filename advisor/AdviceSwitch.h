// The "Conseil" switch and the table behind it: the switch remembered in the settings, and the
// solved table read from its cache or solved in a background thread the first time it is on.
// The game never waits for it; switched off, it has loaded nothing.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "advisor/Advisor.h"

class TSpeedButton;

namespace advisor {

class AdviceSwitch : public QObject
{
    Q_OBJECT
public:
    // Where the switch is remembered and the solved table cached.
    struct Files
    {
        QString settings;
        QString cache;
    };
    using Solver = std::function<std::optional<Strategy>(const std::function<void(int)> &progress,
                                                         const std::atomic<bool> *cancel)>;

    AdviceSwitch(TSpeedButton *Conseil, Files files, QObject *parent);
    ~AdviceSwitch() override;

    // What gets the table: by default the cache, else a full solve written back to the cache.
    void setSolver(Solver solver) { m_solver = std::move(solver); }

    // Reads the remembered switch; on, the table is loaded in the background.
    void restore();
    bool isOn() const { return m_on; }
    void setOn(bool on);
    bool ready() const { return m_strategy != nullptr; }
    const Strategy *strategy() const { return m_strategy.get(); }

signals:
    void becameReady();
    // Switched, or the table arrived: what the advice shows may differ.
    void changed();

private:
    void startLoading();
    void adopt(std::shared_ptr<const Strategy> strategy);
    void showProgress(int percent);

    TSpeedButton *m_button;
    Files m_files;
    Solver m_solver;
    bool m_on = false;
    std::shared_ptr<const Strategy> m_strategy;
    std::atomic<bool> m_cancel{false};
    std::thread m_worker;
    bool m_loading = false;
};

} // namespace advisor
