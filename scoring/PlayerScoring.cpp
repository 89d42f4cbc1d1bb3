// The player's scoring: gathering, evaluation, placing a score.
#include "scoring/PlayerScoring.h"

#include <QTimer>

#include "scoring/Hand.h"
#include "widgets/ScoreSheet.h"
#include "widgets/Tray.h"
#include "widgets/controls.h"

namespace scoring {

using game::Category;
using game::Side;

PlayerScoring::PlayerScoring(const widgets::Tray &tray, widgets::ScoreSheet &sheet, game::TurnState &turn,
                             game::PlayerState &player, QObject *parent)
    : QObject(parent), m_tray(tray), m_sheet(sheet), m_turn(turn), m_player(player), m_timer(new QTimer(this))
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
    game::TurnState &s = m_turn;
    if (s.ThrowNo != 3)
        return;
    if (s.Tir3.size() < s.ThrowBase + 5) {
        m_timer->stop();   // no throw made this turn: nothing to gather
        return;
    }
    for (int i = 1; i <= 5; ++i)
        insertSorted(s.Res, m_tray.isKept(i) ? QString::number(m_tray.keptFace(i)) : s.Tir3[s.ThrowBase + i - 1]);
    m_timer->stop();
    validate();
}

void PlayerScoring::validate()
{
    game::TurnState &s = m_turn;
    // The third throw is made but not yet gathered: the gathering evaluates on its own tick.
    if (s.ThrowNo >= 3 && s.Res.size() < 5)
        return;
    if (s.Tir3.isEmpty())
        return;   // no throw yet this turn
    emit sheetOpened();
    showCursor();
    if (s.ThrowNo < 3) {
        emit stoppingEarly();
        s.ThrowNo = 3;
        startGathering();
        return;
    }
    takeOffers(s, evaluateHand(handFromList(s.Res)));
    emit evaluated();
}

void PlayerScoring::place(int x, int y)
{
    // Only the column of the side playing takes the hand: the other side's is refused like the labels.
    Side side = Side::Cpu;
    if (const std::optional<Category> category = m_sheet.categoryAt(x, y, &side);
        category && side == m_player.Playing)
        place(*category);
}

void PlayerScoring::place(Category category)
{
    if (!m_sheet.grid()->isEnabled())
        return;   // a disabled sheet takes no clicks: no hand has been evaluated
    if (m_turn.Res.size() < 5)
        return;   // an early validation opens the sheet a tick before the hand is gathered
    // A friend at the table fills the second column by the same rules as the player.
    const Side side = m_player.Playing;
    if (m_sheet.isTaken(side, category))
        return;

    emit aboutToPlace(game::number(category));
    const int scored = points(category, m_turn);
    m_sheet.place(side, category, scored);
    int *scores = m_player.scoresOf(side);
    if (scored != 0)
        scores[game::number(category)] = scored;

    const Totals t = playerTotals(std::span<const int, 15>(scores, 15));
    m_sheet.setBonus(side, t.bonus);
    m_sheet.setTotal(side, t.total);
    m_sheet.setGrandTotal(side, t.grandTotal);
    emit placed();
}

void PlayerScoring::showCursor()
{
    m_sheet.setCursor(m_sheet.nextOpen(m_player.Playing, std::nullopt, 1));
    m_cursorMoved = false;
}

void PlayerScoring::moveCursor(int step)
{
    if (!m_sheet.grid()->isEnabled())
        return;
    m_cursorMoved = true;
    // Past the last open cell it comes round to the first, and back: every cell is a few presses away.
    std::optional<Category> next = m_sheet.nextOpen(m_player.Playing, m_sheet.cursor(), step);
    if (!next)
        next = m_sheet.nextOpen(m_player.Playing, std::nullopt, step);
    if (next)
        m_sheet.setCursor(next, true);
}

void PlayerScoring::placeAtCursor()
{
    if (const std::optional<Category> at = m_sheet.cursor())
        place(*at);
}

} // namespace scoring
