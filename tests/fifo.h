// FIFOs for the tests of what the game must never open: a test never blocks on one, and tells
// whether the code under test tried to.
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(path.toLocal8Bit().constData(), 0600) == 0;
}

inline bool isFifo(const QString &path)
{
    struct stat s{};
    return ::lstat(path.toLocal8Bit().constData(), &s) == 0 && S_ISFIFO(s.st_mode);
}

// Runs what, a rescue standing by: should it open the FIFO at path and wait there for a writer,
// the rescue opens the writing end after a second and lets it go. True when the rescue found
// somebody waiting: what opened the FIFO.
template <class What> bool openedFifo(const QString &path, What what)
{
    std::atomic<bool> done{false};
    std::atomic<bool> waited{false};
    const QByteArray name = path.toLocal8Bit();
    std::thread rescue([&] {
        using namespace std::chrono_literals;
        for (int i = 0; i < 20 && !done; ++i)
            std::this_thread::sleep_for(50ms);
        while (!done) {
            // Succeeds only while a reader waits in open().
            if (const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                waited = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(50ms);
        }
    });
    what();
    done = true;
    rescue.join();
    return waited;
}

// Runs what, a rescue standing by for whatever stands at path (a FIFO, a folder, a file): should
// what still run after three seconds, the rescue frees it for good. A reader waiting on a FIFO
// gets its writer, and the thing is removed, so that a lock taken there stops waiting for it. True
// when the rescue had to act: what was held up by path.
template <class What> bool heldUpBy(const QString &path, What what)
{
    std::atomic<bool> done{false};
    std::atomic<bool> acted{false};
    const QByteArray name = path.toLocal8Bit();
    std::thread rescue([&] {
        using namespace std::chrono_literals;
        for (int i = 0; i < 60 && !done; ++i)
            std::this_thread::sleep_for(50ms);
        while (!done) {
            struct stat s{};
            if (::lstat(name.constData(), &s) == 0) {
                acted = true;
                // Opened before the name goes: a reader already waiting in open() needs this inode.
                const int fd = S_ISFIFO(s.st_mode) ? ::open(name.constData(), O_WRONLY | O_NONBLOCK) : -1;
                if (S_ISDIR(s.st_mode))
                    ::rmdir(name.constData());
                else
                    ::unlink(name.constData());
                if (fd >= 0)
                    ::close(fd);
            }
            std::this_thread::sleep_for(50ms);
        }
    });
    what();
    done = true;
    rescue.join();
    return acted;
}
