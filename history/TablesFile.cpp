// The history of the tables: a line a game, read back only when it is one a table could have played.
#include "history/TablesFile.h"

#include <QStringList>

#include "game/Table.h"
#include "history/LineFile.h"

namespace history {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

constexpr std::pair<game::Brain, const char *> kKinds[] = {
    {game::Brain::Person, "person"}, {game::Brain::Classic, "classic"}, {game::Brain::Expert, "expert"},
    {game::Brain::Beginner, "beginner"}, {game::Brain::Average, "average"}, {game::Brain::Strong, "strong"},
};

QString kindWord(game::Brain brain)
{
    for (const auto &[b, word] : kKinds)
        if (b == brain)
            return QString::fromLatin1(word);
    return {};
}

std::optional<game::Brain> kindNamed(const QString &word)
{
    for (const auto &[b, name] : kKinds)
        if (word == QLatin1String(name))
            return b;
    return std::nullopt;
}

// A whole number as written: digits, no sign, no leading zero, four at most.
std::optional<int> totalOf(const QString &text)
{
    if (text.isEmpty() || text.size() > 4 || (text.size() > 1 && text.front() == u'0'))
        return std::nullopt;
    int n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// Held without a time zone, as the file of games holds its dates: reading many asks the system nothing.
QDateTime clockReading(const QDate &day, const QTime &time)
{
    return QDateTime(day, QTime(time.hour(), time.minute(), time.second()), Qt::UTC);
}

} // namespace

TableGame tableGameOf(const game::TableView &table, const QDateTime &end)
{
    TableGame game;
    const QDateTime local = end.toLocalTime();
    game.date = clockReading(local.date(), local.time());
    const game::Roster &roster = table.roster();
    for (game::Seat seat = 0; seat < roster.count(); ++seat)
        game.seats << TableGame::Seat{roster.brain(seat), game::seatWord(roster, seat), table.grandTotal(seat)};
    return game;
}

QByteArray tableLine(const TableGame &game)
{
    QStringList fields{game.date.toString(kDateFormat)};
    for (const TableGame::Seat &seat : game.seats)
        fields << kindWord(seat.brain) << seat.name << QString::number(seat.total);
    return fields.join(QLatin1Char('\t')).toUtf8();
}

std::optional<TableGame> tableGameFromLine(QByteArrayView line)
{
    const QString text = QString::fromUtf8(line);
    // Written back, it must be the same bytes: nothing the game would not have written.
    if (text.toUtf8() != line)
        return std::nullopt;
    const QStringList fields = text.split(QLatin1Char('\t'));
    const qsizetype seats = (fields.size() - 1) / 3;
    if ((fields.size() - 1) % 3 != 0 || seats < 2 || seats > game::kMaxSeats)
        return std::nullopt;
    const QString &date = fields[0];
    if (date.size() != 19)
        return std::nullopt;
    const QDate day = QDate::fromString(date.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(date.mid(11), QStringLiteral("hh:mm:ss"));
    if (!day.isValid() || !time.isValid() || date[10] != u'T')
        return std::nullopt;
    TableGame game;
    game.date = clockReading(day, time);
    for (qsizetype s = 0; s < seats; ++s) {
        const std::optional<game::Brain> brain = kindNamed(fields[1 + 3 * s]);
        const QString &name = fields[2 + 3 * s];
        const std::optional<int> total = totalOf(fields[3 + 3 * s]);
        if (!brain || !total)
            return std::nullopt;
        // The player first, named as ever; a computer by its word; a person by a name the
        // table would take.
        const game::Roster alone = game::Roster::table({game::Brain::Person, *brain});
        if (s == 0 ? (*brain != game::Brain::Person || name != game::seatWord(alone, game::kPlayerSeat))
                   : *brain != game::Brain::Person ? name != game::seatWord(alone, game::kSecondSeat)
                                                   : !game::nameMistake(name).isEmpty() || name != name.trimmed())
            return std::nullopt;
        game.seats << TableGame::Seat{*brain, name, *total};
    }
    return game;
}

TablesRead readTables(const QString &path)
{
    QList<TableGame> games;
    TablesRead read = readTables(path, [&games](TableGame &&game) {
        games << std::move(game);
        return true;
    });
    read.games = std::move(games);
    return read;
}

TablesRead readTables(const QString &path, const std::function<bool(TableGame &&)> &take)
{
    TablesRead read;
    const LinesRead file = readLineFile(path, kMaxTablesBytes);
    read.tooLarge = file.tooLarge;
    read.failure = file.failure;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        if (auto game = tableGameFromLine(file.lines.line(i))) {
            if (!take(*std::move(game)))
                break;
        } else {
            ++read.skipped;
        }
    }
    return read;
}

bool appendTable(const QString &path, const TableGame &game, QString *why)
{
    return appendLine(path, tableLine(game), kMaxTablesBytes, why);
}

} // namespace history
