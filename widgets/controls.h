// The game's thin platform layer: the few kinds of control the window needs, on top of Qt.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <functional>

// Draws a picture on a device of another pixel ratio than the one it was made for (the 2x
// pictures at 125 % and 150 %) smoothly, never resampled pixel by pixel: a small picture from a
// copy brought down to the device's pixels once, kept until the picture or the ratio changes; a
// large one (the tray) through the painter's smooth filter, which keeps no copy of it. A picture
// made for the device's ratio (1x at 100 %, 2x at 200 %) is drawn as it is.
class DevicePicture
{
public:
    void draw(QPainter &painter, QPoint at, const QImage &picture);
    // Above this many pixels a picture is not copied.
    static constexpr qint64 kMostCopied = 256 * 256;

private:
    QImage m_copy;
    qint64 m_of = 0;        // the picture it was made from
    qreal m_ratio = 0;
};

// Picture control: shows its picture unscaled from the top-left corner, leaves the colour of the
// picture's bottom-left pixel undrawn, carries a Tag and takes the mouse presses it receives.
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    int Tag = 0;
    int Shows = 0;              // the die face it shows, 1..6; 0 for any other picture
    bool AutoSize = false;      // resize to the picture when one is assigned
    bool Transparent = true;

    // Copies the picture (the caller may reuse its own at once).
    void setPicture(const QImage &picture);
    // Loads a picture file by its name, made for that device pixel ratio; false (picture
    // unchanged) when it cannot be read, is no regular file, or is a bitmap (named *.BMP or
    // starting "BM") that is not whole.
    bool loadFromFile(const QString &fileName, qreal devicePixelRatio = 1);
    const QImage &picture() const { return m_picture; }   // as assigned
    int Left() const { return x(); }
    int Top() const { return y(); }
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    QImage m_picture;
    QImage m_shown;      // the picture as drawn, transparent colour already made see-through
    DevicePicture m_drawn;
    bool m_pressed = false;
};

// Label that takes mouse presses, so a press on it does not move the window.
class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(const QString &text = QString(), QWidget *parent = nullptr);
    // Also tells assistive technology, so that a screen reader can follow the message line.
    void setText(const QString &text);
    int Left() const { return x(); }
    int Top() const { return y(); }
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }
    void setTextColor(const QColor &c);

signals:
    // The text is another one now (a screen reader's announcer follows the message line).
    void textChanged(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

// Flat button with a picture and an optional caption (the caption under the picture when both).
class TSpeedButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent = nullptr);
    void setGlyph(const QImage &glyph);     // bottom-left colour becomes transparent
    const QImage &glyph() const { return m_glyph; }
    void setTextColor(const QColor &c) { m_textColor = c; update(); }
    QColor FaceColor;                       // invalid: no face drawn (flat on what lies beneath)
    bool GlyphAbove = true;                 // picture above the caption, else left of it
    // A column of `count` small pips right of a picture above its caption, `lit` of them lit
    // from the bottom up; count 0: none.
    void setPips(int lit, int count);
    int litPips() const { return m_litPips; }

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    QImage m_glyph;
    DevicePicture m_drawnGlyph;
    QColor m_textColor = Qt::black;
    bool m_hover = false;
    int m_litPips = 0;
    int m_pips = 0;
};

// Push button with a small picture left of its caption.
class TBitBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit TBitBtn(const QString &caption, QWidget *parent = nullptr);
    void setGlyph(const QImage &glyph);     // bottom-left colour becomes transparent
    void setTextColor(const QColor &c);

protected:
    bool event(QEvent *e) override;
};

// The score sheet: a string grid with one fixed row and column, 2-pixel grid lines drawn
// between all cells, no scroll bars, no typing. Cells are addressed (column, row).
class TStringGrid : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int GridLineWidth = 2;
    static constexpr int DefaultRowHeight = 24;

    TStringGrid(int cols, int rows, QWidget *parent = nullptr);

    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString &text);
    // As many columns, every new cell empty; the cursor, the advice's mark and the shading leave
    // a column that goes.
    void setColCount(int cols);
    // Width of a column's cell, without its grid line.
    int ColWidths(int col) const;
    void setColWidths(int col, int width);
    int RowHeights(int row) const;
    // Turns a position in grid coordinates into a cell; -1, -1 outside every cell.
    void MouseToCell(int x, int y, int &col, int &row) const;
    // The cell's rectangle in grid coordinates, grid line excluded.
    QRect CellRect(int col, int row) const;

    QColor FixedColor = Qt::white;
    QColor CellColor;
    QColor LineColor;
    // What a screen reader says of a cell; its text when not set.
    std::function<QString(int col, int row, const QString &text)> CellSpeech;

    // A keyboard cursor framed on one cell while the grid is enabled; row -1: none. It is never
    // the grid's current cell: a screen reader hears the cell from the game, in a few words.
    void setCursorCell(int col, int row);
    // Said by a screen reader after a cell's own words ("12 points maintenant"); empty: nothing.
    void setCellNote(int col, int row, const QString &note);
    // A quiet mark on the cell the advice would fill; row -1: none.
    void setAdviceCell(int col, int row);
    int adviceCol() const { return m_adviceCol; }
    int adviceRow() const { return m_adviceRow; }
    // A cell's own tooltip, shown instead of the grid's; empty: the grid's again.
    void setCellTip(int col, int row, const QString &tip);
    QString cellTip(int col, int row) const;
    int cursorCol() const { return m_cursorCol; }
    int cursorRow() const { return m_cursorRow; }
    // Whether a click would fill the cell now: only such a cell is shaded, and only while the
    // mouse is over it. Unset: none is.
    std::function<bool(int col, int row)> CellTakes;
    // The cell under the mouse is shaded.
    bool isShaded(int col, int row) const;
    // Drawn faintly in an empty cell, never as its text and never read as it: what the cell
    // would score; empty: nothing.
    void setCellPreview(int col, int row, const QString &preview);
    QString cellPreview(int col, int row) const;
    // Where a cell's preview figure and the advice's mark are drawn, in grid coordinates (as
    // CellRect); empty where the cell shows none.
    QRect previewRect(int col, int row) const;
    QRect adviceMarkRect(int col, int row) const;

signals:
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    static constexpr int kNoteRole = Qt::UserRole + 1;
    static constexpr int kPreviewRole = Qt::UserRole + 2;
    void speakCell(int col, int row);
    void setHover(int col, int row);

    int m_hoverCol = -1;
    int m_hoverRow = -1;
    int m_cursorCol = -1;
    int m_cursorRow = -1;
    int m_adviceCol = -1;
    int m_adviceRow = -1;
};

// Scroll bar drawn flat in colours of its own, for a dark panel: the track, a thumb that stands out
// from it and the arrow buttons. Its sizes and behaviour stay the style's: only the colours change.
class TScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit TScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    QColor TrackColor = Qt::black;
    QColor ThumbColor = Qt::white;      // the arrows too
    QColor ButtonColor = Qt::darkGray;  // behind the arrows

protected:
    void paintEvent(QPaintEvent *) override;
};

// List box whose rows are asked for when they are shown (a virtual list box): it knows how many
// rows there are and where their texts come from, never holds the texts, so a list of a million
// rows costs what its source does. Its rows are all of one height.
class TListBox : public QListView
{
    Q_OBJECT
public:
    using RowText = std::function<QString(int row)>;

    explicit TListBox(QWidget *parent = nullptr);
    // count rows, row i showing text(i); the list starts again from its top.
    void setRows(int count, RowText text);
    // count more rows at the end, from the same texts; the rows in view stay in view.
    void addRows(int count);
    int count() const;
    QString text(int row) const;    // as the list shows it
    // The vertical scroll bar in those colours (see TScrollBar).
    void setScrollBarColors(const QColor &track, const QColor &thumb, const QColor &button);

private:
    class Rows;
    Rows *m_rows;
};

// Tells assistive technology that what it reads of w has changed.
void announceChange(QWidget *w);

// A modal message box of the game (title "Yams"); returns the button that closed it.
QMessageBox::StandardButton MsgDlg(QWidget *parent, const QString &text, QMessageBox::Icon icon,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Turns a picture's bottom-left colour into full transparency (the convention of the game's pictures).
QImage withTransparentBottomLeft(const QImage &picture);

