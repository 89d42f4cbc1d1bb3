// The player's data folder: where it is, what the game copies into it, and its lock.
#include "game/DataFolder.h"
#include "game/ShippedFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdlib>

namespace game {

namespace {
const QStringList kShippedFiles = {QStringLiteral("1.BMP"), QStringLiteral("2.BMP"), QStringLiteral("3.BMP"),
                                   QStringLiteral("4.BMP"), QStringLiteral("5.BMP"), QStringLiteral("6.BMP"),
                                   QStringLiteral("Talvane.html"), QStringLiteral("APropos.html"),
                                   QStringLiteral("1@2x.BMP"), QStringLiteral("2@2x.BMP"), QStringLiteral("3@2x.BMP"),
                                   QStringLiteral("4@2x.BMP"), QStringLiteral("5@2x.BMP"), QStringLiteral("6@2x.BMP")};
// A lock that cannot be read (empty, garbage) names no game; a game writes its lock at once, so one
// that has been unreadable for some seconds is no game starting either.
bool namesNoGame(QLockFile &lock, const QString &path)
{
    qint64 pid = 0;
    QString host, application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const qint64 age = QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime());
    return std::abs(age) > 10;
}

} // namespace

QString defaultDataFolder()
{
    // The application is named "yams" and has no organisation: the location is exactly this.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString shippedDataFolder()
{
    const QDir binary(QCoreApplication::applicationDirPath());
    for (const QString &relative : {QStringLiteral("../share/games/yams"), QStringLiteral("data")}) {
        const QString candidate = binary.absoluteFilePath(relative);
        if (QFileInfo::exists(QDir(candidate).filePath(kShippedFiles.first())))
            return QDir::cleanPath(candidate);
    }
    return QString();
}

DataFolder openDataFolder(const QString &folder, const QString &shipped)
{
    DataFolder result;
    result.path = QDir(folder).absolutePath();
    const bool created = !QFileInfo::exists(result.path);
    if (!QDir().mkpath(result.path) || !QFileInfo(result.path).isDir())
        return result;

    // A second game on the folder would overwrite the first one's saves with its own panel.
    const QString lockPath = QDir(result.path).filePath(QStringLiteral("yams.lock"));
    if (const QFileInfo existing(lockPath); (existing.exists() || existing.isSymLink()) && !existing.isFile()) {
        // Never opened: reading a FIFO would hold the start for good.
        result.oddLock = true;
    } else {
        auto lock = std::make_unique<QLockFile>(lockPath);
        lock->setStaleLockTime(0);      // a long game is no stale lock; a crashed one's is taken over
        bool locked = lock->tryLock(0);
        if (!locked && lock->error() == QLockFile::LockFailedError && namesNoGame(*lock, lockPath)) {
            lock->removeStaleLockFile();
            locked = lock->tryLock(0);
        }
        if (locked) {
            result.lock = std::move(lock);
        } else if (lock->error() == QLockFile::LockFailedError) {
            result.status = DataFolder::Status::InUse;
            return result;
        }
    }
    // Any other failure (a read-only or full folder) leaves the game playable, without the lock.

    copyShippedFiles(result.path, shipped, kShippedFiles);
    // A new player starts with the header line, as the game always shipped its history.
    if (created) {
        QSaveFile scores(QDir(result.path).filePath(QStringLiteral("Scores.txt")));
        if (scores.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && scores.write("000000\r\n") == 8)
            scores.commit();
    }
    result.status = DataFolder::Status::Ready;
    return result;
}

} // namespace game
