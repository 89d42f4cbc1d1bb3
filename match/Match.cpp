// The game's rules as operations on its state, each one written to the journal.
#include "match/Match.h"

#include <QScopeGuard>
#include <algorithm>

#include "advisor/Advisor.h"
#include "match/Brains.h"
#include "match/Record.h"
#include "dice/Throw.h"
#include "game/Sheet.h"
#include "opponent/Expert.h"
#include "scoring/Hand.h"

namespace match {

using game::Adversary;
using game::Brain;
using game::Category;
using game::Seat;

namespace {

// The journal's word for a seat: its column, from 1, the same in every language.
QString seatToken(Seat seat) { return QString::number(seat + 1); }

// A brain's word in the journal's line of a table's game: "game table person expert classic".
constexpr std::array<std::pair<Brain, const char *>, 6> kBrainNames = {{
    {Brain::Person, "person"}, {Brain::Classic, "classic"}, {Brain::Expert, "expert"},
    {Brain::Beginner, "beginner"}, {Brain::Average, "average"}, {Brain::Strong, "strong"},
}};

QString brainName(Brain brain)
{
    for (const auto &[b, name] : kBrainNames)
        if (b == brain)
            return QString::fromLatin1(name);
    return {};
}

std::optional<Brain> brainNamed(const QString &word)
{
    for (const auto &[b, name] : kBrainNames)
        if (word == QLatin1String(name))
            return b;
    return std::nullopt;
}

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
    startGame(opponent, opponent::opponentFor(opponent).roster(), {QStringLiteral("game"), opponent::opponentFor(opponent).journalName()});
}

void Match::newTable(const game::Roster &table)
{
    QStringList words{QStringLiteral("game"), QStringLiteral("table")};
    for (Seat seat = 0; seat < table.count(); ++seat)
        words << brainName(table.brain(seat));
    // Its seats are named for the table, by the names given or by their kinds.
    startGame(table.sharesTheKeys() ? Adversary::Friend : Adversary::Computer,
              table.atTable() ? table : game::Roster::table(table.brains()), words);
}

void Match::startGame(Adversary opponent, const game::Roster &table, const QStringList &gameLine)
{
    m_state.Opponent = opponent;
    m_roster = table;
    for (Seat seat = 0; seat < game::kMaxSeats; ++seat)
        m_brains[size_t(seat)] = makeBrain(m_roster.brain(seat), [this, brain = m_roster.brain(seat)] {
            return (brain == Brain::Strong ? m_playerTable : m_expertTable).get();
        });
    m_state.newGame();
    const Seat firstComputer = computerSeat();
    m_state.CpuSeat = firstComputer >= 0 ? firstComputer : game::kSecondSeat;
    auto &t = static_cast<game::TableState &>(m_state);
    for (Seat seat = 0; seat < game::kMaxSeats; ++seat) {
        std::fill(std::begin(t.Taken[seat]), std::end(t.Taken[seat]), false);
        std::fill(std::begin(t.Points[seat]), std::end(t.Points[seat]), 0);
        t.Bonus[seat] = t.Total[seat] = t.GrandTotal[seat] = 0;
    }
    t.TotalsPadded = false;
    m_journal.clear();
    m_beforePlace.reset();
    m_lastPlacement.reset();
    m_cpuSeeds.clear();
    record(gameLine);
    // The expert draws nothing ahead: it throws in its turn; a friend throws the player's dice.
    // Each original computer draws its own fourteen, in the order they sit.
    for (Seat seat = 0; seat < m_roster.count(); ++seat)
        if (m_roster.brain(seat) == Brain::Classic) {
            seatComputer(seat);
            drawHands();
        }
    if (firstComputer >= 0)
        seatComputer(firstComputer);
    emit sheetChanged();
}

void Match::seatComputer(Seat seat)
{
    game::CpuState &s = m_state;
    if (s.CpuSeat == seat)
        return;
    s.Waiting[s.CpuSeat] = static_cast<const game::ComputerState &>(s);
    static_cast<game::ComputerState &>(s) = std::exchange(s.Waiting[seat], {});
    s.CpuSeat = seat;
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
    emit handCleared(m_state.Playing);   // the last hand no longer waits on the sheet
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

// ---- A turn, whoever plays it

void Match::beginTurn(Seat seat)
{
    if (!m_roster.isComputer(seat)) {
        if (seat == m_state.Playing)
            newTurn();
        return;
    }
    seatComputer(seat);
    m_state.Turn = seat;
    game::CpuState &s = m_state;
    for (int i = 1; i <= 5; ++i) {
        s.CpuDieArrived[i] = 0;
        m_state.Rolling[i] = false;
    }
    if (computerBrain().throwsItsDice()) {
        s.CpuThrowNo = 0;
        std::fill(std::begin(s.CpuKept), std::end(s.CpuKept), false);
    }
}

bool Match::throwDice(Seat seat)
{
    if (m_roster.isComputer(seat))
        return seat == m_state.Turn && seat == m_state.CpuSeat && throwComputerDice();
    return seat == m_state.Playing && throwPersonDice();
}

game::Spot Match::landingOf(Seat seat, int die) const
{
    if (!m_roster.isComputer(seat))
        return landing(die);
    return seat == m_state.CpuSeat ? computerBrain().landing(m_state, die) : game::Spot{game::kParkedLeft, 0};
}

int Match::faceOf(Seat seat, int die) const
{
    if (!m_roster.isComputer(seat))
        return landingFace(die);
    return seat == m_state.CpuSeat ? computerBrain().face(m_state, die) : 0;
}

bool Match::land(Seat seat, int die)
{
    if (!m_roster.isComputer(seat)) {
        landPersonDie(die);
    } else if (seat == m_state.CpuSeat) {
        m_state.CpuDieArrived[die] = 1;
        m_state.Face[die] = faceOf(seat, die);
        m_state.Rolling[die] = false;
    }
    return diceLanded(seat);
}

bool Match::diceLanded(Seat seat) const
{
    if (!m_roster.isComputer(seat))
        return std::none_of(m_state.Rolling + 1, m_state.Rolling + 6, [](bool r) { return r; });
    return seat == m_state.CpuSeat && std::count(m_state.CpuDieArrived + 1, m_state.CpuDieArrived + 6, 1) == 5;
}

bool Match::toggleKeep(Seat seat, int die)
{
    if (!m_roster.isComputer(seat))
        return seat == m_state.Playing && togglePersonDie(die);
    // A computer's die is kept where it lies, with the face it shows; its keeps reach the journal
    // with the throw they wait for.
    game::CpuState &s = m_state;
    if (seat != s.CpuSeat || s.CpuDieArrived[die] == 0)
        return false;
    s.CpuKept[die] = !s.CpuKept[die];
    return true;
}

bool Match::place(Seat seat, Category category)
{
    if (!m_roster.isComputer(seat))
        return seat == m_state.Playing && placePersonHand(category);
    if (seat != m_state.CpuSeat || m_state.CpuTurn >= opponent::kTurns || !diceLanded(seat))
        return false;
    // Its points and words are its brain's: the original computer scores by its own lists.
    const std::optional<opponent::Move> move = brainMove();
    if (!move || move->category != category)
        return false;
    placeCpuMove(*move);
    return true;
}

bool Match::endTurn(Seat seat)
{
    if (m_roster.isComputer(seat)) {
        if (seat != m_state.CpuSeat)
            return false;
        game::CpuState &s = m_state;
        if (s.CpuTurn < opponent::kTurns) {
            for (int i = 1; i <= 5; ++i) {
                m_state.Face[i] = 0;   // its dice leave the tray
                m_state.Rolling[i] = false;
            }
            ++s.CpuTurn;
        }
    } else if (seat != m_state.Playing) {
        return false;
    }
    ++m_turnsEnded;
    // After the last seat a round is closed; a person next is the one the sheet takes.
    const Seat next = m_roster.next(seat);
    if (next == game::kPlayerSeat)
        ++m_state.CpuTurnsPlayed;
    m_state.Turn = next;
    if (!m_roster.isComputer(next) && next != m_state.Playing) {
        m_state.Playing = next;
        emit turnChanged(next);
    }
    if (m_state.CpuTurnsPlayed != opponent::kTurns)
        return false;
    emit gameEnded();
    return true;
}

bool Match::brainReady(Seat seat) const
{
    return m_roster.isComputer(seat) && seat == m_state.CpuSeat && computerBrain().ready();
}

std::optional<std::array<bool, 5>> Match::brainKeeps(Seat seat) const
{
    // CpuTurn is 14 while the end-of-game boxes are open: nothing is decided then.
    if (!m_roster.isComputer(seat) || seat != m_state.CpuSeat || m_state.CpuTurn >= opponent::kTurns)
        return std::nullopt;
    return computerBrain().keep(m_state, takenByCpu());
}

std::optional<Category> Match::brainPlaces(Seat seat) const
{
    if (!m_roster.isComputer(seat) || seat != m_state.CpuSeat || m_state.CpuTurn >= opponent::kTurns)
        return std::nullopt;
    const std::optional<opponent::Move> move = brainMove();
    return move ? std::optional<Category>(move->category) : std::nullopt;
}

std::optional<opponent::Move> Match::brainMove() const
{
    return computerBrain().move(m_state, takenByCpu());
}

// ---- The person's dice

bool Match::throwPersonDice()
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

void Match::landPersonDie(int die)
{
    m_state.Face[die] = landingFace(die);
    m_state.Rolling[die] = false;
}

bool Match::togglePersonDie(int die)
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

bool Match::placePersonHand(Category category)
{
    game::GameState &s = m_state;
    if (!s.SheetOpen || s.Res.size() < 5)
        return false;   // no hand yet: an early validation opens the sheet a tick before it
    const Seat seat = s.Playing;
    if (s.taken(seat, category))
        return false;
    // Kept before anyone hears of it: the copy is the sheet exactly as it stood.
    m_beforePlace = s;
    m_placedAt = m_turnsEnded;
    emit aboutToPlace(seat, category);
    const int scored = scoring::points(category, s);
    m_lastPlacement = Placement{seat, category, scored};
    s.Taken[seat][game::number(category)] = true;
    s.Points[seat][game::number(category)] = scored;
    if (seat == game::kPlayerSeat && scored != 0)
        s.PlayerScore[game::number(category)] = scored;
    setTotals(seat);
    record({QStringLiteral("place"), seatToken(seat), QString::number(game::number(category)), QString::number(scored)});
    emit placed(seat, category, scored, bonusCameWith(seat, category));
    return true;
}

void Match::setTotals(Seat seat)
{
    const game::ColumnTotals t = game::columnTotals(m_state.Points[seat], m_roster.rules(seat));
    m_state.Bonus[seat] = t.bonus;
    m_state.Total[seat] = t.total;
    m_state.GrandTotal[seat] = t.grandTotal;
}

bool Match::bonusCameWith(Seat seat, Category c) const
{
    return game::bonusCameWith(c, m_state.Points[seat], m_roster.rules(seat));
}

Seat Match::computerSeat() const
{
    for (Seat seat = 0; seat < m_roster.count(); ++seat)
        if (m_roster.isComputer(seat))
            return seat;
    return -1;
}

// ---- The sheet

QString Match::grandTotalText(Seat seat) const
{
    const QString total = QString::number(grandTotal(seat));
    return m_state.TotalsPadded ? game::sheet::padTotal(total) : total;
}

void Match::padTotals()
{
    m_state.TotalsPadded = true;
    emit sheetChanged();
}

std::optional<Category> Match::nextOpen(Seat seat, std::optional<Category> from, int step) const
{
    const int before = step > 0 ? 0 : game::kCategoryCount + 1;
    for (int n = (from ? game::number(*from) : before) + step; game::isValidCategory(n); n += step)
        if (!isTaken(seat, game::categoryNumbered(n)))
            return game::categoryNumbered(n);
    return std::nullopt;
}

// ---- The computer's turn

void Match::setExpertTable(std::shared_ptr<const advisor::Strategy> table)
{
    // Each table goes where its rules say: the expert's column's, or the player's for Fort.
    if (table && table->rules() == advisor::Rules::Player)
        m_playerTable = std::move(table);
    else
        m_expertTable = std::move(table);
}

opponent::TakenCategories Match::takenByCpu() const
{
    opponent::TakenCategories taken;
    for (Category category : game::kCategories)
        taken.set(game::number(category), isTaken(m_state.CpuSeat, category));
    return taken;
}

const ComputerBrain &Match::computerBrain() const
{
    // A seat with no brain of its own (a friend's, between games) plays by the original's rules.
    static const std::unique_ptr<ComputerBrain> classic = makeBrain(Brain::Classic, {});
    const std::unique_ptr<ComputerBrain> &brain = m_brains[size_t(m_state.CpuSeat)];
    return brain ? *brain : *classic;
}

// The dice it does not keep leave the tray and are thrown onto spots no die holds; the kept ones
// stay where they lie, their faces as they were. The original computer throws once: its drawn hand
// rolls in.
bool Match::throwComputerDice()
{
    game::CpuState &s = m_state;
    if (!computerBrain().throwsItsDice()) {
        const bool thrown = std::any_of(s.CpuDieArrived + 1, s.CpuDieArrived + 6, [](int a) { return a != 0; })
                            || std::any_of(m_state.Rolling + 1, m_state.Rolling + 6, [](bool r) { return r; });
        if (thrown)
            return false;
        for (int i = 1; i <= 5; ++i)
            m_state.Rolling[i] = true;
        return true;
    }
    if (s.CpuThrowNo >= opponent::kExpertThrows)
        return false;
    if (s.CpuThrowNo > 0) {
        QString mask;
        for (int i = 1; i <= 5; ++i)
            mask += s.CpuKept[i] ? QLatin1Char('1') : QLatin1Char('0');
        record({QStringLiteral("cpu-keep"), mask});
    }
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
    QList<quint32> &seeds = m_cpuSeeds[s.CpuSeat * (opponent::kTurns + 1) + s.CpuTurn];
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
    return true;
}

void Match::placeCpuMove(const opponent::Move &move)
{
    game::CpuState &s = m_state;
    const Seat seat = s.CpuSeat;
    m_state.Taken[seat][game::number(move.category)] = true;
    m_state.Points[seat][game::number(move.category)] = move.value;
    s.CpuTotal += move.value;
    if (game::isFace(move.category))
        s.CpuUpper += move.value;
    record({QStringLiteral("place"), seatToken(seat), QString::number(game::number(move.category)), QString::number(move.value)});
    setTotals(seat);
    emit cpuMoved(move, seat);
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
    if (computerSeat() < 0)
        return true;
    // The computers' replies are over once the turn has left the one who placed and come to a
    // person: every computer sitting after that one has played.
    return m_turnsEnded > m_placedAt && !m_roster.isComputer(m_state.Turn);
}

bool Match::takeBack()
{
    if (!canTakeBack())
        return false;
    const Placement undone = *m_lastPlacement;
    m_state = *std::exchange(m_beforePlace, std::nullopt);
    m_lastPlacement.reset();
    record({QStringLiteral("take-back")});
    emit turnChanged(m_state.Playing);   // at one table, back to whoever placed
    emit sheetChanged();
    emit takenBack(undone.seat, undone.category, undone.points);
    return true;
}

std::optional<Match::Placement> Match::lastPlacement() const
{
    return canTakeBack() ? m_lastPlacement : std::nullopt;
}

// ---- Replay

bool Match::replay(const QStringList &journal, int *failedLine)
{
    // Every draw takes the seed its own line gives: the game's, on the line after it (its hands'
    // draw), or the line being played. The expert's turn played again after a take-back draws
    // nothing: it throws from the seeds it took the first time.
    quint32 lineSeed = 0;
    QList<quint32> drawSeeds;   // the game's hands, one draw for each original computer
    const auto ownSeeds = m_hooks.SeedSource;
    m_hooks.SeedSource = [&] { return drawSeeds.isEmpty() ? lineSeed : drawSeeds.takeFirst(); };
    const auto table = std::exchange(m_expertTable, nullptr);   // the moves are the journal's
    const auto playerTable = std::exchange(m_playerTable, nullptr);
    const auto restore = qScopeGuard([&] {
        m_hooks.SeedSource = ownSeeds;
        m_expertTable = table;
        m_playerTable = playerTable;
    });
    auto fail = [&](int n) {
        if (failedLine)
            *failedLine = n + 1;
        return false;
    };
    bool cpuTurnOpen = false;
    int drawLine = 0;
    for (int n = 0; n < journal.size(); ++n) {
        const QString &line = journal[n];
        const std::optional<JournalLine> read = readJournalLine(line);
        if (!read || (n == 0 && read->kind != JournalLine::Kind::Game))
            return fail(n);
        lineSeed = read->seed;
        if (read->kind == JournalLine::Kind::Game) {
            drawSeeds.clear();
            for (int k = n + 1; k < journal.size(); ++k) {
                const std::optional<JournalLine> draw = readJournalLine(journal[k]);
                if (!draw || draw->kind != JournalLine::Kind::Draw)
                    break;
                drawSeeds << draw->seed;
            }
            const QStringList &w = read->game;
            if (w[0] == QLatin1String("table")) {
                QList<Brain> brains;
                for (int k = 1; k < w.size(); ++k) {
                    const std::optional<Brain> brain = brainNamed(w[k]);
                    if (!brain || brains.size() == game::kMaxSeats)
                        return fail(n);
                    brains << *brain;
                }
                newTable(game::Roster::table(brains));
            } else if (const opponent::OpponentInfo *named = opponent::opponentNamed(w[0]); named && w.size() == 1) {
                newGame(named->kind());
            } else {
                return fail(n);
            }
            if (m_journal.first() != line)
                return fail(n);
            newTurn();
            cpuTurnOpen = false;
            drawLine = 1;
            continue;
        }
        if (read->kind == JournalLine::Kind::Draw) {
            if (m_journal.value(drawLine++) != line)
                return fail(n);
            continue;
        }
        const RecordedMove &m = read->move;
        const Seat person = m_state.Playing;
        switch (m.kind) {
        case RecordedMove::Kind::Throw:
            if (!throwDice(person) || m_journal.last() != line)
                return fail(n);
            for (int i = 1; i <= 5; ++i)
                if (m_state.Face[i] == 0 && hasEntry(i))
                    land(person, i);
            break;
        case RecordedMove::Kind::Keep:
        case RecordedMove::Kind::Release:
            if (m_state.Kept[m.die] != (m.kind == RecordedMove::Kind::Release) || !toggleKeep(person, m.die))
                return fail(n);
            break;
        case RecordedMove::Kind::TakeBack:
            if (!takeBack())
                return fail(n);
            break;
        case RecordedMove::Kind::Validate:
            if (validate() != Validation::StoppedEarly)
                return fail(n);
            break;
        case RecordedMove::Kind::Hand: {
            // The hand is gathered a tick after the third throw, or after an early "Valider".
            // "Valider" pressed on an announced hand announces it again.
            const bool announced = m_state.Res.size() == 5 ? validate() == Validation::Announced : gather();
            if (!announced || m_journal.last() != line)
                return fail(n);
            break;
        }
        case RecordedMove::Kind::CpuThrow: {
            const Seat seat = m_state.Turn;
            if (!m_roster.isComputer(seat))
                return fail(n);
            if (!std::exchange(cpuTurnOpen, true))
                beginTurn(seat);
            // A throw after the first writes the keeps it waited for, the line before.
            const bool again = m_state.CpuThrowNo > 0;
            if (again != (n > 0 && readJournalLine(journal[n - 1])->kind == JournalLine::Kind::Move
                          && readJournalLine(journal[n - 1])->move.kind == RecordedMove::Kind::CpuKeep))
                return fail(n);
            if (!throwDice(seat) || m_journal.last() != line || (again && m_journal.value(m_journal.size() - 2) != journal[n - 1]))
                return fail(n);
            for (int i = 1; i <= 5; ++i)
                if (!m_state.CpuDieArrived[i])
                    land(seat, i);
            break;
        }
        case RecordedMove::Kind::CpuKeep:
            // Kept as its brain keeps them, die by die; the throw that follows writes the line.
            if (!m_roster.isComputer(m_state.Turn))
                return fail(n);
            for (int i = 1; i <= 5; ++i)
                if (m_state.CpuKept[i] != m.keep[size_t(i - 1)] && !toggleKeep(m_state.Turn, i))
                    return fail(n);
            break;
        case RecordedMove::Kind::Place:
            if (!m_roster.holds(m.seat))
                return fail(n);
            if (!m_roster.isComputer(m.seat)) {
                if (!place(person, game::categoryNumbered(m.category)) || m_journal.last() != line)
                    return fail(n);
                endTurn(person);
                newTurn();
                break;
            }
            if (m.seat != m_state.Turn)
                return fail(n);
            if (!std::exchange(cpuTurnOpen, true))
                beginTurn(m.seat);
            if (isTaken(m.seat, game::categoryNumbered(m.category)))
                return fail(n);
            if (computerBrain().throwsItsDice()) {
                // Its moves are the journal's: its table may not be there.
                placeCpuMove(opponent::movePlayed(game::categoryNumbered(m.category), m.points));
            } else {
                // The original computer's move follows from its drawn hand.
                throwDice(m.seat);
                for (int i = 1; i <= 5; ++i)
                    land(m.seat, i);
                if (!place(m.seat, game::categoryNumbered(m.category)))
                    return fail(n);
            }
            if (m_journal.last() != line)
                return fail(n);
            endTurn(m.seat);
            cpuTurnOpen = false;
            break;
        }
    }
    return true;
}

} // namespace match
