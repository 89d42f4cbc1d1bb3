// A table for the tests of what the subsystems read of it: facts a test sets by hand, at a table
// of any number of seats, with no game played to reach them.
#pragma once

#include "game/Table.h"

// Answers a table's questions straight from a plain game state and a roster, both public so that a
// test can set any field. lay() and take() write the fields that belong together, and the
// overrides read them back. Seat rules must be in place before take(), which works the totals out
// with them. Filling cells does not end the game: finished() follows CpuTurnsPlayed, which a test
// sets itself.
class FakeTableView : public game::TableView
{
public:
    game::GameState s;
    game::Roster seats;

    // A die lying with that face; kept or not.
    void lay(int die, int face, bool kept = false)
    {
        // Any entry from 0 up makes hasEntry() true; die 1 gets 0, die 5 gets 4.
        s.DieEntry[die] = die - 1;
        s.Face[die] = face;
        s.Kept[die] = kept;
        s.KeptFace[die] = kept ? face : 0;
    }
    void take(game::Seat seat, game::Category c, int points)
    {
        s.Taken[seat][game::number(c)] = true;
        s.Points[seat][game::number(c)] = points;
        // Totals are worked out afresh from the whole column, so taking a category twice replaces
        // its points instead of adding them.
        const game::ColumnTotals t = game::columnTotals(s.Points[seat], seats.rules(seat));
        s.Bonus[seat] = t.bonus;
        s.Total[seat] = t.total;
        s.GrandTotal[seat] = t.grandTotal;
    }

    const game::GameState &state() const override { return s; }
    const game::Roster &roster() const override { return seats; }
    bool hasEntry(int die) const override { return s.DieEntry[die] >= 0; }
    game::Spot landing(int) const override { return {}; }
    int face(int die) const override { return s.Face[die]; }
    bool rolling(int die) const override { return s.Rolling[die]; }
    bool isKept(int die) const override { return s.Kept[die]; }
    int keptFace(int die) const override { return s.KeptFace[die]; }
    bool diceShown() const override
    {
        // Face 0 stands for a die not laid yet; one such die is enough to answer false.
        for (int i = 1; i <= 5; ++i)
            if (s.Face[i] == 0)
                return false;
        return true;
    }
    std::array<int, 5> dice() const override { return {s.Face[1], s.Face[2], s.Face[3], s.Face[4], s.Face[5]}; }
    bool finished() const override { return s.CpuTurnsPlayed >= 14; }
    bool sheetOpen() const override { return s.SheetOpen; }
    game::Seat playing() const override { return s.Playing; }
    bool isTaken(game::Seat seat, game::Category c) const override { return s.taken(seat, c); }
    int points(game::Seat seat, game::Category c) const override { return s.points(seat, c); }
    int bonus(game::Seat seat) const override { return s.Bonus[seat]; }
    bool bonusCameWith(game::Seat seat, game::Category c) const override
    {
        return game::bonusCameWith(c, s.Points[seat], seats.rules(seat));
    }
    int grandTotal(game::Seat seat) const override { return s.GrandTotal[seat]; }
    QString grandTotalText(game::Seat seat) const override { return QString::number(grandTotal(seat)); }
    std::optional<game::Category> nextOpen(game::Seat seat, std::optional<game::Category> from, int step) const override
    {
        // With no starting category the walk begins just outside the range, so the first step
        // lands on category 1 going up or on the last one going down. It stops at either end
        // without wrapping, and step must not be 0.
        for (int n = (from ? game::number(*from) : step > 0 ? 0 : game::kCategoryCount + 1) + step; game::isValidCategory(n);
             n += step)
            if (!isTaken(seat, game::categoryNumbered(n)))
                return game::categoryNumbered(n);
        return std::nullopt;
    }
};
