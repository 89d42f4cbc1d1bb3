// The die-face files "1.BMP".."6.BMP" of the game's folder, shown on the player's and the
// computer's dice alike.
#pragma once

#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <array>

class TImage;

namespace dice {

class FacePictures : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Shows the file of face ("1".."6") on die; false when the file is missing or unreadable, and
    // the die then shows the face as the game draws it.
    bool show(TImage *die, const QString &face);

signals:
    // A face file could not be read: said once per file, whatever the number of dice showing it.
    void unreadable(const QString &message);

private:
    QSet<QString> m_reported;
    std::array<QImage, 7> m_drawn;      // faces 1..6, drawn once when a file fails
};

} // namespace dice
