// The tables' history as figures: from the games of "Tables.txt" to each name's games played, won,
// average and best, and the totals of one table's seats game after game. A name is the player's,
// a computer's kind or a person's name as typed: it keeps its figures from one table to another.
#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <array>
#include <atomic>
#include <vector>

#include "game/Seats.h"

namespace history {
struct TableGame;
}

namespace stats {

// Who sat at a seat, as Tables.txt names it: "MOI", a computer's word ("expert"), a person's name.
struct TableName
{
    game::Brain brain = game::Brain::Person;
    QString name;

    bool isPlayer() const;
    friend bool operator==(const TableName &, const TableName &) = default;
};
size_t qHash(const TableName &who, size_t seed = 0);

// The seats of a table as Tables.txt would name them, in playing order.
QList<TableName> tableNamesOf(const game::Roster &table);

struct NameFigures
{
    TableName who;
    int played = 0;     // the seats it held: two experts at one table are two games of the Expert's
    int won = 0;        // the games it ended first; a tie for first is won by each seat in it
    double average = 0;
    int best = 0;
};

struct TableFigures
{
    int games = 0;              // the readable games
    int unreadable = 0;         // lines that are no game
    QString failure;            // why the file was not read, in the player's words; empty if it was
    // Every name that sat: the player first, then by games played, then won; the rest in the
    // order they first sat in.
    QList<NameFigures> names;
    // The chart's table, its seats in playing order (the table asked for, or else the last game's),
    // and the games where at least one of its seats besides the player's sat, oldest first: each
    // seat's total there, or kAbsent. The nth of two seats of one name at the table is, at each
    // game, the nth seat of that name.
    static constexpr int kAbsent = -1;
    QList<TableName> seats;
    std::vector<std::array<int, game::kMaxSeats>> totals;

    int gamesOfTable() const { return int(totals.size()); }
};

// The figures of these games, oldest first, with the chart of that table (none: the last game's).
TableFigures tableFiguresOf(const QList<history::TableGame> &games, const QList<TableName> &table = {});
// The same from the file at path, read once; a read cancelled stops early and its figures are not
// to be shown.
TableFigures readTableFigures(const QString &path, const QList<TableName> &table = {},
                              const std::atomic<bool> *cancel = nullptr);

// The rows a table of names shows: the player's, the chart's seats (even those with no game yet,
// after the others in playing order) and the most played of the others, at most `most` rows in
// the order of `names`; and how many names that left out.
struct NameRows
{
    QList<NameFigures> rows;
    int left = 0;
};
NameRows nameRows(const TableFigures &figures, int most);

} // namespace stats
