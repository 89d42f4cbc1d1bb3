// Pure rules of the history file: reading lines, the panel's columns, the bytes written.
#include "history/HistoryFile.h"

#include <QCoreApplication>

namespace history {

QStringList splitLines(const QByteArray &bytes)
{
    const HistoryLines lines = HistoryLines::fromFile(bytes);
    QStringList split;
    split.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        split << QString::fromLatin1(lines.line(i));
    return split;
}

QString writeFailureReason(bool folderGone, bool opened, QFileDevice::FileError error)
{
    if (folderGone)
        //: Why the history could not be written, shown in brackets under the message: the game's
        //: data folder was deleted while the game ran.
        return QCoreApplication::translate("History", "le dossier n'existe plus");
    // The folder is there, yet the file could not even be opened for writing: its rights, or the
    // folder's, forbid it (a read-only disk alike).
    const QString refused =
        //: Why the history could not be written, shown in brackets under the message.
        QCoreApplication::translate("History", "accès refusé");
    if (!opened)
        return refused;
    switch (error) {
    case QFileDevice::NoError:  // a short write that set no error
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
    case QFileDevice::ResourceError:
        //: Why the history could not be written, shown in brackets under the message: what was
        //: written did not all reach the disk.
        return QCoreApplication::translate("History", "disque plein ou écriture impossible");
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
    case QFileDevice::RenameError:
        return refused;
    default:
        return QString();
    }
}

QString notARegularFileReason()
{
    //: Why the history (or the file of games, Parties.txt) could not be written or read, shown in
    //: brackets under the message: a folder, a device or a pipe has the file's name.
    return QCoreApplication::translate("History", "ce n'est pas un fichier ordinaire");
}

} // namespace history
