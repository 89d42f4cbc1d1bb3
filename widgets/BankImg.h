// TBankImg: a sprite sheet of equal cells that hands out any one cell as a picture of its own.
#pragma once

#include "widgets/controls.h"

class TBankImg : public TImage
{
    Q_OBJECT
public:
    // Invisible, 32 x 32, one row and one column until a layout says otherwise.
    explicit TBankImg(QWidget *AOwner = nullptr);
    ~TBankImg() override;

    int Rows() const { return FLigns; }
    void setRows(int rows) { FLigns = rows; }
    int Cols() const { return FCols; }
    void setCols(int cols) { FCols = cols; }

    // Cell Index, counted row by row from 0. Returns the bank's one cell picture, overwritten
    // by the next call: copy it before asking for another.
    const QImage *GetCell(int Index);
    const QImage *GraphicCell(int Index) { return GetCell(Index); }

private:
    int FLigns = 1;
    int FCols = 1;
    QImage *FPicture;
};
