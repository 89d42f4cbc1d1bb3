// The table: its seats in playing order, each with the rules of its column and how it plays. The
// number of seats is a number, not a type; a game of two is one table among others.
#pragma once

#include <QList>
#include <QString>

#include "game/Category.h"

namespace game {

// A seat by its place in playing order, from 0. The first is always the player's ("MOI").
using Seat = int;
inline constexpr Seat kPlayerSeat = 0;
// At a table of two, the seat after the player's: the computer's column, or a friend's. The
// history's lines and the file of games keep two totals, the player's and this one's.
inline constexpr Seat kSecondSeat = kPlayerSeat + 1;
// As many as one sheet and one window can hold.
inline constexpr int kMaxSeats = 6;

// A text of the game's, translated only when asked: the language may change after it is made.
struct Words
{
    const char *context = nullptr;
    const char *source = nullptr;   // none: no text

    QString translated() const;
    friend bool operator==(const Words &, const Words &) = default;
};

// How a seat plays its turns.
enum class Brain {
    Person,     // waits for clicks and keys: the player, or a friend at the same table
    Classic,    // the original computer: fourteen hands drawn as the game starts, placed by choice lists
    Expert,     // throws up to three times and places by the solved table of its own column
    // The levels between them: throw up to three times, keep and place by habits people have,
    // and play by the player's rules.
    Beginner,   // "Débutant"
    Average,    // "Moyen"
    Strong,     // "Fort": the player's solved table, but for two habits
};

// A computer that throws its own dice in its turn (the expert, a level); the original computer's
// hands are drawn as the game starts.
constexpr bool throwsItsOwnDice(Brain brain)
{
    return brain != Brain::Person && brain != Brain::Classic;
}

// What a column holds a seat to: the bonus of the face rows and where it starts. A rule of the
// order in which cells may be filled would live here too.
struct ColumnRules
{
    int bonusFrom = 63;     // the face rows' sum that earns the bonus
    int bonus = 50;

    friend bool operator==(const ColumnRules &, const ColumnRules &) = default;
};

// The rules a brain plays its column by: a person's and the levels', and the original computer's
// and the expert's one point earlier.
ColumnRules columnRulesOf(Brain brain);

// A column's totals, from its cells' points (the fourteen categories, 1..14) and its rules.
struct ColumnTotals
{
    int upper = 0;          // the six face rows
    int bonus = 0;          // the rules' bonus, or 0
    int total = 0;          // upper and bonus: the TOTAL row
    int grandTotal = 0;     // every category and the bonus: the TOTAUX row
};
ColumnTotals columnTotals(const int (&points)[kCategoryCount + 1], const ColumnRules &rules);
// The cell of that category, filled, brought the column its bonus: the face rows reached the
// threshold with it and not before.
bool bonusCameWith(Category category, const int (&points)[kCategoryCount + 1], const ColumnRules &rules);

class Roster
{
public:
    // The player against the original computer.
    Roster();
    // At least one seat, at most kMaxSeats; the first is the player's. names: how each seat's
    // column is headed ("MOI", "CPU", "AMI"); the player's, and any left out, are the sheet's own.
    explicit Roster(const QList<Brain> &brains, const QList<Words> &names = {});

    int count() const { return int(m_brains.size()); }
    bool holds(Seat seat) const { return seat >= 0 && seat < count(); }
    Brain brain(Seat seat) const { return m_brains.value(seat, Brain::Person); }
    // What heads the seat's column and names it in the message line and the speech.
    QString name(Seat seat) const;
    ColumnRules rules(Seat seat) const { return columnRulesOf(brain(seat)); }
    // The seat that plays after this one; after the last, the first.
    Seat next(Seat seat) const { return (seat + 1) % count(); }
    // Played by the game itself, shown on the tray by the turn driver.
    bool isComputer(Seat seat) const { return brain(seat) != Brain::Person; }
    // The first seat played by that brain; -1 when none is.
    Seat seatOf(Brain brain) const;
    bool has(Brain brain) const { return seatOf(brain) >= 0; }
    // A computer throws its own dice at this table: the expert, or a level.
    bool hasDiceThrower() const;
    // More than one person: they share the dice and the keys, and the message line and the speech
    // name whose turn it is.
    bool sharesTheKeys() const;

    friend bool operator==(const Roster &, const Roster &) = default;

private:
    QList<Brain> m_brains;
    QList<Words> m_names;
};

} // namespace game
