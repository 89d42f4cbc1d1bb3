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
    void unevenPanelListsStillGiveOneLinePerRow();
};

static QStringList rows(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *s : items)
        out << QString::fromLatin1(s);
    return out;
}

// The files the panel may find, shared by the reading and the saving tables.
struct HistoryCase
{
    const char *name;
    QByteArray file;
    QStringList moi, cpu;
};

static const QList<HistoryCase> &historyCases()
{
    static const QList<HistoryCase> cases = {
        {"header only", "000000\r\n", rows({"000"}), rows({"000"})},
        {"header and one game", "000000\r\n112087\r\n", rows({"000", "112"}), rows({"000", "087"})},
        {"empty file", "", {}, {}},
        // Written when no file could be loaded: its one game must not turn into a header.
        {"one result line", "112087\r\n", rows({"112"}), rows({"087"})},
        {"LF endings, last line unterminated", "000000\n112087\n095140", rows({"000", "112", "095"}),
         rows({"000", "087", "140"})},
        {"short lines", "000000\r\n1120\r\n12\r\n\r\n", rows({"000", "112", "12", ""}), rows({"000", "0", "", ""})},
        {"non-digits and long line", "000000\r\nab1x2z\r\n1234567890\r\n", rows({"000", "ab1", "123"}),
         rows({"000", "x2z", "456"})},
        {"bare CR endings", "000000\r200100\r", rows({"000", "200"}), rows({"000", "100"})},
        // An editor's UTF-8 byte-order mark: the header still reads as the header.
        {"byte-order mark", "\xEF\xBB\xBF" "000000\r\n112087\r\n", rows({"000", "112"}), rows({"000", "087"})},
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
    const HistoryRows got = parseHistory(splitLines(file));
    QCOMPARE(got.moi, moi);
    QCOMPARE(got.cpu, cpu);
}

void TestHistory::savingAGameRewritesTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<QByteArray>("written");
    const QByteArray expected[] = {
        "000000\r\n095140\r\n",
        "000000\r\n112087\r\n095140\r\n",
        "095140\r\n",
        "112087\r\n095140\r\n",
        "000000\r\n112087\r\n095140\r\n095140\r\n",
        "000000\r\n1120\r\n12\r\n\r\n095140\r\n",
        "000000\r\nab1x2z\r\n123456\r\n095140\r\n",
        "000000\r\n200100\r\n095140\r\n",
        "000000\r\n112087\r\n095140\r\n",
    };
    const QList<HistoryCase> &cases = historyCases();
    for (qsizetype i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << cases[i].file << "95" << "140" << expected[i];
    QTest::newRow("one-digit and three-digit totals") << QByteArray("000000\r\n") << "7" << "245"
                                                      << QByteArray("000000\r\n007245\r\n");
}

// The save rebuilds the file from the panel's rows, then appends the new game.
void TestHistory::savingAGameRewritesTheWholeFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, player);
    QFETCH(QString, cpu);
    QFETCH(QByteArray, written);
    QStringList lines = historyLines(parseHistory(splitLines(file)));
    lines << game::sheet::padTotal(player) + game::sheet::padTotal(cpu);
    QCOMPARE(formatHistory(lines), written);
}

// A history whose computer column is short must still write every player row, never crash.
void TestHistory::unevenPanelListsStillGiveOneLinePerRow()
{
    const HistoryRows uneven{rows({"000", "112"}), rows({"000"})};
    QCOMPARE(formatHistory(historyLines(uneven)), QByteArray("000000\r\n112\r\n"));
}

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
