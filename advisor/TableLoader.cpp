// The background load of a solved table.
#include "advisor/TableLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace advisor {

TableLoader::TableLoader(QString cache, Rules rules, QObject *parent) : QObject(parent)
{
    Strategy::removeLeftovers(cache);
    m_solver = [cache, rules](const std::function<void(int)> &progress, const std::atomic<bool> *cancel) {
        QDir().mkpath(QFileInfo(cache).absolutePath());   // a first run has no cache folder yet
        return Strategy::loadOrSolve(cache, progress, cancel, rules);
    };
}

TableLoader::~TableLoader()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

void TableLoader::start()
{
    if (m_loading || m_strategy)
        return;
    m_loading = true;
    emit progress(0);
    QPointer<TableLoader> self(this);
    // The worker only reports through queued calls; the destructor cancels and joins it.
    m_worker = std::thread([this, self, solver = m_solver] {
        auto report = [this, self](int percent) {
            QMetaObject::invokeMethod(this, [self, percent] {
                if (self)
                    emit self->progress(percent);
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

void TableLoader::adopt(std::shared_ptr<const Strategy> strategy)
{
    if (m_worker.joinable())
        m_worker.join();
    m_loading = false;
    m_strategy = std::move(strategy);
    emit loaded();
}

} // namespace advisor
