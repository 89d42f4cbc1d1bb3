// The three rivals and their words, each translated when asked: the translator is installed, or
// changed, after these objects are made.
#include "opponent/Rival.h"

#include <QCoreApplication>

#include "game/Sheet.h"
#include "opponent/EndOfGame.h"

namespace opponent {

namespace {

// The original computer: fourteen hands drawn as the game starts, each placed by its choice lists.
class ClassicComputer final : public Rival
{
public:
    game::Adversary kind() const override { return game::Adversary::Computer; }
    QString journalName() const override { return QStringLiteral("computer"); }
    QString name() const override
    {
        //: The original computer, as the opponent switch names it.
        return QCoreApplication::translate("Computer", "Ordinateur");
    }
    QString columnHeader() const override { return game::sheet::header(game::sheet::kCpuColumn); }

    QString historyFile() const override { return QStringLiteral("Scores.txt"); }
    // Its list keeps the heading the panel was laid out with.
    QString historyHeading() const override { return QString(); }
    QString historyDescription() const override
    {
        //: What the history panel shows, for a screen reader: the games against the original computer.
        return QCoreApplication::translate("History", "Parties contre l'Ordinateur (Scores.txt)");
    }
    QString historyListName() const override { return QCoreApplication::translate("Window", "Totaux passés du CPU"); }
    QString eraseQuestion() const override
    {
        return QCoreApplication::translate("History", "Voulez-vous EFFACER les résultats ?");
    }
    bool startsItsHistory() const override { return false; }

    QString statisticsTitle() const override { return QCoreApplication::translate("Statistics", "Statistiques"); }
    QString statisticsDescription() const override
    {
        //: What the statistics window shows, for a screen reader.
        return QCoreApplication::translate("Statistics", "Parties contre l'Ordinateur");
    }
    QString legendName() const override
    {
        //: The chart's legend: the computer's line.
        return QCoreApplication::translate("Statistics", "CPU");
    }
    QString statisticsHeading() const override
    {
        //: Heads the computer's column, as on the score sheet.
        return QCoreApplication::translate("Statistics", "CPU");
    }
    QString totalsTitle() const override
    {
        return QCoreApplication::translate("Statistics", "Vos totaux et ceux du CPU, partie après partie");
    }
    QString chartGameRow() const override
    {
        //: A game of the chart, read aloud: %1 is its number in the history, %2 the player's total,
        //: %3 the computer's.
        return QCoreApplication::translate("Statistics", "Partie %1 : MOI %2, CPU %3");
    }

    QString verdict(const QString &playerTotal, const QString &secondTotal) const override
    {
        return verdictText(playerTotal, secondTotal);
    }

    bool drawsHandsAhead() const override { return true; }
    bool solvesItsTurns() const override { return false; }
    bool sharesTheTable() const override { return false; }
};

// The expert: throws up to three times in its turn and plays its column by its solved table. On
// the sheet it is the computer still ("CPU"); its history and statistics are its own.
class ExpertComputer final : public Rival
{
public:
    game::Adversary kind() const override { return game::Adversary::Expert; }
    QString journalName() const override { return QStringLiteral("expert"); }
    QString name() const override
    {
        //: The expert computer, as the opponent switch names it.
        return QCoreApplication::translate("Computer", "Expert");
    }
    QString columnHeader() const override { return game::sheet::header(game::sheet::kCpuColumn); }

    QString historyFile() const override { return QStringLiteral("ScoresExpert.txt"); }
    QString historyHeading() const override
    {
        //: Heads the expert's list of past totals in the history panel (62 pixels).
        return QCoreApplication::translate("History", "EXPERT");
    }
    QString historyDescription() const override
    {
        //: What the history panel shows, for a screen reader: the games against the expert.
        return QCoreApplication::translate("History", "Parties contre l'Expert (ScoresExpert.txt)");
    }
    QString historyListName() const override
    {
        //: The expert's list of past totals, as a screen reader names it.
        return QCoreApplication::translate("History", "Totaux passés de l'Expert");
    }
    QString eraseQuestion() const override
    {
        //: Asked before the history of the games against the expert is erased.
        return QCoreApplication::translate("History", "Voulez-vous EFFACER les résultats contre l'Expert ?");
    }
    bool startsItsHistory() const override { return true; }

    QString statisticsTitle() const override
    {
        //: The statistics window's title for the games against the expert.
        return QCoreApplication::translate("Statistics", "Statistiques contre l'Expert");
    }
    QString statisticsDescription() const override
    {
        //: What the statistics window shows, for a screen reader.
        return QCoreApplication::translate("Statistics", "Parties contre l'Expert");
    }
    QString legendName() const override
    {
        //: The chart's legend: the expert's line.
        return QCoreApplication::translate("Statistics", "Expert");
    }
    QString statisticsHeading() const override
    {
        //: Heads the expert's column in the table of totals.
        return QCoreApplication::translate("Statistics", "EXPERT");
    }
    QString totalsTitle() const override
    {
        //: Heads the chart of the totals game by game, against the expert.
        return QCoreApplication::translate("Statistics", "Vos totaux et ceux de l'Expert, partie après partie");
    }
    QString chartGameRow() const override
    {
        //: A game of the chart, read aloud: %1 is its number in the history, %2 the player's total,
        //: %3 the expert's.
        return QCoreApplication::translate("Statistics", "Partie %1 : MOI %2, Expert %3");
    }

    // A computer still: the same words as the original one's.
    QString verdict(const QString &playerTotal, const QString &secondTotal) const override
    {
        return verdictText(playerTotal, secondTotal);
    }

    bool drawsHandsAhead() const override { return false; }
    bool solvesItsTurns() const override { return true; }
    bool sharesTheTable() const override { return false; }
};

// A friend at the same table: plays the second column by the player's rules, with the player's
// dice, taking turns with the player.
class TableFriend final : public Rival
{
public:
    game::Adversary kind() const override { return game::Adversary::Friend; }
    QString journalName() const override { return QStringLiteral("friend"); }
    QString name() const override
    {
        //: A friend at the same table, taking turns with the player, as the opponent switch names it.
        return QCoreApplication::translate("Friend", "Un ami");
    }
    QString columnHeader() const override
    {
        //: Heads the second column when a friend at the table plays it (34 pixels wide).
        return QCoreApplication::translate("Sheet", "AMI");
    }

    QString historyFile() const override { return QStringLiteral("ScoresAmi.txt"); }
    QString historyHeading() const override
    {
        //: Heads a friend's list of past totals in the history panel (62 pixels), as the
        //: friend's column is headed on the sheet.
        return QCoreApplication::translate("History", "AMI");
    }
    QString historyDescription() const override
    {
        //: What the history panel shows, for a screen reader: the games against a friend at the table.
        return QCoreApplication::translate("History", "Parties contre un ami (ScoresAmi.txt)");
    }
    QString historyListName() const override
    {
        //: A friend's list of past totals, as a screen reader names it.
        return QCoreApplication::translate("History", "Totaux passés de votre AMI");
    }
    QString eraseQuestion() const override
    {
        //: Asked before the history of the games against a friend at the table is erased.
        return QCoreApplication::translate("History", "Voulez-vous EFFACER les résultats contre votre AMI ?");
    }
    bool startsItsHistory() const override { return true; }

    QString statisticsTitle() const override
    {
        //: The statistics window's title for the games against a friend at the table.
        return QCoreApplication::translate("Statistics", "Statistiques contre un ami");
    }
    QString statisticsDescription() const override
    {
        //: What the statistics window shows, for a screen reader.
        return QCoreApplication::translate("Statistics", "Parties contre un ami");
    }
    QString legendName() const override
    {
        //: The chart's legend: a friend's line, headed as the friend's column on the sheet.
        return QCoreApplication::translate("Statistics", "AMI");
    }
    QString statisticsHeading() const override
    {
        //: Heads a friend's column in the table of totals, as the friend's column on the sheet.
        return QCoreApplication::translate("Statistics", "AMI");
    }
    QString totalsTitle() const override
    {
        //: Heads the chart of the totals game by game, against a friend at the table.
        return QCoreApplication::translate("Statistics", "Vos totaux et ceux de votre AMI, partie après partie");
    }
    QString chartGameRow() const override
    {
        //: A game of the chart, read aloud: %1 is its number in the history, %2 the player's total,
        //: %3 the friend's.
        return QCoreApplication::translate("Statistics", "Partie %1 : MOI %2, AMI %3");
    }

    QString verdict(const QString &playerTotal, const QString &secondTotal) const override
    {
        return friendVerdictText(playerTotal, secondTotal);
    }

    // The friend throws the player's dice in its own turn.
    bool drawsHandsAhead() const override { return false; }
    bool solvesItsTurns() const override { return false; }
    bool sharesTheTable() const override { return true; }
};

} // namespace

const Rival &rivalFor(game::Adversary kind)
{
    static const ClassicComputer classic;
    static const ExpertComputer expert;
    static const TableFriend tableFriend;
    switch (kind) {
    case game::Adversary::Expert:
        return expert;
    case game::Adversary::Friend:
        return tableFriend;
    case game::Adversary::Computer:
        break;
    }
    return classic;
}

} // namespace opponent

namespace opponent {

const Rival *rivalNamed(QStringView journalName)
{
    for (game::Adversary kind : {game::Adversary::Computer, game::Adversary::Expert, game::Adversary::Friend})
        if (rivalFor(kind).journalName() == journalName)
            return &rivalFor(kind);
    return nullptr;
}

} // namespace opponent
