// A computer's game alone: the turn as Match plays it, without the tray.
#include "match/Solo.h"

#include <QElapsedTimer>

#include "opponent/Expert.h"

namespace match {

// Plays the column from `start` to the last turn and returns its grand total, or -1 as soon as the
// brain gives no move or names a category already taken. `timed`, when set, receives the
// nanoseconds of each keep and each move decision.
int playAlone(game::Brain kind, const ComputerBrain &brain, const std::function<int(int)> &random,
              const SoloStart &start, const std::function<void(qint64)> &timed)
{
    game::CpuState s;
    opponent::TakenCategories taken = start.taken;
    s.CpuUpper = start.upper;
    s.CpuTotal = start.total;
    const int filled = int(taken.count());
    // The hands are drawn before play, one for each turn, those already filled included, so the
    // draws taken from `random` don't depend on `start`.
    if (!brain.throwsItsDice())
        for (int turn = 0; turn < opponent::kTurns; ++turn) {
            const int layoutNo = random(opponent::kLayoutCount) + 1;
            s.List << QString::fromStdString(opponent::turnEntry(random(opponent::kHandCount), layoutNo));
        }
    QElapsedTimer clock;
    auto decide = [&](auto &&decision) {
        if (!timed)
            return decision();
        clock.start();
        auto result = decision();
        timed(clock.nsecsElapsed());
        return result;
    };
    // The count of filled cells is the first turn to play: with three taken, play begins at turn
    // 3.
    for (int turn = filled; turn < opponent::kTurns; ++turn) {
        s.CpuTurn = turn;
        if (brain.throwsItsDice()) {
            s.CpuThrowNo = 0;
            std::array<bool, 5> kept{};
            std::array<opponent::ExpertDie, 5> dice{};
            while (true) {
                // Rebuilt before each throw from the kept dice alone, so the spots of the dice
                // thrown again are free.
                int spotTaken[game::kSpotCount + 1] = {};
                for (size_t i = 0; i < dice.size(); ++i)
                    if (kept[i])
                        spotTaken[dice[i].spot] = 1;
                opponent::throwFreeDice(random, kept, dice, spotTaken);
                ++s.CpuThrowNo;
                for (int i = 1; i <= 5; ++i) {
                    s.CpuFace[i] = dice[size_t(i - 1)].face;
                    s.CpuSpot[i] = dice[size_t(i - 1)].spot;
                }
                // Tested before the brain is asked, so no keep is decided after the last throw.
                if (s.CpuThrowNo == opponent::kExpertThrows)
                    break;
                const std::optional<std::array<bool, 5>> keep = decide([&] { return brain.keep(s, taken); });
                if (!keep)
                    break;
                kept = *keep;
                for (int i = 1; i <= 5; ++i)
                    s.CpuKept[i] = kept[size_t(i - 1)];
            }
        }
        const std::optional<opponent::Move> move = decide([&] { return brain.move(s, taken); });
        if (!move || taken.test(size_t(game::number(move->category))))
            return -1;
        taken.set(size_t(game::number(move->category)));
        s.CpuTotal += move->value;
        if (game::isFace(move->category))
            s.CpuUpper += move->value;
    }
    // The cells filled before the start count through their sums.
    const game::ColumnRules rules = game::columnRulesOf(kind);
    // The bound is inclusive: 40 at the start and 23 placed on faces compare as 63.
    return s.CpuTotal + (s.CpuUpper >= rules.bonusFrom ? rules.bonus : 0);
}

} // namespace match
