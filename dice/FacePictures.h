// The die-face files "1.BMP".."6.BMP" of the game's folder, shown on the player's and the
// computer's dice alike.
#pragma once

#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>

class TImage;

namespace dice {

class FacePictures : public QObject
{
    Q_OBJECT
public:
    // folder: the game's folder, where the face files are.
    FacePictures(const QString &folder, QObject *parent);

    // Shows the file of face (1..6, "1.BMP".."6.BMP") on die; false when the file is missing, unreadable or not
    // whole, and the die then shows the face as the game draws it.
    bool show(TImage *die, int face);
    // Says in one message the face files the dice could not show since the last report, or that
    // the folder is gone; nothing when all were shown or already said. Called once a throw's dice
    // have all landed, so that a throw brings one box at most.
    void reportFailures();
    // The picture of face (1..6) as a die shows it, its transparent colour see-through, at scale
    // 1 or 2; the face as the game draws it when its file cannot be read. Nothing is reported:
    // the dice on the tray say what failed.
    QImage picture(int face, int scale) const;

signals:
    // Face files could not be read: each said once, whatever the number of dice showing it.
    void unreadable(const QString &message);

private:
    QString m_folder;
    QStringList m_failed;               // not said yet, in the order the dice landed
    QSet<QString> m_reported;           // said, or gone with the folder
    bool m_folderReported = false;
    std::array<QImage, 7> m_drawn;      // faces 1..6, drawn once when a file fails
};

} // namespace dice
