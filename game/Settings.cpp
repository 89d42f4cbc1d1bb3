// The settings file, read and written through a private copy that QSettings alone works on.
#include "game/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "game/DataFolder.h"
#include "game/SafeFile.h"

namespace game {

namespace {

const QString kCopyName = QStringLiteral("yams.conf");
// Far more than the game's few keys take; anything bigger is no settings file of ours.
constexpr qint64 kMostBytes = 64 * 1024;

enum class Found { Missing, Read, Unreadable };

// Opens only a regular file: a FIFO would hold the reader until a writer comes, maybe never.
Found readWhole(const QString &path, QByteArray &bytes)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Found::Missing;
    if (!info.isFile() || info.size() > kMostBytes)
        return Found::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Found::Unreadable;
    bytes = file.read(kMostBytes + 1);
    return file.error() == QFileDevice::NoError && bytes.size() <= kMostBytes ? Found::Read : Found::Unreadable;
}

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()
           && file.flush();
}

// What QSettings is given of a file a person edited: QSettings takes neither a byte-order mark
// nor '#' comments (it reads past them, then refuses to write the file again), so both are left
// out of its copy; the comment lines ("#" and ";") are put back at the top of what it writes.
struct Edited
{
    QByteArray forQSettings;
    QByteArray comments;
};

Edited splitComments(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    Edited out;
    if (!bytes.contains('#') && !bytes.contains(';')) {
        out.forQSettings = bytes;
        return out;
    }
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray bare = line.trimmed();
        QByteArray &to = bare.startsWith('#') || bare.startsWith(';') ? out.comments : out.forQSettings;
        to += line + '\n';
    }
    out.forQSettings.chop(1);   // split() gave a last piece after the last line end
    if (out.comments.endsWith("\n\n"))
        out.comments.chop(1);
    return out;
}

// The settings' bytes in a folder of our own, where QSettings' lock has nobody to wait for and
// what it writes is what it would have written in place.
class PrivateCopy
{
public:
    explicit PrivateCopy(const QByteArray &bytes) : m_ok(m_dir.isValid() && writeWhole(path(), bytes)) {}
    bool ok() const { return m_ok; }
    QString path() const { return m_dir.filePath(kCopyName); }

private:
    QTemporaryDir m_dir;
    bool m_ok;
};

} // namespace

QString settingsFile()
{
    return QDir(userFolder(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("yams.conf"));
}

Settings::Settings(QString path) : m_path(std::move(path)) {}

QVariant Settings::value(const QString &key, const QVariant &fallback) const
{
    QByteArray bytes;
    if (readWhole(m_path, bytes) != Found::Read)
        return fallback;
    const PrivateCopy copy(splitComments(bytes).forQSettings);
    if (!copy.ok())
        return fallback;
    return QSettings(copy.path(), QSettings::IniFormat).value(key, fallback);
}

bool Settings::setValue(const QString &key, const QVariant &value)
{
    QByteArray bytes;
    if (readWhole(m_path, bytes) == Found::Unreadable)
        return false;
    const Edited edited = splitComments(bytes);
    const PrivateCopy copy(edited.forQSettings);
    if (!copy.ok())
        return false;
    {
        QSettings settings(copy.path(), QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    if (readWhole(copy.path(), bytes) != Found::Read)
        return false;
    bytes.prepend(edited.comments);

    QDir().mkpath(QFileInfo(m_path).absolutePath());   // a first run has no settings folder yet
    return replaceWholeFile(m_path, bytes);
}

} // namespace game
