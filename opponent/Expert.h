// The expert computer without a window: it plays its own column perfectly, from the table solved
// for the computer's rules (the player's points, its bonus at 62). Between throws it keeps what
// that table keeps; with its final hand it fills the cell of the best expected total, and says so
// in the original computer's words. Its dice land as the tray's dice do: a fresh spot for each.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "advisor/Advisor.h"
#include "game/TrayGeometry.h"
#include "opponent/CpuRules.h"
#include "scoring/Hand.h"

namespace opponent {

inline constexpr int kExpertThrows = 3;

// The computer's column as the table reads it: the categories taken, the face rows' sum and the
// sum of all fourteen, bonus left out (CpuUpper, CpuTotal).
advisor::Position expertPosition(const TakenCategories &taken, int cpuUpper, int cpuTotal);

// Which of the five dice to keep after throw throwNo (1 or 2) of a turn; all five ends the throws.
std::array<bool, 5> expertKeep(const advisor::Strategy &table, const advisor::Position &position,
                               const scoring::Hand &dice, int throwNo);

// The move with the final hand; nothing when the column is full.
std::optional<Move> expertMove(const advisor::Strategy &table, const advisor::Position &position,
                               const scoring::Hand &dice);

// One throw's landings: random(n) gives 0..n-1. Each die not kept, in order, gets a face and then
// a spot drawn again while it is taken; spotTaken (1..29) holds the spots of the kept dice and
// takes those drawn. Five dice on 29 spots always find room.
struct ExpertDie
{
    int face = 0;   // 1..6
    int spot = 0;   // 1..29
};
void throwFreeDice(const std::function<int(int)> &random, const std::array<bool, 5> &kept,
                   std::array<ExpertDie, 5> &dice, int (&spotTaken)[game::kSpotCount + 1]);

// A whole turn without a window, for the benchmark and the tests: up to three throws, the keeps
// between them, then the move.
struct ExpertTurn
{
    Move move;
    int throws = 0;
    scoring::Hand hand{};
};
std::optional<ExpertTurn> playExpertTurn(const advisor::Strategy &table, const advisor::Position &position,
                                         const std::function<int(int)> &random);

} // namespace opponent
