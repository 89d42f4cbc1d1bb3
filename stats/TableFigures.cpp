// The tables' figures, computed in one pass over the games; the games are kept only as their
// names' indices and totals, for the chart.
#include "stats/TableFigures.h"

#include <QHash>
#include <algorithm>

#include "history/TablesFile.h"

namespace stats {

namespace {

// A seat of a game as the pass keeps it.
struct SeatSeen
{
    // Indexes both m_names and m_sums in Pass. A slot past the game's count keeps -1 and is not
    // looked at.
    int who = -1;   // its name's place among the names seen
    int total = 0;
};

struct GameSeen
{
    // How many of the slots below are filled, from the first on; every loop over seats stops here.
    int count = 0;
    std::array<SeatSeen, game::kMaxSeats> seats;
};

// The player first, then the most games played, then the most won; names alike in both keep the
// order they first sat in (sorted stably).
bool comesBefore(const NameFigures &a, const NameFigures &b)
{
    // Two names equal on all three tests compare false both ways, which is what lets the stable
    // sort leave them in their earlier order.
    if (a.who.isPlayer() != b.who.isPlayer())
        return a.who.isPlayer();
    if (a.played != b.played)
        return a.played > b.played;
    return a.won > b.won;
}

class Pass
{
public:
    void add(const history::TableGame &game)
    {
        // The highest total must be known before any seat is summed, as each seat is measured
        // against it. With 210, 250 and 250, top is 250 and both of the last two seats count a
        // game won.
        int top = 0;
        for (const auto &seat : game.seats)
            top = std::max(top, seat.total);
        GameSeen seen;
        for (const auto &seat : game.seats) {
            if (seen.count == game::kMaxSeats)
                break;   // a read game never has more
            // Two seats with the same brain and name get the same index, so both add to one Sums.
            const int who = indexOf({seat.brain, seat.name});
            // Taken only after indexOf, which may append to m_sums and move its elements; the
            // reference is not kept past this seat.
            Sums &sums = m_sums[size_t(who)];
            ++sums.played;
            sums.won += seat.total == top ? 1 : 0;
            sums.points += seat.total;
            sums.best = std::max(sums.best, seat.total);
            seen.seats[size_t(seen.count++)] = {who, seat.total};
        }
        // Games stay in the order they were added, so back() is the last one and the chart runs in
        // that same order.
        m_games.push_back(seen);
    }

    TableFigures figures(QList<TableName> table, int unreadable, const QString &failure) const
    {
        TableFigures f;
        f.games = int(m_games.size());
        f.unreadable = unreadable;
        f.failure = failure;
        for (size_t i = 0; i < m_sums.size(); ++i) {
            const Sums &s = m_sums[i];
            f.names << NameFigures{m_names[qsizetype(i)], s.played, s.won, s.played ? double(s.points) / s.played : 0.0, s.best};
        }
        // Only the copy in f is sorted. m_names keeps its first-seen order, because the indices
        // held in m_games point into it.
        std::stable_sort(f.names.begin(), f.names.end(), comesBefore);
        if (table.isEmpty() && !m_games.empty()) {
            const GameSeen &last = m_games.back();
            for (int s = 0; s < last.count; ++s)
                table << m_names[last.seats[size_t(s)].who];
        }
        // The arrays in chart() have kMaxSeats places, so a longer table is cut before its seats
        // index them.
        table = table.mid(0, game::kMaxSeats);
        f.seats = table;
        // Reads f.seats, so it comes after they are set.
        chart(f);
        return f;
    }

private:
    struct Sums
    {
        int played = 0, won = 0, best = 0;
        qint64 points = 0;
    };

    int indexOf(const TableName &who)
    {
        auto at = m_index.constFind(who);
        if (at != m_index.constEnd())
            return *at;
        // The new index is the size before appending. m_names and m_sums grow together here, which
        // keeps one index good for both.
        const int i = int(m_names.size());
        m_index.insert(who, i);
        m_names << who;
        m_sums.emplace_back();
        return i;
    }

    // Each seat of the table at each game: the nth seat of its name at the table is the nth of
    // that name at the game.
    void chart(TableFigures &f) const
    {
        const int seats = int(f.seats.size());
        std::array<int, game::kMaxSeats> who{}, nth{};
        for (int s = 0; s < seats; ++s) {
            // A seat whose name was in no game gets -1; it is skipped below and reads kAbsent in
            // each game charted.
            who[size_t(s)] = m_index.value(f.seats[s], -1);
            // Counts the same name among the seats before this one: for MOI, expert, expert, nth
            // is 0, 0, 1.
            nth[size_t(s)] = int(std::count(f.seats.begin(), f.seats.begin() + s, f.seats[s]));
        }
        for (const GameSeen &game : m_games) {
            std::array<int, game::kMaxSeats> totals;
            // Filled first, so that a seat missing from the game is not mistaken for a total of 0.
            totals.fill(TableFigures::kAbsent);
            bool others = false;
            for (int s = 0; s < seats; ++s) {
                if (who[size_t(s)] < 0)
                    continue;
                // Falls by one only at a seat of the right name. If a game holds expert 180 then
                // expert 220, the table's second expert starts with skip 1, passes over 180 and
                // takes 220.
                int skip = nth[size_t(s)];
                for (int g = 0; g < game.count; ++g)
                    if (game.seats[size_t(g)].who == who[size_t(s)] && skip-- == 0) {
                        totals[size_t(s)] = game.seats[size_t(g)].total;
                        // Seat 0 is taken as the player's: a game where it alone is found adds no
                        // point to the chart.
                        others = others || s > 0;
                        break;
                    }
            }
            if (others)
                f.totals.push_back(totals);
        }
    }

    QHash<TableName, int> m_index;
    QList<TableName> m_names;
    std::vector<Sums> m_sums;
    std::vector<GameSeen> m_games;
};

} // namespace

bool TableName::isPlayer() const
{
    // The comparison is case-sensitive, and a computer's brain is not the player whatever its
    // name.
    return brain == game::Brain::Person && name == QLatin1String("MOI");
}

// Hashes the same two fields that == compares, as QHash needs: equal names must give equal hashes.
size_t qHash(const TableName &who, size_t seed)
{
    return qHashMulti(seed, int(who.brain), who.name);
}

QList<TableName> tableNamesOf(const game::Roster &table)
{
    QList<TableName> names;
    for (game::Seat seat = 0; seat < table.count(); ++seat)
        names << TableName{table.brain(seat), game::seatWord(table, seat)};
    return names;
}

TableFigures tableFiguresOf(const QList<history::TableGame> &games, const QList<TableName> &table)
{
    Pass pass;
    for (const history::TableGame &game : games)
        pass.add(game);
    return pass.figures(table, 0, QString());
}

TableFigures readTableFigures(const QString &path, const QList<TableName> &table, const std::atomic<bool> *cancel)
{
    Pass pass;
    // The flag is looked at before each game is added, and a null cancel means the read cannot be
    // cancelled. The figures below are built from whatever was added, even after a stop.
    const history::TablesRead read = history::readTables(path, [&](history::TableGame &&game) {
        if (cancel && *cancel)
            return false;
        pass.add(game);
        return true;
    });
    return pass.figures(table, read.skipped, read.failure);
}

// Marks the rows to keep in two rounds, then copies them in sorted order. The player and the
// chart's seats are kept whatever `most` is; it limits only the names added after them.
NameRows nameRows(const TableFigures &figures, int most)
{
    QList<NameFigures> all = figures.names;
    // Looks through the names already appended too, so two new seats of one name give one row.
    for (const TableName &seat : figures.seats)
        if (std::none_of(all.begin(), all.end(), [&](const NameFigures &n) { return n.who == seat; }))
            all << NameFigures{seat};
    // Sorted again for the names just appended: with no game played they fall to the end, except
    // the player, who goes first.
    std::stable_sort(all.begin(), all.end(), comesBefore);
    QList<bool> keep(all.size(), false);
    int kept = 0;
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i].who.isPlayer() || figures.seats.contains(all[i].who)) {
            keep[i] = true;
            ++kept;
        }
    // The list is sorted, so filling from its front takes the most played. With most 8 and 3 rows
    // already kept, the first 5 others are added and the rest are counted in left.
    for (qsizetype i = 0; i < all.size() && kept < most; ++i)
        if (!keep[i]) {
            keep[i] = true;
            ++kept;
        }
    NameRows rows;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (keep[i])
            rows.rows << all[i];
        else
            ++rows.left;
    }
    return rows;
}

} // namespace stats
