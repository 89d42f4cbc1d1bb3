// Who plays the second column: the original computer, the expert, a friend at the table or one of
// the computer's levels. What
// differs between them is data, one row each in one table (OpponentInfo.cpp): their words (the
// sheet's header, the history's, the statistics', the verdict), their history file, their name in
// a game's journal and the brains of their seats. How their game goes is the roster's to say
// (roster().has(game::Brain::Expert), sharesTheKeys()), never the kind's.
#pragma once

#include <QString>
#include <QStringView>
#include <array>

#include "game/Category.h"
#include "game/Seats.h"

namespace opponent {

// A text of the game as the table holds it: its translation context and its French source,
// translated when asked (the translator is installed, or changed, after the table is made).
using Text = game::Words;

class OpponentInfo
{
public:
    // The winner announced from the two padded grand totals (the player's, then the second column's).
    using Verdict = QString (*)(const QString &playerTotal, const QString &secondTotal);

    // One opponent's row of the table.
    struct Row
    {
        game::Adversary kind;                   // as the switch and the settings know it
        const char *journalName;                // one plain word, the same in every language
        std::array<game::Brain, 2> seats;       // its table of two: the player's seat, then its own
        const char *historyFile;                // the games against it, in the game's folder
        // A missing history file is made, silently, with its header line: its history begins with
        // its first game. The original computer's is expected in the folder, and its absence is said.
        bool startsItsHistory;
        Text name;                  // as the opponent switch shows it
        // What its play averages, exactly, in whole points (bench/levels.sh): shown with its name
        // for a level; 0: the name alone.
        int average;
        Text columnHeader;          // heads the second column, and names its cells to a screen reader
        Text historyHeading;        // heads its list in the history panel; none: the panel's own
        Text historyDescription;    // what the history panel shows, for a screen reader
        Text historyListName;       // its list of past totals, for a screen reader
        Text eraseQuestion;         // asked before its history is erased
        Text statisticsTitle;       // the statistics window's title
        Text statisticsDescription; // what the statistics show, for a screen reader
        Text legendName;            // its line in the legend of the chart of totals
        Text statisticsHeading;     // heads its column in the table of totals
        Text totalsTitle;           // heads the chart of the totals game by game
        Text chartGameRow;          // a game of that chart read aloud: %1 its number, %2 and %3 the totals
        Verdict verdict;
    };

    constexpr explicit OpponentInfo(const Row &row) : m_row(row) {}

    game::Adversary kind() const { return m_row.kind; }
    QString journalName() const { return QString::fromLatin1(m_row.journalName); }
    // The seats of a game against it: the player, then this opponent.
    game::Roster roster() const { return game::Roster({m_row.seats[0], m_row.seats[1]}, {{}, m_row.columnHeader}); }

    // Its name, and for a level what it averages: "Moyen, environ 228 points".
    QString name() const;
    // Its name alone, where room is short: "Moyen".
    QString shortName() const { return m_row.name.translated(); }
    int average() const { return m_row.average; }
    QString columnHeader() const { return m_row.columnHeader.translated(); }

    QString historyFile() const { return QString::fromLatin1(m_row.historyFile); }
    QString historyHeading() const { return m_row.historyHeading.translated(); }
    QString historyDescription() const { return m_row.historyDescription.translated(); }
    QString historyListName() const { return m_row.historyListName.translated(); }
    QString eraseQuestion() const { return m_row.eraseQuestion.translated(); }
    bool startsItsHistory() const { return m_row.startsItsHistory; }

    QString statisticsTitle() const { return m_row.statisticsTitle.translated(); }
    QString statisticsDescription() const { return m_row.statisticsDescription.translated(); }
    QString statisticsHeading() const { return m_row.statisticsHeading.translated(); }
    QString totalsTitle() const { return m_row.totalsTitle.translated(); }
    QString legendName() const { return m_row.legendName.translated(); }
    QString chartGameRow() const { return m_row.chartGameRow.translated(); }

    QString verdict(const QString &playerTotal, const QString &secondTotal) const
    {
        return m_row.verdict(playerTotal, secondTotal);
    }

private:
    Row m_row;
};

// The opponent of that kind: one row of the table, alive for the whole run.
const OpponentInfo &opponentFor(game::Adversary kind);
// The opponent a journal names; none for a name no opponent has.
const OpponentInfo *opponentNamed(QStringView journalName);

} // namespace opponent
