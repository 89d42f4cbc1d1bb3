// The desktop's opener, watched until it says whether it showed the page.
#include "app/PageOpener.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <memory>

namespace app {

namespace {

// An opener that ran this long showed something: a browser it waited for ends as it likes.
constexpr qint64 kShownAfterMs = 15000;

// The openers still running when the game closes are left to run: the page stays open. Held here,
// never deleted, so that nothing reads them as lost.
QList<QProcess *> &running()
{
    static auto *list = new QList<QProcess *>;
    return *list;
}

} // namespace

PageOpener::PageOpener(QObject *parent) : QObject(parent) {}

bool PageOpener::open(const QUrl &url)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    const QString program = m_program.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-open")) : m_program;
    if (!program.isEmpty() && url.isLocalFile()) {
        auto *opener = new QProcess;   // no parent: closing the game leaves the page open
        running() << opener;
        opener->setProgram(program);
        // An argument, never a command line; the URL as Qt's own opener hands it over.
        opener->setArguments({url.toString(QUrl::FullyEncoded)});
        opener->setProcessChannelMode(QProcess::ForwardedChannels);
        const auto since = std::make_shared<QElapsedTimer>();
        const auto done = [this, opener, url](bool shown) {
            running().removeOne(opener);
            opener->disconnect(this);
            opener->deleteLater();
            if (!shown)
                emit failed(url);
            emit finished(url, shown);
        };
        connect(opener, &QProcess::errorOccurred, this, [opener, done](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                done(false);
        });
        connect(opener, &QProcess::finished, this, [since, done](int code, QProcess::ExitStatus status) {
            done((status == QProcess::NormalExit && code == 0) || since->elapsed() >= kShownAfterMs);
        });
        since->start();
        opener->start();
        return true;
    }
#endif
    return QDesktopServices::openUrl(url);
}

} // namespace app
