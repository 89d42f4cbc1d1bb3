// The advice's bars, cell mark and tips.
#include "advisor/AdviceMarks.h"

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
        setAccessibleName(QStringLiteral("Conseil : garder le dé %1").arg(die));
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
        m_sheet.setTip(category, QStringLiteral("%1 : %2 %3 maintenant — total espéré %4")
                                     .arg(game::sheet::spokenName(category))
                                     .arg(a.points)
                                     .arg(a.points > 1 ? QStringLiteral("points") : QStringLiteral("point"))
                                     .arg(french.toString(a.expectedTotal, 'f', 1)));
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
