// The file of games: whole games played on the model, written as lines and read back as they were
// played; lines no table could have played refused; and the file itself, which only ever grows.
#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

#include "game/HistoryLines.h"
#include "history/GamesFile.h"
#include "history/GamesIndex.h"
#include "match/Record.h"
#include "opponent/CpuRules.h"
#include "scoring/Hand.h"
#include "tests/fifo.h"
#include "wholegame.h"

using game::Adversary;
using game::Seat;
using match::GameRecord;
using match::Match;
using match::RecordedMove;
using Kind = RecordedMove::Kind;

namespace {

const QDateTime kEnd(QDate(2027, 1, 1), QTime(10, 15, 0, 250));

struct Played
{
    QStringList journal;
    std::array<int, 2> totals{};
    GameRecord record;
};

// Each game is played once for the whole run: the expert's are the slow ones.
const Played &played(Adversary opponent, quint32 seed)
{
    static QMap<QPair<int, quint32>, Played> games;
    const auto key = qMakePair(int(opponent), seed);
    if (!games.contains(key)) {
        Match m;
        wholegame::playWholeGame(m, opponent, seed);
        Played p;
        if (!QTest::currentTestFailed() && m.finished()) {
            p.journal = m.journal();
            p.totals = {m.grandTotal(game::kPlayerSeat), m.grandTotal(game::kSecondSeat)};
            p.record = match::recordOf(m, kEnd);
        }
        games.insert(key, p);
    }
    return games[key];
}

QByteArray lineOf(Adversary opponent, quint32 seed)
{
    return match::toLine(played(opponent, seed).record);
}

// ---- Damaging a line word by word

using Words = QList<QByteArray>;

// The nth word (from 0; -1 the last) among the moves starting with prefix; -1 when none.
qsizetype wordAt(const Words &words, QByteArrayView prefix, int nth = 0)
{
    QList<qsizetype> found;
    for (qsizetype i = 4; i < words.size(); ++i)
        if (words[i].startsWith(prefix))
            found << i;
    if (found.isEmpty())
        return -1;
    return nth < 0 ? found.value(found.size() + nth, -1) : found.value(nth, -1);
}

struct Cell
{
    int side, category, points;
};

Cell cellOf(const QByteArray &word)
{
    const QList<QByteArray> parts = word.mid(1).split('.');
    return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
}

QByteArray wordOf(const Cell &c)
{
    return "p" + QByteArray::number(c.side) + '.' + QByteArray::number(c.category) + '.' + QByteArray::number(c.points);
}

// The header's totals made to agree with the placements, so that a row catches the one fault it
// plants and not the totals it upsets: every cell counts, with each column's bonus.
void retotal(Words &words)
{
    const bool friendGame = words[1] == "friend";
    int sum[2] = {}, upper[2] = {};
    for (qsizetype i = 4; i < words.size(); ++i)
        if (words[i].startsWith('p')) {
            const Cell c = cellOf(words[i]);
            sum[c.side - 1] += c.points;
            if (c.category <= 6)
                upper[c.side - 1] += c.points;
        }
    const int bonusFrom[2] = {scoring::kBonusFrom, friendGame ? scoring::kBonusFrom : opponent::kBonusThreshold};
    const int bonus[2] = {scoring::kBonus, friendGame ? scoring::kBonus : opponent::kBonus};
    for (int s = 0; s < 2; ++s)
        words[2 + s] = QByteArray::number(sum[s] + (upper[s] >= bonusFrom[s] ? bonus[s] : 0));
}

using Damage = std::function<void(Words &)>;

} // namespace

Q_DECLARE_METATYPE(Damage)

class TestRecord : public QObject
{
    Q_OBJECT
private slots:
    void aWholeGameIsWrittenAndReadBackAsPlayed_data();
    void aWholeGameIsWrittenAndReadBackAsPlayed();
    void aLineIsReadOnlyWhenATableCouldHavePlayedIt_data();
    void aLineIsReadOnlyWhenATableCouldHavePlayedIt();
    void aGameTheReadingWouldRefuseIsNeverAdded();
    void aTakenBackPlacementFreesItsCell_data();
    void aTakenBackPlacementFreesItsCell();
    void theFileOnlyGrowsAndOnlyAsARegularFile_data();
    void theFileOnlyGrowsAndOnlyAsARegularFile();
    void theFileReadFromItsEndHoldsWhatItsLinesHold_data();
    void theFileReadFromItsEndHoldsWhatItsLinesHold();
    void whatIsAddedOnceTheFileIsOpenIsNotRead();
};

void TestRecord::aWholeGameIsWrittenAndReadBackAsPlayed_data()
{
    wholegame::addWholeGameRows();
}

void TestRecord::aWholeGameIsWrittenAndReadBackAsPlayed()
{
    QFETCH(int, opponent);
    QFETCH(quint32, seed);
    const Played &game = played(Adversary(opponent), seed);
    QVERIFY(!game.journal.isEmpty());
    const GameRecord &record = game.record;
    QCOMPARE(record.opponent, game.journal.first().section(QLatin1Char(' '), 1));
    QCOMPARE(record.totals, game.totals);
    QCOMPARE(record.date, QDateTime(QDate(2027, 1, 1), QTime(10, 15, 0)));   // to the second
    // Every line of the journal but its seeds' own is a move, in the same order.
    const QStringList moves = game.journal.mid(1).filter(QRegularExpression(QStringLiteral("^(?!draw )")));
    QCOMPARE(record.moves.size(), moves.size());
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const RecordedMove &m = record.moves[i];
        const QString word = moves[i].section(QLatin1Char(' '), 0, 0);
        if (word == QLatin1String("place")) {
            QCOMPARE(m.kind, Kind::Place);
            QCOMPARE(QStringLiteral("place %1 %2 %3").arg(m.seat + 1).arg(m.category).arg(m.points),
                     moves[i]);
        } else if (word == QLatin1String("throw") || word == QLatin1String("cpu-throw")) {
            QCOMPARE(m.kind, word == QLatin1String("throw") ? Kind::Throw : Kind::CpuThrow);
            QString faces;
            for (int f : m.dice)
                faces += QString::number(f);
            QCOMPARE(faces, moves[i].section(QLatin1Char(' '), 2));
        }
    }

    const QByteArray line = match::toLine(record);
    QVERIFY2(line.size() < 1600, line.constData());   // ten thousand games under the file's limit
    QVERIFY(!line.contains('\r') && !line.contains('\n'));
    const std::optional<GameRecord> read = match::fromLine(line);
    QVERIFY2(read, line.constData());
    QCOMPARE(*read, record);
    QCOMPARE(match::toLine(*read), line);

    // Through the file: two games, in the order they were added.
    QTemporaryDir dir;
    const QString path = dir.filePath(history::kGamesFile);
    GameRecord earlier = record;
    earlier.date = record.date.addDays(-1);
    QString why;
    QVERIFY2(history::appendGame(path, earlier, &why), qPrintable(why));
    QVERIFY2(history::appendGame(path, record, &why), qPrintable(why));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), match::toLine(earlier) + "\r\n" + line + "\r\n");
    const history::GamesRead games = history::readGames(path);
    QCOMPARE(games.failure, QString());
    QCOMPARE(games.skipped, 0);
    QCOMPARE(games.games, (QList<GameRecord>{earlier, record}));
}

void TestRecord::aLineIsReadOnlyWhenATableCouldHavePlayedIt_data()
{
    QTest::addColumn<int>("opponent");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("readable");
    const auto computer = int(Adversary::Computer), expert = int(Adversary::Expert), friendly = int(Adversary::Friend);
    auto row = [](const char *name, int opponent, Damage damage, bool readable) {
        QTest::newRow(name) << opponent << damage << readable;
    };
    auto setWord = [](QByteArrayView prefix, int nth, QByteArray to) {
        return [=](Words &w) {
            const qsizetype at = wordAt(w, prefix, nth);
            QVERIFY(at > 0);
            w[at] = to;
        };
    };
    auto changeCell = [](QByteArrayView prefix, int nth, std::function<void(Cell &)> change, bool totals) {
        return [=](Words &w) {
            const qsizetype at = wordAt(w, prefix, nth);
            QVERIFY(at > 0);
            Cell c = cellOf(w[at]);
            change(c);
            w[at] = wordOf(c);
            if (totals)
                retotal(w);
        };
    };

    row("as played", expert, [](Words &) {}, true);
    // Keeps and releases change nothing the review reads; a long game of them is still a game.
    auto keptAndReleased = [](int times) {
        return [=](Words &w) {
            const qsizetype after = wordAt(w, "t") + 1;   // the game's first throw: die 1 is free
            Words pairs;
            for (int i = 0; i < times; ++i)
                pairs << "k1" << "r1";
            w = w.mid(0, after) + pairs + w.mid(after);
        };
    };
    row("a die kept and released a hundred times", friendly, keptAndReleased(100), true);
    row("a line over 64 KB", friendly, keptAndReleased(12000), false);

    // Words the game does not know.
    row("a face 7", computer, setWord("t", 3, "t17345"), false);
    row("a face 0 in the expert's throw", expert, setWord("c", 0, "c12045"), false);
    row("die 6 kept", friendly, setWord("k", 0, "k6"), false);
    row("category 15", computer, changeCell("p1", 0, [](Cell &c) { c.category = 15; }, false), false);
    row("side 3", friendly, changeCell("p2", 0, [](Cell &c) { c.side = 3; }, false), false);
    row("an unknown move", expert, [](Words &w) { w.insert(5, "z1"); }, false);
    row("an unknown opponent", computer, [](Words &w) { w[1] = "robot"; }, false);
    row("a total with a leading zero", computer, [](Words &w) { w[2] = "0" + w[2]; }, false);
    row("a date that never was", computer, [](Words &w) { w[0] = "2027-02-30T10:15:00"; }, false);
    row("a date without its zeros", computer, [](Words &w) { w[0] = "2027-1-1T10:15:00"; }, false);
    row("a date with its zone", computer, [](Words &w) { w[0] += "Z"; }, false);
    row("the expert's throw in a computer game", computer, [](Words &w) { w.insert(wordAt(w, "p2"), "c12345"); }, false);

    // Games no table could have played.
    row("a wrong total", expert, [](Words &w) { w[2] = QByteArray::number(w[2].toInt() + 1); }, false);
    row("the second column's total wrong", friendly, [](Words &w) { w[3] = QByteArray::number(w[3].toInt() - 1); },
        false);
    row("a placement scoring one more than its hand", expert,
        changeCell("p1", 5, [](Cell &c) { ++c.points; }, true), false);
    row("the friend's placement scoring one less", friendly,
        changeCell("p2", -1, [](Cell &c) { c.points = c.points == 0 ? 1 : c.points - 1; }, true),
        false);
    row("the expert's placement scoring one more than its dice", expert,
        changeCell("p2", 3, [](Cell &c) { ++c.points; }, true), false);
    // The original computer's moves come from its drawn hands, which the line does not hold: only
    // its cells are checked.
    row("the computer's cell taken twice", computer, [](Words &w) {
        const qsizetype last = wordAt(w, "p2", -1);
        Cell c = cellOf(w[last]);
        c.category = cellOf(w[wordAt(w, "p2", 0)]).category;
        w[last] = wordOf(c);
        retotal(w);
    }, false);
    // Its cells hold only what its rules can write there, the totals made to agree.
    auto computerCell = [&](int category, int points) {
        return [=](Words &w) {
            for (qsizetype at = wordAt(w, "p2", 0), n = 0; at > 0; at = wordAt(w, "p2", int(++n)))
                if (cellOf(w[at]).category == category) {
                    w[at] = wordOf({2, category, points});
                    retotal(w);
                    return;
                }
            QFAIL("no cell of that category");
        };
    };
    // Eight cells of 999: a total of four digits still, which the header takes.
    row("the computer's cells of 999 points", computer, [](Words &w) {
        for (qsizetype at = wordAt(w, "p2", 0), n = 0; at > 0 && n < 8; at = wordAt(w, "p2", int(++n)))
            w[at] = wordOf({2, cellOf(w[at]).category, 999});
        retotal(w);
        QVERIFY(w[3].size() == 4);
    }, false);
    row("the computer's Un of 6", computer, computerCell(1, 6), false);
    row("the computer's Six of 31", computer, computerCell(6, 31), false);
    row("the computer's Trois of 7, no multiple", computer, computerCell(3, 7), false);
    row("the computer's Brelan of 17", computer, computerCell(11, 17), false);
    row("the computer's Yam of 49", computer, computerCell(14, 49), false);
    row("the computer's Un of 5: five ones", computer, computerCell(1, 5), true);
    row("the computer's Six crossed out", computer, computerCell(6, 0), true);
    row("the computer's Brelan of 18", computer, computerCell(11, 18), true);
    row("the computer's Yam of 50", computer, computerCell(14, 50), true);
    row("a column one short", computer, [](Words &w) {
        w.remove(wordAt(w, "p2", -1));
        retotal(w);
    }, false);
    row("a hand that is not its throw's dice", friendly, [](Words &w) {
        const qsizetype at = wordAt(w, "h", 2);
        QVERIFY(at > 0);
        w[at] = w[at] == "h11111" ? "h22222" : "h11111";
    }, false);
    row("a kept die that moved", friendly, [](Words &w) {
        const qsizetype keep = wordAt(w, "k", 0);
        QVERIFY(keep > 0);
        const int die = w[keep].back() - '0';
        qsizetype next = keep + 1;
        while (!w[next].startsWith('t'))
            ++next;
        char &face = w[next][die];
        face = face == '6' ? '1' : face + 1;
    }, false);
    row("a fourth throw", computer, [](Words &w) {
        // The first turn of three throws throws once more, its dice as they lay.
        for (qsizetype h = wordAt(w, "h", 0), n = 0; h > 0; h = wordAt(w, "h", int(++n))) {
            int throws = 0;
            for (qsizetype i = h - 1; i >= 4 && !w[i].startsWith('p'); --i)
                throws += w[i].startsWith('t') ? 1 : 0;
            if (throws == 3 && w[h - 1].startsWith('t')) {
                w.insert(h, w[h - 1]);
                return;
            }
        }
        QFAIL("no turn of three throws");
    }, false);
    row("a fourth throw of the expert", expert, [](Words &w) {
        for (qsizetype p = wordAt(w, "p2", 0), n = 0; p > 0; p = wordAt(w, "p2", int(++n)))
            if (w[p - 1].startsWith('c') && w[p - 3].startsWith('c') && w[p - 5].startsWith('c')) {
                w.insert(p, w[p - 1]);
                return;
            }
        QFAIL("no turn of three throws of the expert");
    }, false);
    row("a take-back with nothing to take back", expert, [](Words &w) { w.insert(4, "u"); }, false);

    // Lines cut or spoilt.
    row("cut inside a word", expert, [](Words &w) { w.last().chop(1); }, false);
    row("its last placement lost", expert, [](Words &w) { w.removeLast(); }, false);
    row("only its header", friendly, [](Words &w) { w.resize(4); }, false);
    row("two spaces", computer, [](Words &w) { w.insert(6, QByteArray()); }, false);
    row("a line end inside", computer, [](Words &w) { w[6] += "\r\n"; }, false);
    row("garbage bytes", expert, [](Words &w) { w[7] = QByteArray("\xff\xfe\x00t", 4); }, false);
    row("an empty line", computer, [](Words &w) { w.clear(); }, false);
}

void TestRecord::aLineIsReadOnlyWhenATableCouldHavePlayedIt()
{
    QFETCH(int, opponent);
    QFETCH(Damage, damage);
    QFETCH(bool, readable);
    const QByteArray line = lineOf(Adversary(opponent), 5);
    QVERIFY(match::fromLine(line));
    Words words = line.split(' ');
    damage(words);
    if (QTest::currentTestFailed())
        return;
    const QByteArray damaged = words.join(' ');
    const std::optional<GameRecord> read = match::fromLine(damaged);
    QCOMPARE(read.has_value(), readable);
    if (read)
        QCOMPARE(match::toLine(*read), damaged);
    else
        QVERIFY(damaged != line);
}

void TestRecord::aTakenBackPlacementFreesItsCell_data()
{
    QTest::addColumn<int>("opponent");
    QTest::addColumn<QString>("undone");    // the side whose placement is taken back: "1" or "2"
    QTest::addColumn<bool>("reply");        // the computer's reply to it is taken back with it
    QTest::addColumn<bool>("withTakeBack");
    QTest::newRow("the player's, against the computer") << int(Adversary::Computer) << "1" << true << true;
    QTest::newRow("the player's, against the expert") << int(Adversary::Expert) << "1" << true << true;
    QTest::newRow("the player's, before the friend plays") << int(Adversary::Friend) << "1" << false << true;
    QTest::newRow("the friend's own") << int(Adversary::Friend) << "2" << false << true;
    // The same lines without their take-back: a cell twice, fifteen placements.
    QTest::newRow("the computer's game, not taken back") << int(Adversary::Computer) << "1" << true << false;
    QTest::newRow("the friend's game, not taken back") << int(Adversary::Friend) << "2" << false << false;
}

// The journal gets a wrong placement, the moves after it, then its take-back, before the turn's
// right placement: the wrong cell is one the same column fills later, with the points the same
// hand scores there, so that only the take-back makes the game whole again.
void TestRecord::aTakenBackPlacementFreesItsCell()
{
    QFETCH(int, opponent);
    QFETCH(QString, undone);
    QFETCH(bool, reply);
    QFETCH(bool, withTakeBack);
    const Played &game = played(Adversary(opponent), 7);
    QVERIFY(!game.journal.isEmpty());
    QStringList journal = game.journal;
    const qsizetype at = journal.indexOf(QRegularExpression(QStringLiteral("place %1 .*").arg(undone)));
    QVERIFY(at > 0 && journal[at - 1].startsWith(QLatin1String("hand ")));
    const scoring::Hand hand = scoring::handFromText(journal[at - 1].section(QLatin1Char(' '), 1));
    const qsizetype later = journal.lastIndexOf(QRegularExpression(QStringLiteral("place %1 .*").arg(undone)));
    const int wrongCell = journal[later].section(QLatin1Char(' '), 2, 2).toInt();
    const int wrongPoints = scoring::points(game::categoryNumbered(wrongCell), scoring::evaluateHand(hand));
    QStringList inserted{QStringLiteral("place %1 %2 %3").arg(undone).arg(wrongCell).arg(wrongPoints)};
    if (reply) {
        // The computer's whole turn after it, as it was played.
        qsizetype end = at + 1;
        while (!journal[end].startsWith(QLatin1String("place 2 ")))
            ++end;
        inserted += journal.mid(at + 1, end - at);
    }
    if (withTakeBack)
        inserted << QStringLiteral("take-back");
    for (qsizetype i = inserted.size() - 1; i >= 0; --i)
        journal.insert(at, inserted[i]);

    const GameRecord record = match::recordOf(journal, game.totals, kEnd);
    QCOMPARE(record.moves.size(), game.record.moves.size() + inserted.size());
    QCOMPARE(record.moves.count(RecordedMove{Kind::TakeBack}), withTakeBack ? 1 : 0);
    const QByteArray line = match::toLine(record);
    const std::optional<GameRecord> read = match::fromLine(line);
    QCOMPARE(read.has_value(), withTakeBack);
    if (read)
        QCOMPARE(*read, record);
}

namespace {

enum class Obstacle { None, Fifo, Folder, LinkToDevice, DanglingLink, TooLarge, ReadOnlyFolder, FolderGone, DiskFills };

// One game's line with its end, for the files' contents.
QByteArray gameLine(quint32 seed)
{
    return lineOf(Adversary::Computer, seed) + "\r\n";
}

// A friend's game in which die 1 is kept and released `times` times after the first throw, as
// the table lets it: a line as long as wanted, 6 bytes (" k1 r1") a time.
GameRecord keptAndReleased(qsizetype times)
{
    GameRecord record = played(Adversary::Friend, 7).record;
    qsizetype firstThrow = 0;
    while (firstThrow < record.moves.size() && record.moves[firstThrow].kind != Kind::Throw)
        ++firstThrow;
    RecordedMove keep, release;
    keep.kind = Kind::Keep;
    release.kind = Kind::Release;
    keep.die = release.die = 1;
    for (qsizetype i = 0; i < times && firstThrow < record.moves.size(); ++i) {
        record.moves.insert(firstThrow + 1, release);
        record.moves.insert(firstThrow + 1, keep);
    }
    return record;
}

} // namespace

// The writer and the reader agree on every limit: a game kept is one the review can read back.
// Otherwise nothing is added, and why says so (the player is told after the game's questions).
void TestRecord::aGameTheReadingWouldRefuseIsNeverAdded()
{
    QVERIFY(!played(Adversary::Friend, 7).record.moves.isEmpty());
    // Die 1 kept and released twelve thousand times after the first throw: over the line's limit.
    const GameRecord record = keptAndReleased(12000);
    QVERIFY(!match::fromLine(match::toLine(record)));
    QTemporaryDir dir;
    const QString path = dir.filePath(history::kGamesFile);
    QString why;
    QVERIFY(!history::appendGame(path, record, &why));
    QVERIFY(!why.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    // A game it can read is added as before.
    QVERIFY2(history::appendGame(path, played(Adversary::Friend, 7).record, &why), qPrintable(why));
    QCOMPARE(history::readGames(path).games.size(), 1);
    // Nor is a game added that would take the file past 16 MB, as before the reading took a file
    // of any size.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(history::kMaxGamesBytes - 100));
    QVERIFY(file.seek(file.size() - 2) && file.write("\r\n") == 2);
    file.close();
    QCOMPARE(history::readGames(path).games.size(), 1);
    QVERIFY(!history::appendGame(path, played(Adversary::Friend, 7).record, &why));
    QVERIFY(!why.isEmpty());
    QCOMPARE(QFileInfo(path).size(), history::kMaxGamesBytes - 100);
    QCOMPARE(history::readGames(path).games.size(), 1);
}

void TestRecord::theFileOnlyGrowsAndOnlyAsARegularFile_data()
{
    QTest::addColumn<QByteArray>("before");     // the file's bytes; none: no file
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<int>("games");             // what a reading finds before the game is added
    QTest::addColumn<int>("skipped");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<bool>("appended");
    QTest::addColumn<QByteArray>("glue");       // what the game's line follows
    const QByteArray one = gameLine(1);
    const QByteArray cut = one.left(one.size() / 2);
    auto row = [](const char *name, QByteArray before, Obstacle o, int games, int skipped, bool readFails,
                  bool appended, QByteArray glue) {
        QTest::newRow(name) << before << int(o) << games << skipped << readFails << appended << glue;
    };
    row("no file yet", QByteArray(), Obstacle::None, 0, 0, false, true, "");
    row("an empty file", "", Obstacle::None, 0, 0, false, true, "");
    row("a game", one, Obstacle::None, 1, 0, false, true, "");
    row("a last line without its end", one + one.trimmed(), Obstacle::None, 2, 0, false, true, "\r\n");
    row("a last line cut short", one + cut, Obstacle::None, 1, 1, false, true, "\r\n");
    // Never rewritten: what no game reads stays as it came, byte for byte.
    row("lines that are no game", QByteArray("\xef\xbb\xbf") + one + "\r\n" + QByteArray("n'importe\x00\xff quoi\n", 17)
                                      + cut + "\r\n" + gameLine(2) + "2027-01-01T10:15:00 expert 0 0\n",
        Obstacle::None, 2, 4, false, true, "");
    row("a FIFO", QByteArray(), Obstacle::Fifo, 0, 0, true, false, "");
    row("a folder", QByteArray(), Obstacle::Folder, 0, 0, true, false, "");
    row("a link to a device", QByteArray(), Obstacle::LinkToDevice, 0, 0, true, false, "");
    row("a link to nothing", QByteArray(), Obstacle::DanglingLink, 0, 0, true, false, "");
    // Read whatever its size (the game, then a line of 16 MB that is none), but added to no more.
    row("over 16 MB", one, Obstacle::TooLarge, 1, 1, false, false, "");
    row("a read-only folder", QByteArray(), Obstacle::ReadOnlyFolder, 0, 0, false, false, "");
    row("the folder gone", QByteArray(), Obstacle::FolderGone, 0, 0, false, false, "");
    row("the disk filling mid-line", one, Obstacle::DiskFills, 1, 0, false, false, "");
}

void TestRecord::theFileOnlyGrowsAndOnlyAsARegularFile()
{
    QFETCH(QByteArray, before);
    QFETCH(int, obstacle);
    QFETCH(int, games);
    QFETCH(int, skipped);
    QFETCH(bool, readFails);
    QFETCH(bool, appended);
    QFETCH(QByteArray, glue);
    const Obstacle o = Obstacle(obstacle);
    if (o == Obstacle::ReadOnlyFolder && ::geteuid() == 0)
        QSKIP("root writes into a read-only folder");
    QTemporaryDir dir;
    const QString folder = o == Obstacle::FolderGone ? dir.filePath(QStringLiteral("gone")) : dir.path();
    const QString path = folder + QLatin1Char('/') + history::kGamesFile;
    auto bytesAt = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    if (!before.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(before) == before.size());
        if (o == Obstacle::TooLarge)
            QVERIFY(f.resize(history::kMaxGamesBytes + 1));   // sparse: no 16 MB written
    }
    switch (o) {
    case Obstacle::Fifo:
        QVERIFY(makeFifo(path));
        break;
    case Obstacle::Folder:
        QVERIFY(QDir(folder).mkdir(history::kGamesFile));
        break;
    case Obstacle::LinkToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Obstacle::DanglingLink:
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
        break;
    case Obstacle::ReadOnlyFolder:
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
    default:
        break;
    }
    const qint64 sizeBefore = QFileInfo(path).size();

    history::GamesRead read;
    QVERIFY(!heldUpBy(path, [&] { read = history::readGames(path); }));
    QCOMPARE(read.games.size(), games);
    QCOMPARE(read.skipped, skipped);
    QCOMPARE(!read.failure.isEmpty(), readFails);

    const GameRecord added = played(Adversary::Computer, 3).record;
    const QByteArray line = match::toLine(added) + "\r\n";
    QString why = QStringLiteral("stale");
    bool ok = false;
    rlimit ownLimit{};
    if (o == Obstacle::DiskFills) {
        // The process may not grow a file past a few bytes more: the write comes back short.
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &ownLimit) == 0);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{rlim_t(sizeBefore + 10), ownLimit.rlim_max};
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    }
    QVERIFY(!heldUpBy(path, [&] { ok = history::appendGame(path, added, &why); }));
    if (o == Obstacle::DiskFills) {
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &ownLimit) == 0);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    if (o == Obstacle::ReadOnlyFolder)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(ok, appended);
    QCOMPARE(why.isEmpty(), appended);

    switch (o) {
    case Obstacle::Fifo:
        QVERIFY(isFifo(path));
        break;
    case Obstacle::Folder:
        QVERIFY(QFileInfo(path).isDir());
        break;
    case Obstacle::LinkToDevice:
    case Obstacle::DanglingLink:
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
        break;
    case Obstacle::TooLarge:
        QCOMPARE(QFileInfo(path).size(), sizeBefore);
        QCOMPARE(bytesAt().left(before.size()), before);
        break;
    case Obstacle::ReadOnlyFolder:
    case Obstacle::FolderGone:
        QVERIFY(!QFileInfo::exists(path));
        break;
    case Obstacle::DiskFills: {
        // What did reach the disk stays; the next game starts on a line of its own.
        const QByteArray cut = bytesAt();
        QCOMPARE(cut, before + line.left(10));
        QVERIFY2(history::appendGame(path, added, &why), qPrintable(why));
        QCOMPARE(bytesAt(), cut + "\r\n" + line);
        const history::GamesRead after = history::readGames(path);
        QCOMPARE(after.games, (QList<GameRecord>{read.games.first(), added}));
        QCOMPARE(after.skipped, 1);
        break;
    }
    case Obstacle::None: {
        QCOMPARE(bytesAt(), (before.isNull() ? QByteArray() : before) + glue + line);
        const history::GamesRead after = history::readGames(path);
        QCOMPARE(after.failure, QString());
        QCOMPARE(after.skipped, skipped);
        QCOMPARE(after.games.size(), games + 1);
        QCOMPARE(after.games.mid(0, games), read.games);
        QCOMPARE(after.games.last(), added);
        break;
    }
    }
}

namespace {

// The file as its lines read from the start, by the history's rules (game/HistoryLines.h): what
// the reading from the end must find.
struct ReadForward
{
    QList<GameRecord> games;
    int skipped = 0;
};

ReadForward readForward(const QByteArray &bytes)
{
    ReadForward read;
    const game::HistoryLines lines = game::HistoryLines::fromFile(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (std::optional<GameRecord> game = match::fromLine(lines.line(i)))
            read.games << *game;
        else
            ++read.skipped;
    }
    return read;
}

// A game's line of `length` bytes or up to five fewer, for lengths near the longest a game reads.
QByteArray gameLineOfLength(qsizetype length)
{
    return match::toLine(keptAndReleased((length - lineOf(Adversary::Friend, 7).size()) / 6));
}

} // namespace

// The reading from the file's end, a block at a time, finds the lines the reading from the start
// does: the same games in the same order, the same lines skipped, whatever the line ends and
// wherever a block's edge falls; a game at a time as PgUp asks, or a block at a time.
void TestRecord::theFileReadFromItsEndHoldsWhatItsLinesHold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray a = lineOf(Adversary::Computer, 1), b = lineOf(Adversary::Friend, 7), c = lineOf(Adversary::Computer, 3);
    const QByteArray bom = "\xEF\xBB\xBF";
    const qsizetype longest = match::kMaxLineBytes, block = history::GamesIndex::kBlockBytes;
    QTest::newRow("no file content") << QByteArray();
    QTest::newRow("one game, no line end") << a;
    QTest::newRow("CR LF, LF and CR, the last line without its end") << a + "\r\n" + b + "\n" + c + "\r" + a;
    QTest::newRow("LF then CR: an empty line between") << a + "\n\r" + b + "\r\n";
    QTest::newRow("CR then CR LF: an empty line between") << a + "\r\r\n" + b;
    QTest::newRow("empty lines only") << QByteArray("\r\n\n\r\r\n");
    QTest::newRow("a byte-order mark before the first game") << bom + a + "\r\n" + b + "\r\n";
    QTest::newRow("a byte-order mark alone") << bom;
    QTest::newRow("a byte-order mark further on is no mark") << a + "\r\n" + bom + b + "\r\n";
    QTest::newRow("the last line cut short") << a + "\r\n" + b + "\r\n" + c.left(c.size() / 2);
    QTest::newRow("damaged lines in the middle, the last one cut")
        << a + "\r\n" + "n'importe quoi\r\n" + b.left(100) + "\n\x01\x02\r\n" + c + "\r\n" + a.left(a.size() - 3);
    QTest::newRow("lines of the longest a game reads, and one byte longer")
        << QByteArray(longest, 'x') + "\r\n" + QByteArray(longest + 1, 'x') + "\r\n" + a + "\r\n" + QByteArray(longest + 1, 'y');
    const QByteArray nearlyLongest = gameLineOfLength(longest - 8);
    QVERIFY(nearlyLongest.size() > longest - 16 && match::fromLine(nearlyLongest));
    QTest::newRow("a game of nearly the longest line, between two") << a + "\r\n" + nearlyLongest + "\r\n" + b + "\r\n";
    QTest::newRow("a game of nearly the longest line, first and last") << nearlyLongest + "\n" + nearlyLongest;
    const QByteArray mega(1 << 20, 'z');
    QTest::newRow("a megabyte without a line end, at the end") << a + "\r\n" + b + "\r\n" + mega;
    QTest::newRow("a megabyte without a line end, at the start") << mega + "\r\n" + a + "\r\n" + b;
    QTest::newRow("a megabyte without a line end, in the middle") << a + "\r" + mega + "\n" + b + "\r\n";
    // The block before the file's end starts on the LF of a CR LF, or a byte or two either side.
    for (int shift = -2; shift <= 2; ++shift) {
        const qsizetype tail = block - 1 + shift;   // the bytes after the CR LF
        const qsizetype lines = (tail - 2) / 4;
        const QByteArray after = QByteArray(tail - 2 - 4 * lines, 'q') + "\r\n" + QByteArray("ab\r\n").repeated(lines);
        QTest::addRow("CR LF at a block's edge, %+d", shift) << a + "\r\n" + b + "\r\n" + after;
    }
    // Files of every kind of line, in an order drawn from a fixed seed.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QRandomGenerator draw(seed);
        const QByteArray ends[] = {"\r\n", "\n", "\r"};
        const QByteArray pieces[] = {a, b, c, "", "n'importe quoi", c.left(c.size() / 3), QByteArray(70000, 'w'),
                                     nearlyLongest, QByteArray(2000, 'v')};
        QByteArray bytes = draw.bounded(4) == 0 ? bom : QByteArray();
        const int count = 5 + int(draw.bounded(40));
        for (int i = 0; i < count; ++i) {
            bytes += pieces[draw.bounded(int(std::size(pieces)))];
            if (i + 1 < count || draw.bounded(2) == 0)
                bytes += ends[draw.bounded(3)];
        }
        QTest::addRow("lines of every kind, seed %u", seed) << bytes;
    }
}

void TestRecord::theFileReadFromItsEndHoldsWhatItsLinesHold()
{
    QFETCH(QByteArray, bytes);
    const ReadForward expected = readForward(bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(history::kGamesFile);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    // All at once.
    const history::GamesRead all = history::readGames(path);
    QCOMPARE(all.failure, QString());
    QCOMPARE(all.skipped, expected.skipped);
    QCOMPARE(all.games, expected.games);

    // A game at a time, as PgUp asks for the one before, or a block at a time, as the review
    // reads in the background: each step brings a game or more until the start.
    for (const bool gameByGame : {true, false}) {
        history::GamesIndex index(path);
        for (int steps = 0; !index.complete(); ++steps) {
            QVERIFY2(steps <= bytes.size(), "the reading goes no further");
            const qsizetype before = index.count();
            index.readBack(gameByGame ? 1 : 0, gameByGame ? 0 : 1);
            if (gameByGame)
                QVERIFY(index.count() > before || index.complete());
        }
        QCOMPARE(index.failure(), QString());
        QCOMPARE(index.skipped(), expected.skipped);
        QCOMPARE(index.count(), expected.games.size());
        for (qsizetype age = 0; age < index.count(); ++age) {
            const GameRecord &game = expected.games[expected.games.size() - 1 - age];
            QCOMPARE(index.game(age), std::optional<GameRecord>(game));
            const std::optional<GameRecord> heading = index.heading(age);
            QVERIFY(heading);
            QCOMPARE(heading->date, game.date);
            QCOMPARE(heading->opponent, game.opponent);
            QCOMPARE(heading->totals, game.totals);
        }
    }
    // Only read.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

// What a game adds to the file while the review is open waits for the review's next opening.
void TestRecord::whatIsAddedOnceTheFileIsOpenIsNotRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(history::kGamesFile);
    const QByteArray first = lineOf(Adversary::Computer, 1) + "\r\n", second = lineOf(Adversary::Friend, 7);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(first + second) == first.size() + second.size());
    file.close();
    history::GamesIndex index(path);
    index.readBack(1, 0);
    QVERIFY(index.count() >= 1);
    QString why;
    QVERIFY2(history::appendGame(path, played(Adversary::Computer, 3).record, &why), qPrintable(why));
    index.readBack(10, 0);
    QVERIFY(index.complete());
    QCOMPARE(index.count(), 2);
    QCOMPARE(index.skipped(), 0);
    QCOMPARE(index.game(0), std::optional<GameRecord>(played(Adversary::Friend, 7).record));
    QCOMPARE(index.game(1), std::optional<GameRecord>(played(Adversary::Computer, 1).record));
    QCOMPARE(history::readGames(path).games.size(), 3);
}

QTEST_GUILESS_MAIN(TestRecord)
#include "test_record.moc"
