// The computers' strength, exactly: the expected final total of each one's play of its column,
// over the same sheets (taken categories, the face rows' sum capped at 63) as the solve.
#pragma once

#include "advisor/Advisor.h"
#include "game/Seats.h"
#include "opponent/CpuRules.h"
#include "opponent/Levels.h"

namespace opponent {

// The original computer: each turn one hand of its table, each as likely, placed by its choice
// lists. Its hands are drawn, not thrown, so its sheets' values sum over its 184 hands where the
// others' sum over the throws. From the column as it stands (taken, its face rows' sum, its total
// without the bonus), its bonus as `rules` count it.
double classicExpectedTotal(const game::ColumnRules &rules, const TakenCategories &taken = {}, int upper = 0,
                            int total = 0);

// A level, by the player's rules; `table` (the player's solved table) for a level that reads it.
double levelExpectedTotal(Level level, const advisor::Strategy *table, const advisor::Position &start = {},
                          int threads = 0);

} // namespace opponent
