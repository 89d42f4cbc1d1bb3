// "Conseil" at the table: reads the game, asks the solved table, and has the marks follow.
#include "advisor/Coach.h"

#include "advisor/AdviceMarks.h"
#include "game/Sheet.h"

namespace advisor {

using game::Seat;

Coach::Coach(QWidget *window, const game::TableView &match, const widgets::Tray &tray, widgets::ScoreSheet &sheet,
             TSpeedButton *Conseil, Files files, std::function<QString(int, game::DieAdvice)> markName, QObject *parent)
    : QObject(parent), m_match(match), m_state(match.state()),
      m_switch(new AdviceSwitch(Conseil, std::move(files), this)),
      m_marks(std::make_unique<AdviceMarks>(window, match, tray, sheet, std::move(markName)))
{
    connect(m_switch, &AdviceSwitch::becameReady, this, &Coach::becameReady);
    connect(m_switch, &AdviceSwitch::changed, this, &Coach::refresh);
}

Coach::~Coach() = default;

const game::AdviceShown &Coach::shown() const
{
    return m_marks->shown();
}

// The column of whoever plays: a friend at the table is advised on the friend's own column, by the
// same rules as the player.
Position Coach::position() const
{
    const Seat seat = m_match.playing();
    Position p;
    for (game::Category category : game::kCategories) {
        if (!m_match.isTaken(seat, category))
            continue;
        p.taken |= quint16(1u << (game::number(category) - 1));
        p.scored += m_match.points(seat, category);
        if (game::isFace(category))
            p.upper += m_match.points(seat, category);
    }
    return p;
}

std::array<bool, 5> Coach::keptDice() const
{
    std::array<bool, 5> kept{};
    for (int i = 1; i <= 5; ++i)
        kept[i - 1] = m_match.isKept(i);
    return kept;
}

bool Coach::diceAtRest() const
{
    for (int i = 1; i <= 5; ++i)
        if (m_match.face(i) < 1 && !m_match.isKept(i))
            return false;
    return true;
}

void Coach::refresh()
{
    m_marks->clear();
    const Strategy *strategy = m_switch->strategy();
    if (!m_switch->isOn() || !strategy)
        return;
    const Position pos = position();
    const int throwNo = m_state.ThrowNo;
    if (m_match.sheetOpen() && m_state.Res.size() == 5) {
        // The hand is final: the best cell, and on every open cell what it brings.
        m_marks->showCells(cellAdvice(*strategy, pos, scoring::handFromList(m_state.Res)));
        return;
    }
    if (throwNo < 1 || throwNo > 2 || m_state.Tir3.isEmpty() || !diceAtRest())
        return;
    const scoring::Hand hand = m_match.dice();
    for (int f : hand)
        if (f < 1 || f > 6)
            return;
    m_marks->showKeep(onKeptDice(hand, bestKeep(*strategy, pos, hand, 3 - throwNo).keep, keptDice()));
}

void Coach::throwing()
{
    m_marks->clear();   // the free dice leave their places: the next landing marks afresh
}

void Coach::newGame()
{
    refresh();
}

std::array<bool, 6> Coach::markedDice() const
{
    std::array<bool, 6> marked{};
    for (int i = 1; i <= 5; ++i)
        marked[i] = shown().advice(i) == DieAdvice::Keep;
    return marked;
}

std::array<bool, 6> Coach::diceToThrowAgain() const
{
    std::array<bool, 6> marked{};
    for (int i = 1; i <= 5; ++i)
        marked[i] = shown().advice(i) == DieAdvice::Release || shown().advice(i) == DieAdvice::ThrowAgain;
    return marked;
}

int Coach::markedRow() const
{
    const std::optional<game::Category> marked = shown().advisedCell();
    return marked ? game::sheet::rowOf(*marked) : 0;
}

} // namespace advisor
