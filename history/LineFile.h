// A file that only grows, a line at a time, read whole: the file of games "Parties.txt" and the
// history of the tables "Tables.txt". Nothing in it is ever rewritten, cut or deleted, so a line
// the game cannot read stays as it was; only a regular file is read or added to, none past a size
// no file of the game's reaches.
#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include "game/HistoryLines.h"

namespace history {

struct LinesRead
{
    game::HistoryLines lines;
    bool tooLarge = false;      // over the limit: left unread
    QString failure;            // why nothing was read, in the player's words; empty if all went well
};

// Something stands at path that is no regular file: a FIFO could hold an open or a read for
// ever, a device or a folder is no file of ours. A dangling link counts: opening it for writing
// would make whatever it points to.
bool standsInTheWay(const QFileInfo &info);

// The lines of the file at path, reading no more than maxBytes. A missing file holds no line and
// is no failure; something that is no regular file (a FIFO, a folder, a link to a device) is never
// opened.
LinesRead readLineFile(const QString &path, qint64 maxBytes);

// Adds line (without its end) at the end of the file at path, made when missing, unbuffered and
// every write checked. False when nothing was added or the line did not all reach the disk; why
// then says so in the player's words. Nothing is added to a file that would pass maxBytes.
bool appendLine(const QString &path, const QByteArray &line, qint64 maxBytes, QString *why = nullptr);

} // namespace history
