// The local socket between a game and a second start on its data folder.
#include "app/FrontDoor.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QThread>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace app {

namespace {
const QByteArray kKnock = "yams:devant\n";
const QByteArray kAnswer = "yams:ok\n";
// The game is open but its window cannot be shown: the second start says so rather than nothing.
const QByteArray kHidden = "yams:cache\n";
// Asked for the front, the window tries for up to a second.
constexpr int kTries = 10;
constexpr int kRetryMs = 100;
// A caller says its one short line at once: one that says nothing within a second, or more than
// the line, is let go, and only a few are heard at a time. Idle callers can then neither use up
// the game's files (the door would close for good) nor fill its memory; a new caller lets go of
// the oldest rather than being refused, so that idle ones renewed cannot keep a knock out.
constexpr int kMaxCallers = 8;
constexpr int kCallerMs = 1000;
constexpr qint64 kLineMax = 64;
} // namespace

QString frontDoorName(const QString &folder)
{
    // The same folder by any of its names (relative, through a link) is one door.
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QString name = QStringLiteral("yams-%1.socket")
                             .arg(QString::fromLatin1(
                                 QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(20)));
    // Qt gives no runtime folder when the one it would use is another user's; ours is checked too.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
#ifdef Q_OS_UNIX
    const QFileInfo folderInfo(runtime);
    constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                           | QFile::WriteOther | QFile::ExeOther;
    if (!folderInfo.isDir() || folderInfo.isSymLink() || folderInfo.ownerId() != uint(::getuid())
        || (folderInfo.permissions() & kOthers))
        return {};
#endif
    return QDir(runtime).filePath(name);
}

QStringList frontDoorNames(const QString &folder)
{
#ifdef Q_OS_UNIX
    const QString first = frontDoorName(folder);
    if (first.isEmpty())
        return {};
    return {first, first + QStringLiteral(".1"), first + QStringLiteral(".2")};
#else
    Q_UNUSED(folder);
    return {};   // no local sockets to knock on
#endif
}

#ifdef Q_OS_UNIX
namespace {
// A caller gone before the answer must not end the game with SIGPIPE.
#ifdef MSG_NOSIGNAL
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
constexpr int kSendFlags = 0;
#endif

bool addressOf(const QString &name, sockaddr_un &address)
{
    const QByteArray path = QFile::encodeName(name);
    std::memset(&address, 0, sizeof address);
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

// A socket that no program the game opens inherits, that never blocks the game, and whose caller
// gone raises no signal; closed and -1 when it cannot be made so.
int prepared(int fd)
{
    if (fd < 0)
        return -1;
    const int flags = ::fcntl(fd, F_GETFL);
    bool ok = ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0 && flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
#ifdef SO_NOSIGPIPE
    const int on = 1;
    ok = ok && ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on) == 0;
#endif
    if (!ok) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int openSocket()
{
    return prepared(::socket(AF_UNIX, SOCK_STREAM, 0));
}

// Waits until fd is ready for events or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd watched{fd, events, 0};
        const int rc = ::poll(&watched, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (rc > 0)
            return true;
        if (rc == 0 || errno != EINTR)
            return false;
    }
}
} // namespace

// One caller at the door: it has a second to say its one short line.
class FrontDoor::Caller : public QObject
{
public:
    Caller(int fd, FrontDoor *door) : QObject(door), m_fd(fd), m_door(door), m_notifier(fd, QSocketNotifier::Read, this)
    {
        m_door->m_callers.append(this);
        connect(&m_notifier, &QSocketNotifier::activated, this, &Caller::read);
        QTimer::singleShot(kCallerMs, this, &Caller::leave);
    }
    ~Caller() override
    {
        m_notifier.setEnabled(false);   // no longer watched once closed
        ::close(m_fd);
        m_door->m_callers.removeOne(this);
    }

private:
    void read()
    {
        char chunk[kLineMax];
        const ssize_t got = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (got <= 0) {
            leave();   // hung up, or the line broke
            return;
        }
        m_line.append(chunk, qsizetype(got));
        const qsizetype end = m_line.indexOf('\n');
        if (end < 0) {
            if (m_line.size() >= kLineMax)
                leave();   // no knock is this long
            return;
        }
        const bool knock = m_line.left(end + 1) == kKnock && m_door->canComeToFront();
        if (m_line.left(end + 1) == kKnock) {
            const QByteArray &said = knock ? kAnswer : kHidden;
            ::send(m_fd, said.constData(), size_t(said.size()), kSendFlags);
        }
        leave();
        // Coming to the front runs the event loop (the window system's sync): so it comes once the
        // caller is answered and let go.
        if (knock)
            QTimer::singleShot(0, m_door, &FrontDoor::answer);
    }
    void leave()
    {
        m_notifier.setEnabled(false);
        deleteLater();
    }

    const int m_fd;
    FrontDoor *const m_door;
    QSocketNotifier m_notifier;
    QByteArray m_line;
};
#endif

FrontDoor::FrontDoor(const QString &folder, QWidget *window) : QObject(nullptr), m_window(window)
{
#ifdef Q_OS_UNIX
    // Only the game holding the folder's lock opens its door, so a socket left there is a
    // crashed game's. A name something else holds (a folder) is passed for the next.
    for (const QString &name : frontDoorNames(folder)) {
        sockaddr_un address;
        if (QFileInfo(name).isDir() || !addressOf(name, address))
            continue;
        const int fd = openSocket();
        if (fd < 0)
            return;
        QFile::remove(name);
        // The runtime folder is the player's alone; the socket is too, as a second guard.
        const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        if (bound && ::chmod(address.sun_path, S_IRUSR | S_IWUSR) == 0 && ::listen(fd, 2 * kMaxCallers) == 0) {
            m_socket = fd;
            m_name = name;
            break;
        }
        ::close(fd);
        if (bound)
            QFile::remove(name);
    }
    if (m_socket < 0)
        return;
    m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FrontDoor::acceptCallers);
#else
    Q_UNUSED(folder);
#endif
}

FrontDoor::~FrontDoor()
{
    // The callers first, while the door they count on is whole.
    const QObjectList callers = children();
    qDeleteAll(callers);
#ifdef Q_OS_UNIX
    if (m_socket >= 0) {
        ::close(m_socket);
        QFile::remove(m_name);
    }
#endif
}

void FrontDoor::acceptCallers()
{
#ifdef Q_OS_UNIX
    for (;;) {
        const int fd = ::accept(m_socket, nullptr, nullptr);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of files, say: the caller waits in line; the door listens again in a moment
                // rather than spinning on it.
                m_notifier->setEnabled(false);
                QTimer::singleShot(kRetryMs, m_notifier, [notifier = m_notifier] { notifier->setEnabled(true); });
            }
            return;
        }
        if (prepared(fd) < 0)
            continue;
        // A caller still there has said nothing yet (one that knocked was let go at once).
        while (m_callers.size() >= kMaxCallers)
            delete m_callers.first();
        new Caller(fd, this);
    }
#endif
}

void FrontDoor::setWindow(QWidget *window)
{
    m_window = window;
}

bool FrontDoor::listening() const
{
    return m_socket >= 0;
}

bool FrontDoor::canComeToFront() const
{
    // Before its window is made, the game shows it (or a box) once there.
    return QApplication::activeModalWidget() || !m_window || m_window->isVisible();
}

void FrontDoor::answer()
{
    m_triesLeft = kTries;
    comeToFront();
    emit knocked();
}

void FrontDoor::comeToFront()
{
    // A box the window waits on (the end of a game, a start-up box before any window) comes to
    // the front with it.
    QWidget *front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_window.data();
    if (!front)
        return;
    QWidget *window = m_window ? m_window.data() : front;
    if (window->isMinimized())
        window->showNormal();
    // The window system grants the focus only to a request more recent than its last change of
    // focus, and the game may have had no event for a long while: a property of its own window
    // changed and synced brings a fresh time (the icon name, which stays the title's). That time
    // reaches the game with the property's event, which may come after this request: so the
    // request is made again, a few times, until the window really has the focus.
    window->setWindowIconText(window->windowIconText().isEmpty() ? window->windowTitle() : QString());
    QGuiApplication::sync();
    front->show();
    front->raise();
    front->activateWindow();
    if (--m_triesLeft > 0)
        QTimer::singleShot(kRetryMs, this, [this] {
            QWidget *now = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_window.data();
            if (now && !now->isActiveWindow())
                comeToFront();
        });
}

#ifdef Q_OS_UNIX
namespace {
enum class Knock { Unanswered, Answered, Refused };

Knock knockAt(const QString &name, const QDeadlineTimer &deadline)
{
    sockaddr_un address;
    if (!addressOf(name, address))
        return Knock::Unanswered;
    const int fd = openSocket();
    if (fd < 0)
        return Knock::Unanswered;
    auto answer = [&] {
        // Refused (no game behind a crashed game's socket) or a full line of callers: knock again.
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            if (errno != EINPROGRESS || !waitFor(fd, POLLOUT, deadline))
                return Knock::Unanswered;
            int error = 0;
            socklen_t size = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
                return Knock::Unanswered;
        }
        // Let go before it was heard (too many callers at once): knock again too.
        if (::send(fd, kKnock.constData(), size_t(kKnock.size()), kSendFlags) != ssize_t(kKnock.size()))
            return Knock::Unanswered;
        QByteArray line;
        while (!line.contains('\n') && line.size() < kLineMax && waitFor(fd, POLLIN, deadline)) {
            char chunk[kLineMax];
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            if (got <= 0)
                return Knock::Unanswered;
            line.append(chunk, qsizetype(got));
        }
        if (!line.contains('\n'))
            return Knock::Unanswered;
        return line.left(line.indexOf('\n') + 1) == kAnswer ? Knock::Answered : Knock::Refused;
    };
    const Knock result = answer();
    ::close(fd);
    return result;
}
} // namespace
#endif

bool bringToFront(const QString &folder, int waitMs)
{
#ifdef Q_OS_UNIX
    const QStringList names = frontDoorNames(folder);
    if (names.isEmpty())
        return false;
    QDeadlineTimer deadline(waitMs);
    do {
        for (const QString &name : names) {
            if (!QFileInfo::exists(name) || QFileInfo(name).isDir())
                continue;
            switch (knockAt(name, deadline)) {
            case Knock::Answered: return true;
            case Knock::Refused: return false;
            case Knock::Unanswered: break;
            }
        }
        if (deadline.remainingTime() > kRetryMs)
            QThread::msleep(kRetryMs);
    } while (!deadline.hasExpired() && deadline.remainingTime() > kRetryMs);
#else
    Q_UNUSED(folder);
    Q_UNUSED(waitMs);
#endif
    return false;
}

} // namespace app
