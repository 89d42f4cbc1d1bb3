// The die-face files "1.BMP".."6.BMP" of the game's folder, shown on the player's and the
// computer's dice alike.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class TImage;

namespace dice {

class FacePictures : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Shows the file of face ("1".."6") on die; false, the picture left as it was, when the file
    // is missing or unreadable.
    bool show(TImage *die, const QString &face);

signals:
    // A face file could not be read: said once per file, whatever the number of dice showing it.
    void unreadable(const QString &message);

private:
    QSet<QString> m_reported;
};

} // namespace dice
