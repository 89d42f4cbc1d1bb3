// The data folder's lock, yams.lock: held by the running game and let go by the system however the
// game ends (a kill too). Taking it never waits on the disk: nothing of it is synced, since the
// lock is the open file's own, not what the file says; what it says (QLockFile's format, which
// earlier versions of the game read) only names the game for other computers and old versions.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace game {

class FolderLock
{
public:
    enum class Result {
        Locked,       // ours until this object goes
        Held,         // a running game holds it, or a lock is being made this moment
        Foreign,      // it names a game of another computer (lockInfo says which): the player decides
        Unwritable,   // the file could not be made or written (a read-only folder, a full disk)
    };

    explicit FolderLock(QString path);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    Result tryLock();
    // After Foreign: the other computer's lock goes, and this game takes it.
    Result takeOver();
    bool isLocked() const;
    // Whether this game made the file, rather than taking one left there.
    bool madeTheFile() const { return m_made; }
    // What the file named when tryLock read it: false when it named no game.
    bool lockInfo(qint64 *pid, QString *host, QString *application) const;

private:
    Result lockFile(bool takingOver);
    Result lockWithQt(bool takingOver);
    bool write();
    void release();

    QString m_path;
    int m_fd = -1;
    bool m_locked = false;
    bool m_made = false;
    QByteArray m_named;                      // the file's bytes when it was read
    std::unique_ptr<QLockFile> m_fallback;   // where the system keeps no lock on an open file
};

} // namespace game
