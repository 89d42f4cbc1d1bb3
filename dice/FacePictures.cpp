// Face files on the dice, and the one report per unreadable file.
#include "dice/FacePictures.h"

#include <QCoreApplication>
#include <QDir>

#include "widgets/controls.h"
#include "art/Art.h"
#include "art/Paint.h"

namespace dice {

bool FacePictures::show(TImage *die, const QString &face)
{
    const QString file = face + QStringLiteral(".BMP");
    const int f = face.toInt();
    // A high-density screen takes the face's 2x file when there is one beside it.
    const int scale = art::scaleFor(die->devicePixelRatioF());
    const bool loaded = (scale == 2 && die->loadFromFile(face + QStringLiteral("@2x.BMP"), 2))
                        || die->loadFromFile(file);
    // The game draws the same faces it writes into those files: the die still shows its face.
    if (!loaded && f >= 1 && f <= 6) {
        if (m_drawn[f].isNull() || m_drawn[f].devicePixelRatio() != scale) {
            const art::detail::ScaleScope at(scale);
            m_drawn[f] = art::dieFace(f);
        }
        die->setPicture(m_drawn[f]);
    }
    die->Shows = f >= 1 && f <= 6 ? f : 0;
    announceChange(die);
    if (loaded)
        return true;
    if (!m_reported.contains(file)) {
        m_reported.insert(file);
        //: %1 is a die face's file name (such as 4.BMP), %2 the game's folder.
        emit unreadable(QCoreApplication::translate("Throw",
                                                    "Impossible de lire l'image du dé « %1 » dans le dossier du jeu :\n%2\n\n"
                                                    "Le jeu dessine cette face lui-même ; la partie continue.")
                            .arg(file, QDir::toNativeSeparators(QDir::currentPath())));
    }
    return false;
}

} // namespace dice
