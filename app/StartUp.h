// The data folder opened for a game, with a word to the player about anything that stands in the
// way: another game holding it, a lock that is no file, a folder that takes no save.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/FrontDoor.h"
#include "game/DataFolder.h"

namespace app {

struct Opened
{
    // The folder ready to play in (the working folder is now this one), or nothing when this
    // start must end: another game holds the folder, or it cannot be opened.
    std::optional<game::DataFolder> data;
    // Without data: 0 when the game already open came to the front, 1 when the player was told
    // why nothing starts.
    int exitCode = 1;
    // Open as soon as the folder is locked, before any box of the start: a second start is
    // answered from then on. Null without a lock.
    std::unique_ptr<FrontDoor> door;
};
Opened openForPlay(const QString &folder, const QString &shipped);

} // namespace app
