// The table of opponents: one row each, their words as translation sources, translated when asked.
#include "opponent/OpponentInfo.h"

#include <QCoreApplication>

#include "game/Sheet.h"
#include "opponent/EndOfGame.h"

namespace opponent {

namespace {

using game::Brain;

// The computers' column is headed as the sheet heads it.
constexpr Text kComputerColumn{"Sheet", game::sheet::kHeaders[game::sheet::kCpuColumn].data()};

// In the order of game::Adversary: the switch goes through them in this order.
constexpr std::array<OpponentInfo, 3> kOpponents = {
    // The original computer: fourteen hands drawn as the game starts, each placed by its choice lists.
    OpponentInfo({
        .kind = game::Adversary::Computer,
        .journalName = "computer",
        .seats = {Brain::Person, Brain::Classic},
        .historyFile = "Scores.txt",
        .startsItsHistory = false,
        //: The original computer, as the opponent switch names it.
        .name = {"Computer", QT_TRANSLATE_NOOP("Computer", "Ordinateur")},
        .columnHeader = kComputerColumn,
        // Its list keeps the heading the panel was laid out with.
        .historyHeading = {},
        //: What the history panel shows, for a screen reader: the games against the original computer.
        .historyDescription = {"History", QT_TRANSLATE_NOOP("History", "Parties contre l'Ordinateur (Scores.txt)")},
        .historyListName = {"Window", QT_TRANSLATE_NOOP("Window", "Totaux passés du CPU")},
        .eraseQuestion = {"History", QT_TRANSLATE_NOOP("History", "Voulez-vous EFFACER les résultats ?")},
        .statisticsTitle = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Statistiques")},
        //: What the statistics window shows, for a screen reader.
        .statisticsDescription = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Parties contre l'Ordinateur")},
        //: The chart's legend: the computer's line.
        .legendName = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "CPU")},
        //: Heads the computer's column, as on the score sheet.
        .statisticsHeading = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "CPU")},
        .totalsTitle = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Vos totaux et ceux du CPU, partie après partie")},
        //: A game of the chart, read aloud: %1 is its number in the history, %2 the player's total,
        //: %3 the computer's.
        .chartGameRow = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Partie %1 : MOI %2, CPU %3")},
        .verdict = verdictText,
    }),
    // The expert: throws up to three times in its turn and plays its column by its solved table. On
    // the sheet it is the computer still ("CPU"); its history and statistics are its own.
    OpponentInfo({
        .kind = game::Adversary::Expert,
        .journalName = "expert",
        .seats = {Brain::Person, Brain::Expert},
        .historyFile = "ScoresExpert.txt",
        .startsItsHistory = true,
        //: The expert computer, as the opponent switch names it.
        .name = {"Computer", QT_TRANSLATE_NOOP("Computer", "Expert")},
        .columnHeader = kComputerColumn,
        //: Heads the expert's list of past totals in the history panel (62 pixels).
        .historyHeading = {"History", QT_TRANSLATE_NOOP("History", "EXPERT")},
        //: What the history panel shows, for a screen reader: the games against the expert.
        .historyDescription = {"History", QT_TRANSLATE_NOOP("History", "Parties contre l'Expert (ScoresExpert.txt)")},
        // Its column's past totals, named as the sheet heads its column: a screen reader calls the
        // expert's seat one way, "CPU", and the choice of opponent alone "Expert".
        .historyListName = {"Window", QT_TRANSLATE_NOOP("Window", "Totaux passés du CPU")},
        //: Asked before the history of the games against the expert is erased.
        .eraseQuestion = {"History", QT_TRANSLATE_NOOP("History", "Voulez-vous EFFACER les résultats contre l'Expert ?")},
        //: The statistics window's title for the games against the expert.
        .statisticsTitle = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Statistiques contre l'Expert")},
        //: What the statistics window shows, for a screen reader.
        .statisticsDescription = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Parties contre l'Expert")},
        //: The chart's legend: the expert's line.
        .legendName = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Expert")},
        //: Heads the expert's column in the table of totals.
        .statisticsHeading = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "EXPERT")},
        //: Heads the chart of the totals game by game, against the expert.
        .totalsTitle = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Vos totaux et ceux de l'Expert, partie après partie")},
        // Read aloud, the expert's totals are its column's, as the sheet heads it.
        .chartGameRow = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Partie %1 : MOI %2, CPU %3")},
        // A computer still: the same words as the original one's.
        .verdict = verdictText,
    }),
    // A friend at the same table: plays the second column by the player's rules, with the player's
    // dice, taking turns with the player.
    OpponentInfo({
        .kind = game::Adversary::Friend,
        .journalName = "friend",
        .seats = {Brain::Person, Brain::Person},
        .historyFile = "ScoresAmi.txt",
        .startsItsHistory = true,
        //: A friend at the same table, taking turns with the player, as the opponent switch names it.
        .name = {"Friend", QT_TRANSLATE_NOOP("Friend", "Un ami")},
        //: Heads the second column when a friend at the table plays it (34 pixels wide).
        .columnHeader = {"Sheet", QT_TRANSLATE_NOOP("Sheet", "AMI")},
        //: Heads a friend's list of past totals in the history panel (62 pixels), as the
        //: friend's column is headed on the sheet.
        .historyHeading = {"History", QT_TRANSLATE_NOOP("History", "AMI")},
        //: What the history panel shows, for a screen reader: the games against a friend at the table.
        .historyDescription = {"History", QT_TRANSLATE_NOOP("History", "Parties contre un ami (ScoresAmi.txt)")},
        //: A friend's list of past totals, as a screen reader names it.
        .historyListName = {"History", QT_TRANSLATE_NOOP("History", "Totaux passés de votre AMI")},
        //: Asked before the history of the games against a friend at the table is erased.
        .eraseQuestion = {"History", QT_TRANSLATE_NOOP("History", "Voulez-vous EFFACER les résultats contre votre AMI ?")},
        //: The statistics window's title for the games against a friend at the table.
        .statisticsTitle = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Statistiques contre un ami")},
        //: What the statistics window shows, for a screen reader.
        .statisticsDescription = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Parties contre un ami")},
        //: The chart's legend: a friend's line, headed as the friend's column on the sheet.
        .legendName = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "AMI")},
        //: Heads a friend's column in the table of totals, as the friend's column on the sheet.
        .statisticsHeading = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "AMI")},
        //: Heads the chart of the totals game by game, against a friend at the table.
        .totalsTitle = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Vos totaux et ceux de votre AMI, partie après partie")},
        //: A game of the chart, read aloud: %1 is its number in the history, %2 the player's total,
        //: %3 the friend's.
        .chartGameRow = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Partie %1 : MOI %2, AMI %3")},
        .verdict = friendVerdictText,
    }),
};

} // namespace

const OpponentInfo &opponentFor(game::Adversary kind)
{
    for (const OpponentInfo &opponent : kOpponents)
        if (opponent.kind() == kind)
            return opponent;
    return kOpponents.front();   // the original computer
}

const OpponentInfo *opponentNamed(QStringView journalName)
{
    for (const OpponentInfo &opponent : kOpponents)
        if (opponent.journalName() == journalName)
            return &opponent;
    return nullptr;
}

} // namespace opponent
