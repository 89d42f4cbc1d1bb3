// The history's figures as plain values: from the lines of "Scores.txt", as the history panel reads
// them, to the games, their outcomes, averages, extremes and winning streaks.
#pragma once

#include <QStringList>
#include <vector>

namespace stats {

struct Game
{
    int moi = 0;
    int cpu = 0;
};

struct Figures
{
    std::vector<Game> games;    // oldest first
    int unreadable = 0;         // lines that are no game (short, or not six digits)
    int won = 0, lost = 0, drawn = 0;
    double winRate = 0;         // won / games, 0..1
    double moiAverage = 0, cpuAverage = 0;
    double moiDeviation = 0, cpuDeviation = 0;  // standard deviations of the totals
    int moiBest = 0, moiWorst = 0, cpuBest = 0, cpuWorst = 0;
    int currentStreak = 0;      // games won in a row, up to the last one
    int longestStreak = 0;

    int played() const { return int(games.size()); }
};

// The first line "000000" is the header, not a game; every other line is a game when its first
// six characters are digits (the player's total, then the computer's), and unreadable otherwise.
Figures figuresOf(const QStringList &lines);

// How many of the player's games fall in each band of `width` points, from the band of the worst
// total (it starts at `from`) to the band of the best. Fewer than `leastBands` bands are widened
// evenly on both sides, never below 0 points, so that a game or two read against a scale.
struct Histogram
{
    int from = 0;
    int width = 0;
    std::vector<int> counts;
};
Histogram histogram(const Figures &figures, int width, int leastBands = 1);

} // namespace stats
