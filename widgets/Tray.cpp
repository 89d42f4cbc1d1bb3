// The tray's dice, marks and throw index, drawn.
#include "widgets/Tray.h"

#include <QCoreApplication>
#include <QPainter>

#include "art/Palette.h"
#include "game/TrayGeometry.h"
#include "widgets/BankImg.h"
#include "widgets/controls.h"

namespace widgets {

// A die's key, drawn as a small dark key cap with its digit. Clicks go through to the die.
class KeyCap : public QWidget
{
public:
    KeyCap(int die, QWidget *parent) : QWidget(parent), m_die(die)
    {
        setObjectName(QStringLiteral("Touche%1").arg(die));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        //: The key shown on a die, read aloud; %1 is the key and the die, 1 to 5.
        setAccessibleName(QCoreApplication::translate("Window", "Touche %1 : garder ou relâcher le dé %1").arg(die));
        resize(game::kKeyCap.width, game::kKeyCap.height);
        // Hidden until showKey places it: placeKeys passes over hidden caps, so this one has no
        // useful position before then.
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side puts the one-pixel outline on pixel centres, so it is sharp
        // and stays inside the widget.
        const QRectF cap = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // The key's skirt, then its top a pixel higher: it reads as a key to press.
        p.setPen(QPen(QColor(0, 0, 0, 150), 1));
        p.setBrush(art::kKeyCapFace.darker(170));
        p.drawRoundedRect(cap, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(art::kKeyCapFace);
        p.drawRoundedRect(cap.adjusted(1, 0.5, -1, -2), 2.5, 2.5);
        p.setPen(Qt::white);
        p.setFont(art::comicFont(12));
        p.drawText(QRectF(rect()).adjusted(0, -1, 0, -1), Qt::AlignCenter, QString::number(m_die));
    }

private:
    int m_die;
};

Tray::Tray(const std::array<TImage *, 6> &dice, const std::array<TLabel *, 6> &marks, TLabel *Mem)
    : m_dice(dice), m_marks(marks), m_mem(Mem)
{
    for (int i = 1; i <= 5; ++i) {
        // The cap shares the die's parent, which owns and deletes it. The two then count positions
        // from the same corner, which placeKey relies on.
        m_keys[i] = new KeyCap(i, dice[i]->parentWidget());
        // Over the dice, under every "GARDER" and whatever lies above them (the history panel).
        m_keys[i]->stackUnder(marks[1]);
    }
}

void Tray::keep(int i, int left, int top, int face)
{
    m_marks[i]->setLeft(left);
    m_marks[i]->setTop(top - game::kMarkAbove);
    // The Tag is set before the change is announced, so whatever answers the event by reading it
    // finds the new face.
    m_dice[i]->Tag = face;
    announceChange(m_dice[i]);
}

// Undoes keep: the mark goes aside by its left alone, since keep sets both coordinates again, and
// Tag 0 stands for a die that is not kept.
void Tray::release(int i)
{
    m_marks[i]->setLeft(game::kMarkParkedLeft);
    m_dice[i]->Tag = 0;
    announceChange(m_dice[i]);
}

bool Tray::isOnWindow(int i) const
{
    const QWidget *die = m_dice[i];
    // Both rectangles are in the parent's coordinates. One pixel of overlap is enough, so a die
    // still sliding in counts as soon as its edge shows.
    return die->parentWidget() && die->geometry().intersects(die->parentWidget()->rect());
}

QPoint Tray::position(int i) const
{
    return m_dice[i]->pos();
}

// The top is set at once and only the left travels, one step a call, so the caller repeats the
// call until it returns true.
bool Tray::slideTowards(int i, int left, int top)
{
    hideKey(i);
    TImage *die = m_dice[i];
    die->setTop(top);
    const game::SlideStep step = game::slideStep(die->Left(), left);
    die->setLeft(step.left);
    return step.landed;
}

// The other dice's caps are placed again only after both coordinates are set, because
// othersOnWindow reads where the dice lie at that moment.
void Tray::place(int i, int left, int top)
{
    hideKey(i);
    m_dice[i]->setTop(top);
    m_dice[i]->setLeft(left);
    placeKeys();
}

void Tray::showFrame(int i, const QImage &frame)
{
    m_dice[i]->setPicture(frame);
}

// The landing tick returns before the picture or the frame index is touched: the last tumbling
// frame stays on the die until something else sets its picture.
bool Tray::roll(int i, int left, int top, TBankImg &bank)
{
    if (slideTowards(i, left, top)) {
        placeKeys();   // a die landed: the keys around it keep clear of it
        return true;
    }
    showFrame(i, *bank.GraphicCell(m_frames[i]));
    m_frames[i] = game::nextFrame(m_frames[i]);
    return false;
}

void Tray::parkDie(int i)
{
    hideKey(i);
    m_dice[i]->setLeft(game::kParkedLeft);
}

void Tray::parkDice()
{
    for (int i = 1; i <= 5; ++i)
        parkDie(i);
}

void Tray::parkMarks()
{
    for (int i = 1; i <= 5; ++i)
        m_marks[i]->setLeft(game::kMarkParkedLeft);
}

void Tray::showKey(int i)
{
    placeKey(i);
    m_keys[i]->show();
}

void Tray::placeKey(int i)
{
    const QPoint at = m_dice[i]->pos();
    // The cap's place comes back as an offset from the die's corner: with the die at (100, 40) and
    // an offset of (5, 6), the cap goes to (105, 46).
    const game::DiePart cap = game::keyCapOn({at.x(), at.y()}, othersOnWindow(i));
    m_keys[i]->move(at.x() + cap.left, at.y() + cap.top);
}

void Tray::placeKeys()
{
    // isHidden tells whether the cap itself was hidden, so a cap shown while its window is not yet
    // visible is still placed.
    for (int i = 1; i <= 5; ++i)
        if (!m_keys[i]->isHidden())
            placeKey(i);
}

// Dice off the window are left out, so that a parked die does not push a cap or a plate aside.
std::vector<game::Spot> Tray::othersOnWindow(int i) const
{
    std::vector<game::Spot> others;
    for (int j = 1; j <= 5; ++j)
        if (j != i && isOnWindow(j))
            others.push_back({m_dice[j]->x(), m_dice[j]->y()});
    return others;
}

QRect Tray::advicePlate(int i) const
{
    const QPoint at = m_dice[i]->pos();
    const game::DiePart plate = game::advicePlateOn({at.x(), at.y()}, othersOnWindow(i));
    return QRect(at.x() + plate.left, at.y() + plate.top, plate.width, plate.height);
}

void Tray::hideKey(int i)
{
    m_keys[i]->hide();
}

bool Tray::isKeyShown(int i) const
{
    return !m_keys[i]->isHidden();
}

void Tray::setThrowIndex(int index)
{
    m_mem->setText(QString::number(index));
}

} // namespace widgets
