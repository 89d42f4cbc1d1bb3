// The folder the game plays in: the player's own ($XDG_DATA_HOME/yams) or one given on the
// command line. It holds the die faces, the help page and the history, and one game at a time.
#pragma once

#include "game/FolderLock.h"

#include <QStandardPaths>
#include <QString>
#include <memory>

namespace game {

// The player's data folder: $XDG_DATA_HOME/yams (~/.local/share/yams).
QString defaultDataFolder();

// The game's own folder of that kind (data, settings, cache). A relative XDG_DATA_HOME,
// XDG_CONFIG_HOME or XDG_CACHE_HOME is no location at all (the XDG rules say to ignore it), so the
// usual one under the home folder is taken instead of one under wherever the game was started.
QString userFolder(QStandardPaths::StandardLocation kind);

// The die faces and help page that came with the game, found from the binary's own place: the
// build's data folder beside a built binary, share/games/yams beside an installed one.
QString shippedDataFolder();

struct DataFolder
{
    enum class Status { Ready, InUse, Unusable };
    Status status = Status::Unusable;
    QString path;                       // absolute
    std::unique_ptr<FolderLock> lock;   // held for as long as the game runs; null when the folder refuses one
    // "yams.lock" is no regular file (a FIFO, a folder...): it was left alone, and the game plays
    // without a lock until the player removes it.
    bool oddLock = false;
    // The folder takes no new file (read-only, or a system folder): nothing can be saved in it.
    bool readOnly = false;
    // The folder takes files but the lock could not be written in it (a full disk): the game plays
    // without one, and the player is told that a second game would not be kept off.
    bool lockUnwritable = false;
    // InUse by a game on another computer sharing the folder: that computer's name. Nobody here
    // can tell whether that game still runs; only the player can.
    QString otherComputer;
};

// Whose lock openDataFolder may take over besides those of games that have ended on this computer.
enum class TakeOver { Nobody, OtherComputer };
// When the shipped files are copied: before openDataFolder returns, or by readyShippedFiles().
enum class ShippedCopy { Now, Later };

// Makes folder ready to play in: created when missing (then with a history holding its header
// line), its die faces and help pages copied from shipped as copyShippedFiles says, and locked.
// InUse: another game holds the folder; nothing in it was touched. A lock that names no game (empty
// or unreadable, and not being written this moment), or a game of this computer that has ended, is
// taken over; so is another computer's when takeOver says so. In a folder that takes no new file a
// lock protects nothing (no game can save there): the game plays without one. Only regular files
// are read: a die face or help page that is anything else is replaced by the shipped one.
DataFolder openDataFolder(const QString &folder, const QString &shipped, TakeOver takeOver = TakeOver::Nobody,
                          ShippedCopy copy = ShippedCopy::Now);

} // namespace game
