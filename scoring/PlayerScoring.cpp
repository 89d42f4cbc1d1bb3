// The player's scoring: gathering, evaluation, placing a score, through the match.
#include "scoring/PlayerScoring.h"

#include <QTimer>

#include "widgets/ScoreSheet.h"

namespace scoring {

using game::Category;
using game::Seat;

PlayerScoring::PlayerScoring(game::Table &match, widgets::ScoreSheet &sheet, QObject *parent)
    : QObject(parent), m_match(match), m_sheet(sheet), m_timer(new QTimer(this))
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
    if (m_match.state().ThrowNo != 3)
        return;
    m_timer->stop();   // no throw made this turn, or the hand gathered now
    m_match.gather();
}

void PlayerScoring::validate()
{
    if (m_match.validate() == game::Validation::StoppedEarly)
        startGathering();
}

void PlayerScoring::place(int x, int y)
{
    // Only the column of the seat playing takes the hand: another seat's is refused like the labels.
    Seat seat = -1;
    if (const std::optional<Category> category = m_sheet.categoryAt(x, y, &seat);
        category && seat == m_match.playing())
        place(*category);
}

void PlayerScoring::place(Category category)
{
    m_match.place(m_match.playing(), category);
}

void PlayerScoring::showCursor()
{
    m_sheet.setCursor(m_match.nextOpen(m_match.playing(), std::nullopt, 1));
    m_cursorMoved = false;
}

void PlayerScoring::moveCursor(int step)
{
    if (!m_match.sheetOpen())
        return;
    m_cursorMoved = true;
    // Past the last open cell it comes round to the first, and back: every cell is a few presses away.
    std::optional<Category> next = m_match.nextOpen(m_match.playing(), m_sheet.cursor(), step);
    if (!next)
        next = m_match.nextOpen(m_match.playing(), std::nullopt, step);
    if (next) {
        // The frame only: a screen reader hears the cell from the notice, in a few words, rather
        // than the table's whole row from its focus.
        m_sheet.setCursor(next);
        emit cursorOn(*next);
    }
}

std::optional<Category> PlayerScoring::cursor() const
{
    return m_sheet.cursor();
}

void PlayerScoring::placeAtCursor()
{
    if (const std::optional<Category> at = m_sheet.cursor())
        place(*at);
}

} // namespace scoring
