// The "Conseil" switch and the table behind it: the switch remembered in the settings, and the
// solved table read from its cache or solved in a background thread the first time it is on.
// The game never waits for it; switched off, it has loaded nothing.
#pragma once

#include <QObject>
#include <QString>

#include "advisor/Advisor.h"
#include "advisor/TableLoader.h"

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
    using Solver = TableLoader::Solver;

    AdviceSwitch(TSpeedButton *Conseil, Files files, QObject *parent);

    // What gets the table: by default the cache, else a full solve written back to the cache.
    void setSolver(Solver solver) { m_loader->setSolver(std::move(solver)); }

    // Reads the remembered switch; on, the table is loaded in the background.
    void restore();
    bool isOn() const { return m_on; }
    void setOn(bool on);
    bool ready() const { return m_loader->ready(); }
    const Strategy *strategy() const { return m_loader->strategy(); }

signals:
    void becameReady();
    // Switched, or the table arrived: what the advice shows may differ.
    void changed();

private:
    void adopt();
    void showProgress(int percent);

    TSpeedButton *m_button;
    Files m_files;
    TableLoader *m_loader;
    bool m_on = false;
};

} // namespace advisor
