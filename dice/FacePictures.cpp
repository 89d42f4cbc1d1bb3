// Face files on the dice, and the one report per unreadable file.
#include "dice/FacePictures.h"

#include <QDir>

#include "app/controls.h"

namespace dice {

bool FacePictures::show(TImage *die, const QString &face)
{
    const QString file = face + QStringLiteral(".BMP");
    if (die->loadFromFile(file))
        return true;
    if (!m_reported.contains(file)) {
        m_reported.insert(file);
        emit unreadable(QStringLiteral("Impossible de lire l'image du dé « %1 » dans le dossier du jeu :\n%2\n\n"
                                       "Le dé s'affiche sans sa face ; la partie continue.")
                            .arg(file, QDir::toNativeSeparators(QDir::currentPath())));
    }
    return false;
}

} // namespace dice
