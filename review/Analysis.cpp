// A finished game walked move by move beside the solved table: each decision of a person at the
// table (the player, a friend) weighed as the live advice weighs it, the computers' moves shown as
// they were.
#include "review/Analysis.h"

#include <algorithm>
#include <optional>

#include "advisor/Advisor.h"
#include "opponent/CpuRules.h"
#include "opponent/OpponentInfo.h"
#include "scoring/Hand.h"

namespace review {

using game::Seat;
using match::RecordedMove;
using Move = RecordedMove::Kind;

namespace {

using Dice = std::array<int, 5>;
using Mask = std::array<bool, 5>;

constexpr Mask kAllFive = {true, true, true, true, true};

bool realDice(const Dice &dice)
{
    return std::all_of(dice.begin(), dice.end(), [](int f) { return f >= 1 && f <= 6; });
}

Dice sorted(Dice dice)
{
    std::sort(dice.begin(), dice.end());
    return dice;
}

int placed(const Column &column)
{
    return int(std::count(column.taken.begin() + 1, column.taken.end(), true));
}

bool full(const Column &column)
{
    return placed(column) == game::kCategoryCount;
}

// The column as the table reads it, as the live advice builds it from the sheet.
advisor::Position positionOf(const Column &column)
{
    advisor::Position p;
    for (int c = 1; c <= game::kCategoryCount; ++c) {
        if (column.taken[size_t(c)])
            p.taken |= quint16(1u << (c - 1));
        p.scored += column.points[size_t(c)];
        if (game::isFace(game::categoryNumbered(c)))
            p.upper += column.points[size_t(c)];
    }
    return p;
}

// What one seat has on the table: its throws of this turn, until the placement.
struct TableTurn
{
    bool underWay = false;
    Seat seat = game::kPlayerSeat;
    int throwNo = 0;
    Dice dice{};
    Mask kept{};
    bool stopped = false;       // "Valider", or the expert keeping all five
    bool keepWeighed = false;   // the keep after the last throw is in the review already
    std::optional<Dice> hand;
};

// All the walk has followed so far, one value: a take-back puts an earlier copy back.
struct Walk
{
    GameReview review;
    std::array<Column, game::kMaxSeats> sheet;
    Seat turn = game::kPlayerSeat;      // whose turn it is
    Seat playing = game::kPlayerSeat;   // the person whose hand the table's dice are
    TableTurn table;     // a person's dice: the player's, or a friend's
    TableTurn expert;    // the dice of a computer that throws its own: the expert, a level
};

// The record of a placement that may be taken back: the walk as it was before it, and its decision.
struct Undo
{
    Walk before;
    Seat seat = game::kPlayerSeat;
    Decision decision;
};

class Analyser
{
public:
    Analyser(const match::GameRecord &game, const advisor::Strategy &table, const QList<Column> &start)
        : m_table(table), m_roster(rosterOf(game))
    {
        for (Seat seat = 0; seat < m_roster.count() && seat < start.size(); ++seat)
            m_walk.sheet[size_t(seat)] = start[seat];
        for (Column &column : m_walk.sheet) {
            column.taken[0] = false;
            column.points[0] = 0;
        }
    }

    GameReview run(const QList<RecordedMove> &moves)
    {
        for (const RecordedMove &move : moves)
            follow(move);
        GameReview review = m_walk.review;
        review.totalLoss = 0;
        for (Seat seat = 0; seat < m_roster.count(); ++seat)
            review.totalLoss += review.lossOf(seat);
        return review;
    }

private:
    void follow(const RecordedMove &move)
    {
        switch (move.kind) {
        case Move::Throw: tableThrow(move.dice); break;
        case Move::Keep:
        case Move::Release: toggle(move.die, move.kind == Move::Keep); break;
        case Move::Validate: stopEarly(); break;
        case Move::Hand:
            if (m_walk.table.underWay && m_walk.table.throwNo >= 1)
                m_walk.table.hand = sorted(move.dice);
            break;
        case Move::Place: place(move); break;
        case Move::CpuThrow: expertThrow(move.dice); break;
        case Move::CpuKeep: expertKeep(move.keep); break;
        case Move::TakeBack: takeBack(); break;
        }
    }

    // Each column by its seat's rules: the original computer's and the expert's bonus comes a point
    // earlier than a person's and a level's.
    int grandTotal(Seat seat) const
    {
        const Column &column = m_walk.sheet[size_t(seat)];
        if (seat == game::kPlayerSeat)
            return scoring::playerTotals(std::span<const int, 15>(column.points)).grandTotal;
        int points[game::kCategoryCount + 1];
        std::copy(column.points.begin(), column.points.end(), points);
        return game::columnTotals(points, m_roster.rules(seat)).grandTotal;
    }

    void setTotals(Turn &turn) const
    {
        turn.totals = {grandTotal(game::kPlayerSeat), grandTotal(game::kSecondSeat)};
        turn.seatTotals.clear();
        for (Seat seat = 0; seat < m_roster.count(); ++seat)
            turn.seatTotals << grandTotal(seat);
    }

    // A computer that throws its own dice, and so has them in the record.
    bool throwsItsDice(Seat seat) const { return game::throwsItsOwnDice(m_roster.brain(seat)); }

    // The seat's play in the turn its column is at; none once its column is full.
    Play *playOf(Seat seat)
    {
        const int number = placed(m_walk.sheet[size_t(seat)]) + 1;
        if (number > game::kCategoryCount)
            return nullptr;
        QList<Turn> &turns = m_walk.review.turns;
        auto at = std::find_if(turns.begin(), turns.end(), [&](const Turn &t) { return t.number >= number; });
        if (at == turns.end() || at->number != number) {
            Turn turn;
            turn.number = number;
            setTotals(turn);
            at = turns.insert(at, turn);
        }
        QList<Play> &plays = at->plays;
        auto play = std::find_if(plays.begin(), plays.end(), [&](const Play &p) { return p.seat >= seat; });
        if (play == plays.end() || play->seat != seat) {
            Play fresh;
            fresh.seat = seat;
            fresh.judged = !m_roster.isComputer(seat);   // a computer's play is shown, not weighed
            play = plays.insert(play, fresh);   // in the table's order
        }
        return &*play;
    }

    // ---- The table's dice: the person's whose hand they are

    void tableThrow(const Dice &dice)
    {
        TableTurn &t = m_walk.table;
        const Seat seat = m_walk.playing;
        if (!t.underWay) {
            if (full(m_walk.sheet[size_t(seat)]))
                return;
            t = TableTurn{};
            t.underWay = true;
            t.seat = seat;
        }
        if (t.stopped || t.hand || t.throwNo >= 3)
            return;
        if (t.throwNo >= 1)
            weighKeep(t.kept);
        ++t.throwNo;
        t.dice = dice;
        t.keepWeighed = false;
        if (Play *play = playOf(t.seat))
            play->throws.append(dice);
    }

    void toggle(int die, bool keep)
    {
        TableTurn &t = m_walk.table;
        if (!t.underWay || t.stopped || t.hand || t.throwNo < 1 || t.throwNo > 2 || die < 1 || die > 5)
            return;
        t.kept[size_t(die - 1)] = keep;
    }

    void stopEarly()
    {
        TableTurn &t = m_walk.table;
        if (!t.underWay || t.stopped || t.hand || t.throwNo < 1 || t.throwNo > 2)
            return;
        weighKeep(kAllFive);   // stopping keeps all five
        t.stopped = true;
    }

    // The keep after the turn's last throw, weighed before the next throw as the live advice does.
    void weighKeep(const Mask &kept)
    {
        TableTurn &t = m_walk.table;
        if (t.keepWeighed)
            return;
        t.keepWeighed = true;
        Decision d;
        d.kind = Decision::Kind::Keep;
        d.throwNo = t.throwNo;
        d.dice = t.dice;
        d.kept = kept;
        d.bestKept = kept;
        const Column &column = m_walk.sheet[size_t(t.seat)];
        d.judged = realDice(t.dice) && !full(column);
        if (d.judged) {
            const advisor::Position position = positionOf(column);
            const int left = 3 - t.throwNo;
            const advisor::KeepAdvice best = advisor::bestKeep(m_table, position, t.dice, left);
            const double chosen = advisor::keepExpectedTotal(m_table, position, t.dice, kept, left);
            d.loss = std::max(0.0, best.expectedTotal - chosen);
            // A keep worth the best one is the best: two keeps can tie exactly (1234 or 2346 for a
            // straight either way), and the review does not name the other one.
            d.bestKept = d.matches() ? kept : advisor::onKeptDice(t.dice, best.keep, kept);
        }
        if (Play *play = playOf(t.seat))
            play->decisions.append(d);
    }

    // ---- The dice of the expert, or of a level

    // The computer that throws them: the one whose turn it is, or the first after it; none at a
    // table where the original computer is the only one (its dice are not in its record).
    Seat diceThrower() const
    {
        for (int k = 0; k < m_roster.count(); ++k) {
            const Seat seat = (m_walk.turn + k) % m_roster.count();
            if (throwsItsDice(seat))
                return seat;
        }
        return -1;
    }

    void expertThrow(const Dice &dice)
    {
        TableTurn &t = m_walk.expert;
        if (!t.underWay) {
            const Seat seat = diceThrower();
            if (seat < 0 || full(m_walk.sheet[size_t(seat)]))
                return;
            t = TableTurn{};
            t.underWay = true;
            t.seat = seat;
        }
        if (t.throwNo >= 3)
            return;
        ++t.throwNo;
        t.dice = dice;
        t.keepWeighed = false;
        if (Play *play = playOf(t.seat))
            play->throws.append(dice);
    }

    // The expert's keep, shown as it kept: it plays its own column perfectly, by its own rules.
    void expertKeep(const Mask &keep)
    {
        TableTurn &t = m_walk.expert;
        if (!t.underWay || t.keepWeighed || t.throwNo < 1 || t.throwNo > 2)
            return;
        t.keepWeighed = true;
        t.kept = keep;
        Decision d;
        d.kind = Decision::Kind::Keep;
        d.throwNo = t.throwNo;
        d.dice = t.dice;
        d.kept = keep;
        d.bestKept = keep;
        d.judged = false;
        if (Play *play = playOf(t.seat))
            play->decisions.append(d);
    }

    // ---- Placements

    void place(const RecordedMove &move)
    {
        if (!game::isValidCategory(move.category) || !m_roster.holds(move.seat))
            return;
        const Seat seat = move.seat;
        if (m_walk.sheet[size_t(seat)].taken[size_t(move.category)])
            return;

        Decision d;
        d.kind = Decision::Kind::Cell;
        d.category = d.bestCategory = move.category;
        d.points = d.bestPoints = move.points;
        d.judged = false;
        std::optional<Decision> stop;
        const TableTurn &t = m_walk.table;
        const TableTurn &e = m_walk.expert;
        const bool atTable = t.underWay && t.seat == seat;
        const bool expertPlays = e.underWay && e.seat == seat;
        if (atTable) {
            d.throwNo = t.throwNo;
            const Dice hand = t.hand ? *t.hand : sorted(t.dice);
            d.dice = realDice(t.dice) && sorted(t.dice) == hand ? t.dice : hand;
            if (realDice(hand))
                judgeCell(d, positionOf(m_walk.sheet[size_t(seat)]), hand);
        } else if (expertPlays) {
            // Keeping all five is the expert's way of stopping: shown as the player's "Valider".
            if (!e.keepWeighed && e.throwNo >= 1 && e.throwNo <= 2) {
                stop = Decision{};
                stop->throwNo = e.throwNo;
                stop->dice = e.dice;
                stop->kept = stop->bestKept = kAllFive;
                stop->judged = false;
            }
            d.throwNo = e.throwNo;
            d.dice = e.dice;
        }

        // A take-back undoes the last person's placement, with every computer's move after it.
        // The walk is copied before anything of it is written: its lists are shared.
        if (!m_roster.isComputer(seat))
            m_undo.push_back({m_walk, seat, d});
        if (atTable)
            m_walk.table = TableTurn{};
        if (expertPlays)
            m_walk.expert = TableTurn{};
        if (Play *play = playOf(seat)) {
            if (stop)
                play->decisions.append(*stop);
            play->decisions.append(d);
        }
        Column &column = m_walk.sheet[size_t(seat)];
        column.taken[size_t(move.category)] = true;
        column.points[size_t(move.category)] = move.points;
        // The turn passes on; a person next is the one whose hand the table's dice become.
        m_walk.turn = m_roster.next(seat);
        if (!m_roster.isComputer(m_walk.turn))
            m_walk.playing = m_walk.turn;
        const int number = placed(column);
        for (Turn &turn : m_walk.review.turns)
            if (turn.number == number)
                setTotals(turn);
    }

    void judgeCell(Decision &d, const advisor::Position &position, const Dice &hand)
    {
        const std::vector<advisor::CellAdvice> cells = advisor::cellAdvice(m_table, position, hand);
        const auto chosen = std::find_if(cells.begin(), cells.end(),
                                         [&](const advisor::CellAdvice &a) { return a.category == d.category; });
        if (chosen == cells.end())
            return;
        d.judged = true;
        d.loss = std::max(0.0, cells.front().expectedTotal - chosen->expectedTotal);
        // A cell as good as the best is the best: the review does not name another one.
        const advisor::CellAdvice &best = d.matches() ? *chosen : cells.front();
        d.bestCategory = best.category;
        d.bestPoints = best.points;
    }

    // The hand stays the same one: the placement is made again into the same play.
    void takeBack()
    {
        if (m_undo.empty())
            return;
        Undo undo = std::move(m_undo.back());
        m_undo.pop_back();
        m_walk = std::move(undo.before);
        undo.decision.takenBack = true;
        if (Play *play = playOf(undo.seat))
            play->decisions.append(undo.decision);
    }

    const advisor::Strategy &m_table;
    const game::Roster m_roster;
    Walk m_walk;
    std::vector<Undo> m_undo;
};

} // namespace

double GameReview::lossOf(Seat seat) const
{
    double loss = 0;
    for (const Turn &turn : turns)
        for (const Play &play : turn.plays)
            if (play.seat == seat)
                for (const Decision &d : play.decisions)
                    if (d.judged && !d.takenBack)
                        loss += d.loss;
    return loss;
}

game::Roster rosterOf(const match::GameRecord &game)
{
    if (game.atTable())
        return game::Roster::table(game.seats);
    const opponent::OpponentInfo *named = opponent::opponentNamed(game.opponent);
    return named ? named->roster() : game::Roster();
}

GameReview analyse(const match::GameRecord &game, const advisor::Strategy &table)
{
    return analyseFrom(game, table, {});
}

GameReview analyseFrom(const match::GameRecord &game, const advisor::Strategy &table, const QList<Column> &start)
{
    return Analyser(game, table, start).run(game.moves);
}

QString keptFaces(const std::array<int, 5> &dice, const std::array<bool, 5> &kept)
{
    std::array<int, 7> count{};
    for (size_t i = 0; i < 5; ++i)
        if (kept[i] && dice[i] >= 1 && dice[i] <= 6)
            ++count[size_t(dice[i])];
    QString text;
    for (int f = 1; f <= 6; ++f)
        text += QString(count[size_t(f)], QChar(u'0' + f));
    return text;
}

} // namespace review
