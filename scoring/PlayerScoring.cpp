// The player's scoring: gathering, evaluation, placing a score.
#include "scoring/PlayerScoring.h"

#include <QAbstractButton>
#include <QTimer>

#include "app/Sheet.h"
#include "app/controls.h"
#include "dice/Throw.h"
#include "scoring/Hand.h"

namespace scoring {

namespace sheet = app::sheet;

PlayerScoring::PlayerScoring(const ScoringControls &controls, app::GameState &state, QObject *parent)
    : QObject(parent), m_c(controls), m_state(state), m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("Timer6"));
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &PlayerScoring::gather);
}

void PlayerScoring::startGathering()
{
    m_timer->start();
}

void PlayerScoring::gather()
{
    app::GameState &s = m_state;
    if (s.ThrowNo != 3)
        return;
    if (s.Tir3.size() < s.ThrowBase + 5) {
        m_timer->stop();   // no throw made this turn: nothing to gather
        return;
    }
    for (int i = 1; i <= 5; ++i) {
        const bool kept = m_c.marks[i]->Left() != dice::kMarkParkedLeft;
        insertSorted(s.Res, kept ? QString::number(m_c.dice[i]->Tag) : s.Tir3[s.ThrowBase + i - 1]);
    }
    m_timer->stop();
    validate();
}

void PlayerScoring::validate()
{
    app::GameState &s = m_state;
    // The third throw is made but not yet gathered: the gathering evaluates on its own tick.
    if (s.ThrowNo >= 3 && s.Res.size() < 5)
        return;
    if (s.Tir3.isEmpty())
        return;   // no throw yet this turn
    m_c.SG->setEnabled(true);
    showCursor();
    if (s.ThrowNo < 3) {
        emit stoppingEarly();
        s.ThrowNo = 3;
        m_c.LanceD->setEnabled(false);
        startGathering();
        return;
    }
    takeOffers(s, evaluateHand(handFromList(s.Res)));
    m_c.Label5->setText(announcement(s));
    emit evaluated();
}

void PlayerScoring::place(int x, int y)
{
    app::GameState &s = m_state;
    if (!m_c.SG->isEnabled())
        return;   // a disabled sheet takes no clicks: no hand has been evaluated
    if (s.Res.size() < 5)
        return;   // an early validation opens the sheet a tick before the hand is gathered
    int col = -1, row = -1;
    m_c.SG->MouseToCell(x, y, col, row);
    const int category = sheet::categoryOfRow(row);
    if (col != sheet::kPlayerColumn || category == 0 || !m_c.SG->Cells(col, row).isEmpty())
        return;

    emit aboutToPlace(category);
    const int points = pointsForRow(row, s);
    m_c.SG->setCells(sheet::kPlayerColumn, row, QString::number(points));
    if (points != 0)
        s.PlayerScore[category] = points;

    const Totals t = playerTotals(s.PlayerScore);
    m_c.SG->setCells(sheet::kPlayerColumn, sheet::kRowBonus, QString::number(t.bonus));
    m_c.SG->setCells(sheet::kPlayerColumn, sheet::kRowTotal, QString::number(t.total));
    m_c.SG->setCells(sheet::kPlayerColumn, sheet::kRowTotaux, QString::number(t.grandTotal));

    m_c.Valider->setEnabled(false);
    emit placed();
}

// The next open "MOI" category row after `from`, going by step; -1 when there is none.
int PlayerScoring::openRow(int from, int step) const
{
    for (int row = from + step; row >= 1 && row <= sheet::kLastCategoryRow; row += step)
        if (sheet::isCategoryRow(row) && m_c.SG->Cells(sheet::kPlayerColumn, row).isEmpty())
            return row;
    return -1;
}

void PlayerScoring::showCursor()
{
    m_c.SG->setCursorCell(sheet::kPlayerColumn, openRow(0, 1));
    m_cursorMoved = false;
}

void PlayerScoring::moveCursor(int step)
{
    if (!m_c.SG->isEnabled())
        return;
    m_cursorMoved = true;
    if (const int row = openRow(m_c.SG->cursorRow(), step); row > 0)
        m_c.SG->setCursorCell(sheet::kPlayerColumn, row);
}

void PlayerScoring::placeAtCursor()
{
    if (m_c.SG->cursorRow() < 0)
        return;
    const QPoint at = m_c.SG->CellRect(m_c.SG->cursorCol(), m_c.SG->cursorRow()).center();
    place(at.x(), at.y());
}

} // namespace scoring
