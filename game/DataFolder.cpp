// The player's data folder: where it is, what the game copies into it, and its lock.
#include "game/DataFolder.h"
#include "game/SafeFile.h"
#include "game/ShippedFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>
#include <cstdlib>

namespace game {

namespace {
const QStringList kShippedFiles = {QStringLiteral("1.BMP"), QStringLiteral("2.BMP"), QStringLiteral("3.BMP"),
                                   QStringLiteral("4.BMP"), QStringLiteral("5.BMP"), QStringLiteral("6.BMP"),
                                   QStringLiteral("Talvane.html"), QStringLiteral("APropos.html"),
                                   QStringLiteral("Talvane.en.html"), QStringLiteral("APropos.en.html"),
                                   QStringLiteral("1@2x.BMP"), QStringLiteral("2@2x.BMP"), QStringLiteral("3@2x.BMP"),
                                   QStringLiteral("4@2x.BMP"), QStringLiteral("5@2x.BMP"), QStringLiteral("6@2x.BMP")};
// Whether a new file can be made in folder: what the game needs to save its history there.
bool takesNewFiles(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".yams-XXXXXX")));
    return probe.open();
}

// A second game on the folder would overwrite the first one's saves with its own panel. False:
// another game holds the folder. True: locked, or playable without a lock (said in data).
bool lockFolder(DataFolder &data, TakeOver takeOver)
{
    const QString lockPath = QDir(data.path).filePath(QStringLiteral("yams.lock"));
    if (const QFileInfo existing(lockPath); (existing.exists() || existing.isSymLink()) && !existing.isFile()) {
        // Never opened: reading a FIFO would hold the start for good.
        data.oddLock = true;
        data.readOnly = !takesNewFiles(data.path);
        return true;
    }
    auto lock = std::make_unique<FolderLock>(lockPath);
    FolderLock::Result taken = lock->tryLock();
    if (taken == FolderLock::Result::Foreign && takeOver == TakeOver::OtherComputer)
        taken = lock->takeOver();
    if (taken == FolderLock::Result::Held || taken == FolderLock::Result::Foreign) {
        // Where no file can be made, no game can save either, and no lock could be taken over.
        if (!takesNewFiles(data.path)) {
            data.readOnly = true;
            return true;
        }
        QString host;
        if (taken == FolderLock::Result::Foreign && lock->lockInfo(nullptr, &host, nullptr))
            data.otherComputer = host;
        return false;
    }
    if (taken == FolderLock::Result::Locked && !lock->madeTheFile() && !takesNewFiles(data.path)) {
        // A lock left in a folder that takes no new file: no game can save there, and the lock
        // could not have been made again; played without it, as such a folder always was.
        data.readOnly = true;
        return true;
    }
    if (taken == FolderLock::Result::Locked) {
        data.lock = std::move(lock);
    } else {
        // The folder refused the lock file (read-only, full): playable without it. A folder that
        // still takes a file that needs no room of its own is full.
        data.readOnly = !takesNewFiles(data.path);
        data.lockUnwritable = !data.readOnly;
    }
    return true;
}

} // namespace

QString userFolder(QStandardPaths::StandardLocation kind)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    struct Xdg { QStandardPaths::StandardLocation kind; const char *variable; const char *usual; };
    for (const Xdg &xdg : {Xdg{QStandardPaths::AppDataLocation, "XDG_DATA_HOME", ".local/share"},
                           Xdg{QStandardPaths::AppConfigLocation, "XDG_CONFIG_HOME", ".config"},
                           Xdg{QStandardPaths::CacheLocation, "XDG_CACHE_HOME", ".cache"}}) {
        const QString set = qEnvironmentVariable(xdg.variable);
        if (xdg.kind == kind && !set.isEmpty() && QDir::isRelativePath(set))
            return QDir::cleanPath(QDir::homePath() + u'/' + QLatin1String(xdg.usual) + u'/'
                                   + QCoreApplication::applicationName());
    }
#endif
    // The application is named "yams" and has no organisation: the location is exactly this.
    return QStandardPaths::writableLocation(kind);
}

QString defaultDataFolder()
{
    return userFolder(QStandardPaths::AppDataLocation);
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

DataFolder openDataFolder(const QString &folder, const QString &shipped, TakeOver takeOver, ShippedCopy copy)
{
    DataFolder result;
    result.path = QDir(folder).absolutePath();
    const bool created = !QFileInfo::exists(result.path);
    if (!QDir().mkpath(result.path) || !QFileInfo(result.path).isDir())
        return result;

    if (!lockFolder(result, takeOver)) {
        result.status = DataFolder::Status::InUse;
        return result;
    }

    if (copy == ShippedCopy::Later)
        copyShippedFilesLater(result.path, shipped, kShippedFiles);
    else
        copyShippedFiles(result.path, shipped, kShippedFiles);
    // A new player starts with the header line, as the game always shipped its history.
    if (created) {
        const QString scoresPath = QDir(result.path).filePath(QStringLiteral("Scores.txt"));
        QSaveFile scores(scoresPath);
        if (mayWriteThrough(scoresPath) && scores.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && scores.write("000000\r\n") == 8)
            scores.commit();
    }
    result.status = DataFolder::Status::Ready;
    return result;
}

} // namespace game
