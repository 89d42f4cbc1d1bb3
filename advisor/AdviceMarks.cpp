// The advice's bars, cell mark and tips.
#include "advisor/AdviceMarks.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>

#include "art/Palette.h"
#include "game/Sheet.h"
#include "widgets/ScoreSheet.h"
#include "widgets/Tray.h"
#include "widgets/controls.h"

namespace advisor {

// A quiet mark under a die that perfect play keeps: a short gold bar on the felt.
class KeepMark : public QWidget
{
public:
    KeepMark(int die, QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Conseil%1").arg(die));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        //: The mark under a die the advice keeps, read aloud; %1 is the die, 1 to 5.
        setAccessibleName(QCoreApplication::translate("Advisor", "Conseil : garder le dé %1").arg(die));
        resize(34, 6);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 40, 0, 150), 1));
        p.setBrush(art::kAdviceGold);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
};

AdviceMarks::AdviceMarks(QWidget *window, const widgets::Tray &tray, widgets::ScoreSheet &sheet)
    : m_window(window), m_tray(tray), m_sheet(sheet)
{
    for (int i = 1; i <= 5; ++i)
        m_bars[i] = new KeepMark(i, window);
}

void AdviceMarks::clear()
{
    for (int i = 1; i <= 5; ++i) {
        m_bars[i]->hide();
        setAdvised(i, false);
    }
    m_sheet.setAdvice(std::nullopt);
    m_sheet.clearTips();
    m_marked.reset();
}

void AdviceMarks::showKeep(const std::array<bool, 5> &keep)
{
    for (int i = 1; i <= 5; ++i) {
        if (!keep[i - 1])
            continue;
        const TImage *die = m_tray.die(i);
        // Under the die, inside its own picture: dice on neighbouring spots touch their pictures.
        m_bars[i]->move(die->x() + (die->width() - m_bars[i]->width()) / 2, die->y() + die->height() - 6);
        m_bars[i]->show();
        m_bars[i]->raise();
        setAdvised(i, true);
    }
}

void AdviceMarks::showCells(const std::vector<CellAdvice> &cells)
{
    if (cells.empty())
        return;
    const QLocale french(QLocale::French, QLocale::France);
    for (const CellAdvice &a : cells) {
        const game::Category category = game::categoryNumbered(a.category);
        // Two whole sentences, "point" up to 1 and "points" above, so the translator words each.
        QString tip;
        if (a.points > 1)
            //: Tip on an open cell of the player's column: %1 is the row's name as spoken, %2 the
            //: points the dice score there now (2 or more), %3 the final total to expect, already
            //: formatted.
            tip = QCoreApplication::translate("Advisor", "%1 : %2 points maintenant — total espéré %3");
        else
            //: Tip on an open cell of the player's column: %1 is the row's name as spoken, %2 the
            //: points the dice score there now (0 or 1), %3 the final total to expect, already
            //: formatted.
            tip = QCoreApplication::translate("Advisor", "%1 : %2 point maintenant — total espéré %3");
        m_sheet.setTip(category, tip.arg(game::sheet::spokenName(category), QString::number(a.points),
                                         french.toString(a.expectedTotal, 'f', 1)));
    }
    m_marked = game::categoryNumbered(cells.front().category);
    m_sheet.setAdvice(m_marked);
}

// A screen reader says the advice with the die.
void AdviceMarks::setAdvised(int i, bool advised)
{
    TImage *die = m_tray.die(i);
    if (die->property("advised").toBool() == advised)
        return;
    die->setProperty("advised", advised);
    announceChange(die);
}

std::array<bool, 6> AdviceMarks::markedDice() const
{
    std::array<bool, 6> marked{};
    for (int i = 1; i <= 5; ++i)
        marked[i] = m_bars[i]->isVisibleTo(m_window);
    return marked;
}

} // namespace advisor
