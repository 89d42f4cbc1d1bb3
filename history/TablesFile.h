// The history of the tables, "Tables.txt" in the data folder: every finished game at a table of
// several that was saved, one line each: its date, then for each seat in playing order its kind,
// its name and its grand total, every field ended by a tab but the last:
//     2027-01-01T10:15:00<TAB>person<TAB>MOI<TAB>212<TAB>person<TAB>Léa<TAB>231<TAB>expert<TAB>expert<TAB>198
// (UTF-8, CR LF). A name is the player's "MOI", a computer's word ("ordinateur", "expert") or the
// name typed for a person. Like the file of games, it only grows: a game is added at its end,
// unbuffered and checked; a line the game cannot read is kept and skipped; a file over 16 MB is
// left as it is. The games of two keep their own files.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "game/Seats.h"

namespace game {
class TableView;
}

namespace history {

inline const QString kTablesFile = QStringLiteral("Tables.txt");
// Some 100 bytes a game: over a hundred thousand games.
inline constexpr qint64 kMaxTablesBytes = 16 * 1024 * 1024;

struct TableGame
{
    struct Seat
    {
        game::Brain brain = game::Brain::Person;
        QString name;       // "MOI", "ordinateur", "expert", or the name typed
        int total = 0;
        friend bool operator==(const Seat &, const Seat &) = default;
    };
    QDateTime date;         // when it ended by the player's clock, to the second, held as UTC
    QList<Seat> seats;      // in playing order, the player's first

    friend bool operator==(const TableGame &, const TableGame &) = default;
};

// The game at the table, over, dated `end`.
TableGame tableGameOf(const game::TableView &table, const QDateTime &end);
// Its line in the file, without its end; and a line read back, none when it is no game the game
// could have played at a table (a kind or a name it does not know, a total that is no number).
QByteArray tableLine(const TableGame &game);
std::optional<TableGame> tableGameFromLine(QByteArrayView line);

struct TablesRead
{
    QList<TableGame> games;     // the readable games, in the file's order
    int skipped = 0;            // lines that are no game the game can read
    bool tooLarge = false;      // over kMaxTablesBytes: left unread
    QString failure;            // why nothing was read, in the player's words
};
TablesRead readTables(const QString &path);
// The same read, each readable game handed to `take` as it is read and none kept in `games`: a
// long history is never held game by game. `take` answers false to stop the read there.
TablesRead readTables(const QString &path, const std::function<bool(TableGame &&)> &take);
// Adds the game's line at the end of the file at path, made when missing; false, with why, when
// it was not added whole.
bool appendTable(const QString &path, const TableGame &game, QString *why = nullptr);

} // namespace history
