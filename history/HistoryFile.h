// The history file "Scores.txt" as plain values: its lines, the panel's two columns, its bytes.
// The games against the expert are kept apart, in "ScoresExpert.txt", in the same format.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "game/GameState.h"

namespace history {

inline const QString kHistoryFile = QStringLiteral("Scores.txt");
inline const QString kExpertHistoryFile = QStringLiteral("ScoresExpert.txt");
inline const QString kHeaderLine = QStringLiteral("000000");

// The file of the games against that opponent, in the game's folder.
inline QString historyFileOf(game::Adversary opponent)
{
    return opponent == game::Adversary::Expert ? kExpertHistoryFile : kHistoryFile;
}

// The panel's two columns, row for row: the player's totals and the computer's.
struct HistoryRows
{
    QStringList moi;
    QStringList cpu;
    friend bool operator==(const HistoryRows &, const HistoryRows &) = default;
};

// Splits the file into lines. CR LF, LF and CR all end a line; a last line without its end
// still counts; an empty file has no line. A UTF-8 byte-order mark at the start is skipped.
// Other bytes map one to one onto characters (Latin-1), so whatever the file holds is written
// back unchanged.
QStringList splitLines(const QByteArray &bytes);

// Lines -> panel rows: characters 1-3 for the player, 4-6 for the computer, nothing checked.
// A single line shows as the header row "000" / "000" only when it reads "000000"; any other
// single line is a game, so a file written without header never loses its one result.
HistoryRows parseHistory(const QStringList &lines);

// One file line per panel row: the player's text followed by the computer's.
QStringList historyLines(const HistoryRows &rows);

// The file's bytes: every line, the last one too, ended by CR LF.
QByteArray formatHistory(const QStringList &lines);

} // namespace history
