// The file of games "Parties.txt": every finished game, one line each (match/Record.h), kept for
// its review. It only grows: a game is added at its end, nothing in it is ever rewritten, cut or
// deleted, so a line the game cannot read stays as it was.
#pragma once

#include <QList>
#include <QString>

#include "history/LineFile.h"
#include "match/Record.h"

namespace history {

inline const QString kGamesFile = QStringLiteral("Parties.txt");
// Some 1.2 KB an expert game: over ten thousand games. The file is read whatever its size
// (history/GamesIndex.h); no game is added past this one.
inline constexpr qint64 kMaxGamesBytes = 16 * 1024 * 1024;

struct GamesRead
{
    QList<match::GameRecord> games;     // the readable games of two, in the file's order
    // The readable games at a table, in the file's order: kept apart, the review reads games of two.
    QList<match::GameRecord> tables;
    int skipped = 0;                    // lines that are no game the game can read
    QString failure;                    // why nothing was read, in the player's words; empty if all went well
};

// Every game of the file at path, read at once, whatever its size (through GamesIndex, which the
// review reads a block at a time). A missing file holds no game and is no failure; something
// that is no regular file (a FIFO, a folder, a link to a device) is never opened.
GamesRead readGames(const QString &path);

// Adds the game's line at the end of the file at path, made when missing. False when nothing was
// added or the line did not all reach the disk; why then says so in the player's words. Nothing
// is added that the reading would skip (a line too long), nor past kMaxGamesBytes.
bool appendGame(const QString &path, const match::GameRecord &game, QString *why = nullptr);

} // namespace history
