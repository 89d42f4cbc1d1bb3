// Replacing a file whole and safely.
#include "game/SafeFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace game {

bool replaceWholeFile(const QString &path, const QByteArray &bytes, QString *why)
{
    if (why)
        why->clear();
    // A save follows links: through one to a device it would write to the device.
    if (const QFileInfo existing(path); (existing.exists() || existing.isSymLink()) && !existing.isFile())
        return false;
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
