// The game's rules as operations on its state, each one written to the journal.
#include "match/Match.h"

#include <QScopeGuard>
#include <algorithm>

#include "advisor/Advisor.h"
#include "dice/Throw.h"
#include "game/Sheet.h"
#include "opponent/Expert.h"
#include "scoring/Hand.h"

namespace match {

using game::Adversary;
using game::Category;
using game::Side;

namespace {

constexpr int index(Side side) { return game::TableState::sideIndex(side); }

// The journal's word for a side: its column, the same in every language.
QString sideToken(Side side) { return side == Side::Player ? QStringLiteral("1") : QStringLiteral("2"); }

QString facesText(const std::array<int, 5> &faces)
{
    QString text;
    for (int f : faces)
        text += QString::number(f);
    return text;
}

} // namespace

Match::Match(QObject *parent) : QObject(parent) {}

Match::~Match() = default;

void Match::record(const QStringList &words)
{
    m_journal << words.join(QLatin1Char(' '));
}

// ---- A game and its turns

void Match::newGame(Adversary opponent)
{
    m_state.Opponent = opponent;
    m_state.newGame();
    auto &t = static_cast<game::TableState &>(m_state);
    for (int side = 0; side < 2; ++side) {
        std::fill(std::begin(t.Taken[side]), std::end(t.Taken[side]), false);
        std::fill(std::begin(t.Points[side]), std::end(t.Points[side]), 0);
        t.Bonus[side] = t.Total[side] = t.GrandTotal[side] = 0;
    }
    t.TotalsPadded = false;
    m_journal.clear();
    m_beforePlace.reset();
    m_lastPlacement.reset();
    m_cpuSeeds.clear();
    record({QStringLiteral("game"), rival().journalName()});
    // The expert draws nothing ahead: it throws in its turn; a friend throws the player's dice.
    if (rival().drawsHandsAhead())
        drawHands();
    emit gameStarted();
    emit sheetChanged();
}

void Match::drawHands()
{
    const quint32 seed = m_rng.Randomize();
    for (int turn = 0; turn < opponent::kTurns; ++turn) {
        const int layoutNo = m_rng.Random(opponent::kLayoutCount) + 1;
        const int hand = m_rng.Random(opponent::kHandCount);
        m_state.List.append(QString::fromStdString(opponent::turnEntry(hand, layoutNo)));
    }
    record({QStringLiteral("draw"), QString::number(seed)});
}

void Match::clearDice()
{
    for (int i = 1; i <= 5; ++i) {
        m_state.DieEntry[i] = -1;
        m_state.Face[i] = 0;
        m_state.Rolling[i] = false;
        m_state.Kept[i] = false;
        m_state.KeptFace[i] = 0;
    }
}

void Match::newTurn()
{
    m_state.newTurn();
    clearDice();
    m_state.SheetOpen = false;
    emit sheetChanged();   // the last hand no longer waits on the sheet
}

bool Match::finished() const
{
    return m_state.CpuTurnsPlayed >= opponent::kTurns;
}

bool Match::underWay() const
{
    if (finished())
        return false;
    if (m_state.ThrowNo > 0)
        return true;
    return std::any_of(std::begin(m_state.Taken[0]), std::end(m_state.Taken[0]), [](bool t) { return t; });
}

// ---- The dice

bool Match::throwDice()
{
    game::GameState &s = m_state;
    if (s.ThrowNo >= 3)
        return false;   // three throws a turn
    emit aboutToThrow();
    m_beforePlace.reset();   // a throw of the next turn seals the placement before it
    m_lastPlacement.reset();
    const quint32 seed = m_rng.Randomize();
    ++s.ThrowNo;
    if (s.ThrowNo == 1) {
        s.ThrowBase = 0;
        for (const dice::Landing &l : dice::drawTurn([this](int n) { return m_rng.Random(n); }, s.SpotTaken)) {
            s.Tir3 << QString::number(l.face);
            s.Cleft << QString::number(dice::kSpots[size_t(l.spot)].left);
            s.Ctop << QString::number(dice::kSpots[size_t(l.spot)].top);
        }
        for (int i = 1; i <= 5; ++i) {
            s.Kept[i] = false;
            s.KeptFace[i] = 0;
        }
    } else {
        s.ThrowBase += 5;
    }
    for (int i = 1; i <= 5; ++i)
        if (!s.Kept[i]) {
            s.DieEntry[i] = s.ThrowBase + i - 1;
            s.Face[i] = 0;
            s.Rolling[i] = true;
        }
    std::array<int, 5> faces{};
    for (int i = 1; i <= 5; ++i)
        faces[size_t(i - 1)] = s.Kept[i] ? s.KeptFace[i] : landingFace(i);
    record({QStringLiteral("throw"), QString::number(seed), facesText(faces)});
    emit thrown(s.ThrowNo);
    return true;
}

bool Match::hasEntry(int die) const
{
    const game::TurnState &s = m_state;
    const int j = m_state.DieEntry[die];
    return j >= 0 && j < s.Tir3.size() && j < s.Cleft.size() && j < s.Ctop.size();
}

game::Spot Match::landing(int die) const
{
    if (!hasEntry(die))
        return {game::kParkedLeft, 0};
    const int j = m_state.DieEntry[die];
    return {m_state.Cleft[j].toInt(), m_state.Ctop[j].toInt()};
}

int Match::landingFace(int die) const
{
    return hasEntry(die) ? m_state.Tir3[m_state.DieEntry[die]].toInt() : 0;
}

void Match::land(int die)
{
    m_state.Face[die] = landingFace(die);
    m_state.Rolling[die] = false;
    emit landed(die);
}

bool Match::toggleKeep(int die)
{
    game::GameState &s = m_state;
    // Between a placement and the next first throw the dice are the computer's: nothing to keep.
    const int current = s.ThrowBase + die - 1;
    if (current < 0 || current >= s.Tir3.size() || current >= s.Cleft.size() || current >= s.Ctop.size())
        return false;
    if (s.Kept[die]) {
        s.Kept[die] = false;
        s.KeptFace[die] = 0;
        record({QStringLiteral("release"), QString::number(die)});
    } else {
        // A die that sat out a throw is kept with the face it lies with.
        s.Kept[die] = true;
        s.KeptFace[die] = hasEntry(die) ? landingFace(die) : s.Tir3[current].toInt();
        record({QStringLiteral("keep"), QString::number(die)});
    }
    emit keptChanged(die);
    return true;
}

bool Match::diceShown() const
{
    for (int i = 1; i <= 5; ++i)
        if (m_state.Face[i] == 0)
            return false;
    return true;
}

std::array<int, 5> Match::dice() const
{
    std::array<int, 5> hand{};
    for (int i = 1; i <= 5; ++i) {
        const int entry = m_state.ThrowBase + i - 1;
        hand[size_t(i - 1)] = m_state.Kept[i]         ? m_state.KeptFace[i]
                              : m_state.Face[i] >= 1  ? m_state.Face[i]
                              : entry < m_state.Tir3.size() ? m_state.Tir3[entry].toInt()
                                                            : 0;
    }
    return hand;
}

// ---- Scoring

bool Match::gather()
{
    game::GameState &s = m_state;
    if (s.ThrowNo != 3 || s.Tir3.size() < s.ThrowBase + 5)
        return false;
    // Kept dice count with the faces kept, the others with their entries of the last throw.
    for (int i = 1; i <= 5; ++i)
        scoring::insertSorted(s.Res, s.Kept[i] ? QString::number(s.KeptFace[i]) : s.Tir3[s.ThrowBase + i - 1]);
    validate();
    return true;
}

Validation Match::validate()
{
    game::GameState &s = m_state;
    // The third throw is made but not yet gathered: the gathering announces it.
    if (s.ThrowNo >= 3 && s.Res.size() < 5)
        return Validation::Nothing;
    if (s.Tir3.isEmpty())
        return Validation::Nothing;   // no throw yet this turn
    s.SheetOpen = true;
    emit sheetOpened();
    if (s.ThrowNo < 3) {
        record({QStringLiteral("validate")});
        emit stoppingEarly();
        s.ThrowNo = 3;
        return Validation::StoppedEarly;
    }
    scoring::takeOffers(s, scoring::evaluateHand(scoring::handFromList(s.Res)));
    // The same hand announced again ("Valider" on it) is no move: the journal does not grow with it.
    const QStringList announced{QStringLiteral("hand"), s.Res.join(QString())};
    if (m_journal.isEmpty() || m_journal.last() != announced.join(QLatin1Char(' ')))
        record(announced);
    emit handAnnounced();
    return Validation::Announced;
}

bool Match::handWaiting() const
{
    return m_state.SheetOpen && m_state.Res.size() >= 5;
}

int Match::handPoints(Category category) const
{
    return scoring::points(category, m_state);
}

bool Match::place(Category category)
{
    game::GameState &s = m_state;
    if (!s.SheetOpen || s.Res.size() < 5)
        return false;   // no hand yet: an early validation opens the sheet a tick before it
    const Side side = s.Playing;
    if (s.taken(side, category))
        return false;
    // Kept before anyone hears of it: the copy is the sheet exactly as it stood.
    m_beforePlace = s;
    emit aboutToPlace(side, category);
    const int scored = scoring::points(category, s);
    m_lastPlacement = Placement{side, category, scored};
    s.Taken[index(side)][game::number(category)] = true;
    s.Points[index(side)][game::number(category)] = scored;
    if (scored != 0)
        s.scoresOf(side)[game::number(category)] = scored;
    setTotals(side);
    record({QStringLiteral("place"), sideToken(side), QString::number(game::number(category)), QString::number(scored)});
    emit sheetChanged();
    emit placed(side, category, scored);
    return true;
}

void Match::setTotals(Side side)
{
    const scoring::Totals t = scoring::playerTotals(std::span<const int, 15>(m_state.scoresOf(side), 15));
    m_state.Bonus[index(side)] = t.bonus;
    m_state.Total[index(side)] = t.total;
    m_state.GrandTotal[index(side)] = t.grandTotal;
}

bool Match::handOver()
{
    const Side next = m_state.Playing == Side::Player ? Side::Cpu : Side::Player;
    if (next == Side::Player)
        ++m_state.CpuTurnsPlayed;
    m_state.Playing = next;
    emit turnChanged(next);
    if (m_state.CpuTurnsPlayed != opponent::kTurns)
        return false;
    emit gameEnded();
    return true;
}

// ---- The sheet

QString Match::grandTotalText(Side side) const
{
    const QString total = QString::number(grandTotal(side));
    return m_state.TotalsPadded ? game::sheet::padTotal(total) : total;
}

void Match::padTotals()
{
    m_state.TotalsPadded = true;
    emit sheetChanged();
}

std::optional<Category> Match::nextOpen(Side side, std::optional<Category> from, int step) const
{
    const int before = step > 0 ? 0 : game::kCategoryCount + 1;
    for (int n = (from ? game::number(*from) : before) + step; game::isValidCategory(n); n += step)
        if (!isTaken(side, game::categoryNumbered(n)))
            return game::categoryNumbered(n);
    return std::nullopt;
}

// ---- The advice

void Match::setAdvice(int die, game::DieAdvice advice)
{
    if (m_state.Advice[die] == advice)
        return;
    m_state.Advice[die] = advice;
    emit adviceChanged();
}

void Match::setAdvisedCell(std::optional<Category> category)
{
    const int n = category ? game::number(*category) : 0;
    if (m_state.AdvisedCell == n)
        return;
    m_state.AdvisedCell = n;
    emit adviceChanged();
}

std::optional<Category> Match::advisedCell() const
{
    return game::isValidCategory(m_state.AdvisedCell) ? std::optional<Category>(game::categoryNumbered(m_state.AdvisedCell))
                                                      : std::nullopt;
}

// ---- The computer's turn

void Match::setExpertTable(std::shared_ptr<const advisor::Strategy> table)
{
    m_expertTable = std::move(table);
}

opponent::TakenCategories Match::takenByCpu() const
{
    opponent::TakenCategories taken;
    for (Category category : game::kCategories)
        taken.set(game::number(category), isTaken(Side::Cpu, category));
    return taken;
}

void Match::startCpuTurn()
{
    game::CpuState &s = m_state;
    for (int i = 1; i <= 5; ++i) {
        s.CpuDieArrived[i] = 0;
        m_state.Rolling[i] = !rival().solvesItsTurns();   // the expert throws after a pause
    }
    if (rival().solvesItsTurns()) {
        s.CpuThrowNo = 0;
        std::fill(std::begin(s.CpuKept), std::end(s.CpuKept), false);
        s.CpuPauseTicks = 1;   // the first throw goes on the first tick
    }
}

game::Spot Match::cpuLanding(int die) const
{
    if (rival().solvesItsTurns())
        return game::kSpots[size_t(m_state.CpuSpot[die])];
    const std::string entry = m_state.List.value(m_state.CpuTurn).toStdString();
    return {opponent::landingLeft(entry, die), opponent::landingTop(entry, die)};
}

int Match::cpuFace(int die) const
{
    if (rival().solvesItsTurns())
        return m_state.CpuFace[die];
    const std::string entry = m_state.List.value(m_state.CpuTurn).toStdString();
    return opponent::faceOf(entry, die) - '0';
}

bool Match::cpuLand(int die)
{
    m_state.CpuDieArrived[die] = 1;
    m_state.Face[die] = cpuFace(die);
    m_state.Rolling[die] = false;
    emit landed(die);
    return cpuDiceLanded();
}

bool Match::cpuDiceLanded() const
{
    return std::count(m_state.CpuDieArrived + 1, m_state.CpuDieArrived + 6, 1) == 5;
}

// The dice it does not keep leave the tray and are thrown onto spots no die holds; the kept ones
// stay where they lie, their faces as they were.
void Match::cpuThrow()
{
    game::CpuState &s = m_state;
    ++s.CpuThrowNo;
    std::array<bool, 5> kept{};
    std::array<opponent::ExpertDie, 5> dice{};
    int spotTaken[game::kSpotCount + 1] = {};
    for (int i = 1; i <= 5; ++i) {
        kept[size_t(i - 1)] = s.CpuKept[i];
        dice[size_t(i - 1)] = {s.CpuFace[i], s.CpuSpot[i]};
        if (s.CpuKept[i])
            spotTaken[s.CpuSpot[i]] = 1;
    }
    // Its turn's throws are drawn once: played again after a take-back, they fall the same.
    QList<quint32> &seeds = m_cpuSeeds[s.CpuTurn];
    const int throwIndex = s.CpuThrowNo - 1;
    quint32 seed;
    if (throwIndex < seeds.size()) {
        seed = seeds[throwIndex];
        m_rng.Reseed(seed);
    } else {
        seed = m_rng.Randomize();
        seeds.append(seed);
    }
    opponent::throwFreeDice([this](int n) { return m_rng.Random(n); }, kept, dice, spotTaken);
    std::array<int, 5> faces{};
    for (int i = 1; i <= 5; ++i) {
        s.CpuFace[i] = dice[size_t(i - 1)].face;
        s.CpuSpot[i] = dice[size_t(i - 1)].spot;
        s.CpuDieArrived[i] = s.CpuKept[i] ? 1 : 0;
        if (!s.CpuKept[i]) {
            m_state.Face[i] = 0;
            m_state.Rolling[i] = true;
        }
        faces[size_t(i - 1)] = s.CpuFace[i];
    }
    record({QStringLiteral("cpu-throw"), QString::number(seed), facesText(faces)});
}

bool Match::cpuKeep()
{
    game::CpuState &s = m_state;
    // CpuTurn is 14 while the end-of-game boxes are open: nothing is decided then.
    if (!m_expertTable || s.CpuThrowNo >= opponent::kExpertThrows || s.CpuTurn >= opponent::kTurns)
        return false;
    scoring::Hand hand{};
    for (int i = 1; i <= 5; ++i)
        hand[size_t(i - 1)] = s.CpuFace[i];
    const std::array<bool, 5> keep = opponent::expertKeep(
        *m_expertTable, opponent::expertPosition(takenByCpu(), s.CpuUpper, s.CpuTotal), hand, s.CpuThrowNo);
    if (std::all_of(keep.begin(), keep.end(), [](bool k) { return k; }))
        return false;
    QString mask;
    for (int i = 1; i <= 5; ++i) {
        s.CpuKept[i] = keep[size_t(i - 1)];
        mask += s.CpuKept[i] ? QLatin1Char('1') : QLatin1Char('0');
    }
    record({QStringLiteral("cpu-keep"), mask});
    return true;
}

bool Match::cpuPlay()
{
    game::CpuState &s = m_state;
    if (s.CpuTurn == opponent::kTurns)
        return false;
    const opponent::TakenCategories taken = takenByCpu();
    std::optional<opponent::Move> move;
    if (rival().solvesItsTurns()) {
        if (m_expertTable) {
            scoring::Hand hand{};
            for (int i = 1; i <= 5; ++i)
                hand[size_t(i - 1)] = s.CpuFace[i];
            move = opponent::expertMove(*m_expertTable, opponent::expertPosition(taken, s.CpuUpper, s.CpuTotal), hand);
        }
    } else if (const QString hand = s.List.value(s.CpuTurn).left(5); hand.size() == 5) {
        move = opponent::chooseMove(hand.toStdString(), taken);
    }
    placeCpuMove(move);
    return move.has_value();
}

void Match::placeCpuMove(const std::optional<opponent::Move> &move)
{
    game::CpuState &s = m_state;
    if (move) {
        m_state.Taken[1][game::number(move->category)] = true;
        m_state.Points[1][game::number(move->category)] = move->value;
        s.CpuTotal += move->value;
        if (game::isFace(move->category))
            s.CpuUpper += move->value;
        record({QStringLiteral("place"), sideToken(Side::Cpu), QString::number(game::number(move->category)), QString::number(move->value)});
    }
    const opponent::SheetTotals totals = opponent::sheetTotals(s.CpuUpper, s.CpuTotal);
    if (totals.bonus)
        m_state.Bonus[1] = opponent::kBonus;
    m_state.Total[1] = totals.total;
    m_state.GrandTotal[1] = totals.totaux;
    emit sheetChanged();
    if (move)
        emit cpuMoved(*move);
    for (int i = 1; i <= 5; ++i) {
        m_state.Face[i] = 0;   // its dice leave the tray
        m_state.Rolling[i] = false;
    }
    ++s.CpuTurn;
}

void Match::endGame()
{
    m_beforePlace.reset();
    m_lastPlacement.reset();
    m_state.endGame();
}

// ---- Taking back

bool Match::canTakeBack() const
{
    if (!m_beforePlace || finished() || m_state.ThrowNo != 0 || m_state.ThrowPending)
        return false;
    if (rival().sharesTheTable())
        return true;
    // The computer's reply is over once it has closed as many turns as the player has placed.
    const int placed = int(std::count(std::begin(m_state.Taken[0]), std::end(m_state.Taken[0]), true));
    return m_state.CpuTurnsPlayed == placed && m_state.CpuTurn == placed;
}

bool Match::takeBack()
{
    if (!canTakeBack())
        return false;
    const Placement undone = *m_lastPlacement;
    // What is not the game's stays as it is now: the history read since, the folder.
    game::HistoryLines history = std::move(m_state.Listx);
    const QString startDir = m_state.StartDir;
    m_state = *std::exchange(m_beforePlace, std::nullopt);
    m_lastPlacement.reset();
    m_state.Listx = std::move(history);
    m_state.StartDir = startDir;
    record({QStringLiteral("take-back")});
    emit turnChanged(m_state.Playing);   // at one table, back to whoever placed
    emit sheetChanged();
    emit takenBack(undone.side, undone.category, undone.points);
    return true;
}

std::optional<Match::Placement> Match::lastPlacement() const
{
    return canTakeBack() ? m_lastPlacement : std::nullopt;
}

bool Match::closeCpuTurn()
{
    if (++m_state.CpuTurnsPlayed != opponent::kTurns)
        return false;
    emit gameEnded();
    return true;
}

// ---- Replay

bool Match::replay(const QStringList &journal, int *failedLine)
{
    // Every draw takes the seed its own line gives: the game's, on the line after it (its hands'
    // draw), or the line being played. The expert's turn played again after a take-back draws
    // nothing: it throws from the seeds it took the first time.
    quint32 lineSeed = 0;
    const auto ownSeeds = m_hooks.SeedSource;
    m_hooks.SeedSource = [&lineSeed] { return lineSeed; };
    const auto table = std::exchange(m_expertTable, nullptr);   // the moves are the journal's
    const auto restore = qScopeGuard([&] {
        m_hooks.SeedSource = ownSeeds;
        m_expertTable = table;
    });
    auto fail = [&](int n) {
        if (failedLine)
            *failedLine = n + 1;
        return false;
    };
    bool cpuTurnOpen = false;
    for (int n = 0; n < journal.size(); ++n) {
        const QString &line = journal[n];
        const QStringList w = line.split(QLatin1Char(' '));
        const QString &op = w[0];
        if (op == QLatin1String("throw") || op == QLatin1String("cpu-throw"))
            lineSeed = w.value(1).toUInt();
        if (n == 0 || op == QLatin1String("game")) {
            const QStringList next = journal.value(n + 1).split(QLatin1Char(' '));
            lineSeed = next.size() == 2 && next[0] == QLatin1String("draw") ? next[1].toUInt() : 0;
            const opponent::Rival *rival = w.size() == 2 && op == QLatin1String("game") ? opponent::rivalNamed(w[1]) : nullptr;
            if (!rival)
                return fail(n);
            newGame(rival->kind());
            newTurn();
            cpuTurnOpen = false;
        } else if (op == QLatin1String("draw")) {
            if (m_journal.value(1) != line)
                return fail(n);
        } else if (op == QLatin1String("throw") && w.size() == 3) {
            if (!throwDice() || m_journal.last() != line)
                return fail(n);
            for (int i = 1; i <= 5; ++i)
                if (m_state.Face[i] == 0 && hasEntry(i))
                    land(i);
        } else if ((op == QLatin1String("keep") || op == QLatin1String("release")) && w.size() == 2) {
            const int die = w[1].toInt();
            if (die < 1 || die > 5 || m_state.Kept[die] != (op == QLatin1String("release")) || !toggleKeep(die))
                return fail(n);
        } else if (op == QLatin1String("take-back") && w.size() == 1) {
            if (!takeBack())
                return fail(n);
        } else if (op == QLatin1String("validate")) {
            if (validate() != Validation::StoppedEarly)
                return fail(n);
        } else if (op == QLatin1String("hand")) {
            // The hand is gathered a tick after the third throw, or after an early "Valider".
            // "Valider" pressed on an announced hand announces it again.
            const bool announced = m_state.Res.size() == 5 ? validate() == Validation::Announced : gather();
            if (!announced || m_journal.last() != line)
                return fail(n);
        } else if (op == QLatin1String("place") && w.size() == 4
                   && (w[1] == QLatin1String("1") || rival().sharesTheTable())) {
            const int c = w[2].toInt();
            if (!game::isValidCategory(c) || !place(game::categoryNumbered(c)) || m_journal.last() != line)
                return fail(n);
            if (rival().sharesTheTable())
                handOver();
            newTurn();
        } else if (op == QLatin1String("cpu-throw") && w.size() == 3) {
            if (!std::exchange(cpuTurnOpen, true))
                startCpuTurn();
            cpuThrow();
            if (m_journal.last() != line)
                return fail(n);
            for (int i = 1; i <= 5; ++i)
                if (!m_state.CpuDieArrived[i])
                    cpuLand(i);
        } else if (op == QLatin1String("cpu-keep") && w.size() == 2 && w[1].size() == 5) {
            for (int i = 1; i <= 5; ++i)
                m_state.CpuKept[i] = w[1][i - 1] == QLatin1Char('1');
            m_journal << line;
        } else if (op == QLatin1String("place") && w.size() == 4 && w[1] == QLatin1String("2")) {
            if (!std::exchange(cpuTurnOpen, true))
                startCpuTurn();
            const int c = w[2].toInt();
            if (!game::isValidCategory(c) || isTaken(Side::Cpu, game::categoryNumbered(c)))
                return fail(n);
            if (rival().solvesItsTurns()) {
                placeCpuMove(opponent::movePlayed(game::categoryNumbered(c), w[3].toInt()));
            } else {
                for (int i = 1; i <= 5; ++i)
                    cpuLand(i);
                cpuPlay();   // the original computer's move follows from its drawn hand
            }
            if (m_journal.last() != line)
                return fail(n);
            closeCpuTurn();
            cpuTurnOpen = false;
        } else {
            return fail(n);
        }
    }
    return true;
}

bool sameGame(const game::GameState &a, const game::GameState &b)
{
    auto same = [](const auto &x, const auto &y) { return std::equal(std::begin(x), std::end(x), std::begin(y)); };
    for (int side = 0; side < 2; ++side)
        if (!same(a.Taken[side], b.Taken[side]) || !same(a.Points[side], b.Points[side]) || a.Bonus[side] != b.Bonus[side]
            || a.Total[side] != b.Total[side] || a.GrandTotal[side] != b.GrandTotal[side])
            return false;
    // The expert's dice after its last throw are the same too; its pause ticks and the tumbling
    // frames are the animation's.
    return a.Tir3 == b.Tir3 && a.Cleft == b.Cleft && a.Ctop == b.Ctop && a.Res == b.Res && same(a.SpotTaken, b.SpotTaken)
           && a.ThrowNo == b.ThrowNo && a.ThrowBase == b.ThrowBase && same(a.FacePoints, b.FacePoints)
           && a.SumOffer == b.SumOffer && a.PetiteSuiteOffer == b.PetiteSuiteOffer
           && a.GrandeSuiteOffer == b.GrandeSuiteOffer && a.BrelanOffer == b.BrelanOffer && a.FullOffer == b.FullOffer
           && a.CarreOffer == b.CarreOffer && a.YamOffer == b.YamOffer && same(a.PlayerScore, b.PlayerScore)
           && same(a.FriendScore, b.FriendScore) && a.Playing == b.Playing && a.List == b.List && a.CpuTurn == b.CpuTurn
           && a.CpuTurnsPlayed == b.CpuTurnsPlayed && same(a.CpuDieArrived, b.CpuDieArrived) && a.CpuTotal == b.CpuTotal
           && a.CpuUpper == b.CpuUpper && a.Opponent == b.Opponent && a.CpuThrowNo == b.CpuThrowNo
           && same(a.CpuFace, b.CpuFace) && same(a.CpuSpot, b.CpuSpot) && same(a.CpuKept, b.CpuKept)
           && same(a.DieEntry, b.DieEntry) && same(a.Face, b.Face) && same(a.Kept, b.Kept) && same(a.KeptFace, b.KeptFace)
           && a.SheetOpen == b.SheetOpen && a.TotalsPadded == b.TotalsPadded;
}

} // namespace match
