// TBankImg: constructor, destructor and GetCell.
#include "widgets/BankImg.h"

#include <cstring>

TBankImg::TBankImg(QWidget *AOwner) : TImage(AOwner), FPicture(new QImage)
{
    hide();
    FLigns = 1;
    FCols = 1;
    resize(32, 32);
}

TBankImg::~TBankImg()
{
    delete FPicture;
}

const QImage *TBankImg::GetCell(int Index)
{
    const QImage &sheet = picture();
    const int w = FCols >= 1 ? sheet.width() / FCols : 0;
    const int h = FLigns >= 1 ? sheet.height() / FLigns : 0;
    if (w == 0 || h == 0) {
        *FPicture = QImage();
        return FPicture;
    }
    // The cell picture is only reallocated when the cell's size or the sheet's format changes.
    if (FPicture->size() != QSize(w, h) || FPicture->format() != sheet.format())
        *FPicture = QImage(w, h, sheet.format());
    FPicture->setColorTable(sheet.colorTable());
    FPicture->setDevicePixelRatio(sheet.devicePixelRatio());    // a 2x sheet's cells are 2x

    if (Index < 0 || qint64(Index) >= qint64(FLigns) * FCols) {
        // No such cell: a blank in the sheet's transparent colour, so nothing shows.
        FPicture->fill(QColor::fromRgba(sheet.pixel(0, sheet.height() - 1)));
        return FPicture;
    }
    const int left = (Index % FCols) * w;
    const int top = (Index / FCols) * h;
    if (sheet.depth() >= 8) {
        const int bytes = sheet.depth() / 8;
        for (int y = 0; y < h; ++y)
            std::memcpy(FPicture->scanLine(y), sheet.constScanLine(top + y) + left * bytes, size_t(w) * bytes);
    } else {
        // Sub-byte formats do not start a cell on a byte boundary: copy pixel by pixel.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                FPicture->setPixel(x, y, uint(sheet.pixelIndex(left + x, top + y)));
    }
    return FPicture;
}
