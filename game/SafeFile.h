// Files replaced whole, and never through what is no regular file: shared by the history, the
// settings and the advice's cache.
#pragma once

#include <QByteArray>
#include <QString>

namespace game {

// Whether a write at path may go where a link there leads. A path that is no link may; a link
// only when it is the player's own and stands in a folder nobody else can write, and so on for
// each link it leads through (the rule the kernel's protected_symlinks applies to sticky
// folders): another user who can write the folder could otherwise plant one and have the game
// overwrite any file of the player's. Where there are no such owners (not Unix), links are followed.
bool mayWriteThrough(const QString &path);
// Why nothing was written at such a link, in a few words, for the brackets under a message.
QString linkRefusedReason();
// Says once a run, on the error output, that nothing was written at path for its link; for the
// files whose failure no box tells (the settings, the cache, the record of the copies).
void sayLinkRefused(const QString &path);

// Replaces path with bytes through a temporary file, so that a failed write leaves the old file
// as it was. Unbuffered, every write and the flush checked: a full disk fails the write itself
// instead of committing a cut file. Something at path that is no regular file (a FIFO, a device,
// a link to one, a folder), or a link the player may not write through, is left alone and nothing
// is written. False on any failure; why, when given, says what the system said (empty when
// nothing was tried).
bool replaceWholeFile(const QString &path, const QByteArray &bytes, QString *why = nullptr);

} // namespace game
