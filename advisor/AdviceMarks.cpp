// The advice's plates on the dice, cell mark and tips.
#include "advisor/AdviceMarks.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "art/Palette.h"
#include "game/Language.h"
#include "game/Sheet.h"
#include "game/TrayGeometry.h"
#include "widgets/ScoreSheet.h"
#include "widgets/Tray.h"
#include "widgets/controls.h"

namespace advisor {

// The advice on a die's front, under its face, or on its side where another die covers that
// front: clear at a glance, yet it hides no pip, no "GARDER" and no other die. Keep: a gold plate
// with a tick. Release: a red plate with a cross, the kept die to throw again. Throw again, when
// perfect play keeps nothing: a pale plate with a round arrow on every free die. Told apart by
// shape as well as colour.
class DieMark : public QWidget
{
public:
    DieMark(int die, MarkName name, QWidget *parent) : QWidget(parent), m_die(die), m_name(std::move(name))
    {
        setObjectName(QStringLiteral("Conseil%1").arg(die));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(game::kAdvicePlate.width, game::kAdvicePlate.height);
        hide();
    }

    void setAdvice(DieAdvice advice)
    {
        m_advice = advice;
        setAccessibleName(m_name(m_die, advice));
        setVisible(advice != DieAdvice::None);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool release = m_advice == DieAdvice::Release;
        const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (m_advice == DieAdvice::ThrowAgain) {
            p.setPen(QPen(art::kAdviceThrow.darker(180), 1));
            p.setBrush(art::kAdviceThrow);
            p.drawRoundedRect(plate, 3, 3);
            // Three quarters of a circle and its arrowhead: "round again".
            const QPointF c = plate.center();
            const qreal r = 3.0;
            p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90 * 16, 270 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            const QPointF tip(c.x() + 2.2, c.y() - r);
            const QPointF head[] = {tip, tip + QPointF(-2.4, -2.0), tip + QPointF(-2.4, 2.0)};
            p.drawPolygon(head, 3);
            return;
        }
        p.setPen(QPen(release ? art::kAdviceRelease.darker(200) : art::kAdviceInk, 1));
        p.setBrush(release ? art::kAdviceRelease : art::kAdviceGold);
        p.drawRoundedRect(plate, 3, 3);
        const QPointF c = plate.center();
        p.setPen(QPen(release ? QColor(Qt::white) : art::kAdviceInk, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (release) {
            p.drawLine(c + QPointF(-2.6, -2.6), c + QPointF(2.6, 2.6));
            p.drawLine(c + QPointF(-2.6, 2.6), c + QPointF(2.6, -2.6));
        } else {
            const QPointF tick[] = {c + QPointF(-3.8, 0), c + QPointF(-1.2, 2.6), c + QPointF(3.8, -2.6)};
            p.drawPolyline(tick, 3);
        }
    }

private:
    int m_die;
    MarkName m_name;
    DieAdvice m_advice = DieAdvice::None;
};

AdviceMarks::AdviceMarks(QWidget *window, const game::TableView &match, const widgets::Tray &tray, widgets::ScoreSheet &sheet,
                         MarkName markName)
    : m_match(match), m_tray(tray), m_sheet(sheet)
{
    for (int i = 1; i <= 5; ++i) {
        m_plates[i] = new DieMark(i, markName, window);
        // Over the dice, under every "GARDER" and whatever lies above them (the history panel).
        m_plates[i]->stackUnder(tray.mark(1));
    }
}

void AdviceMarks::clear()
{
    for (int i = 1; i <= 5; ++i)
        show(i, DieAdvice::None);
    m_sheet.setAdvice(std::nullopt);
    m_sheet.clearTips();
    m_shown.cell = 0;
}

void AdviceMarks::showKeep(const std::array<bool, 5> &keep)
{
    const bool keepsNothing = std::none_of(keep.begin(), keep.end(), [](bool k) { return k; });
    for (int i = 1; i <= 5; ++i)
        show(i, keep[i - 1]          ? DieAdvice::Keep
                : m_match.isKept(i) ? DieAdvice::Release
                : keepsNothing      ? DieAdvice::ThrowAgain
                                    : DieAdvice::None);
}

void AdviceMarks::showCells(const std::vector<CellAdvice> &cells)
{
    if (cells.empty())
        return;
    const QLocale numbers = game::numberLocale();
    for (const CellAdvice &a : cells) {
        const game::Category category = game::categoryNumbered(a.category);
        // Whole sentences for 0, 1 and more, so that each language words its own plural: French
        // says "0 point", English "0 points".
        QString tip;
        if (a.points > 1)
            //: Tip on an open cell of the player's column: %1 is the row's name as spoken, %2 the
            //: points the dice score there now (2 or more), %3 the final total to expect, already
            //: formatted.
            tip = QCoreApplication::translate("Advisor", "%1 : %2 points maintenant — total espéré %3");
        else if (a.points == 1)
            //: Tip on an open cell of the player's column: %1 is the row's name as spoken, %2 the
            //: point the dice score there now (1), %3 the final total to expect, already formatted.
            tip = QCoreApplication::translate("Advisor", "%1 : %2 point maintenant — total espéré %3");
        else
            //: Tip on an open cell of the player's column: %1 is the row's name as spoken, %2 the
            //: points the dice score there now (0), %3 the final total to expect, already formatted.
            tip = QCoreApplication::translate("Advisor", "%1 : %2 point maintenant — total espéré %3", "none");
        m_sheet.setTip(category, tip.arg(game::sheet::spokenName(category), QString::number(a.points),
                                         numbers.toString(a.expectedTotal, 'f', 1)));
    }
    const game::Category best = game::categoryNumbered(cells.front().category);
    m_shown.cell = game::number(best);
    m_sheet.setAdvice(best);
}

// Where the die lies now; a screen reader says the advice with the die.
void AdviceMarks::show(int i, DieAdvice advice)
{
    TImage *die = m_tray.die(i);
    if (advice != DieAdvice::None)
        m_plates[i]->setGeometry(m_tray.advicePlate(i));
    m_plates[i]->setAdvice(advice);
    if (std::exchange(m_shown.dice[size_t(i)], advice) == advice)
        return;
    announceChange(die);   // a screen reader reads the die's name afresh, the advice in it
}

} // namespace advisor
