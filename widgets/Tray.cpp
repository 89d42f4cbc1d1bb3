// The tray's dice, marks and throw index, read and written by name.
#include "widgets/Tray.h"

#include "game/TrayGeometry.h"
#include "widgets/controls.h"

namespace widgets {

Tray::Tray(const std::array<TImage *, 6> &dice, const std::array<TLabel *, 6> &marks, TLabel *Mem)
    : m_dice(dice), m_marks(marks), m_mem(Mem)
{
}

bool Tray::isParkedMark(const QWidget *mark)
{
    return mark->x() == game::kMarkParkedLeft;
}

bool Tray::isKept(int i) const
{
    return !isParkedMark(m_marks[i]);
}

int Tray::keptFace(int i) const
{
    return m_dice[i]->Tag;
}

void Tray::keep(int i, int left, int top, int face)
{
    m_marks[i]->setLeft(left);
    m_marks[i]->setTop(top - game::kMarkAbove);
    m_dice[i]->Tag = face;
    announceChange(m_dice[i]);
}

void Tray::release(int i)
{
    m_marks[i]->setLeft(game::kMarkParkedLeft);
    m_dice[i]->Tag = 0;
    announceChange(m_dice[i]);
}

int Tray::shownFace(int i) const
{
    return m_dice[i]->Shows;
}

bool Tray::isParked(int i) const
{
    return isParkedDie(m_dice[i]);
}

bool Tray::isParkedDie(const QWidget *die)
{
    return die->x() + die->width() <= 0;
}

bool Tray::isOnWindow(int i) const
{
    const QWidget *die = m_dice[i];
    return die->parentWidget() && die->geometry().intersects(die->parentWidget()->rect());
}

QPoint Tray::position(int i) const
{
    return m_dice[i]->pos();
}

bool Tray::slideTowards(int i, int left, int top)
{
    TImage *die = m_dice[i];
    die->setTop(top);
    const game::SlideStep step = game::slideStep(die->Left(), left);
    die->setLeft(step.left);
    return step.landed;
}

void Tray::showFrame(int i, const QImage &frame)
{
    m_dice[i]->setPicture(frame);
}

void Tray::parkDie(int i)
{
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

int Tray::throwIndex() const
{
    return m_mem->text().toInt();
}

void Tray::setThrowIndex(int index)
{
    m_mem->setText(QString::number(index));
}

} // namespace widgets
