// The computers' brains: the original computer's drawn hands and choice lists, the expert's
// solved table, and the levels' habits.
#include "match/Brains.h"

#include <algorithm>

#include "opponent/Expert.h"
#include "opponent/Levels.h"

namespace match {

namespace {

scoring::Hand handOf(const game::CpuState &s)
{
    scoring::Hand hand{};
    for (int i = 1; i <= 5; ++i)
        hand[size_t(i - 1)] = s.CpuFace[i];
    return hand;
}

// Fourteen hands drawn as the game starts, each with its layout: one throw a turn, placed by the
// choice lists.
class ClassicBrain final : public ComputerBrain
{
public:
    bool throwsItsDice() const override { return false; }
    game::Spot landing(const game::CpuState &s, int die) const override
    {
        const std::string entry = s.List.value(s.CpuTurn).toStdString();
        return {opponent::landingLeft(entry, die), opponent::landingTop(entry, die)};
    }
    int face(const game::CpuState &s, int die) const override
    {
        return opponent::faceOf(s.List.value(s.CpuTurn).toStdString(), die) - '0';
    }
    std::optional<std::array<bool, 5>> keep(const game::CpuState &, const opponent::TakenCategories &) const override
    {
        return std::nullopt;
    }
    std::optional<opponent::Move> move(const game::CpuState &s, const opponent::TakenCategories &taken) const override
    {
        const QString hand = s.List.value(s.CpuTurn).left(5);
        return hand.size() == 5 ? opponent::chooseMove(hand.toStdString(), taken) : std::nullopt;
    }
};

// Up to three throws of its own dice onto free spots, keeping and placing by its solved table.
class ExpertBrain final : public ComputerBrain
{
public:
    explicit ExpertBrain(std::function<const advisor::Strategy *()> table) : m_table(std::move(table)) {}

    bool ready() const override { return m_table() != nullptr; }
    bool throwsItsDice() const override { return true; }
    game::Spot landing(const game::CpuState &s, int die) const override { return game::kSpots[size_t(s.CpuSpot[die])]; }
    int face(const game::CpuState &s, int die) const override { return s.CpuFace[die]; }
    std::optional<std::array<bool, 5>> keep(const game::CpuState &s, const opponent::TakenCategories &taken) const override
    {
        const advisor::Strategy *table = m_table();
        if (!table || s.CpuThrowNo >= opponent::kExpertThrows)
            return std::nullopt;
        const std::array<bool, 5> keep =
            opponent::expertKeep(*table, opponent::expertPosition(taken, s.CpuUpper, s.CpuTotal), handOf(s), s.CpuThrowNo);
        if (std::all_of(keep.begin(), keep.end(), [](bool k) { return k; }))
            return std::nullopt;
        return keep;
    }
    std::optional<opponent::Move> move(const game::CpuState &s, const opponent::TakenCategories &taken) const override
    {
        const advisor::Strategy *table = m_table();
        if (!table)
            return std::nullopt;
        return opponent::expertMove(*table, opponent::expertPosition(taken, s.CpuUpper, s.CpuTotal), handOf(s));
    }

private:
    std::function<const advisor::Strategy *()> m_table;
};

// A level: up to three throws of its own dice onto free spots, as the expert's, kept and placed
// by its habits; "Fort" reads the player's solved table, and waits for it as the expert does.
class LevelBrain final : public ComputerBrain
{
public:
    LevelBrain(opponent::Level level, std::function<const advisor::Strategy *()> table)
        : m_level(level), m_table(std::move(table))
    {
    }

    // Fort waits for the player's table, as the expert for its own.
    bool ready() const override
    {
        if (!opponent::levelPolicy(m_level).readsTable())
            return true;
        const advisor::Strategy *table = m_table ? m_table() : nullptr;
        return table && table->rules() == advisor::Rules::Player;
    }
    bool throwsItsDice() const override { return true; }
    game::Spot landing(const game::CpuState &s, int die) const override { return game::kSpots[size_t(s.CpuSpot[die])]; }
    int face(const game::CpuState &s, int die) const override { return s.CpuFace[die]; }
    std::optional<std::array<bool, 5>> keep(const game::CpuState &s, const opponent::TakenCategories &taken) const override
    {
        if (s.CpuThrowNo < 1 || s.CpuThrowNo >= opponent::kExpertThrows)
            return std::nullopt;
        const std::optional<std::unique_ptr<advisor::Foresight>> foresight = foresightAt(s, taken);
        if (!foresight)
            return std::nullopt;
        std::array<bool, 5> kept{};
        for (int i = 1; i <= 5; ++i)
            kept[size_t(i - 1)] = s.CpuKept[i];
        const std::array<bool, 5> keep = opponent::levelKeep(m_level, opponent::sheetOf(taken, s.CpuUpper), handOf(s),
                                                             s.CpuThrowNo, kept, foresight->get());
        if (std::all_of(keep.begin(), keep.end(), [](bool k) { return k; }))
            return std::nullopt;
        return keep;
    }
    std::optional<opponent::Move> move(const game::CpuState &s, const opponent::TakenCategories &taken) const override
    {
        const std::optional<std::unique_ptr<advisor::Foresight>> foresight = foresightAt(s, taken);
        if (!foresight)
            return std::nullopt;
        return opponent::levelMove(m_level, opponent::sheetOf(taken, s.CpuUpper), handOf(s), foresight->get());
    }

private:
    // What the level reads of the table at this sheet: none for a level without one; nothing at
    // all while the table it needs is not there, or is another column's.
    std::optional<std::unique_ptr<advisor::Foresight>> foresightAt(const game::CpuState &s,
                                                                   const opponent::TakenCategories &taken) const
    {
        if (!opponent::levelPolicy(m_level).readsTable())
            return std::unique_ptr<advisor::Foresight>();
        const advisor::Strategy *table = m_table ? m_table() : nullptr;
        if (!table || table->rules() != advisor::Rules::Player)
            return std::nullopt;
        return std::make_unique<advisor::Foresight>(*table, opponent::sheetOf(taken, s.CpuUpper));
    }

    opponent::Level m_level;
    std::function<const advisor::Strategy *()> m_table;
};

} // namespace

std::unique_ptr<ComputerBrain> makeBrain(game::Brain kind, std::function<const advisor::Strategy *()> table)
{
    switch (kind) {
    case game::Brain::Classic: return std::make_unique<ClassicBrain>();
    case game::Brain::Expert: return std::make_unique<ExpertBrain>(std::move(table));
    case game::Brain::Beginner: return std::make_unique<LevelBrain>(opponent::Level::Beginner, std::move(table));
    case game::Brain::Average: return std::make_unique<LevelBrain>(opponent::Level::Average, std::move(table));
    case game::Brain::Strong: return std::make_unique<LevelBrain>(opponent::Level::Strong, std::move(table));
    case game::Brain::Person: break;
    }
    return nullptr;
}

} // namespace match
