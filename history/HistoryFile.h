// The history file "Scores.txt" as plain values: its lines, the panel's two columns, its bytes.
// Each opponent names its own file (opponent/OpponentInfo.h); each line is the player's total, then
// the opponent's.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>

#include "game/HistoryLines.h"

namespace history {

inline const QByteArray kHeaderLine = QByteArrayLiteral("000000");
// Eight bytes a game: two million games, far beyond any lifetime of play. A bigger file is no
// history the game wrote, and reading it whole would cost the start-up and the memory it is.
inline constexpr qint64 kMaxHistoryBytes = 16 * 1024 * 1024;

// Splits the file into lines. CR LF, LF and CR all end a line; a last line without its end
// still counts; an empty file has no line. A UTF-8 byte-order mark at the start is skipped.
// Other bytes map one to one onto characters (Latin-1).
QStringList splitLines(const QByteArray &bytes);

// The file's lines, kept byte for byte (game/HistoryLines.h).
using HistoryLines = game::HistoryLines;

// Why a save or an erase failed, in the player's words, for the brackets under the message:
// whether the folder is gone, whether the file could be opened at all, then the file's error.
// Empty when nothing more useful can be said.
QString writeFailureReason(bool folderGone, bool opened, QFileDevice::FileError error);
// Why nothing was read or written where a device, a pipe or a folder has the file's name.
QString notARegularFileReason();

} // namespace history
