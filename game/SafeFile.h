// Files replaced whole, and never through what is no regular file: shared by the history, the
// settings and the advice's cache.
#pragma once

#include <QByteArray>
#include <QString>

namespace game {

// Replaces path with bytes through a temporary file, so that a failed write leaves the old file
// as it was. Unbuffered, every write and the flush checked: a full disk fails the write itself
// instead of committing a cut file. Something at path that is no regular file (a FIFO, a device,
// a link to one, a folder) is left alone and nothing is written. False on any failure; why, when
// given, says what the system said (empty when nothing was tried).
bool replaceWholeFile(const QString &path, const QByteArray &bytes, QString *why = nullptr);

} // namespace game
