// The end of a game as plain values: the questions, the verdict, and what the player chose.
#pragma once

#include <QString>

namespace opponent {

// The two questions, translated when asked (a translator is installed after the statics are made).
QString newGameQuestion();
QString saveQuestion();

// The winner announced from the two padded grand totals, compared as integers.
QString verdictText(const QString &player, const QString &cpu);
// The same between the player and a friend at the table, who plays the second column.
QString friendVerdictText(const QString &player, const QString &friendTotal);

// What the player's answers to the end-of-game questions ask for.
enum class EndChoice
{
    NewGame,        // anything but No to the first question: save, show the history, play again
    SaveAndLeave,   // No, then Yes: save and close the window
    Stay,           // No, then No: nothing saved, the finished sheet stays
};

} // namespace opponent
