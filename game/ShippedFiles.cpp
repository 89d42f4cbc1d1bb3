// The shipped files against the folder's, by checksum, and the record of what the game copied.
#include "game/ShippedFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <optional>
#include <utility>

#include "game/Bitmap.h"
#include "game/SafeFile.h"

namespace game {

namespace {
// A record of ours holds a line per shipped file; anything much longer is none of ours.
constexpr qint64 kRecordMaxBytes = 64 * 1024;
constexpr int kDigestChars = 64;

using Record = QHash<QString, QByteArray>;     // file name -> hex SHA-256

struct Content
{
    QByteArray digest;          // empty when the file could not be read
    // No face to show: a bitmap cut short (Qt would draw it with grey rows), or no picture at all.
    // Another kind of picture under a face's name (a PNG the player put there) is the player's.
    bool unshowable = false;
};

bool startsAsAnotherPicture(const QByteArray &head)
{
    return head.startsWith("\x89PNG") || head.startsWith("\xFF\xD8\xFF") || head.startsWith("GIF8");
}

// Far above any file the game ships (a face is at most kMaxFaceBytes, a page some 25 KB): a
// bigger one in the folder is none of ours, and is never read whole on the window's thread.
constexpr qint64 kMaxCopyBytes = 4 * 1024 * 1024;

bool isFace(const QString &name)
{
    return name.endsWith(QStringLiteral(".BMP"), Qt::CaseInsensitive);
}

Content contentOf(const QString &path)
{
    Content c;
    const QFileInfo info(path);
    if (!info.isFile())
        return c;   // a FIFO or a device would hold the start for good
    if (info.size() > (isFace(info.fileName()) ? kMaxFaceBytes : kMaxCopyBytes)) {
        // Too big to be a face, or any copy of ours: left unread, its checksum unknown.
        c.unshowable = isFace(info.fileName());
        return c;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return c;
    const QByteArray head = file.peek(kBitmapHeadBytes);
    c.unshowable = head.startsWith("BM") ? !isSoundBitmap(head, file.size()) : !startsAsAnotherPicture(head);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (hash.addData(&file))
        c.digest = hash.result().toHex();
    return c;
}

Record readRecord(const QString &path)
{
    Record record;
    if (!QFileInfo(path).isFile())
        return record;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return record;
    for (const QByteArray &line : file.read(kRecordMaxBytes).split('\n')) {
        if (line.size() > kDigestChars + 2 && line.indexOf("  ") == kDigestChars)
            record.insert(QString::fromUtf8(line.mid(kDigestChars + 2)), line.left(kDigestChars));
    }
    return record;
}

bool writeRecord(const QString &path, const Record &record, const QStringList &names)
{
    QByteArray bytes;
    for (const QString &name : names)
        if (record.contains(name))
            bytes += record.value(name) + "  " + name.toUtf8() + '\n';
    if (!mayWriteThrough(path)) {
        sayLinkRefused(path);
        return false;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.flush()
        && file.commit())
        return true;
    file.cancelWriting();
    return false;
}

struct Waiting
{
    QString folder, shipped;
    QStringList names;
};
// Only the game's thread copies and reads the shipped files.
std::optional<Waiting> g_waiting;
} // namespace

void copyShippedFiles(const QString &folder, const QString &shipped, const QStringList &names)
{
    const QDir target(folder);
    const QString recordPath = target.filePath(QString::fromLatin1(kCopiedRecord));
    const Record copied = readRecord(recordPath);
    Record record = copied;
    for (const QString &name : names) {
        const QString from = QDir(shipped).filePath(name);
        const QString to = target.filePath(name);
        const Content ours = contentOf(from);
        if (ours.digest.isEmpty())
            continue;   // nothing shipped under that name
        const QFileInfo there(to);
        if (there.isDir())
            continue;   // nothing of ours can go there
        if (there.isFile()) {
            const Content theirs = contentOf(to);
            if (theirs.digest == ours.digest) {
                record.insert(name, ours.digest);
                continue;
            }
            const bool ourLastCopy = !theirs.digest.isEmpty() && theirs.digest == copied.value(name);
            // A face that cannot be shown whole is no use to the player: it would be drawn by the game.
            const bool unshowable = isFace(name) && theirs.unshowable;
            if (!ourLastCopy && !unshowable)
                continue;   // the player's own
        }
        // Anything else that is no regular file (a FIFO, a dangling link) is no file of the player's.
        QFile::remove(to);
        if (QFile::copy(from, to))
            record.insert(name, ours.digest);
    }
    if (record != copied)
        writeRecord(recordPath, record, names);
}

void copyShippedFilesLater(const QString &folder, const QString &shipped, const QStringList &names)
{
    g_waiting = Waiting{folder, shipped, names};
}

void readyShippedFiles()
{
    if (!g_waiting)
        return;
    const Waiting copy = *std::exchange(g_waiting, std::nullopt);
    copyShippedFiles(copy.folder, copy.shipped, copy.names);
}

} // namespace game
