// A finished game as the file of games keeps it: one line of plain, language-free words, from
// which the game is read back for its review. The seeds of the match's journal stay out: the
// review needs the dice as they lay, not how they were drawn.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "game/Category.h"
#include "game/Seats.h"

namespace match {

class Match;

// One move, in the order it was made.
struct RecordedMove
{
    enum class Kind {
        Throw,      // the dice of whoever plays at the table, as they lie after the throw (dice 1..5)
        Keep,       // die `die` kept
        Release,    // die `die` released
        Validate,   // "Valider" before the third throw
        Hand,       // the hand announced: `dice`, sorted
        Place,      // `seat`'s column takes `points` in `category`
        CpuThrow,   // the expert's dice after its throw
        CpuKeep,    // the expert keeps `keep` and throws again
        TakeBack,   // the last placement of the player (or the friend) is taken back, with all after it
    };
    Kind kind = Kind::Throw;
    std::array<int, 5> dice{};
    std::array<bool, 5> keep{};
    int die = 0;
    game::Seat seat = game::kPlayerSeat;
    int category = 0;
    int points = 0;

    friend bool operator==(const RecordedMove &, const RecordedMove &) = default;
};

struct GameRecord
{
    QDateTime date;                 // when the game ended by the player's clock, to the second, held as UTC
    QString opponent;               // the opponent's journal name: computer, expert, friend; "table" at a table
    std::array<int, 2> totals{};    // a game of two's grand totals: the player's column, then the second
    // At a table: its seats' brains in playing order, and every seat's grand total; empty for a
    // game of two.
    QList<game::Brain> seats;
    QList<int> seatTotals;
    QList<RecordedMove> moves;

    bool atTable() const { return !seats.isEmpty(); }

    friend bool operator==(const GameRecord &, const GameRecord &) = default;
};
// The journal's name of a table's game, in place of an opponent's.
inline const QString kTableName = QStringLiteral("table");

// A line of the match's journal, read by the one reader that the replay and the file of games share.
struct JournalLine
{
    enum class Kind {
        Game,   // a game begins: `game` holds its words, an opponent's name or "table" and its brains
        Draw,   // an original computer draws its fourteen hands with `seed`
        Move,   // `move`; a throw's `seed` beside it
    };
    Kind kind = Kind::Move;
    QStringList game;
    quint32 seed = 0;
    RecordedMove move;
};
// None for a line that is no journal's.
std::optional<JournalLine> readJournalLine(const QString &line);

// The match's game as its journal holds it, with its grand totals, dated `end`.
GameRecord recordOf(const Match &match, const QDateTime &end);
// The same from a journal's lines and the two grand totals (the player's column, then the second).
GameRecord recordOf(const QStringList &journal, const std::array<int, 2> &totals, const QDateTime &end);

// The longest line fromLine reads: far above any game the table can make (an expert game is some
// 1.2 KB), far below what a damaged file could make us split. The file's writer keeps to it.
inline constexpr qsizetype kMaxLineBytes = 64 * 1024;

// The file's line for a record, without its end of line. A table's names it and its seats, then
// gives every seat's total: "DATE table person,expert,classic 231 198 176 t12345 ...".
QByteArray toLine(const GameRecord &record);
// A line read back; none when the game cannot read it (a word it does not know, a placement that
// does not score what its hand scores, totals that do not add up).
std::optional<GameRecord> fromLine(QByteArrayView line);
// Only the heading of a line: its date, opponent and totals, read as fromLine reads them, and no
// move (the moves are not looked at: a line whose heading reads may still be no game). `line`
// may be the line's start alone, cut anywhere after the fourth word's end.
std::optional<GameRecord> headingOf(QByteArrayView line);

} // namespace match
