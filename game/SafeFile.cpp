// Replacing a file whole and safely.
#include "game/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace game {

namespace {
// Links lead through at most this many others (the kernel's own limit).
constexpr int kMaxLinks = 40;

#ifdef Q_OS_UNIX
// A folder only the player (or the system) can write: no other user can put a link in it.
bool closedToOthers(const QFileInfo &folder)
{
    const uint owner = folder.ownerId();
    return (owner == uint(::getuid()) || owner == 0)
           && !(folder.permissions() & (QFile::WriteGroup | QFile::WriteOther));
}
#endif
} // namespace

bool mayWriteThrough(const QString &path)
{
#ifdef Q_OS_UNIX
    QString at = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        const QFileInfo link(at);
        if (!link.isSymLink())
            return true;
        // The link's own owner: QFileInfo would give its target's.
        struct stat own;
        if (::lstat(QFile::encodeName(at).constData(), &own) != 0 || own.st_uid != ::getuid()
            || !closedToOthers(QFileInfo(link.absolutePath())))
            return false;
        // One step at a time: the target may be a link itself.
        const QString target = link.symLinkTarget();
        if (target.isEmpty())
            return false;
        at = QDir::cleanPath(target);
    }
    return false;
#else
    Q_UNUSED(path);
    return true;
#endif
}

QString linkRefusedReason()
{
    //: Why a file of the game was not written, in a few words: a symbolic link stands at its
    //: name that another user could have put there.
    return QCoreApplication::translate("Files", "un lien qui n'est pas sûr a son nom, rien n'y est écrit");
}

void sayLinkRefused(const QString &path)
{
    // Only the game's thread writes its files.
    static QSet<QString> said;
    if (said.contains(path))
        return;
    said.insert(path);
    //: Said in the terminal; %1 is a file's path, %2 why it was not written (a few words).
    const QString text = QCoreApplication::translate("Files", "yams : %1 : %2").arg(path, linkRefusedReason());
    std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

bool replaceWholeFile(const QString &path, const QByteArray &bytes, QString *why)
{
    if (why)
        why->clear();
    // A save follows links: through one to a device it would write to the device.
    if (const QFileInfo existing(path); (existing.exists() || existing.isSymLink()) && !existing.isFile())
        return false;
    if (!mayWriteThrough(path)) {
        sayLinkRefused(path);
        if (why)
            *why = linkRefusedReason();
        return false;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.flush()
        && file.commit())
        return true;
    if (why)
        *why = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace game
