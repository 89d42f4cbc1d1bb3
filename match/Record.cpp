// A finished game as one line of the file of games, and back: the words of the journal without
// its seeds, and a reading that walks the game again before it believes the line.
#include "match/Record.h"

#include <QVarLengthArray>
#include <algorithm>

#include "match/Match.h"
#include "opponent/CpuRules.h"
#include "opponent/OpponentInfo.h"
#include "scoring/Hand.h"

namespace match {

using game::Seat;
using Kind = RecordedMove::Kind;

namespace {

constexpr int kThrowsPerTurn = 3;
// What a date is written as: the player's clock, to the second, no zone. It is held without one
// too (as if in UTC): turning ten thousand dates into local time would ask the system's time zone
// ten thousand times, and read the file slowly.
const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

QDateTime clockReading(const QDate &day, const QTime &time)
{
    return QDateTime(day, QTime(time.hour(), time.minute(), time.second()), Qt::UTC);
}

RecordedMove diceMove(Kind kind, const std::array<int, 5> &dice)
{
    RecordedMove m;
    m.kind = kind;
    m.dice = dice;
    return m;
}

RecordedMove dieMove(Kind kind, int die)
{
    RecordedMove m;
    m.kind = kind;
    m.die = die;
    return m;
}

RecordedMove placeMove(Seat seat, int category, int points)
{
    RecordedMove m;
    m.kind = Kind::Place;
    m.seat = seat;
    m.category = category;
    m.points = points;
    return m;
}

RecordedMove keepMove(const std::array<bool, 5> &keep)
{
    RecordedMove m;
    m.kind = Kind::CpuKeep;
    m.keep = keep;
    return m;
}

RecordedMove plainMove(Kind kind)
{
    RecordedMove m;
    m.kind = kind;
    return m;
}

// A whole number as written: ASCII digits, no sign, no leading zero, at most `digits` of them,
// so that a line read back writes the same bytes.
std::optional<int> numberOf(QByteArrayView text, int digits)
{
    if (text.isEmpty() || text.size() > digits || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Five faces 1..6.
std::optional<std::array<int, 5>> facesOf(QByteArrayView text)
{
    if (text.size() != 5)
        return std::nullopt;
    std::array<int, 5> faces{};
    for (int i = 0; i < 5; ++i) {
        if (text[i] < '1' || text[i] > '6')
            return std::nullopt;
        faces[size_t(i)] = text[i] - '0';
    }
    return faces;
}

std::optional<std::array<bool, 5>> maskOf(QByteArrayView text)
{
    if (text.size() != 5)
        return std::nullopt;
    std::array<bool, 5> mask{};
    for (int i = 0; i < 5; ++i) {
        if (text[i] != '0' && text[i] != '1')
            return std::nullopt;
        mask[size_t(i)] = text[i] == '1';
    }
    return mask;
}

std::optional<int> dieOf(QByteArrayView text)
{
    const auto die = numberOf(text, 1);
    return die && *die >= 1 && *die <= 5 ? die : std::nullopt;
}

QByteArray facesText(const std::array<int, 5> &faces)
{
    QByteArray text;
    for (int f : faces)
        text += char('0' + f);
    return text;
}

std::array<int, 5> sorted(std::array<int, 5> faces)
{
    std::sort(faces.begin(), faces.end());
    return faces;
}

std::optional<RecordedMove> moveOf(QByteArrayView token)
{
    if (token.isEmpty())
        return std::nullopt;
    const QByteArrayView rest = token.sliced(1);
    switch (token.front()) {
    case 't':
    case 'c':
        if (const auto faces = facesOf(rest))
            return diceMove(token.front() == 't' ? Kind::Throw : Kind::CpuThrow, *faces);
        return std::nullopt;
    case 'h':
        // Announced sorted, as the journal gathers it.
        if (const auto faces = facesOf(rest); faces && sorted(*faces) == *faces)
            return diceMove(Kind::Hand, *faces);
        return std::nullopt;
    case 'k':
    case 'r':
        if (const auto die = dieOf(rest))
            return dieMove(token.front() == 'k' ? Kind::Keep : Kind::Release, *die);
        return std::nullopt;
    case 'x':
        if (const auto mask = maskOf(rest))
            return keepMove(*mask);
        return std::nullopt;
    case 'v':
        return rest.isEmpty() ? std::optional(plainMove(Kind::Validate)) : std::nullopt;
    case 'u':
        return rest.isEmpty() ? std::optional(plainMove(Kind::TakeBack)) : std::nullopt;
    case 'p': {
        // p<seat from 1>.<category>.<points>
        const qsizetype dot1 = rest.indexOf('.');
        const qsizetype dot2 = dot1 < 0 ? -1 : rest.sliced(dot1 + 1).indexOf('.');
        if (dot2 < 0)
            return std::nullopt;
        const auto seat = numberOf(rest.first(dot1), 1);
        const auto category = numberOf(rest.sliced(dot1 + 1, dot2), 2);
        const auto points = numberOf(rest.sliced(dot1 + 2 + dot2), 3);
        if (!seat || *seat < 1 || *seat > game::kMaxSeats || !category || !game::isValidCategory(*category) || !points)
            return std::nullopt;
        return placeMove(*seat - 1, *category, *points);
    }
    default:
        return std::nullopt;
    }
}

QByteArray tokenOf(const RecordedMove &m)
{
    switch (m.kind) {
    case Kind::Throw:
        return 't' + facesText(m.dice);
    case Kind::CpuThrow:
        return 'c' + facesText(m.dice);
    case Kind::Hand:
        return 'h' + facesText(m.dice);
    case Kind::Keep:
        return 'k' + QByteArray::number(m.die);
    case Kind::Release:
        return 'r' + QByteArray::number(m.die);
    case Kind::Validate:
        return "v";
    case Kind::TakeBack:
        return "u";
    case Kind::CpuKeep: {
        QByteArray mask = "x";
        for (bool k : m.keep)
            mask += k ? '1' : '0';
        return mask;
    }
    case Kind::Place:
        return 'p' + QByteArray::number(m.seat + 1) + '.' + QByteArray::number(m.category) + '.'
               + QByteArray::number(m.points);
    }
    return {};
}

// A seat's word in a table's line: the journal's brain names.
constexpr std::array<std::pair<game::Brain, const char *>, 6> kSeatWords = {{
    {game::Brain::Person, "person"}, {game::Brain::Classic, "classic"}, {game::Brain::Expert, "expert"},
    {game::Brain::Beginner, "beginner"}, {game::Brain::Average, "average"}, {game::Brain::Strong, "strong"},
}};

QByteArray seatWord(game::Brain brain)
{
    for (const auto &[b, word] : kSeatWords)
        if (b == brain)
            return word;
    return {};
}

std::optional<game::Brain> seatNamed(QByteArrayView word)
{
    for (const auto &[b, name] : kSeatWords)
        if (word == QByteArrayView(name))
            return b;
    return std::nullopt;
}

int scoreOf(int category, const std::array<int, 5> &hand)
{
    return scoring::points(game::categoryNumbered(category), scoring::evaluateHand(hand));
}

// Whether the original computer can write points in the category: what its rules give there for
// one of the hands it can be dealt, whatever else is taken (0 is a crossing-out). Its hands are
// not in the line, so this is all a placement of its can be checked against.
bool computerCanPlace(int category, int points)
{
    static const auto possible = [] {
        std::array<std::array<bool, 1000>, game::kCategoryCount + 1> can{};
        for (int c = 1; c <= game::kCategoryCount; ++c) {
            can[size_t(c)][0] = true;
            // The category left alone: the one the hand goes into, with what the rules give it.
            opponent::TakenCategories taken;
            taken.set();
            taken.reset(size_t(c));
            for (std::string_view hand : opponent::kHands)
                if (const auto move = opponent::chooseMove(hand, taken); move && move->value >= 0 && move->value < 1000)
                    can[size_t(int(move->category))][size_t(move->value)] = true;
        }
        // And the first choice with everything open, in case the lists score a category otherwise then.
        for (std::string_view hand : opponent::kHands)
            if (const auto move = opponent::chooseMove(hand, {}); move && move->value >= 0 && move->value < 1000)
                can[size_t(int(move->category))][size_t(move->value)] = true;
        return can;
    }();
    return game::isValidCategory(category) && points >= 0 && points < 1000 && possible[size_t(category)][size_t(points)];
}

// Walks a read game move by move, as the table would have let it go: the dice a throw keeps, the
// hand its throws made, each cell once, each placement worth what its hand scores there. A game
// that no table could have played is a damaged line, not a game to review.
class Walk
{
public:
    explicit Walk(const game::Roster &roster) : m_roster(roster), m_expertDice(roster.hasDiceThrower()) {}

    bool step(const RecordedMove &m);
    // Every column full, and their grand totals those of the header, a seat each.
    bool endsWith(const QList<int> &totals) const;

private:
    struct Placed
    {
        Seat seat;
        int category;
        int points;
        std::optional<std::array<int, 5>> hand;   // the hand it took; none for a computer's move
    };
    struct Dice
    {
        int throws = 0;
        std::array<int, 5> faces{};
        std::array<bool, 5> kept{};
    };

    bool thrown(Dice &dice, const std::array<int, 5> &faces);
    bool place(const RecordedMove &m);
    bool takeBack();
    // A person's placement takes the hand thrown at the table.
    bool scoredByHand(Seat seat) const { return !m_roster.isComputer(seat); }

    const game::Roster m_roster;
    const bool m_expertDice;       // a computer seat throws its own dice (c, x): the expert, a level
    QList<Placed> m_placed;
    Dice m_table;
    std::optional<std::array<int, 5>> m_hand;   // announced and not yet placed
    Dice m_cpu;
};

bool Walk::thrown(Dice &dice, const std::array<int, 5> &faces)
{
    if (dice.throws >= kThrowsPerTurn)
        return false;
    for (size_t i = 0; i < 5; ++i)
        if (dice.kept[i] && dice.faces[i] != faces[i])
            return false;   // a kept die does not move
    dice.faces = faces;
    ++dice.throws;
    return true;
}

bool Walk::step(const RecordedMove &m)
{
    switch (m.kind) {
    case Kind::Throw:
        return !m_hand && thrown(m_table, m.dice);
    case Kind::Keep:
    case Kind::Release: {
        // A die may be kept or released after the last throw too, the hand announced: the table
        // lets it, though it changes nothing.
        bool &kept = m_table.kept[size_t(m.die - 1)];
        if (m_table.throws == 0 || kept != (m.kind == Kind::Release))
            return false;
        kept = !kept;
        return true;
    }
    case Kind::Validate:
        if (m_table.throws == 0 || m_table.throws >= kThrowsPerTurn)
            return false;
        m_table.throws = kThrowsPerTurn;   // the throws stop; the hand follows
        return true;
    case Kind::Hand:
        // "Valider" pressed on an announced hand announces it again: the same hand.
        if (m_table.throws != kThrowsPerTurn || sorted(m_table.faces) != m.dice || (m_hand && *m_hand != m.dice))
            return false;
        m_hand = m.dice;
        return true;
    case Kind::CpuThrow:
        return m_expertDice && thrown(m_cpu, m.dice);
    case Kind::CpuKeep:
        if (!m_expertDice || m_cpu.throws == 0 || m_cpu.throws >= kThrowsPerTurn)
            return false;
        m_cpu.kept = m.keep;
        return true;
    case Kind::Place:
        return place(m);
    case Kind::TakeBack:
        return takeBack();
    }
    return false;
}

bool Walk::place(const RecordedMove &m)
{
    if (std::any_of(m_placed.cbegin(), m_placed.cend(),
                    [&](const Placed &p) { return p.seat == m.seat && p.category == m.category; }))
        return false;
    if (!m_roster.holds(m.seat))
        return false;
    Placed placed{m.seat, m.category, m.points, std::nullopt};
    if (scoredByHand(m.seat)) {
        if (!m_hand || scoreOf(m.category, *m_hand) != m.points)
            return false;
        placed.hand = std::exchange(m_hand, std::nullopt);
        m_table = {};
    } else if (game::throwsItsOwnDice(m_roster.brain(m.seat))) {
        // The expert, or a level, scores its last throw by the player's points.
        if (m_cpu.throws == 0 || scoreOf(m.category, m_cpu.faces) != m.points)
            return false;
        m_cpu = {};
    } else if (m_cpu.throws != 0 || !computerCanPlace(m.category, m.points)) {
        return false;   // the original computer throws none of its own: its hand is drawn
    }
    m_placed << placed;
    return true;
}

bool Walk::takeBack()
{
    // The last placement of a person: the player's, or at a table of people whoever placed last.
    qsizetype from = m_placed.size() - 1;
    while (from >= 0 && !scoredByHand(m_placed[from].seat))
        --from;
    if (from < 0)
        return false;
    // Its hand is back on the table, to be placed again; the computer's reply is undone with it.
    m_hand = m_placed[from].hand;
    m_placed.remove(from, m_placed.size() - from);
    m_table = {};
    m_table.throws = kThrowsPerTurn;
    if (m_hand)
        m_table.faces = *m_hand;   // as announced, which "Valider" may announce again
    m_cpu = {};
    return true;
}

bool Walk::endsWith(const QList<int> &totals) const
{
    if (m_placed.size() != m_roster.count() * game::kCategoryCount || m_hand || m_roster.count() != int(totals.size()))
        return false;
    int points[game::kMaxSeats][game::kCategoryCount + 1] = {};
    for (const Placed &p : m_placed)
        points[p.seat][p.category] = p.points;
    // Fourteen each, none twice: checked as they were placed.
    for (Seat seat = 0; seat < m_roster.count(); ++seat)
        if (game::columnTotals(points[seat], m_roster.rules(seat)).grandTotal != totals[size_t(seat)])
            return false;
    return true;
}

} // namespace

GameRecord recordOf(const Match &match, const QDateTime &end)
{
    GameRecord record = recordOf(match.journal(), {match.grandTotal(game::kPlayerSeat), match.grandTotal(game::kPlayerSeat + 1)}, end);
    if (record.atTable()) {
        record.totals = {};
        for (Seat seat = 0; seat < match.roster().count(); ++seat)
            record.seatTotals << match.grandTotal(seat);
    }
    return record;
}

std::optional<JournalLine> readJournalLine(const QString &line)
{
    const QStringList w = line.split(QLatin1Char(' '));
    const QString &op = w[0];
    const QByteArray last = w.constLast().toLatin1();
    JournalLine read;
    auto move = [&](std::optional<RecordedMove> m) -> std::optional<JournalLine> {
        if (!m)
            return std::nullopt;
        read.move = *m;
        return read;
    };
    auto seed = [&](const QString &word) {
        bool ok = false;
        read.seed = word.toUInt(&ok);
        return ok;
    };
    if (op == QLatin1String("game") && w.size() >= 2) {
        read.kind = JournalLine::Kind::Game;
        read.game = w.mid(1);
        return read;
    }
    if (op == QLatin1String("draw") && w.size() == 2 && seed(w[1])) {
        read.kind = JournalLine::Kind::Draw;
        return read;
    }
    if ((op == QLatin1String("throw") || op == QLatin1String("cpu-throw")) && w.size() == 3 && seed(w[1]))
        if (const auto faces = facesOf(last))
            return move(diceMove(op == QLatin1String("throw") ? Kind::Throw : Kind::CpuThrow, *faces));
    if (op == QLatin1String("hand") && w.size() == 2)
        if (const auto faces = facesOf(last))
            return move(diceMove(Kind::Hand, *faces));
    if ((op == QLatin1String("keep") || op == QLatin1String("release")) && w.size() == 2)
        if (const auto die = dieOf(last))
            return move(dieMove(op == QLatin1String("keep") ? Kind::Keep : Kind::Release, *die));
    if (op == QLatin1String("cpu-keep") && w.size() == 2)
        if (const auto mask = maskOf(last))
            return move(keepMove(*mask));
    if (op == QLatin1String("validate") && w.size() == 1)
        return move(plainMove(Kind::Validate));
    if (op == QLatin1String("take-back") && w.size() == 1)
        return move(plainMove(Kind::TakeBack));
    if (op == QLatin1String("place") && w.size() == 4) {
        bool seatOk = false, categoryOk = false, pointsOk = false;
        const int seat = w[1].toInt(&seatOk), category = w[2].toInt(&categoryOk), points = w[3].toInt(&pointsOk);
        if (seatOk && categoryOk && pointsOk && seat >= 1 && seat <= game::kMaxSeats && game::isValidCategory(category))
            return move(placeMove(seat - 1, category, points));
    }
    return std::nullopt;
}

GameRecord recordOf(const QStringList &journal, const std::array<int, 2> &totals, const QDateTime &end)
{
    GameRecord record;
    const QDateTime local = end.toLocalTime();
    record.date = clockReading(local.date(), local.time());
    record.totals = totals;
    for (const QString &line : journal) {
        const std::optional<JournalLine> read = readJournalLine(line);
        if (!read)
            continue;
        if (read->kind == JournalLine::Kind::Game) {
            record.opponent = read->game.constFirst();
            record.moves.clear();   // a journal holds one game, from its "game" line
            record.seats.clear();
            if (record.opponent == kTableName)
                for (const QString &word : read->game.mid(1))
                    if (const std::optional<game::Brain> brain = seatNamed(word.toLatin1()))
                        record.seats << *brain;
        } else if (read->kind == JournalLine::Kind::Move) {
            record.moves << read->move;
        }
        // The draws and the seeds stay out: the dice as they lay are all a review needs.
    }
    return record;
}

QByteArray toLine(const GameRecord &record)
{
    QByteArray line = record.date.toString(kDateFormat).toLatin1();
    if (record.atTable()) {
        QByteArrayList seats;
        for (game::Brain brain : record.seats)
            seats << seatWord(brain);
        line += ' ' + kTableName.toLatin1() + ' ' + seats.join(',');
        for (int total : record.seatTotals)
            line += ' ' + QByteArray::number(total);
    } else {
        line += ' ' + record.opponent.toLatin1() + ' ' + QByteArray::number(record.totals[0]) + ' '
                + QByteArray::number(record.totals[1]);
    }
    for (const RecordedMove &m : record.moves)
        line += ' ' + tokenOf(m);
    return line;
}

namespace {

// The words that head a line: yyyy-MM-ddTHH:mm:ss, then the opponent's journal name and the two
// totals, or "table", its seats and a total each. `first` gets the number of words the heading
// takes, `roster` who sat, `totals` a total a seat.
std::optional<GameRecord> readHeading(const QByteArrayView *words, qsizetype count, qsizetype &first,
                                      game::Roster &roster, QList<int> &totals)
{
    if (count < 4)
        return std::nullopt;
    GameRecord record;
    // Digits where digits go.
    const QByteArrayView date = words[0];
    if (date.size() != 19 || date[4] != '-' || date[7] != '-' || date[10] != 'T' || date[13] != ':' || date[16] != ':')
        return std::nullopt;
    const auto year = numberOf(date.first(4), 4);
    auto twoDigits = [&](qsizetype at) {
        return date[at] >= '0' && date[at] <= '9' && date[at + 1] >= '0' && date[at + 1] <= '9'
                   ? std::optional<int>((date[at] - '0') * 10 + (date[at + 1] - '0'))
                   : std::nullopt;
    };
    const auto month = twoDigits(5), dayOfMonth = twoDigits(8), hour = twoDigits(11), minute = twoDigits(14),
               second = twoDigits(17);
    if (!year || !month || !dayOfMonth || !hour || !minute || !second)
        return std::nullopt;
    const QDate day(*year, *month, *dayOfMonth);
    const QTime time(*hour, *minute, *second);
    if (!day.isValid() || !time.isValid())   // a day that never was
        return std::nullopt;
    record.date = clockReading(day, time);
    totals.clear();
    if (words[1] == QByteArrayView(kTableName.toLatin1())) {
        const QByteArrayView seats = words[2];
        for (qsizetype from = 0;;) {
            const qsizetype comma = seats.indexOf(',', from);
            const std::optional<game::Brain> brain = seatNamed(seats.sliced(from, (comma < 0 ? seats.size() : comma) - from));
            if (!brain || record.seats.size() == game::kMaxSeats)
                return std::nullopt;
            record.seats << *brain;
            if (comma < 0)
                break;
            from = comma + 1;
        }
        if (record.seats.size() < 2 || record.seats.constFirst() != game::Brain::Person)
            return std::nullopt;
        record.opponent = kTableName;
        roster = game::Roster::table(record.seats);
        first = 3 + record.seats.size();
        if (count < first)
            return std::nullopt;
        for (qsizetype i = 3; i < first; ++i) {
            const auto total = numberOf(words[i], 4);
            if (!total)
                return std::nullopt;
            totals << *total;
        }
        record.seatTotals = totals;
        return record;
    }
    const opponent::OpponentInfo *named = opponent::opponentNamed(QString::fromLatin1(words[1].toByteArray()));
    if (!named)
        return std::nullopt;
    record.opponent = named->journalName();
    for (int s = 0; s < 2; ++s) {
        const auto total = numberOf(words[2 + s], 4);
        if (!total)
            return std::nullopt;
        record.totals[size_t(s)] = *total;
        totals << *total;
    }
    roster = named->roster();
    first = 4;
    return record;
}

} // namespace

std::optional<GameRecord> fromLine(QByteArrayView line)
{
    if (line.size() > kMaxLineBytes || line.contains('\r') || line.contains('\n'))
        return std::nullopt;
    // One space between words: a line read back writes the same bytes. The words are views into
    // the line: a file of thousands of games is read without a copy of each of their moves.
    QVarLengthArray<QByteArrayView, 256> words;
    for (qsizetype from = 0;;) {
        const qsizetype space = line.indexOf(' ', from);
        words.append(line.sliced(from, (space < 0 ? line.size() : space) - from));
        if (space < 0)
            break;
        from = space + 1;
    }
    qsizetype first = 0;
    game::Roster roster;
    QList<int> totals;
    std::optional<GameRecord> record = readHeading(words.data(), words.size(), first, roster, totals);
    if (!record)
        return std::nullopt;
    Walk walk(roster);
    record->moves.reserve(words.size() - first);
    for (qsizetype i = first; i < words.size(); ++i) {
        const auto move = moveOf(words[i]);
        if (!move || !walk.step(*move))
            return std::nullopt;
        record->moves << *move;
    }
    if (!walk.endsWith(totals))
        return std::nullopt;
    return record;
}

std::optional<GameRecord> headingOf(QByteArrayView line)
{
    // The longest heading: the date, "table", its seats and a total for each of six.
    constexpr qsizetype kMaxHeadingWords = 3 + game::kMaxSeats;
    QByteArrayView words[kMaxHeadingWords];
    qsizetype count = 0;
    for (qsizetype from = 0; count < kMaxHeadingWords;) {
        const qsizetype space = line.indexOf(' ', from);
        const QByteArrayView word = line.sliced(from, (space < 0 ? line.size() : space) - from);
        if (word.contains('\r') || word.contains('\n'))
            return std::nullopt;
        words[count++] = word;
        if (space < 0)
            break;
        from = space + 1;
    }
    qsizetype first = 0;
    game::Roster roster;
    QList<int> totals;
    return readHeading(words, count, first, roster, totals);
}

} // namespace match
