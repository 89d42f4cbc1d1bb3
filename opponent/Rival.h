// Who plays the second column, as one object: the original computer, the expert or a friend at
// the table. Each carries its own words (the sheet's header, the history's, the statistics', the
// verdict) and says how its game goes; the opponent's switch picks the kind, and everyone else
// asks the object, never the kind.
#pragma once

#include <QString>

#include "game/Category.h"

namespace opponent {

class Rival
{
public:
    virtual ~Rival() = default;

    // The kind the switch and the settings know it by.
    virtual game::Adversary kind() const = 0;

    // Its name, as the opponent switch shows it ("Ordinateur", "Expert", "Un ami").
    virtual QString name() const = 0;
    // Its name in a game's journal: one plain word, the same in every language.
    virtual QString journalName() const = 0;

    // ---- The sheet
    // Heads the second column ("CPU", "AMI"), and names its cells to a screen reader.
    virtual QString columnHeader() const = 0;

    // ---- The history
    // The file of the games against it, in the game's folder.
    virtual QString historyFile() const = 0;
    // Heads its list in the history panel; empty: the panel keeps the heading it was laid out with.
    virtual QString historyHeading() const = 0;
    // What the panel shows, and its list's name, for a screen reader.
    virtual QString historyDescription() const = 0;
    virtual QString historyListName() const = 0;
    // Asked before its history is erased.
    virtual QString eraseQuestion() const = 0;
    // A missing history file is made, silently, with its header line: its history begins with its
    // first game. The original computer's is expected in the folder, and its absence is said.
    virtual bool startsItsHistory() const = 0;

    // ---- The statistics
    // The window's title, and what it shows for a screen reader.
    virtual QString statisticsTitle() const = 0;
    virtual QString statisticsDescription() const = 0;
    // Heads its column in the table of totals.
    virtual QString statisticsHeading() const = 0;
    // Heads the chart of the totals game by game; its line in the chart's legend.
    virtual QString totalsTitle() const = 0;
    virtual QString legendName() const = 0;
    // A game of that chart read aloud: %1 its number, %2 the player's total, %3 the rival's.
    virtual QString chartGameRow() const = 0;

    // ---- The end of a game
    // The winner announced from the two padded grand totals (the player's, then the second column's).
    virtual QString verdict(const QString &playerTotal, const QString &secondTotal) const = 0;

    // ---- How its game goes
    // Its fourteen hands are drawn when the game starts, and each turn plays the next one.
    virtual bool drawsHandsAhead() const = 0;
    // It throws up to three times in its turn, keeping dice between throws, and places by the
    // solved table of the whole game: its first turn waits for that table.
    virtual bool solvesItsTurns() const = 0;
    // It sits at the player's table: the two share the dice and the keys, a placement hands the
    // turn over, the message line and the speech name whose turn it is.
    virtual bool sharesTheTable() const = 0;
};

// The one rival of that kind, alive for the whole run.
const Rival &rivalFor(game::Adversary kind);
// The rival a journal names; none for a name no rival has.
const Rival *rivalNamed(QStringView journalName);

} // namespace opponent
