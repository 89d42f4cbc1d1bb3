// The table: its seats in playing order, each with the rules of its column and how it plays. The
// number of seats is a number, not a type; a game of two is one table among others.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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
    // A table the player sets (2..kMaxSeats seats in playing order, the player first): each seat
    // is named for the table, a person by the name typed (names, by seat; a person left unnamed is
    // "Joueur 3"), a computer by its kind ("l'Expert"; "l'Expert 1", "l'Expert 2" when two sit).
    static Roster table(const QList<Brain> &brains, const QStringList &names = {});

    int count() const { return int(m_brains.size()); }
    bool holds(Seat seat) const { return seat >= 0 && seat < count(); }
    Brain brain(Seat seat) const { return m_brains.value(seat, Brain::Person); }
    const QList<Brain> &brains() const { return m_brains; }
    // What names the seat in the message line, the speech and the verdict: its column's header at
    // a game of two ("MOI", "CPU", "AMI"), its whole name at a table ("Léa", "l'Expert").
    QString name(Seat seat) const;
    // What heads its column: a short, upper-case form of its name ("LÉA", "EXP"); at a game of
    // two, its name.
    QString header(Seat seat) const;
    // Set by the player (Roster::table): the sheet has a column a seat, each named for the table.
    bool atTable() const { return m_atTable; }
    // The name a person's seat was given at the table, as typed; empty for any other seat.
    QString typedName(Seat seat) const { return m_typed.value(seat); }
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
    // Of the computers of its kind at the table, which this one is: 1, 2...; 0 when it is alone.
    int numberOfKind(Seat seat) const;

    QList<Brain> m_brains;
    QList<Words> m_names;
    QStringList m_typed;    // at a table, the people's names as typed, by seat
    bool m_atTable = false;
};

// A name as it begins a sentence or stands alone: its first letter upper case ("L'Expert").
QString capitalised(const QString &name);

// ---- A table written as words: the command line's --table "MOI,Léa,expert,Paul" and the
// settings. The seats in playing order, a comma between two: the player's word first ("MOI"),
// then a computer's word ("ordinateur", "expert", in French or English) or a person's name.
inline constexpr int kMaxNameLength = 16;

struct TableRead
{
    std::optional<Roster> table;
    QString mistake;    // why none, in a sentence of the game's language
};
TableRead readTable(const QString &text);
// Why a person's name cannot be one at the table (empty, too long, a character that does not
// show, a computer's or the player's word); empty when it can.
QString nameMistake(const QString &name);
// The table's words, which readTable reads back to the same table.
QString tableText(const Roster &table);
// The words of one seat: "MOI", "expert", "ordinateur", or the person's name.
QString seatWord(const Roster &table, Seat seat);

} // namespace game
