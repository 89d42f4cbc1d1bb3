// The history's figures, computed in one pass over its lines.
#include "stats/Figures.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {
// Takes the first six characters as two three-digit totals, so "245198" gives moi 245 and cpu 198;
// anything after them is ignored. On false, game is left untouched.
bool readGame(const QString &line, Game &game)
{
    if (line.size() < 6)
        return false;
    // isDigit() also accepts digits of other scripts, hence the ASCII limit.
    for (int i = 0; i < 6; ++i)
        if (!line[i].isDigit() || line[i].unicode() > 127)
            return false;
    game.moi = line.left(3).toInt();
    game.cpu = line.mid(3, 3).toInt();
    return true;
}
} // namespace

Figures figuresOf(const QStringList &lines)
{
    Figures f;
    f.games.reserve(size_t(lines.size()));
    double moiSum = 0, cpuSum = 0, moiSquares = 0, cpuSquares = 0;
    int streak = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Only a leading line of zeros is skipped uncounted; further down it is a drawn game.
        if (i == 0 && lines[i] == QLatin1String("000000"))
            continue;
        Game g;
        if (!readGame(lines[i], g)) {
            ++f.unreadable;
            continue;
        }
        // Seeded from the first readable game, so that an initial zero never passes for the worst
        // total.
        if (f.games.empty()) {
            f.moiBest = f.moiWorst = g.moi;
            f.cpuBest = f.cpuWorst = g.cpu;
        }
        f.games.push_back(g);
        moiSum += g.moi;
        cpuSum += g.cpu;
        moiSquares += double(g.moi) * g.moi;
        cpuSquares += double(g.cpu) * g.cpu;
        f.moiBest = std::max(f.moiBest, g.moi);
        f.moiWorst = std::min(f.moiWorst, g.moi);
        f.cpuBest = std::max(f.cpuBest, g.cpu);
        f.cpuWorst = std::min(f.cpuWorst, g.cpu);
        if (g.moi > g.cpu) {
            ++f.won;
            f.longestStreak = std::max(f.longestStreak, ++streak);
        } else {
            streak = 0;
            ++(g.moi < g.cpu ? f.lost : f.drawn);
        }
    }
    f.currentStreak = streak;
    if (const double n = double(f.games.size()); n > 0) {
        f.winRate = f.won / n;
        f.moiAverage = moiSum / n;
        f.cpuAverage = cpuSum / n;
        // Mean of the squares less the square of the mean; rounding can take it just below zero,
        // which sqrt would turn into NaN.
        f.moiDeviation = std::sqrt(std::max(0.0, moiSquares / n - f.moiAverage * f.moiAverage));
        f.cpuDeviation = std::sqrt(std::max(0.0, cpuSquares / n - f.cpuAverage * f.cpuAverage));
    }
    return f;
}

Histogram histogram(const Figures &figures, int width, int leastBands)
{
    Histogram h;
    if (figures.games.empty() || width <= 0)
        return h;
    int first = figures.moiWorst / width;
    int last = figures.moiBest / width;
    // Widens evenly, then shifts up whatever falls below zero: a lone 30 with width 25 and 8 bands
    // goes from 1..1 to -2..5, then 0..7.
    if (const int missing = leastBands - (last - first + 1); missing > 0) {
        first -= missing / 2;
        last += missing - missing / 2;
        if (first < 0) {
            last -= first;
            first = 0;
        }
    }
    h.from = first * width;
    h.width = width;
    h.counts.assign(size_t(last - first + 1), 0);
    // moiWorst and moiBest come from these same games, so the index stays within counts.
    for (const Game &g : figures.games)
        ++h.counts[size_t(g.moi / width - first)];
    return h;
}

} // namespace stats
