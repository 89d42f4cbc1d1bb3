// The verdict of a finished game.
#include "opponent/EndOfGame.h"

namespace opponent {

QString verdictText(const QString &player, const QString &cpu)
{
    const int p = player.toInt();
    const int c = cpu.toInt();
    if (c > p)
        return QStringLiteral("Votre <CPU> gagne avec ") + cpu + QStringLiteral(" Points contre: ") + player;
    if (p > c)
        return QStringLiteral("Vous gagnez avec ") + player + QStringLiteral(" Points contre: ") + cpu;
    return QStringLiteral("Vous faites match-nul avec le CPU pour: ") + player + QStringLiteral(" Points chacun.");
}

} // namespace opponent
