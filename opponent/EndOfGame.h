// The end of a game as plain values: the questions, the verdict, and what the player chose.
#pragma once

#include <QList>
#include <QString>

namespace opponent {

// The two questions, translated when asked (a translator is installed after the statics are made).
QString newGameQuestion();
QString saveQuestion();

// The winner announced from the two padded grand totals, compared as integers.
QString verdictText(const QString &player, const QString &cpu);
// The same between the player and a friend at the table, who plays the second column.
QString friendVerdictText(const QString &player, const QString &friendTotal);

// A seat at the end of a game at a table: its name as sentences say it, and its grand total.
struct Ranked
{
    QString name;
    int total = 0;
    bool player = false;    // the player's seat: "Vous gagnez"
};
// The ranking of a table, best first, each with its total, ties said as ties: "Léa gagne avec 231
// points, devant MOI 212, l'Expert 198 et Paul 176".
QString rankingText(QList<Ranked> seats);

// What the player's answers to the end-of-game questions ask for.
enum class EndChoice
{
    NewGame,        // anything but No to the first question: save, show the history, play again
    SaveAndLeave,   // No, then Yes: save and close the window
    Stay,           // No, then No: nothing saved, the finished sheet stays
};

} // namespace opponent

namespace game {
class TableView;
}

namespace opponent {

// The verdict of the game on the table: at a table its ranking, at a game of two its opponent's
// verdict from the two padded grand totals.
QString verdictOf(const game::TableView &table);

} // namespace opponent
