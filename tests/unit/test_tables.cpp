// Games at a table of two to six, played headless on the model to the end: the ranking and every
// total; the game's line in the tables' history "Tables.txt" and its moves' line in the file of
// games, each read back as played; and Tables.txt itself, which only grows, only as a regular
// file, and never past 16 MB.
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "history/GamesFile.h"
#include "history/GamesIndex.h"
#include "history/TablesFile.h"
#include "match/Record.h"
#include "opponent/EndOfGame.h"
#include "tests/fifo.h"
#include "wholegame.h"

using game::Brain;
using game::Category;
using game::Roster;
using game::Seat;
using history::TableGame;
using match::Match;

// Plays whole games without a window and follows each into the forms it is kept in: the ranking
// sentence, the line of Tables.txt and the line of the file of games, each read back and compared
// with the game. Finished games stay in a cache keyed by the table's words and the seed, the only
// state the slots share; whichever slot asks first plays the game, so their order does not matter.
// The last pair of slots puts an obstacle at the file's path, reads, appends one game, and then
// checks what is left on disk.
Q_DECLARE_METATYPE(game::Roster)

namespace {

// The lines go no finer than the second, so the 250 milliseconds must be gone from the record for
// its date to equal the one read back.
const QDateTime kEnd(QDate(2027, 1, 1), QTime(10, 15, 0, 250));
const Brain P = Brain::Person, C = Brain::Classic, E = Brain::Expert;

Roster tableOf(const QString &words)
{
    // The words must make a valid table: the optional is dereferenced without a look at the
    // mistake.
    return *game::readTable(words).table;
}

// A whole game at that table, played once for the whole run.
const Match &played(const QString &words, quint32 seed)
{
    // Matches are held by pointer, so a reference handed out earlier stays good when the map grows
    // or moves its entries.
    static QMap<QPair<QString, quint32>, std::shared_ptr<Match>> games;
    const auto key = qMakePair(words, seed);
    if (!games.contains(key)) {
        auto m = std::make_shared<Match>();
        wholegame::playWholeTable(*m, tableOf(words), seed);
        games.insert(key, m);
    }
    return *games[key];
}

int upperOf(const Match &m, Seat seat)
{
    // Adds the six face cells one by one, so that the bonus can be worked out here without asking
    // the match for it.
    int upper = 0;
    for (int f = 1; f <= 6; ++f)
        upper += m.points(seat, game::faceCategory(f));
    return upper;
}

TableGame gameOf(const QString &words, quint32 seed)
{
    return history::tableGameOf(played(words, seed), kEnd);
}

// What stands in the way at the file's path. Some take the file's place, some spoil its folder,
// and TooLarge and DiskFills need a real file with bytes in it first.
enum class Obstacle { None, Fifo, Folder, LinkToDevice, DanglingLink, TooLarge, ReadOnlyFolder, FolderGone, DiskFills };

} // namespace

Q_DECLARE_METATYPE(Obstacle)

class TestTables : public QObject
{
    Q_OBJECT
private slots:
    void aTablePlaysToItsRankingAndItsLine_data();
    void aTablePlaysToItsRankingAndItsLine();
    void aLineOfTablesIsReadOnlyWhenATableCouldHaveWrittenIt_data();
    void aLineOfTablesIsReadOnlyWhenATableCouldHaveWrittenIt();
    void theTablesFileOnlyGrowsAndOnlyAsARegularFile_data();
    void theTablesFileOnlyGrowsAndOnlyAsARegularFile();
};

void TestTables::aTablePlaysToItsRankingAndItsLine_data()
{
    QTest::addColumn<QString>("table");
    // Qt Test wants each value in a row to have exactly its column's type, hence the u after every
    // seed.
    QTest::addColumn<quint32>("seed");
    QTest::newRow("two: the player and a friend") << "MOI,Léa" << 3u;
    QTest::newRow("two: the player and the expert") << "MOI,expert" << 41u;
    QTest::newRow("three: people and the original computer") << "MOI,ordinateur,Paul" << 7u;
    QTest::newRow("four: two people, two computers") << "MOI,Léa,expert,ordinateur" << 2027u;
    QTest::newRow("five: two experts side by side") << "MOI,expert,expert,Zoé,ordinateur" << 12u;
    QTest::newRow("six: the player and five computers") << "MOI,ordinateur,expert,ordinateur,expert,ordinateur" << 604u;
    QTest::newRow("six: people only, names as typed") << "MOI,%1,Jean-Marc,o'Neil,Ève,Mo" << 9u;
    // The levels throw their own dice, Fort by the player's solved table, beside the others.
    QTest::newRow("six: the three levels among the other computers") << "MOI,debutant,ordinateur,fort,moyen,expert" << 4141u;
    QTest::newRow("four: two of the same level, and a friend") << "MOI,fort,Léa,fort" << 77u;
}

// Every seat fills its fourteen cells by its own rules; the verdict ranks them all, best first,
// each with its total; the tables' history line keeps each seat's kind, name and total, and the
// file of games the moves, the seats by their places: both read back as they were.
void TestTables::aTablePlaysToItsRankingAndItsLine()
{
    QFETCH(QString, table);
    QFETCH(quint32, seed);
    const Match &m = played(table, seed);
    // A check that fails inside the helper that plays the game returns only from that helper.
    // Without this test the slot would go on to judge an unfinished game.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m.finished());
    const Roster &roster = m.roster();
    QCOMPARE(roster, tableOf(table));
    QList<std::pair<int, Seat>> ranked;
    for (Seat seat = 0; seat < roster.count(); ++seat) {
        int sum = 0;
        for (Category c : game::kCategories) {
            QVERIFY(m.isTaken(seat, c));
            sum += m.points(seat, c);
        }
        // The original computer and the expert earn the bonus from 62, people and the three levels
        // from 63. A face sum of 62 thus gives 50 to an expert and nothing to a "fort".
        const int bonus = upperOf(m, seat) >= (roster.brain(seat) == C || roster.brain(seat) == E ? 62 : 63) ? 50 : 0;
        QCOMPARE(m.grandTotal(seat), sum + bonus);
        // Totals are negated so that an ascending sort puts the best first, with equal totals in
        // seat order: 212, 231 and 212 become seat 1, seat 0, seat 2.
        ranked << std::pair{-m.grandTotal(seat), seat};
    }

    // The verdict: the best first, then the others in their order, each total said once.
    std::stable_sort(ranked.begin(), ranked.end());
    const QString verdict = opponent::verdictOf(m);
    // Where the search for the next name begins. It moves past each name found, so a name said out
    // of its order is not found and fails the check.
    qsizetype at = 0;
    for (const auto &[minus, seat] : ranked) {
        // The player is "Vous" only when alone in first place. Sharing the top total, or ranked
        // lower, the player goes by the roster's name.
        const QString name = seat == game::kPlayerSeat && ranked.constFirst().second == seat && ranked.size() > 1
                                     && ranked[1].first != minus
                                 ? QStringLiteral("Vous")
                                 : roster.name(seat);
        const qsizetype found = verdict.indexOf(name, at, Qt::CaseInsensitive);
        QVERIFY2(found >= at, qPrintable(verdict));
        at = found + name.size();
        // The total is looked for from the name onwards, so a number said before it does not
        // count.
        QVERIFY2(verdict.indexOf(QString::number(-minus), found) > found, qPrintable(verdict));
    }
    const bool tie = ranked.size() > 1 && ranked[0].first == ranked[1].first;
    // Equal totals are neighbours once sorted, so adjacent_find sees a tie at any rank, not just
    // the first. The verdict must speak of a tie then, and in no other case.
    QCOMPARE(verdict.contains(QStringLiteral("ex aequo")) || verdict.contains(QStringLiteral("match nul")),
             tie || std::adjacent_find(ranked.begin(), ranked.end(), [](auto a, auto b) { return a.first == b.first; }) != ranked.end());

    // The tables' history line: each seat's kind, its name, its total, read back as written.
    const TableGame game = history::tableGameOf(m, kEnd);
    QCOMPARE(game.seats.size(), roster.count());
    const QStringList words = table.split(QLatin1Char(','));
    for (Seat seat = 0; seat < roster.count(); ++seat) {
        QCOMPARE(game.seats[seat].brain, roster.brain(seat));
        // The line keeps the table's own word: two experts are both "expert" here, without the
        // numbers that roster.name gives them.
        QCOMPARE(game.seats[seat].name, words[seat]);
        QCOMPARE(game.seats[seat].total, m.grandTotal(seat));
    }
    const QByteArray line = history::tableLine(game);
    QVERIFY(line.startsWith("2027-01-01T10:15:00\tperson\tMOI\t"));
    // One tab stands before each field after the date, and a seat has three fields: six seats make
    // 18 tabs.
    QCOMPARE(line.count('\t'), 3 * roster.count());
    QCOMPARE(history::tableGameFromLine(line), std::optional<TableGame>(game));

    // The file of games: the table's seats by their kinds, every total, the moves; kept apart
    // from the games of two.
    const match::GameRecord record = match::recordOf(m, kEnd);
    QVERIFY(record.atTable());
    QCOMPARE(record.seats, roster.brains());
    const QByteArray moves = match::toLine(record);
    const QMap<Brain, QByteArray> kindWords{{P, "person"}, {C, "classic"}, {E, "expert"},
                                            {Brain::Beginner, "beginner"}, {Brain::Average, "average"}, {Brain::Strong, "strong"}};
    QList<QByteArray> kinds;
    for (Brain brain : roster.brains())
        kinds << kindWords.value(brain);
    // This file names the kinds and not the people: "MOI,Léa,expert,ordinateur" is written as
    // "person,person,expert,classic". Only the first 80 characters are printed on failure, as the
    // moves make the line long.
    QVERIFY2(moves.startsWith("2027-01-01T10:15:00 table " + kinds.join(',') + ' '), moves.left(80).constData());
    QCOMPARE(match::fromLine(moves), std::optional<match::GameRecord>(record));
    QTemporaryDir dir;
    const QString games = dir.filePath(history::kGamesFile);
    QVERIFY(history::appendGame(games, record));
    const history::GamesRead read = history::readGames(games);
    // A game at a table comes back in its own list, so whoever reads only the games of two never
    // meets it.
    QCOMPARE(read.games.size(), 0);
    QCOMPARE(read.tables, QList<match::GameRecord>{record});
    QCOMPARE(read.skipped, 0);
    // An index of the games of two alone passes the table's line by, without calling it unreadable.
    history::GamesIndex review(games);
    // One call need not read the whole file. The counts below are final only once the index says
    // it is complete.
    while (!review.complete())
        review.readBack(1, 0);
    QCOMPARE(review.failure(), QString());
    QCOMPARE(review.count(), 0);
    QCOMPARE(review.skipped(), 0);
    // Every game, the table's too: its heading read alone names every seat and total.
    history::GamesIndex every(games, history::GamesIndex::Kind::Every);
    while (!every.complete())
        every.readBack(1, 0);
    QCOMPARE(every.count(), 1);
    const std::optional<match::GameRecord> heading = every.heading(0);
    // The heading must be there before it is dereferenced in the lines that follow.
    QVERIFY(heading);
    QCOMPARE(heading->seats, record.seats);
    QCOMPARE(heading->seatTotals, record.seatTotals);
    QCOMPARE(heading->date, record.date);
}

void TestTables::aLineOfTablesIsReadOnlyWhenATableCouldHaveWrittenIt_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("read");
    const QByteArray good = "2027-01-01T10:15:00\tperson\tMOI\t212\tperson\tLéa\t231\texpert\texpert\t198\tclassic\tordinateur\t176";
    auto row = [](const char *name, QByteArray line, bool read) { QTest::newRow(name) << line << read; };
    row("a game of four", good, true);
    // Totals of 0 and 9999 are both accepted.
    row("two seats", "2027-01-01T10:15:00\tperson\tMOI\t0\tperson\tZoé\t9999", true);
    row("one seat", "2027-01-01T10:15:00\tperson\tMOI\t212", false);
    // The player and six others make seven, one more than a table seats.
    row("seven seats", "2027-01-01T10:15:00" + QByteArray("\tperson\tMOI\t1") + QByteArray("\tperson\tA\t1").repeated(6), false);
    // Four bytes fewer removes the last tab and "176", leaving a seat with a kind and a name but
    // no total.
    row("a seat cut short", good.left(good.size() - 4), false);
    row("not the player first", "2027-01-01T10:15:00\tperson\tLéa\t231\tperson\tMOI\t212", false);
    row("a computer first", "2027-01-01T10:15:00\texpert\texpert\t231\tperson\tMOI\t212", false);
    row("an unknown kind", QByteArray(good).replace("classic", "genius"), false);
    row("a computer under a name", QByteArray(good).replace("expert\texpert", "expert\tLéo"), false);
    // The capital does not help: a computer's word in any case is refused as a person's name.
    row("a person under a computer's word", QByteArray(good).replace("Léa", "Expert"), false);
    row("a person without a name", QByteArray(good).replace("Léa", ""), false);
    row("a total that is no number", QByteArray(good).replace("231", "23a"), false);
    // 0231 has the value 231, but a total is never written that way, so the line could not come
    // back byte for byte.
    row("a total with a leading zero", QByteArray(good).replace("231", "0231"), false);
    row("a day that never was", QByteArray(good).replace("2027-01-01", "2027-02-30"), false);
    row("spaces for tabs", QByteArray(good).replace('\t', ' '), false);
    // The literal is split after \xe9 because the "a" would otherwise be read as one more
    // hexadecimal digit. That byte followed by "a" is not valid UTF-8.
    row("bytes that are no UTF-8", QByteArray(good).replace("Léa", "L\xe9""a"), false);
    row("a game of two's line of Parties.txt", "2027-01-01T10:15:00 computer 212 198 t12345", false);
}

void TestTables::aLineOfTablesIsReadOnlyWhenATableCouldHaveWrittenIt()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, read);
    const std::optional<TableGame> game = history::tableGameFromLine(line);
    QCOMPARE(bool(game), read);
    // A line that is read must be written again as the very same bytes, which leaves each game one
    // spelling only.
    if (game)
        QCOMPARE(history::tableLine(*game), line);
}

void TestTables::theTablesFileOnlyGrowsAndOnlyAsARegularFile_data()
{
    QTest::addColumn<QByteArray>("before");     // the file's bytes; none: no file
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<int>("games");             // what a reading finds before the game is added
    QTest::addColumn<int>("skipped");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<bool>("appended");
    QTest::addColumn<QByteArray>("glue");       // what the game's line follows
    const QByteArray one = history::tableLine(gameOf(QStringLiteral("MOI,Léa,expert,ordinateur"), 2027)) + "\r\n";
    const QByteArray cut = one.left(one.size() / 2);
    auto row = [](const char *name, QByteArray before, Obstacle o, int games, int skipped, bool readFails, bool appended,
                  QByteArray glue) { QTest::newRow(name) << before << o << games << skipped << readFails << appended << glue; };
    // A null array means that no file is made, while the "" of the next row is empty but not null
    // and makes a file of no bytes.
    row("no file yet", QByteArray(), Obstacle::None, 0, 0, false, true, "");
    row("an empty file", "", Obstacle::None, 0, 0, false, true, "");
    row("a game", one, Obstacle::None, 1, 0, false, true, "");
    // trimmed() takes off the line end only, so the last game is still whole and counts. The
    // append must then write the missing "\r\n" before its own line.
    row("a last line without its end", one + one.trimmed(), Obstacle::None, 2, 0, false, true, "\r\n");
    // Half a line is no game and counts as skipped. It must get its line end too, or the new game
    // would be glued to it and lost.
    row("a last line cut short", one + cut, Obstacle::None, 1, 1, false, true, "\r\n");
    // Never rewritten: what no game reads stays as it came, byte for byte.
    row("lines that are no game", QByteArray("\xef\xbb\xbf") + one + QByteArray("n'importe\x00\xff quoi\n", 17) + cut + "\r\n"
                                      + one + "2027-01-01T10:15:00\tperson\tMOI\n",
        Obstacle::None, 2, 3, false, true, "");
    row("a FIFO", QByteArray(), Obstacle::Fifo, 0, 0, true, false, "");
    row("a folder", QByteArray(), Obstacle::Folder, 0, 0, true, false, "");
    row("a link to a device", QByteArray(), Obstacle::LinkToDevice, 0, 0, true, false, "");
    row("a link to nothing", QByteArray(), Obstacle::DanglingLink, 0, 0, true, false, "");
    row("over 16 MB", one, Obstacle::TooLarge, 0, 0, true, false, "");
    // Reading finds no file here, which is an empty history and not a failure; only the append
    // reports one.
    row("a read-only folder", QByteArray(), Obstacle::ReadOnlyFolder, 0, 0, false, false, "");
    row("the folder gone", QByteArray(), Obstacle::FolderGone, 0, 0, false, false, "");
    row("the disk filling mid-line", one, Obstacle::DiskFills, 1, 0, false, false, "");
}

void TestTables::theTablesFileOnlyGrowsAndOnlyAsARegularFile()
{
    QFETCH(QByteArray, before);
    QFETCH(Obstacle, obstacle);
    QFETCH(int, games);
    QFETCH(int, skipped);
    QFETCH(bool, readFails);
    QFETCH(bool, appended);
    QFETCH(QByteArray, glue);
    const Obstacle o = obstacle;
    // Permissions do not hold root back, so the append would succeed and the row would prove
    // nothing.
    if (o == Obstacle::ReadOnlyFolder && ::geteuid() == 0)
        QSKIP("root writes into a read-only folder");
    QTemporaryDir dir;
    const QString folder = o == Obstacle::FolderGone ? dir.filePath(QStringLiteral("gone")) : dir.path();
    const QString path = folder + QLatin1Char('/') + history::kTablesFile;
    auto bytesAt = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Tests for null and not for empty, so that the row of the empty file does create one.
    if (!before.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(before) == before.size());
        if (o == Obstacle::TooLarge)
            QVERIFY(f.resize(history::kMaxTablesBytes + 1));   // sparse: no 16 MB written
    }
    switch (o) {
    case Obstacle::Fifo: QVERIFY(makeFifo(path)); break;
    case Obstacle::Folder: QVERIFY(QDir(folder).mkdir(history::kTablesFile)); break;
    case Obstacle::LinkToDevice: QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path)); break;
    // The target is never made, so opening the link to write could create a file elsewhere. Its
    // absence is checked at the end.
    case Obstacle::DanglingLink: QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path)); break;
    case Obstacle::ReadOnlyFolder: QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner)); break;
    default: break;
    }
    // Taken before the append: the limit on the file's growth is set from it, and the file over 16
    // MB must still have this size afterwards.
    const qint64 sizeBefore = QFileInfo(path).size();

    history::TablesRead read;
    // Opening a FIFO to read normally waits for a writer, so an unguarded read could hang the
    // whole run.
    QVERIFY(!heldUpBy(path, [&] { read = history::readTables(path); }));
    QCOMPARE(read.games.size(), games);
    QCOMPARE(read.skipped, skipped);
    QCOMPARE(read.tooLarge, o == Obstacle::TooLarge);
    QCOMPARE(!read.failure.isEmpty(), readFails);

    const TableGame added = gameOf(QStringLiteral("MOI,ordinateur,Paul"), 7);
    const QByteArray line = history::tableLine(added) + "\r\n";
    // Starts with text in it so that a success must clear it: below, the reason has to be empty
    // exactly when the game was appended.
    QString why = QStringLiteral("stale");
    bool ok = false;
    rlimit ownLimit{};
    if (o == Obstacle::DiskFills) {
        // The process may not grow a file past a few bytes more: the write comes back short.
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &ownLimit) == 0);
        // Going past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write return short or with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. Keeping the hard one lets the process raise it again
        // afterwards without special rights.
        const rlimit small{rlim_t(sizeBefore + 10), ownLimit.rlim_max};
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    }
    QVERIFY(!heldUpBy(path, [&] { ok = history::appendTable(path, added, &why); }));
    if (o == Obstacle::DiskFills) {
        // Put back before any check on the result, since the limit binds every file the process
        // writes, the test's own output included.
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &ownLimit) == 0);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    // The folder gets its write permission back before the checks, any of which may leave the
    // slot, so that the temporary folder can be removed.
    if (o == Obstacle::ReadOnlyFolder)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(ok, appended);
    QCOMPARE(why.isEmpty(), appended);

    switch (o) {
    case Obstacle::Fifo: QVERIFY(isFifo(path)); break;
    case Obstacle::Folder: QVERIFY(QFileInfo(path).isDir()); break;
    case Obstacle::LinkToDevice:
    case Obstacle::DanglingLink:
        // The link itself must still be there, neither replaced by a file nor followed to make its
        // target.
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
        break;
    case Obstacle::TooLarge:
        QCOMPARE(QFileInfo(path).size(), sizeBefore);
        QCOMPARE(bytesAt().left(before.size()), before);
        break;
    case Obstacle::ReadOnlyFolder:
    case Obstacle::FolderGone: QVERIFY(!QFileInfo::exists(path)); break;
    case Obstacle::DiskFills: {
        // What did reach the disk stays; the next game starts on a line of its own.
        const QByteArray cutShort = bytesAt();
        // The file ended with a whole line, so no line end comes first, and the ten bytes allowed
        // are just the date, "2027-01-01".
        QCOMPARE(cutShort, before + line.left(10));
        QVERIFY2(history::appendTable(path, added, &why), qPrintable(why));
        // The cut piece has no line end, so the next append writes one before its line. The piece
        // then stands alone and counts as the one skipped line.
        QCOMPARE(bytesAt(), cutShort + "\r\n" + line);
        const history::TablesRead after = history::readTables(path);
        QCOMPARE(after.games, (QList<TableGame>{read.games.first(), added}));
        QCOMPARE(after.skipped, 1);
        break;
    }
    case Obstacle::None: {
        // The old bytes must come first and unchanged, then the line end if one was missing, then
        // the new line, and nothing else.
        QCOMPARE(bytesAt(), (before.isNull() ? QByteArray() : before) + glue + line);
        const history::TablesRead after = history::readTables(path);
        QCOMPARE(after.failure, QString());
        // The line end added after a cut line must not change what is skipped: the half line
        // counted once before and counts once now.
        QCOMPARE(after.skipped, skipped);
        QCOMPARE(after.games.size(), games + 1);
        QCOMPARE(after.games.mid(0, games), read.games);
        QCOMPARE(after.games.last(), added);
        break;
    }
    }
}

QTEST_GUILESS_MAIN(TestTables)
#include "test_tables.moc"
