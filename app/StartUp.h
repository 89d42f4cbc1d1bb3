// The data folder opened for a game, with a word to the player about anything that stands in the
// way: another game holding it, a lock that is no file, a folder that takes no save.
#pragma once

#include <QString>
#include <optional>

#include "game/DataFolder.h"

namespace app {

// The folder ready to play in, or nothing when the game must not start (another game holds it,
// or it cannot be opened); the player has been told why. The working folder becomes the data
// folder.
std::optional<game::DataFolder> openForPlay(const QString &folder, const QString &shipped);

} // namespace app
