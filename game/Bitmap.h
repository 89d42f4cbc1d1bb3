// Whether a BMP file is whole: Qt draws a bitmap cut short with grey rows where its pixels are
// missing, and reports no error. Qt Core only, so the data folder can tell it too.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace game {

// The bytes a bitmap's headers need at most: its file header and an info header.
inline constexpr int kBitmapHeadBytes = 14 + 40;

// A die face is a small picture (the game's own are 60 and 120 pixels a side, 11 and 43 KB): a
// file or a picture much larger is no face, and reading, hashing or decoding it would hold the
// window for as long as a player's folder can make it big (a 2 GB file: some 17 s).
inline constexpr qint64 kMaxFaceBytes = 1024 * 1024;
inline constexpr int kMaxFaceSide = 512;

// Whether a file of size bytes whose first bytes are head (kBitmapHeadBytes of them, or the whole
// file when shorter) is a bitmap Qt can draw whole: "BM", a size field equal to the file's, and
// pixel data that ends inside the file (its offset plus the padded rows of its width, height and
// depth; a compressed one's stated length).
bool isSoundBitmap(const QByteArray &head, qint64 size);
inline bool isSoundBitmap(const QByteArray &bytes) { return isSoundBitmap(bytes, bytes.size()); }

} // namespace game
