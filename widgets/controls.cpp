// The platform layer: TImage, TLabel, TSpeedButton, TBitBtn, TStringGrid and TListBox.
#include "widgets/controls.h"

#include "art/Palette.h"
#include "game/Bitmap.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>

// Takes the bottom-left pixel's colour as the background and makes every pixel of that colour
// transparent, even one enclosed by the drawing. The caller's picture is left as it was, and a
// null one comes back null.
QImage withTransparentBottomLeft(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    if (picture.format() == QImage::Format_Indexed8) {
        // A palette picture: only the colour table changes, no pixel is touched.
        QImage out = picture;
        const int keyIndex = picture.pixelIndex(0, picture.height() - 1);
        const QRgb key = picture.color(keyIndex) & 0xFFFFFF;
        QList<QRgb> table = out.colorTable();
        // Entries are matched by colour and not by index, because a palette may hold the same
        // colour twice. Alpha is masked off on both sides of the comparison.
        for (QRgb &c : table)
            if ((c & 0xFFFFFF) == key)
                c = c & 0xFFFFFF;   // alpha 0
        out.setColorTable(table);
        return out;
    }
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = out.pixel(0, out.height() - 1) & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        // ARGB32 holds one QRgb per pixel, which makes the cast valid, and its colours are not
        // multiplied by alpha, so they compare exactly. scanLine detaches the copy from the
        // caller's picture before anything is written.
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    return out;
}

// Draws a picture at its logical size in one of three ways: as it is when its ratio is the
// device's, scaled by the painter each time when it is too big to keep a copy of, or else from a
// copy scaled once and kept.
void DevicePicture::draw(QPainter &painter, QPoint at, const QImage &picture)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (picture.isNull() || qFuzzyCompare(picture.devicePixelRatio(), ratio)) {
        painter.drawImage(at, picture);
        return;
    }
    if (qint64(picture.width()) * picture.height() > kMostCopied) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(at, picture);
        painter.restore();
        return;
    }
    // cacheKey changes with the image's contents, so a new picture or a move to a screen of
    // another ratio makes a new copy; otherwise the kept one serves again.
    if (m_of != picture.cacheKey() || !qFuzzyCompare(m_ratio, ratio)) {
        // A picture 96 pixels wide at ratio 2 is 48 units wide; on a device of ratio 1.5 its copy
        // is 72 pixels wide.
        const QSize pixels = (picture.deviceIndependentSize() * ratio).toSize();
        // Scaled as plain pixels: Qt 6.4 crashes scaling a palette picture that has a ratio of its own.
        QImage plain = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        plain.setDevicePixelRatio(1);
        m_copy = plain.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // With the device's ratio on it, the copy is drawn at the picture's logical size, one of
        // its pixels to one of the device's. Left at 1, it would come out too large.
        m_copy.setDevicePixelRatio(ratio);
        m_of = picture.cacheKey();
        m_ratio = ratio;
    }
    painter.drawImage(at, m_copy);
}

void announceChange(QWidget *w)
{
    QAccessibleEvent event(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Waits for the answer in an event loop of its own, so timers and other events still run meanwhile
// and may change the state the caller holds.
QMessageBox::StandardButton MsgDlg(QWidget *parent, const QString &text, QMessageBox::Icon icon,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, QStringLiteral("Yams"), text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    const int answer = box.exec();
    return static_cast<QMessageBox::StandardButton>(answer);
}

namespace {
// Qt's disabled buttons swallow mouse presses; ours let them through to the window, so a press
// on a disabled button moves the window like a press on the bare surface.
bool disabledMouseEvent(const QWidget *w, const QEvent *e)
{
    if (w->isEnabled())
        return false;
    // True for the mouse events that the buttons' event methods hand to QWidget::event, which
    // turns them down for a disabled widget; Qt then offers them to the parent.
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}
} // namespace

// ---- TImage

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    // Nothing is painted behind the picture, so what lies under the widget shows through its
    // transparent pixels.
    setAttribute(Qt::WA_NoSystemBackground);
}

// Keeps the picture as given and derives from it the one that is drawn. Transparent and AutoSize
// are read here, so they must be set before the picture for it to follow them.
void TImage::setPicture(const QImage &picture)
{
    // A new picture clears Shows, so a caller that records something there has to do it after this
    // call.
    Shows = 0;
    m_picture = picture;
    m_shown = Transparent ? withTransparentBottomLeft(picture) : picture;
    // The size is the logical one: a picture 96 pixels wide at ratio 2 makes the widget 48 wide. A
    // null picture leaves the size alone.
    if (AutoSize && !m_shown.isNull())
        resize(m_shown.deviceIndependentSize().toSize());
    update();
}

// Each check can only refuse, and setPicture comes last, so a file that fails leaves the present
// picture and size untouched.
bool TImage::loadFromFile(const QString &fileName, qreal devicePixelRatio)
{
    // Opening a FIFO or a device would hold the window until something writes to it.
    if (const QFileInfo info(fileName); !info.isFile() || info.size() > game::kMaxFaceBytes)
        return false;   // the pictures it shows are die faces: anything bigger is none
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read once, so that what is checked is what is drawn; never more than a face, even from a
    // file that grows meanwhile.
    const QByteArray bytes = file.read(game::kMaxFaceBytes + 1);
    // The one byte asked for beyond the limit tells a file of exactly the greatest size, which is
    // accepted, from a longer one.
    if (bytes.size() > game::kMaxFaceBytes)
        return false;
    // Qt draws a bitmap cut short with grey rows where its pixels are missing, and calls it loaded.
    // Any other picture under the name (a PNG a player put there) is read for what it is.
    const bool bitmap = bytes.startsWith("BM");
    // read may return fewer bytes after an error without saying so itself, hence the look at the
    // file's error. Only bitmaps go through isSoundBitmap; other kinds are left to the reader
    // below.
    if (file.error() != QFileDevice::NoError || (bitmap && !game::isSoundBitmap(bytes)))
        return false;
    // A small file may still hold a huge picture (a PNG compresses one colour to nothing): its size
    // is read before its pixels are.
    QBuffer buffer;
    buffer.setData(bytes);
    // With an empty format name, the reader finds the kind from the content and not from the
    // file's name. It opens the buffer itself.
    QImageReader reader(&buffer, bitmap ? QByteArray("BMP") : QByteArray());
    const QSize size = reader.size();
    // One side over the limit is enough to refuse. A size that cannot be known yet is invalid and
    // passes here, leaving the allocation limit to bound the read.
    if (size.isValid() && (size.width() > game::kMaxFaceSide || size.height() > game::kMaxFaceSide))
        return false;
    reader.setAllocationLimit(4);   // megabytes: a face's pixels, for a kind that cannot tell its size first
    QImage img = reader.read();
    if (img.isNull())
        return false;
    // The ratio goes on before setPicture, which works out the widget's size from it.
    img.setDevicePixelRatio(devicePixelRatio);
    setPicture(img);
    return true;
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_shown.isNull())
        return;
    QPainter p(this);
    m_drawn.draw(p, QPoint(0, 0), m_shown);
}

void TImage::mousePressEvent(QMouseEvent *e)
{
    // Any press sets the flag afresh, so a right press during a left one cancels the click.
    m_pressed = e->button() == Qt::LeftButton;
    e->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent *e)
{
    // Qt sends the release to the widget that took the press, even when the mouse has left it, so
    // the position is checked: dragging off the picture gives the click up.
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    e->accept();
    // The signal goes out last, with the press already cleared and the event accepted, so a slot
    // finds nothing half done.
    if (click)
        emit clicked();
}

// A double-click arrives as press, release, double-click, release. The first release has sent
// clicked; with the flag down, the second one sends nothing.
void TImage::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double-click is not a click of its own: a die toggles once.
    m_pressed = false;
    e->accept();
}

// ---- TLabel

void TLabel::setText(const QString &text)
{
    // The same text again is neither announced nor signalled, so a caller may set it as often as
    // it likes without making a screen reader repeat it.
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    announceChange(this);
    emit textChanged(text);
}

TLabel::TLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void TLabel::setTextColor(const QColor &c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, c);
    setPalette(pal);
}

void TLabel::mousePressEvent(QMouseEvent *e)
{
    // Accepting the press keeps it from going on to the parent, as it would on a disabled button.
    e->accept();
}

// ---- TSpeedButton

TSpeedButton::TSpeedButton(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was, so keys go on to the widget that had them.
    setFocusPolicy(Qt::NoFocus);
}

bool TSpeedButton::event(QEvent *e)
{
    return disabledMouseEvent(this, e) ? QWidget::event(e) : QAbstractButton::event(e);
}

void TSpeedButton::setGlyph(const QImage &glyph)
{
    m_glyph = withTransparentBottomLeft(glyph);
    update();
}

void TSpeedButton::setPips(int lit, int count)
{
    if (lit == m_litPips && count == m_pips)
        return;
    m_litPips = lit;
    m_pips = count;
    update();
}

void TSpeedButton::enterEvent(QEnterEvent *)
{
    m_hover = true;
    update();
}

void TSpeedButton::leaveEvent(QEvent *)
{
    m_hover = false;
    update();
}

// Paints the face, the lit state and the edge under the mouse, then the contents in one of three
// layouts: glyph and caption side by side, glyph alone, or glyph above the caption with pips at
// its right. The first two return early.
void TSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (FaceColor.isValid()) {
        p.setPen(FaceColor.darker(140));
        p.setBrush(FaceColor);
        p.drawRoundedRect(r, 4, 4);
    }
    const bool pressed = isDown();
    if (isCheckable() && isChecked()) {
        // A switch that is on: lit in the advice's gold.
        p.setPen(QPen(art::kAdviceGold, 1.2));
        p.setBrush(QColor(art::kAdviceGold.red(), art::kAdviceGold.green(), art::kAdviceGold.blue(), 55));
        p.drawRoundedRect(r, 4, 4);
    }
    if (isEnabled() && (m_hover || pressed)) {
        // Flat buttons show their edge only under the mouse, as flat buttons do.
        p.setPen(QPen(pressed ? QColor(0, 0, 0, 90) : QColor(255, 255, 255, 110), 1));
        p.setBrush(pressed ? QColor(0, 0, 0, 40) : QColor(255, 255, 255, 35));
        p.drawRoundedRect(r, 4, 4);
    }
    // Set after the frames are drawn, so only the glyph, pips and caption fade on a disabled
    // button; its face keeps its full colour.
    if (!isEnabled())
        p.setOpacity(0.45);
    const int shift = pressed ? 1 : 0;
    const QSize glyph = m_glyph.deviceIndependentSize().toSize();   // a 2x glyph takes 1x room
    const QString caption = text();
    if (!caption.isEmpty() && !GlyphAbove) {
        p.setFont(font());
        const QFontMetrics fm(font());
        const int gap = m_glyph.isNull() ? 0 : 6;
        // A caption of several lines is as wide as its widest line.
        const QStringList lines = caption.split(QLatin1Char('\n'));
        int textWidth = 0;
        for (const QString &line : lines)
            textWidth = std::max(textWidth, fm.horizontalAdvance(line));
        const int total = glyph.width() + gap + textWidth;
        // Glyph, gap and caption are centred as one block. In a button 120 wide, a glyph of 24,
        // the gap of 6 and a text of 50 make 80: the glyph starts at 20 and the text at 50.
        int x = (width() - total) / 2 + shift;
        if (!m_glyph.isNull()) {
            m_drawnGlyph.draw(p, QPoint(x, (height() - glyph.height()) / 2 + shift), m_glyph);
            x += glyph.width() + gap;
        }
        p.setPen(m_textColor);
        // Several lines are centred on one another within the width of the widest; a single line
        // starts at x and has the room up to the button's right edge.
        if (lines.size() > 1)
            p.drawText(QRect(x, shift, textWidth, height()), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip,
                       caption);
        else
            p.drawText(QRect(x, shift, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, caption);
        return;
    }
    // No caption: the glyph stands alone in the middle, and a null glyph draws nothing.
    if (caption.isEmpty()) {
        const QPoint at((width() - glyph.width()) / 2 + shift, (height() - glyph.height()) / 2 + shift);
        m_drawnGlyph.draw(p, at, m_glyph);
        return;
    }
    p.setFont(font());
    const QFontMetrics fm(font());
    const int textH = fm.height();
    const int gap = m_glyph.isNull() ? 0 : 1;
    const int total = glyph.height() + gap + textH;
    // In a button 60 high, a glyph of 32, the gap of 1 and a text line of 15 make 48: the glyph
    // starts at 6 and the caption at 39.
    int y = (height() - total) / 2 + shift;
    if (!m_glyph.isNull()) {
        m_drawnGlyph.draw(p, QPoint((width() - glyph.width()) / 2 + shift, y), m_glyph);
        // The pips stand in the room right of the picture, spread over its height.
        const qreal r = 3.2, step = 10, x = (width() + glyph.width()) / 2.0 + 9 + shift;
        // The column of pips is centred on the glyph's middle and counted upwards from the lowest.
        // Three pips stand 10 below it, on it and 10 above, so with one lit it is the bottom one.
        const qreal bottom = y + glyph.height() / 2.0 + step * (m_pips - 1) / 2.0;
        for (int i = 0; i < m_pips; ++i) {
            const QPointF c(x, bottom - i * step);
            const bool lit = i < m_litPips;
            p.setPen(QPen(lit ? QColor(120, 90, 0) : QColor(255, 255, 255, 120), 1));
            p.setBrush(lit ? art::kAdviceGold : QColor(0, 0, 0, 40));
            p.drawEllipse(c, r, r);
        }
        y += glyph.height() + gap;
    }
    p.setPen(m_textColor);
    p.drawText(QRect(shift, y, width(), textH), Qt::AlignHCenter | Qt::AlignVCenter, caption);
}

// ---- TBitBtn

TBitBtn::TBitBtn(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

bool TBitBtn::event(QEvent *e)
{
    return disabledMouseEvent(this, e) ? QWidget::event(e) : QPushButton::event(e);
}

void TBitBtn::setGlyph(const QImage &glyph)
{
    const QImage shown = withTransparentBottomLeft(glyph);
    setIcon(QIcon(QPixmap::fromImage(shown)));
    // The icon's size is logical, so a glyph of ratio 2 takes half its pixel count and keeps its
    // detail on a dense screen.
    setIconSize(shown.deviceIndependentSize().toSize());
}

void TBitBtn::setTextColor(const QColor &c)
{
    // Only the active and inactive groups change; a disabled button keeps the palette's own
    // disabled text colour.
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::ButtonText, c);
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, c);
    setPalette(pal);
}

// ---- TStringGrid

namespace {
// The advice's best cell: a small gold diamond at the cell's right, quieter than the cursor.
QRectF adviceDiamond(const QRect &cell)
{
    // QRect::right() is the last pixel inside the cell: when it is 99, the centre is at 92.5 and
    // the diamond runs from 88.5 to 96.5.
    const QPointF c(cell.right() - 6.5, cell.center().y() + 0.5);
    return QRectF(c.x() - 4, c.y() - 5, 8, 10);
}

// A score it would take: light, thin and slanted at the cell's right, where a placed score (navy,
// bold, at the left) never stands.
QFont previewFont(QFont font)
{
    font.setBold(false);
    font.setItalic(true);
    return font;
}

// Shared by the painting and by previewRect, so that the measured rectangle is where the figure is
// drawn.
constexpr int kPreviewFlags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;

// The pixels the diamond touches, its outline's half pixel included.
QRect adviceMarkBounds(const QRect &cell)
{
    return adviceDiamond(cell).adjusted(-0.5, -0.5, 0.5, 0.5).toAlignedRect();
}

// Where a preview figure stands: at the cell's right; in the best cell, left of the advice's
// diamond with two pixels between them, so that both read whole ("23" and the diamond, not "2◆").
QRect previewRoom(const QRect &cell, bool advised)
{
    // With the cell's last pixel at 99, the diamond's bounds start at 88 and the figure ends at
    // 85, leaving 86 and 87 empty. In a cell without the diamond it ends at 95.
    const int right = advised ? adviceMarkBounds(cell).left() - 3 : cell.right() - 4;
    return QRect(QPoint(cell.left() + 2, cell.top()), QPoint(right, cell.bottom()));
}

// Paints a cell inside its section, leaving the section's right and bottom edge as grid line.
class GridDelegate : public QStyledItemDelegate
{
public:
    explicit GridDelegate(TStringGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // Paints from the back to the front: grid line, cell, shade, text, preview, diamond, cursor.
    // Everything it needs beyond the item's data is read from the grid at that moment, so a change
    // of the grid's state shows only after a repaint.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int lw = TStringGrid::GridLineWidth;
        const QRect section = option.rect;
        const QRect cell = section.adjusted(0, 0, -lw, -lw);
        const bool fixed = index.row() == 0 || index.column() == 0;
        // The whole section takes the line colour first; the cell, painted over all but its right
        // and bottom edge, leaves the line showing.
        p->fillRect(section, m_grid->LineColor);
        p->fillRect(cell, fixed ? m_grid->FixedColor : m_grid->CellColor);
        if (m_grid->isShaded(index.column(), index.row()))
            p->fillRect(cell, QColor(255, 255, 255, 40));
        const QString text = index.data(Qt::DisplayRole).toString();
        p->setFont(m_grid->font());
        // The active group's colour is asked for by name, so the text does not turn grey when the
        // grid is disabled.
        p->setPen(m_grid->palette().color(QPalette::Active, QPalette::Text));
        p->drawText(cell.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        const bool advised = index.row() == m_grid->adviceRow() && index.column() == m_grid->adviceCol();
        // A preview shows only in a cell without text, so a placed score covers it even when
        // nobody has cleared it.
        if (const QString preview = m_grid->cellPreview(index.column(), index.row()); text.isEmpty() && !preview.isEmpty()) {
            p->setFont(previewFont(m_grid->font()));
            p->setPen(art::kPreviewInk);
            p->drawText(previewRoom(cell, advised), kPreviewFlags, preview);
        }
        if (advised) {
            // The same painter goes on to the next cell, so the antialiasing set here is taken
            // back afterwards.
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            const QRectF around = adviceDiamond(cell);
            QPainterPath diamond;
            diamond.moveTo(around.center().x(), around.top());
            diamond.lineTo(around.right(), around.center().y());
            diamond.lineTo(around.center().x(), around.bottom());
            diamond.lineTo(around.left(), around.center().y());
            diamond.closeSubpath();
            p->setPen(QPen(QColor(60, 40, 0, 160), 1));
            p->setBrush(art::kAdviceGold);
            p->drawPath(diamond);
            p->restore();
        }
        // The keyboard's cursor: a yellow frame, only while the sheet takes a choice.
        if (m_grid->isEnabled() && index.row() == m_grid->cursorRow() && index.column() == m_grid->cursorCol()) {
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(QColor(255, 255, 0), 2));
            p->setBrush(Qt::NoBrush);
            // The pen is 2 wide and centred 1.5 inside the cell, so the frame covers from 0.5 to
            // 2.5 pixels in and leaves the grid line clear.
            p->drawRoundedRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
            p->restore();
        }
    }

private:
    TStringGrid *m_grid;
};
} // namespace

TStringGrid::TStringGrid(int cols, int rows, QWidget *parent) : QTableWidget(rows, cols, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The header's own minimum would otherwise widen narrow columns, and the one below would do
    // the same to low rows.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The delegate draws the grid lines; Qt's own would come on top of them.
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The grid takes no keyboard focus, so the cursor it shows is moved by calls to setCursorCell
    // and not by Qt's own key handling.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setItemDelegate(new GridDelegate(this));
    viewport()->setMouseTracking(true);   // the shaded cell follows the mouse
    for (int r = 0; r < rows; ++r) {
        // A section holds the cell and its grid line; RowHeights takes the line off again. Each
        // cell gets an item here, because notes, previews and tips are dropped for a cell that has
        // none.
        setRowHeight(r, DefaultRowHeight + GridLineWidth);
        for (int c = 0; c < cols; ++c)
            setItem(r, c, new QTableWidgetItem);
    }
}

// Column first, then row, the reverse of QTableWidget's item. The grid's own methods keep this
// order, so the two are swapped at each call into Qt.
QString TStringGrid::Cells(int col, int row) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

void TStringGrid::setCells(int col, int row, const QString &text)
{
    QTableWidgetItem *it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    it->setText(text);
    // The spoken text is made from the cell's text, so it is made again at each change.
    speakCell(col, row);
}

void TStringGrid::setColCount(int cols)
{
    const int before = columnCount();
    setColumnCount(cols);
    // New columns get their items as in the constructor; when the count shrinks, the loop does not
    // run.
    for (int c = before; c < cols; ++c)
        for (int r = 0; r < rowCount(); ++r)
            setItem(r, c, new QTableWidgetItem);
    // A mark in a column that has gone is dropped, not moved. From 6 columns to 4, a cursor in
    // column 4 or 5 is cleared to (-1, -1) and one in column 3 stays.
    if (m_cursorCol >= cols)
        setCursorCell(-1, -1);
    if (m_adviceCol >= cols)
        setAdviceCell(-1, -1);
    if (m_hoverCol >= cols)
        setHover(-1, -1);
}

// Stores what a screen reader says for the cell: CellSpeech's words, then the note after a comma
// if there is one. While CellSpeech is not set nothing is stored, so cells filled before it is set
// stay without speech until their text or note changes.
void TStringGrid::speakCell(int col, int row)
{
    QTableWidgetItem *it = item(row, col);
    if (!it || !CellSpeech)
        return;
    const QString note = it->data(kNoteRole).toString();
    const QString spoken = CellSpeech(col, row, it->text());
    it->setData(Qt::AccessibleTextRole, note.isEmpty() ? spoken : spoken + QStringLiteral(", ") + note);
}

void TStringGrid::setCellNote(int col, int row, const QString &note)
{
    QTableWidgetItem *it = item(row, col);
    if (!it || it->data(kNoteRole).toString() == note)
        return;
    // An empty note is stored as no value at all, and the speech is made again without it.
    it->setData(kNoteRole, note.isEmpty() ? QVariant() : QVariant(note));
    speakCell(col, row);
}

// Unlike setAdviceCell, this does its work even when the cell is the same, since a click may have
// given Qt a current cell in the meantime. (-1, -1) matches no cell and so shows no cursor.
void TStringGrid::setCursorCell(int col, int row)
{
    m_cursorCol = col;
    m_cursorRow = row;
    // No current cell either, which a click would leave for a screen reader to read.
    if (selectionModel())
        selectionModel()->clearCurrentIndex();
    viewport()->update();
}

void TStringGrid::setAdviceCell(int col, int row)
{
    if (col == m_adviceCol && row == m_adviceRow)
        return;
    m_adviceCol = col;
    m_adviceRow = row;
    // The whole viewport is repainted, which covers both the cell that loses the diamond and the
    // one that gains it.
    viewport()->update();
}

bool TStringGrid::isShaded(int col, int row) const
{
    // CellTakes is asked last, only for the cell under the mouse and only if it is set. Its answer
    // is not kept, so each repaint asks again.
    return isEnabled() && col == m_hoverCol && row == m_hoverRow && CellTakes && CellTakes(col, row);
}

void TStringGrid::setHover(int col, int row)
{
    // Moves within one cell stop here; without this, every pixel the mouse travels would repaint
    // the sheet.
    if (col == m_hoverCol && row == m_hoverRow)
        return;
    m_hoverCol = col;
    m_hoverRow = row;
    viewport()->update();
}

// The viewport's events pass here first. The hovered cell is noted and the event still goes on to
// QTableWidget, so its own handling is unchanged.
bool TStringGrid::viewportEvent(QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseMove: {
        const QModelIndex idx = indexAt(static_cast<QMouseEvent *>(e)->position().toPoint());
        setHover(idx.isValid() ? idx.column() : -1, idx.isValid() ? idx.row() : -1);
        break;
    }
    case QEvent::Leave:
        setHover(-1, -1);
        break;
    default:
        break;
    }
    return QTableWidget::viewportEvent(e);
}

void TStringGrid::changeEvent(QEvent *e)
{
    // Enabled or not, the cell under the mouse may stop or start taking a click.
    if (e->type() == QEvent::EnabledChange)
        viewport()->update();
    QTableWidget::changeEvent(e);
}

// The preview is kept under a role of its own, so Cells does not return it as the cell's text.
// Setting the data makes the view repaint the cell; the same preview again does nothing.
void TStringGrid::setCellPreview(int col, int row, const QString &preview)
{
    if (QTableWidgetItem *it = item(row, col); it && it->data(kPreviewRole).toString() != preview)
        it->setData(kPreviewRole, preview.isEmpty() ? QVariant() : QVariant(preview));
}

QString TStringGrid::cellPreview(int col, int row) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->data(kPreviewRole).toString() : QString();
}

// Gives the place of the figure as the delegate draws it, with the same font, room and flags, in
// the grid's coordinates. Empty when there is no preview or when a placed text hides it.
QRect TStringGrid::previewRect(int col, int row) const
{
    const QString preview = cellPreview(col, row);
    if (preview.isEmpty() || !Cells(col, row).isEmpty())
        return QRect();
    const bool advised = col == m_adviceCol && row == m_adviceRow;
    return QFontMetrics(previewFont(font())).boundingRect(previewRoom(CellRect(col, row), advised), kPreviewFlags, preview);
}

QRect TStringGrid::adviceMarkRect(int col, int row) const
{
    if (col != m_adviceCol || row != m_adviceRow || !item(row, col))
        return QRect();
    return adviceMarkBounds(CellRect(col, row));
}

void TStringGrid::setCellTip(int col, int row, const QString &tip)
{
    if (QTableWidgetItem *it = item(row, col); it && it->toolTip() != tip)
        it->setToolTip(tip);
}

QString TStringGrid::cellTip(int col, int row) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->toolTip() : QString();
}

int TStringGrid::ColWidths(int col) const
{
    // Widths here leave the grid line out: setColWidths adds it and this takes it off, so the
    // figure that was set is the one that comes back.
    return columnWidth(col) - GridLineWidth;
}

void TStringGrid::setColWidths(int col, int width)
{
    setColumnWidth(col, width + GridLineWidth);
}

int TStringGrid::RowHeights(int row) const
{
    return rowHeight(row) - GridLineWidth;
}

// Takes a point in the grid's own coordinates, as mouseUp sends it. Outside the cells both results
// are -1, so testing one of them is enough.
void TStringGrid::MouseToCell(int x, int y, int &col, int &row) const
{
    const QPoint p = viewport()->mapFrom(this, QPoint(x, y));
    const QModelIndex idx = indexAt(p);
    if (!viewport()->rect().contains(p) || !idx.isValid()) {
        col = -1;
        row = -1;
        return;
    }
    col = idx.column();
    row = idx.row();
}

// visualItemRect answers in the viewport's coordinates, so the corner is mapped to the grid's. The
// grid line is left out, as in the delegate's cell, and the cell must have an item for the result
// to mean anything.
QRect TStringGrid::CellRect(int col, int row) const
{
    const QRect r = visualItemRect(item(row, col)).adjusted(0, 0, -GridLineWidth, -GridLineWidth);
    return QRect(viewport()->mapTo(this, r.topLeft()), r.size());
}

void TStringGrid::mousePressEvent(QMouseEvent *e)
{
    QTableWidget::mousePressEvent(e);
    e->accept();
}

void TStringGrid::mouseReleaseEvent(QMouseEvent *e)
{
    QTableWidget::mouseReleaseEvent(e);
    e->accept();
    // The event's position is in the viewport; mapped to the grid, it can be handed straight to
    // MouseToCell.
    const QPoint p = viewport()->mapTo(this, e->position().toPoint());
    emit mouseUp(e->button(), e->modifiers(), p.x(), p.y());
}

// TListBox's rows: a count and a function, asked one row at a time.
class TListBox::Rows : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // The list is flat: a row has no rows under it, which Qt expects a list model to say by 0.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // No function is set before the first setRows. checkIndex turns away rows outside the
        // count, so the function is called only with 0 to m_count - 1.
        if (!m_text || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return QVariant();
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_text(index.row());
        return QVariant();
    }
    void set(int count, RowText text)
    {
        // Count and function change together between the two reset calls, so the view does not ask
        // the new function about old rows. A reset also makes the view drop its selection.
        beginResetModel();
        m_count = std::max(count, 0);
        m_text = std::move(text);
        endResetModel();
    }
    void add(int count)
    {
        if (count <= 0)
            return;
        // Qt wants the first and last new row, both included: 3 rows added to 10 are rows 10 to
        // 12. The function stays the same and must already answer for them, as the view may ask
        // once they are in.
        beginInsertRows(QModelIndex(), m_count, m_count + count - 1);
        m_count += count;
        endInsertRows();
    }

private:
    int m_count = 0;
    RowText m_text;
};

TListBox::TListBox(QWidget *parent) : QListView(parent), m_rows(new Rows(this))
{
    setModel(m_rows);
    // setScrollBarColors casts the vertical bar to TScrollBar, so no other kind of bar may be put
    // in its place.
    setVerticalScrollBar(new TScrollBar(Qt::Vertical, this));
    // Otherwise the view measures every row to lay them out, asking for every text.
    setUniformItemSizes(true);
}

void TListBox::setRows(int count, RowText text)
{
    m_rows->set(count, std::move(text));
}

void TListBox::addRows(int count)
{
    m_rows->add(count);
}

int TListBox::count() const
{
    return m_rows->rowCount();
}

void TListBox::setScrollBarColors(const QColor &track, const QColor &thumb, const QColor &button)
{
    auto *bar = static_cast<TScrollBar *>(verticalScrollBar());
    bar->TrackColor = track;
    bar->ThumbColor = thumb;
    bar->ButtonColor = button;
    bar->update();
}

QString TListBox::text(int row) const
{
    // A row outside the list gives an invalid index, for which data returns nothing, so the result
    // is an empty string.
    return m_rows->data(m_rows->index(row), Qt::DisplayRole).toString();
}

TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent) {}

void TScrollBar::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider opt;
    // The style supplies the rectangles of the parts, the same ones QScrollBar tests clicks
    // against, so each part is painted where it answers the mouse.
    initStyleOption(&opt);
    const auto part = [&](QStyle::SubControl sc) {
        return QRectF(style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, this));
    };
    const auto pressed = [&](QStyle::SubControl sc) {
        return (opt.state & QStyle::State_Sunken) && (opt.activeSubControls & sc);
    };
    // Pressed, a part lights up: half way to white.
    const auto lit = [](const QColor &c) {
        // For example (100, 0, 200) becomes (177, 127, 227).
        return QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2);
    };
    QPainter p(this);
    p.fillRect(rect(), TrackColor);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Each arrow points to the end its button scrolls to.
    const bool vertical = orientation() == Qt::Vertical;
    p.setBrush(ThumbColor);
    for (const QStyle::SubControl sc : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        const QRectF button = part(sc);
        // A style may have no arrow buttons; the empty rectangle is then skipped.
        if (button.isEmpty())
            continue;
        p.fillRect(button.adjusted(1, 1, -1, -1), pressed(sc) ? lit(ButtonColor) : ButtonColor);
        // In a button of 16 by 16 at the origin, half is 4. The upper arrow has its tip at (8, 4)
        // and its base at height 10, from 4 to 12 across; the lower one is its mirror image.
        const qreal half = std::min(button.width(), button.height()) / 4;
        const qreal towards = sc == QStyle::SC_ScrollBarSubLine ? -half : half;
        const QPointF c = button.center();
        const QPointF along = vertical ? QPointF(0, 1) : QPointF(1, 0);
        const QPointF across = vertical ? QPointF(1, 0) : QPointF(0, 1);
        const QPointF base = c - along * towards / 2;
        p.drawPolygon(QPolygonF{base - across * half, base + across * half, c + along * towards});
    }

    const QRectF thumb = part(QStyle::SC_ScrollBarSlider);
    // With nothing to scroll, or the bar disabled, only the track and the buttons show.
    if (!thumb.isEmpty() && isEnabled() && maximum() > minimum()) {
        p.setBrush(pressed(QStyle::SC_ScrollBarSlider) ? lit(ThumbColor) : ThumbColor);
        // The thumb is narrowed by 3 pixels on each side across the bar but only 1 at each end, so
        // its length stays close to the part that can be dragged.
        const QRectF inset = vertical ? thumb.adjusted(3, 1, -3, -1) : thumb.adjusted(1, 3, -1, -3);
        p.drawRoundedRect(inset, 3, 3);
    }
}
