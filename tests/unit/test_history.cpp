// The history file's pure rules: file bytes -> panel rows, and the bytes a save writes.
#include <QtTest>

#include "game/Sheet.h"
#include "history/HistoryFile.h"

using namespace history;

class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    void fileReadsAsPanelRows_data();
    void fileReadsAsPanelRows();
    void savingAGameRewritesTheWholeFile_data();
    void savingAGameRewritesTheWholeFile();
};

static QStringList rows(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *s : items)
        out << QString::fromLatin1(s);
    return out;
}

// The files the panel may find, shared by the reading and the saving tables: the panel's two
// columns once read, and the file once a game of 95 to 140 is saved.
struct HistoryCase
{
    const char *name;
    QByteArray file;
    QStringList moi, cpu;
    QByteArray saved;
};

static const QList<HistoryCase> &historyCases()
{
    static const QList<HistoryCase> cases = {
        {"header only", "000000\r\n", rows({"000"}), rows({"000"}), "000000\r\n095140\r\n"},
        {"header and one game", "000000\r\n112087\r\n", rows({"000", "112"}), rows({"000", "087"}),
         "000000\r\n112087\r\n095140\r\n"},
        {"empty file", "", {}, {}, "095140\r\n"},
        // Written when no file could be loaded: its one game must not turn into a header.
        {"one result line", "112087\r\n", rows({"112"}), rows({"087"}), "112087\r\n095140\r\n"},
        {"LF endings, last line unterminated", "000000\n112087\n095140", rows({"000", "112", "095"}),
         rows({"000", "087", "140"}), "000000\r\n112087\r\n095140\r\n095140\r\n"},
        {"short lines", "000000\r\n1120\r\n12\r\n\r\n", rows({"000", "112", "12", ""}), rows({"000", "0", "", ""}),
         "000000\r\n1120\r\n12\r\n\r\n095140\r\n"},
        // What follows the six characters is kept: the panel never showed it, the file keeps it.
        {"non-digits and long line", "000000\r\nab1x2z\r\n1234567890\r\n", rows({"000", "ab1", "123"}),
         rows({"000", "x2z", "456"}), "000000\r\nab1x2z\r\n1234567890\r\n095140\r\n"},
        {"a comment after the totals", "000000\r\n123456 commentaire\r\n", rows({"000", "123"}), rows({"000", "456"}),
         "000000\r\n123456 commentaire\r\n095140\r\n"},
        // Bytes no game writes (a NUL, Latin-1, UTF-8, a tab) are shown one byte a character, and
        // saved back as they came.
        {"bytes no game writes", QByteArrayLiteral("000000\r\n\x00" "12\xE9" "45\xC3\xA9\t\xFF\r\n"),
         QStringList{"000", QString::fromLatin1(QByteArrayLiteral("\x00" "12"))},
         QStringList{"000", QString::fromLatin1("\xE9" "45")},
         QByteArrayLiteral("000000\r\n\x00" "12\xE9" "45\xC3\xA9\t\xFF\r\n095140\r\n")},
        {"bare CR endings", "000000\r200100\r", rows({"000", "200"}), rows({"000", "100"}),
         "000000\r\n200100\r\n095140\r\n"},
        // An editor's UTF-8 byte-order mark: the header still reads as the header.
        {"byte-order mark", "\xEF\xBB\xBF" "000000\r\n112087\r\n", rows({"000", "112"}), rows({"000", "087"}),
         "000000\r\n112087\r\n095140\r\n"},
    };
    return cases;
}

void TestHistory::fileReadsAsPanelRows_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("moi");
    QTest::addColumn<QStringList>("cpu");
    for (const HistoryCase &c : historyCases())
        QTest::newRow(c.name) << c.file << c.moi << c.cpu;
}

void TestHistory::fileReadsAsPanelRows()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, moi);
    QFETCH(QStringList, cpu);
    const HistoryLines lines = HistoryLines::fromFile(file);
    QStringList gotMoi, gotCpu, whole;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        gotMoi << lines.moi(i);
        gotCpu << lines.cpu(i);
        whole << QString::fromLatin1(lines.line(i));
    }
    QCOMPARE(gotMoi, moi);
    QCOMPARE(gotCpu, cpu);
    // The statistics read the same lines from the same file.
    QCOMPARE(splitLines(file), whole);
}

void TestHistory::savingAGameRewritesTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<QByteArray>("written");
    for (const HistoryCase &c : historyCases())
        QTest::newRow(c.name) << c.file << "95" << "140" << c.saved;
    QTest::newRow("one-digit and three-digit totals") << QByteArray("000000\r\n") << "7" << "245"
                                                      << QByteArray("000000\r\n007245\r\n");
}

// The save rewrites the file from the lines as read, then appends the new game.
void TestHistory::savingAGameRewritesTheWholeFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, player);
    QFETCH(QString, cpu);
    QFETCH(QByteArray, written);
    HistoryLines lines = HistoryLines::fromFile(file);
    lines.append((game::sheet::padTotal(player) + game::sheet::padTotal(cpu)).toLatin1());
    QCOMPARE(lines.toFile(), written);
}

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
