// The headers of a BMP file against its length.
#include "game/Bitmap.h"

#include <cstdint>
#include <cstdlib>

namespace game {

namespace {
quint32 u32(const QByteArray &b, int at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
           | quint32(quint8(b[at + 3])) << 24;
}

quint16 u16(const QByteArray &b, int at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };
} // namespace

bool isSoundBitmap(const QByteArray &head, qint64 size)
{
    constexpr int kFileHeader = 14;
    constexpr int kCoreHeader = 12;     // the OS/2 header: 16-bit width and height, no compression
    constexpr int kInfoHeader = 40;
    if (size < kFileHeader + kCoreHeader || head.size() < kFileHeader + kCoreHeader || !head.startsWith("BM"))
        return false;
    if (qint64(u32(head, 2)) != size)
        return false;
    const qint64 offset = u32(head, 10);
    const quint32 infoSize = u32(head, 14);

    qint64 width = 0, height = 0;
    quint32 bits = 0, compression = Rgb, dataSize = 0;
    if (infoSize == kCoreHeader) {
        width = u16(head, 18);
        height = u16(head, 20);
        if (u16(head, 22) != 1)
            return false;
        bits = u16(head, 24);
    } else if (infoSize >= kInfoHeader && head.size() >= kFileHeader + kInfoHeader) {
        width = qint32(u32(head, 18));
        height = qint32(u32(head, 22));   // negative: the rows run top-down
        if (u16(head, 26) != 1)
            return false;
        bits = u16(head, 28);
        compression = u32(head, 30);
        dataSize = u32(head, 34);
    } else {
        return false;
    }
    if (width <= 0 || height == 0 || offset < kFileHeader + qint64(infoSize) || offset > size)
        return false;

    switch (compression) {
    case Rgb:
    case BitFields:
    case AlphaBitFields: {
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return false;
        // Each row is padded to a whole number of 32-bit words; divided, not multiplied, so that
        // no height overflows.
        const qint64 stride = (width * bits + 31) / 32 * 4;
        return std::llabs(height) <= (size - offset) / stride;
    }
    case Rle8:
    case Rle4:
        // Runs have no fixed length: the stated one must be there, and such a bitmap is bottom-up.
        return bits == (compression == Rle8 ? 8u : 4u) && height > 0 && dataSize > 0 && offset + dataSize <= size;
    default:
        return false;   // JPEG or PNG inside a BMP, or something unknown: Qt draws none of them
    }
}

} // namespace game
