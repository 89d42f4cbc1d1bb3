// A solved table got in a background thread: read from its cache file, else solved and written
// back to it. The window never waits for it: the thread reports through queued calls, and the
// loader's end cancels and joins it.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "advisor/Advisor.h"

namespace advisor {

class TableLoader : public QObject
{
    Q_OBJECT
public:
    using Solver = std::function<std::optional<Strategy>(const std::function<void(int)> &progress,
                                                         const std::atomic<bool> *cancel)>;

    // The table of `rules`, cached in `cache`. A save of that cache cut short (the game stopped
    // mid-write) is cleared away at once.
    TableLoader(QString cache, Rules rules, QObject *parent);
    ~TableLoader() override;

    // What gets the table: by default the cache, else a full solve written back to the cache.
    void setSolver(Solver solver) { m_solver = std::move(solver); }

    // Starts the background load; nothing while one runs or once the table is there.
    void start();
    bool loading() const { return m_loading; }
    bool ready() const { return m_strategy != nullptr; }
    const Strategy *strategy() const { return m_strategy.get(); }
    std::shared_ptr<const Strategy> shared() const { return m_strategy; }

signals:
    // 0..100, on the window's thread.
    void progress(int percent);
    void loaded();

private:
    void adopt(std::shared_ptr<const Strategy> strategy);

    Solver m_solver;
    std::shared_ptr<const Strategy> m_strategy;
    std::atomic<bool> m_cancel{false};
    std::thread m_worker;
    bool m_loading = false;
};

} // namespace advisor
