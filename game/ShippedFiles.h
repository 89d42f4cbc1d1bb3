// The files the game ships into the player's folder (the die faces and the help pages), brought up
// to date by their content: a copy is dated when it is made, so dates cannot tell the game's own
// copy from the player's own file, nor an old version from a new one.
#pragma once

#include <QString>
#include <QStringList>

namespace game {

// What the game last copied into a folder, as sha256sum writes it (checksum, two spaces, name):
// a name no player gives a face or a page.
inline constexpr char kCopiedRecord[] = ".yams-copies.sha256";

// Copies each of names from shipped into folder where the folder's file is missing or no regular
// file, is the very file the game copied last time (the shipped one has changed since: a new
// version), or is a die face (*.BMP) that cannot be shown whole. Anything else there is the
// player's own and stays; a folder in the way is left alone. What was copied is recorded in
// kCopiedRecord.
void copyShippedFiles(const QString &folder, const QString &shipped, const QStringList &names);

// The same copy, made later: reading and checking every shipped file costs a start more than its
// first picture does. It is made by the first readyShippedFiles(), which whoever reads a shipped
// file calls first, and which the game calls once its window is up. A copy asked for later
// replaces one still waiting.
void copyShippedFilesLater(const QString &folder, const QString &shipped, const QStringList &names);
// Makes the copy waiting, if any; returns at once when none waits.
void readyShippedFiles();

} // namespace game
