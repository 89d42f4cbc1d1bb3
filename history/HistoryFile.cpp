// Pure rules of the history file: reading lines, the panel's columns, the bytes written.
#include "history/HistoryFile.h"

#include <QCoreApplication>

namespace history {

namespace {

// Calls take(start, length) for each line of the file, by the rules splitLines() states.
template <class Take> void forEachLine(const QByteArray &bytes, Take take)
{
    // An editor may have put a UTF-8 byte-order mark in front: it is no part of the header.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = start; i < n; ++i) {
        const char ch = bytes.at(i);
        if (ch != '\r' && ch != '\n')
            continue;
        take(start, i - start);
        if (ch == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        take(start, n - start);
}

QString column(QByteArrayView line, qsizetype from)
{
    return from < line.size() ? QString::fromLatin1(line.sliced(from, std::min<qsizetype>(3, line.size() - from)))
                              : QString();
}

} // namespace

QStringList splitLines(const QByteArray &bytes)
{
    QStringList lines;
    forEachLine(bytes, [&](qsizetype start, qsizetype length) {
        lines << QString::fromLatin1(bytes.constData() + start, length);
    });
    return lines;
}

HistoryLines HistoryLines::fromFile(const QByteArray &bytes)
{
    HistoryLines lines;
    lines.m_text.reserve(bytes.size());
    forEachLine(bytes, [&](qsizetype start, qsizetype length) {
        lines.append(QByteArrayView(bytes.constData() + start, length));
    });
    lines.m_ends.squeeze();
    return lines;
}

QByteArrayView HistoryLines::line(qsizetype i) const
{
    const qsizetype start = i > 0 ? m_ends.at(i - 1) : 0;
    return QByteArrayView(m_text).sliced(start, m_ends.at(i) - start);
}

QString HistoryLines::moi(qsizetype i) const
{
    return column(line(i), 0);
}

QString HistoryLines::cpu(qsizetype i) const
{
    return column(line(i), 3);
}

void HistoryLines::append(QByteArrayView line)
{
    m_text.append(line);
    m_ends.append(m_text.size());
}

void HistoryLines::clear()
{
    m_text.clear();
    m_ends.clear();
}

QByteArray HistoryLines::toFile() const
{
    QByteArray bytes;
    bytes.reserve(m_text.size() + 2 * size());
    for (qsizetype i = 0; i < size(); ++i)
        bytes.append(line(i)).append("\r\n");
    return bytes;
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

} // namespace history
