// The folder the game plays in: the player's own ($XDG_DATA_HOME/yams) or one given on the
// command line. It holds the die faces, the help page and the history, and one game at a time.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace game {

// The player's data folder: $XDG_DATA_HOME/yams (~/.local/share/yams).
QString defaultDataFolder();

// The die faces and help page that came with the game, found from the binary's own place: the
// build's data folder beside a built binary, share/games/yams beside an installed one.
QString shippedDataFolder();

struct DataFolder
{
    enum class Status { Ready, InUse, Unusable };
    Status status = Status::Unusable;
    QString path;                       // absolute
    std::unique_ptr<QLockFile> lock;    // held for as long as the game runs; null when the folder refuses one
    // "yams.lock" is no regular file (a FIFO, a folder...): it was left alone, and the game plays
    // without a lock until the player removes it.
    bool oddLock = false;
};

// Makes folder ready to play in: created when missing (then with a history holding its header
// line), its die faces and help pages copied from shipped as copyShippedFiles says, and locked.
// InUse: another game holds the folder; nothing in it was touched. A lock that names no game (empty
// or unreadable, and not being written this moment) is taken over. Only regular files are read:
// a die face or help page that is anything else is replaced by the shipped one.
DataFolder openDataFolder(const QString &folder, const QString &shipped);

} // namespace game
