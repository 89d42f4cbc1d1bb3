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
constexpr std::array<OpponentInfo, 6> kOpponents = {
    // The original computer: fourteen hands drawn as the game starts, each placed by its choice lists.
    OpponentInfo({
        .kind = game::Adversary::Computer,
        .journalName = "computer",
        .seats = {Brain::Person, Brain::Classic},
        .historyFile = "Scores.txt",
        .startsItsHistory = false,
        //: The original computer, as the opponent switch names it.
        .name = {"Computer", QT_TRANSLATE_NOOP("Computer", "Ordinateur")},
        .average = 0,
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
        .average = 0,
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
        .average = 0,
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
    // The level "Débutant" (a novice, for the Yam above all): throws up to three times as the expert does, keeps and
    // places by its habits (Levels.cpp), by the player's rules. On the sheet the computer still.
    OpponentInfo({
        .kind = game::Adversary::Beginner,
        .journalName = "beginner",
        .seats = {Brain::Person, Brain::Beginner},
        .historyFile = "ScoresDebutant.txt",
        .startsItsHistory = true,
        //: A level of the computer, as the opponent switch names it.
        .name = {"Computer", QT_TRANSLATE_NOOP("Computer", "Débutant")},
        .average = 200,
        .columnHeader = kComputerColumn,
        //: Heads the level's list of past totals in the history panel (62 pixels).
        .historyHeading = {"History", QT_TRANSLATE_NOOP("History", "DÉBUTANT")},
        //: What the history panel shows, for a screen reader: the games against that level of the computer.
        .historyDescription = {"History", QT_TRANSLATE_NOOP("History", "Parties contre le niveau Débutant (ScoresDebutant.txt)")},
        //: The level's list of past totals, as a screen reader names it.
        .historyListName = {"History", QT_TRANSLATE_NOOP("History", "Totaux passés du niveau Débutant")},
        //: Asked before the history of the games against that level is erased.
        .eraseQuestion = {"History", QT_TRANSLATE_NOOP("History", "Voulez-vous EFFACER les résultats contre le niveau Débutant ?")},
        //: The statistics window's title for the games against that level.
        .statisticsTitle = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Statistiques contre le niveau Débutant")},
        //: What the statistics window shows, for a screen reader.
        .statisticsDescription = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Parties contre le niveau Débutant")},
        //: The chart's legend: the level's line.
        .legendName = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Débutant")},
        //: Heads the level's column in the table of totals.
        .statisticsHeading = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "DÉBUTANT")},
        //: Heads the chart of the totals game by game, against that level.
        .totalsTitle = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Vos totaux et ceux du niveau Débutant, partie après partie")},
        //: A game of the chart, read aloud: %1 is its number in the history, %2 the player's total,
        //: %3 the level's.
        .chartGameRow = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Partie %1 : MOI %2, Débutant %3")},
        // A computer still: the original computer's words.
        .verdict = verdictText,
    }),
    // The level "Moyen" (a player of plain rules): throws up to three times as the expert does, keeps and
    // places by its habits (Levels.cpp), by the player's rules. On the sheet the computer still.
    OpponentInfo({
        .kind = game::Adversary::Average,
        .journalName = "average",
        .seats = {Brain::Person, Brain::Average},
        .historyFile = "ScoresMoyen.txt",
        .startsItsHistory = true,
        //: A level of the computer, as the opponent switch names it.
        .name = {"Computer", QT_TRANSLATE_NOOP("Computer", "Moyen")},
        .average = 228,
        .columnHeader = kComputerColumn,
        //: Heads the level's list of past totals in the history panel (62 pixels).
        .historyHeading = {"History", QT_TRANSLATE_NOOP("History", "MOYEN")},
        //: What the history panel shows, for a screen reader: the games against that level of the computer.
        .historyDescription = {"History", QT_TRANSLATE_NOOP("History", "Parties contre le niveau Moyen (ScoresMoyen.txt)")},
        //: The level's list of past totals, as a screen reader names it.
        .historyListName = {"History", QT_TRANSLATE_NOOP("History", "Totaux passés du niveau Moyen")},
        //: Asked before the history of the games against that level is erased.
        .eraseQuestion = {"History", QT_TRANSLATE_NOOP("History", "Voulez-vous EFFACER les résultats contre le niveau Moyen ?")},
        //: The statistics window's title for the games against that level.
        .statisticsTitle = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Statistiques contre le niveau Moyen")},
        //: What the statistics window shows, for a screen reader.
        .statisticsDescription = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Parties contre le niveau Moyen")},
        //: The chart's legend: the level's line.
        .legendName = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Moyen")},
        //: Heads the level's column in the table of totals.
        .statisticsHeading = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "MOYEN")},
        //: Heads the chart of the totals game by game, against that level.
        .totalsTitle = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Vos totaux et ceux du niveau Moyen, partie après partie")},
        //: A game of the chart, read aloud: %1 is its number in the history, %2 the player's total,
        //: %3 the level's.
        .chartGameRow = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Partie %1 : MOI %2, Moyen %3")},
        // A computer still: the original computer's words.
        .verdict = verdictText,
    }),
    // The level "Fort" (perfect play but for two habits people share): throws up to three times as the expert does, keeps and
    // places by its habits (Levels.cpp), by the player's rules. On the sheet the computer still.
    OpponentInfo({
        .kind = game::Adversary::Strong,
        .journalName = "strong",
        .seats = {Brain::Person, Brain::Strong},
        .historyFile = "ScoresFort.txt",
        .startsItsHistory = true,
        //: A level of the computer, as the opponent switch names it.
        .name = {"Computer", QT_TRANSLATE_NOOP("Computer", "Fort")},
        .average = 249,
        .columnHeader = kComputerColumn,
        //: Heads the level's list of past totals in the history panel (62 pixels).
        .historyHeading = {"History", QT_TRANSLATE_NOOP("History", "FORT")},
        //: What the history panel shows, for a screen reader: the games against that level of the computer.
        .historyDescription = {"History", QT_TRANSLATE_NOOP("History", "Parties contre le niveau Fort (ScoresFort.txt)")},
        //: The level's list of past totals, as a screen reader names it.
        .historyListName = {"History", QT_TRANSLATE_NOOP("History", "Totaux passés du niveau Fort")},
        //: Asked before the history of the games against that level is erased.
        .eraseQuestion = {"History", QT_TRANSLATE_NOOP("History", "Voulez-vous EFFACER les résultats contre le niveau Fort ?")},
        //: The statistics window's title for the games against that level.
        .statisticsTitle = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Statistiques contre le niveau Fort")},
        //: What the statistics window shows, for a screen reader.
        .statisticsDescription = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Parties contre le niveau Fort")},
        //: The chart's legend: the level's line.
        .legendName = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Fort")},
        //: Heads the level's column in the table of totals.
        .statisticsHeading = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "FORT")},
        //: Heads the chart of the totals game by game, against that level.
        .totalsTitle = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Vos totaux et ceux du niveau Fort, partie après partie")},
        //: A game of the chart, read aloud: %1 is its number in the history, %2 the player's total,
        //: %3 the level's.
        .chartGameRow = {"Statistics", QT_TRANSLATE_NOOP("Statistics", "Partie %1 : MOI %2, Fort %3")},
        // A computer still: the original computer's words.
        .verdict = verdictText,
    }),
};

} // namespace

QString OpponentInfo::name() const
{
    if (!m_row.average)
        return shortName();
    //: A level of the computer as the opponent switch and the speech name it: %1 its name, %2 the
    //: points it averages a game.
    return QCoreApplication::translate("Computer", "%1, environ %2 points").arg(shortName()).arg(m_row.average);
}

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
