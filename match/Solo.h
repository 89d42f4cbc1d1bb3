// A computer's game alone, without a window or a tray: its fourteen turns (or the rest of them)
// played through its brain's own calls, as the game model asks them. For the benchmark and the
// tests, which set its average against its exact expected total.
#pragma once

#include <QtGlobal>
#include <functional>

#include "game/Seats.h"
#include "match/Brains.h"
#include "opponent/CpuRules.h"

namespace match {

// Where its column starts: the cells filled and what they hold.
struct SoloStart
{
    opponent::TakenCategories taken;
    int upper = 0;      // the face rows' sum
    int total = 0;      // every cell's sum, bonus left out
};

// Plays the column to its end and gives its grand total, the bonus counted by `kind`'s rules.
// random(n) gives 0..n-1: the original computer's hands and layouts, the others' dice. timed,
// when given, gets the nanoseconds of each decision (a keep or a move). -1: the brain could not
// decide (its table missing).
int playAlone(game::Brain kind, const ComputerBrain &brain, const std::function<int(int)> &random,
              const SoloStart &start = {}, const std::function<void(qint64 nanoseconds)> &timed = {});

} // namespace match
