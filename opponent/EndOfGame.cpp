// The verdict of a finished game.
#include "opponent/EndOfGame.h"

#include <QCoreApplication>

namespace opponent {

QString newGameQuestion()
{
    //: Asked at the end of a game, under the verdict.
    return QCoreApplication::translate("Computer", "Désirez-vous commencer une nouvelle partie ?");
}

QString saveQuestion()
{
    //: Asked when the player declines a new game: save the results of the finished game?
    return QCoreApplication::translate("Computer", "Voulez-vous sauver les résultats ?");
}

QString verdictText(const QString &player, const QString &cpu)
{
    const int p = player.toInt();
    const int c = cpu.toInt();
    // Both totals are put in in one pass, so neither is read for placeholders.
    if (c > p) {
        //: The computer won. %1 is its grand total, %2 the player's, both three digits (e.g. 087). "<CPU>" is
        //: the game's own way of naming the computer to the player.
        return QCoreApplication::translate("Computer", "Votre <CPU> gagne avec %1 Points contre: %2").arg(cpu, player);
    }
    if (p > c) {
        //: The player won. %1 is the player's grand total, %2 the computer's, both three digits (e.g. 087).
        return QCoreApplication::translate("Computer", "Vous gagnez avec %1 Points contre: %2").arg(player, cpu);
    }
    //: A draw. %1 is the grand total both sides made, three digits (e.g. 180).
    return QCoreApplication::translate("Computer", "Vous faites match-nul avec le CPU pour: %1 Points chacun.")
        .arg(player);
}

QString friendVerdictText(const QString &player, const QString &friendTotal)
{
    const int p = player.toInt();
    const int f = friendTotal.toInt();
    if (f > p) {
        //: A friend at the table won. %1 is the friend's grand total, %2 the player's, both three
        //: digits (e.g. 087). "AMI" heads the friend's column on the sheet.
        return QCoreApplication::translate("Friend", "Votre AMI gagne avec %1 Points contre: %2").arg(friendTotal, player);
    }
    if (p > f) {
        // The same words as against the computer: the player's total first.
        return QCoreApplication::translate("Computer", "Vous gagnez avec %1 Points contre: %2").arg(player, friendTotal);
    }
    //: A draw with a friend at the table. %1 is the grand total both made, three digits (e.g. 180).
    return QCoreApplication::translate("Friend", "Vous faites match-nul avec votre AMI pour: %1 Points chacun.")
        .arg(player);
}

} // namespace opponent
