// The data folder's lock.
#include "game/FolderLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace game {

namespace {
// A game writes its lock at once: one that names no game for some seconds is no game starting.
constexpr int kStartingSecs = 10;

bool parse(const QByteArray &bytes, qint64 *pid, QString *host, QString *application)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 3)
        return false;
    bool ok = false;
    const qint64 named = lines[0].toLongLong(&ok);
    if (!ok || named <= 0)
        return false;
    if (pid)
        *pid = named;
    if (application)
        *application = QString::fromUtf8(lines[1]);
    if (host)
        *host = QString::fromUtf8(lines[2]);
    return true;
}

bool namesAnotherComputer(const QByteArray &bytes)
{
    QString host;
    return parse(bytes, nullptr, &host, nullptr) && !host.isEmpty() && host != QSysInfo::machineHostName();
}

// Whether a game named pid and application runs here: a lock file replaced under a running game
// (an editor's save, sed -i) is no longer the one it holds, but still names it. A pid taken since by
// another program is no game, as QLockFile tells it.
bool runsHere(qint64 pid, const QString &application)
{
#ifdef Q_OS_UNIX
    if (pid == QCoreApplication::applicationPid() || (::kill(pid_t(pid), 0) != 0 && errno != EPERM))
        return false;
#endif
    const QString program = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return program.isEmpty() || QFileInfo(program).fileName() == QFileInfo(application).fileName();
}

bool justMade(const QString &path)
{
    return std::abs(QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime())) <= kStartingSecs;
}
} // namespace

FolderLock::FolderLock(QString path) : m_path(std::move(path)) {}

FolderLock::~FolderLock()
{
    release();
}

bool FolderLock::isLocked() const
{
    return m_locked;
}

bool FolderLock::lockInfo(qint64 *pid, QString *host, QString *application) const
{
    return parse(m_named, pid, host, application);
}

FolderLock::Result FolderLock::tryLock()
{
    return lockFile(false);
}

FolderLock::Result FolderLock::takeOver()
{
    return lockFile(true);
}

void FolderLock::release()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0) {
        // Removed while still held and only if it is still ours: a game that opened it meanwhile
        // finds it gone from the folder once it holds it, and makes a new one.
        struct stat held{}, named{};
        if (m_locked && ::fstat(m_fd, &held) == 0 && ::lstat(QFile::encodeName(m_path).constData(), &named) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            ::unlink(QFile::encodeName(m_path).constData());
        ::close(m_fd);
        m_fd = -1;
    }
#endif
    if (m_fallback && m_locked)
        m_fallback->unlock();
    m_fallback.reset();
    m_locked = false;
}

// The names QLockFile writes, so that an earlier version of the game reads this game's lock.
bool FolderLock::write()
{
#ifdef Q_OS_UNIX
    const QString program = QCoreApplication::instance()
                                ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                : QStringLiteral("yams");
    const QByteArray bytes = QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8() + '\n'
                             + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
                             + QSysInfo::bootUniqueId() + '\n';
    if (::ftruncate(m_fd, 0) != 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::pwrite(m_fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    // No sync: a kill leaves what was written to the system, which lets the lock go all the same;
    // after a power cut the file may be empty, which names no game and is taken over.
    return true;
#else
    return false;
#endif
}

FolderLock::Result FolderLock::lockFile(bool takingOver)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(m_path);
    if (takingOver && m_fd >= 0 && !m_locked) {
        // Held here and named by another computer: it is taken by being named anew.
        if (write()) {
            m_locked = true;
            return Result::Locked;
        }
        ::unlink(path.constData());
        release();
        return Result::Unwritable;
    }
    release();
    if (takingOver)
        ::unlink(path.constData());   // the other computer's, held over the network
    // A game that ends removes its lock while another opens it: that one retries on the new file.
    for (int attempt = 0; attempt < 8; ++attempt) {
        bool created = true;
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) {
            created = false;
            fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT)
                continue;
            if (fd < 0) {
                // Not ours to write (a read-only folder): held or not, this game cannot take it.
                const int reader = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
                const bool held = reader >= 0 && ::flock(reader, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
                if (reader >= 0)
                    ::close(reader);
                return held ? Result::Held : Result::Unwritable;
            }
        }
        if (fd < 0)
            return Result::Unwritable;
        struct stat held{};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return Result::Unwritable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            char named[256];
            const ssize_t got = ::pread(fd, named, sizeof named, 0);
            m_named = got > 0 ? QByteArray(named, got) : QByteArray();
            ::close(fd);
            if (why == EWOULDBLOCK)
                return namesAnotherComputer(m_named) ? Result::Foreign : Result::Held;
            // This file system keeps no such lock: Qt's lock file, which names the game and is synced.
            if (created)
                ::unlink(path.constData());
            return lockWithQt(takingOver);
        }
        struct stat named{};
        if (::lstat(path.constData(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
            ::close(fd);   // removed or replaced before we held it
            continue;
        }
        m_fd = fd;
        char bytes[256];
        const ssize_t got = created ? 0 : ::pread(fd, bytes, sizeof bytes, 0);
        m_named = got > 0 ? QByteArray(bytes, got) : QByteArray();
        if (!created && !takingOver) {
            qint64 pid = 0;
            QString host, application;
            if (parse(m_named, &pid, &host, &application)) {
                if (!host.isEmpty() && host != QSysInfo::machineHostName())
                    return Result::Foreign;   // held over there, maybe, where this lock cannot tell
                // Nobody holds this file: the game it names has ended, unless the file was
                // replaced under it.
                const QList<QByteArray> lines = m_named.split('\n');
                const bool sameBoot = lines.size() < 5 || lines[4].isEmpty() || lines[4] == QSysInfo::bootUniqueId();
                if (sameBoot && runsHere(pid, application)) {
                    release();
                    return Result::Held;
                }
            } else if (justMade(m_path)) {
                release();
                return Result::Held;   // a game of another kind starting, not yet named
            }
        }
        if (!write()) {
            ::unlink(path.constData());
            release();
            return Result::Unwritable;
        }
        m_locked = true;
        m_made = created;
        return Result::Locked;
    }
    return Result::Held;
#else
    return lockWithQt(takingOver);
#endif
}

// Where the system keeps no lock on an open file: QLockFile, which names the game and is synced.
FolderLock::Result FolderLock::lockWithQt(bool takingOver)
{
    m_fallback = std::make_unique<QLockFile>(m_path);
    m_fallback->setStaleLockTime(0);   // a long game is no stale lock; an ended one's is taken over
    if (takingOver)
        m_fallback->removeStaleLockFile();
    bool locked = m_fallback->tryLock(0);
    if (!locked && m_fallback->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, application;
        const bool named = m_fallback->getLockInfo(&pid, &host, &application);
        m_named = named ? QByteArray::number(pid) + '\n' + application.toUtf8() + '\n' + host.toUtf8() + '\n'
                        : QByteArray();
        if (named && !host.isEmpty() && host != QSysInfo::machineHostName())
            return Result::Foreign;
        if (named || justMade(m_path))
            return Result::Held;
        m_fallback->removeStaleLockFile();
        locked = m_fallback->tryLock(0);
        if (!locked && m_fallback->error() == QLockFile::LockFailedError)
            return Result::Held;
    }
    m_locked = locked;
    m_made = locked;   // QLockFile makes its file anew
    return locked ? Result::Locked : Result::Unwritable;
}

} // namespace game
