// Whether a BMP file is whole: Qt draws a bitmap cut short with grey rows where its pixels are
// missing, and reports no error. Qt Core only, so the data folder can tell it too.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace game {

// The bytes a bitmap's headers need at most: its file header and an info header.
inline constexpr int kBitmapHeadBytes = 14 + 40;

// Whether a file of size bytes whose first bytes are head (kBitmapHeadBytes of them, or the whole
// file when shorter) is a bitmap Qt can draw whole: "BM", a size field equal to the file's, and
// pixel data that ends inside the file (its offset plus the padded rows of its width, height and
// depth; a compressed one's stated length).
bool isSoundBitmap(const QByteArray &head, qint64 size);
inline bool isSoundBitmap(const QByteArray &bytes) { return isSoundBitmap(bytes, bytes.size()); }

} // namespace game
