// The game's settings: yams.conf in the player's settings folder, in QSettings' INI format. Read
// and written so that nothing in or beside it can hold the window: Qt's own settings lock, which
// waits on the caller's thread for as long as a stale or odd lock stays, is never taken, and only
// a regular file of a settings file's size is read or replaced. What cannot be saved is not saved.
#pragma once

#include <QString>
#include <QVariant>

namespace game {

// $XDG_CONFIG_HOME/yams/yams.conf (~/.config/yams/yams.conf).
QString settingsFile();

class Settings
{
public:
    explicit Settings(QString path = settingsFile());

    // The value under key ("group/name"), or fallback when the file holds none or cannot be read.
    QVariant value(const QString &key, const QVariant &fallback = QVariant()) const;
    // Stores value under key beside the file's other keys, the file replaced whole; false when it
    // could not be, the file then left as it was. A file that cannot be read is never replaced.
    bool setValue(const QString &key, const QVariant &value);

private:
    QString m_path;
};

} // namespace game
