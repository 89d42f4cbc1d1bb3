// Reading a file that only grows, and adding a line to it, with the care the history file gets.
#include "history/LineFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "game/SafeFile.h"
#include "history/HistoryFile.h"

namespace history {

namespace {

QString tooLargeReason(qint64 maxBytes)
{
    //: Why the file of games (Parties.txt) was neither read nor written, in a few words; %1 is the
    //: largest file read, in megabytes (16).
    return QCoreApplication::translate("Games", "fichier de plus de %1 Mo, laissé tel quel").arg(maxBytes / (1024 * 1024));
}

QString unreadableReason()
{
    //: Why the file of games (Parties.txt) could not be read, in a few words.
    return QCoreApplication::translate("Games", "lecture impossible");
}

} // namespace

bool standsInTheWay(const QFileInfo &info)
{
    return (info.exists() || info.isSymLink()) && !info.isFile();
}

LinesRead readLineFile(const QString &path, qint64 maxBytes)
{
    LinesRead read;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return read;   // nothing written yet
    if (standsInTheWay(info)) {
        read.failure = notARegularFileReason();
        return read;
    }
    if (info.size() > maxBytes) {
        read.tooLarge = true;
        read.failure = tooLargeReason(maxBytes);
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.failure = unreadableReason();
        return read;
    }
    // Nothing past the limit is read, even from a file that grows meanwhile.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        read.failure = unreadableReason();
        return read;
    }
    if (bytes.size() > maxBytes) {
        read.tooLarge = true;
        read.failure = tooLargeReason(maxBytes);
        return read;
    }
    read.lines = game::HistoryLines::fromFile(bytes);
    return read;
}

bool appendLine(const QString &path, const QByteArray &line, qint64 maxBytes, QString *why)
{
    QString ignored;
    QString &reason = why ? *why : ignored;
    reason.clear();
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir()) {
        reason = writeFailureReason(true, false, QFileDevice::NoError);
        return false;
    }
    if (standsInTheWay(info)) {
        reason = notARegularFileReason();
        return false;
    }
    if (!game::mayWriteThrough(path)) {
        reason = game::linkRefusedReason();
        return false;
    }
    // Nothing is written past the limit of the reading: the file must stay one that can be read.
    if (info.size() > maxBytes || info.size() + line.size() + 4 > maxBytes) {
        reason = tooLargeReason(maxBytes);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        reason = writeFailureReason(false, false, file.error());
        return false;
    }
    const qint64 before = file.size();
    QByteArray bytes = line + "\r\n";
    if (before > 0) {
        // A last line left without its end (a cut write, an editor) would take the line onto it.
        // Unsure, a line end goes first anyway: an empty line is only skipped.
        QFile last(path);
        char end = 0;
        if (!(last.open(QIODevice::ReadOnly) && last.seek(before - 1) && last.getChar(&end) && (end == '\n' || end == '\r')))
            bytes.prepend("\r\n");
    }
    // Nothing is cut back on a failure: a half-written line is one more line the reading skips,
    // and a later line starts on a line of its own.
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    reason = writeFailureReason(false, true, file.error());
    return false;
}

} // namespace history
