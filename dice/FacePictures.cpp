// Face files on the dice, and one report per throw of the files that failed.
#include "dice/FacePictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

#include "game/ShippedFiles.h"
#include "widgets/controls.h"
#include "art/Art.h"
#include "art/Paint.h"

namespace dice {

FacePictures::FacePictures(const QString &folder, QObject *parent) : QObject(parent), m_folder(folder) {}

bool FacePictures::show(TImage *die, int f)
{
    game::readyShippedFiles();
    const QDir folder(m_folder);
    const QString face = QString::number(f);
    const QString file = face + QStringLiteral(".BMP");
    // A high-density screen takes the face's 2x file when there is one beside it.
    const int scale = art::scaleFor(die->devicePixelRatioF());
    const bool loaded = (scale == 2 && die->loadFromFile(folder.filePath(face + QStringLiteral("@2x.BMP")), 2))
                        || die->loadFromFile(folder.filePath(file));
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
    if (!m_reported.contains(file) && !m_failed.contains(file))
        m_failed << file;
    return false;
}

QImage FacePictures::picture(int f, int scale) const
{
    if (f < 1 || f > 6)
        return {};
    game::readyShippedFiles();
    // Read as a die reads it, so that a file cut short is refused here too.
    TImage reader;
    const QDir folder(m_folder);
    const QString face = QString::number(f);
    if ((scale == 2 && reader.loadFromFile(folder.filePath(face + QStringLiteral("@2x.BMP")), 2))
        || reader.loadFromFile(folder.filePath(face + QStringLiteral(".BMP"))))
        return withTransparentBottomLeft(reader.picture());
    const art::detail::ScaleScope at(scale);
    return withTransparentBottomLeft(art::dieFace(f));
}

void FacePictures::reportFailures()
{
    if (m_failed.isEmpty())
        return;
    const QString folder = QDir::toNativeSeparators(m_folder);
    QString message;
    if (!QFileInfo(m_folder).isDir()) {
        // Every face is gone with it: the folder is what the player needs to hear about, once.
        if (!std::exchange(m_folderReported, true)) {
            //: %1 is the game's folder.
            message = QCoreApplication::translate("Throw", "Le dossier du jeu a disparu :\n%1\n\n"
                                                           "Le jeu dessine lui-même les faces des dés ; la partie continue.")
                          .arg(folder);
        }
    } else if (m_failed.size() == 1) {
        //: %1 is a die face's file name (such as 4.BMP), %2 the game's folder.
        message = QCoreApplication::translate("Throw",
                                              "Impossible de lire l'image du dé « %1 » dans le dossier du jeu :\n%2\n\n"
                                              "Le jeu dessine cette face lui-même ; la partie continue.")
                      .arg(m_failed.first(), folder);
    } else {
        //: %1 is the game's folder, %2 the die faces' file names, such as "2.BMP, 5.BMP".
        message = QCoreApplication::translate("Throw", "Impossible de lire ces images de dés dans le dossier du jeu :\n%1\n\n%2\n\n"
                                                       "Le jeu dessine ces faces lui-même ; la partie continue.")
                      .arg(folder, m_failed.join(QStringLiteral(", ")));
    }
    for (const QString &file : std::as_const(m_failed))
        m_reported.insert(file);
    m_failed.clear();
    if (!message.isEmpty())
        emit unreadable(message);
}

} // namespace dice
