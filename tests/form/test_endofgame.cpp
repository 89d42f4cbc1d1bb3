// The end of a game on a real form: the verdict, the new game, saving and leaving, and the
// computer's timer ticking while the question is open.
#include <QElapsedTimer>
#include <QPointer>
#include <QScrollBar>
#include <QtTest>

#include "app/Unit1.h"
#include "tests/testsupport.h"

namespace {

namespace sheet = game::sheet;

// A form whose game has just ended: every category taken, the grand totals given, the
// computer's counters as its fourteenth turn leaves them, the history holding its header.
struct FinishedGame
{
    TempWorkDir dir;
    TForm1 f;

    FinishedGame(const QString &player, const QString &cpu, bool visible = false,
                 const QByteArray &history = kHeaderOnly)
        : dir(history)
    {
        f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = 0;
        f.FormShow();
        f.FormActivate();
        if (visible)
            f.show();
        for (int row = 1; row <= 16; ++row) {
            fillCell(f, 1, row, row);
            fillCell(f, 2, row, row + 1);
        }
        f.SG->setCells(0, 5, QStringLiteral("scribbled"));   // a fresh sheet writes its labels again
        fillCell(f, 1, 17, player.toInt());
        fillCell(f, 2, 17, cpu.toInt());
        for (int k = 1; k <= 14; ++k)
            f.state().PlayerScore[k] = k;
        f.state().List = QStringList(14, QStringLiteral("last game's turn"));
        f.state().CpuTurn = 14;
        f.state().CpuTurnsPlayed = 14;
        f.state().CpuTotal = 230;
        f.state().CpuUpper = 70;
    }
};

} // namespace

class TestEndOfGame : public QObject
{
    Q_OBJECT
private slots:
    void yesSavesOpensThePanelAndStartsAFreshGame();
    void noThenYesSavesAndClosesTheWindow();
    void noThenNoKeepsTheFinishedSheetAndSavesNothing();
    void computerTickDuringTheQuestionEndsTheGameOnlyOnce();
};

void TestEndOfGame::yesSavesOpensThePanelAndStartsAFreshGame()
{
    // A history longer than the panel's lists: the new game must still be in view.
    QByteArray history = "000000\r\n";
    for (int game = 0; game < 20; ++game)
        history += QByteArray::number(150 + game) + "150\r\n";
    FinishedGame g(QStringLiteral("87"), QStringLiteral("245"), true, history);
    TForm1 &f = g.f;
    BoxAnswerer answers({QMessageBox::Yes, QMessageBox::Ok});
    f.endOfGame(f.Timer7);

    QCOMPARE(answers.texts, QStringList{"Votre <CPU> gagne avec 245 Points contre: 087\n"
                                        "Désirez-vous commencer une nouvelle partie ?"});
    QCOMPARE(answers.icons.value(0), QMessageBox::Question);
    QCOMPARE(g.dir.readFile(QStringLiteral("Scores.txt")), history + "087245\r\n");
    QVERIFY(f.Scores->isVisible());
    QCOMPARE(f.Lmoi->count(), 22);
    QCOMPARE(f.Lmoi->text(21), QStringLiteral("087"));
    QCOMPARE(f.Lcpu->text(21), QStringLiteral("245"));
    for (TListBox *list : {f.Lmoi, f.Lcpu})
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(21, 0))));
    // Scrolling one column scrolls the other: a row stays one game.
    f.Lmoi->verticalScrollBar()->setValue(0);
    QCOMPARE(f.Lcpu->verticalScrollBar()->value(), 0);

    QStringList fresh;
    for (int row = 0; row <= 17; ++row) {
        fresh << sheet::label(row);
        const bool computed = row == 7 || row == 8 || row == 17;
        fresh << (row == 0 ? "MOI" : computed ? "0" : "") << (row == 0 ? "CPU" : computed ? "0" : "");
    }
    QCOMPARE(sheetCells(f), fresh);
    for (int k = 1; k <= 14; ++k)
        QCOMPARE(f.state().PlayerScore[k], 0);
    QCOMPARE(f.state().CpuTurnsPlayed, 0);
    QCOMPARE(f.state().CpuTurn, 0);
    QCOMPARE(f.state().CpuTotal, 0);
    QCOMPARE(f.state().CpuUpper, 0);
    // Fourteen new turns for the computer, read again from entry 0.
    QCOMPARE(f.state().List.size(), 14);
    for (const QString &turn : f.state().List)
        QCOMPARE(turn.size(), 35);
}

void TestEndOfGame::noThenYesSavesAndClosesTheWindow()
{
    FinishedGame g(QStringLiteral("203"), QStringLiteral("198"), true);
    QPointer<TForm1> form(&g.f);
    QVERIFY(g.f.isVisible());
    BoxAnswerer answers({QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok});
    g.f.endOfGame(g.f.Timer7);

    QCOMPARE(answers.texts, (QStringList{"Vous gagnez avec 203 Points contre: 198\n"
                                         "Désirez-vous commencer une nouvelle partie ?",
                                         "Voulez-vous sauver les résultats ?"}));
    QCOMPARE(answers.icons.value(1), QMessageBox::NoIcon);
    QCOMPARE(g.dir.readFile(QStringLiteral("Scores.txt")), QByteArray("000000\r\n203198\r\n"));
    QVERIFY(!g.f.isVisible());
    // Closing hides the window only: the computer's turn that called us still runs on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form);
    QCOMPARE(g.f.state().CpuTurn, 0);
    QCOMPARE(g.f.state().CpuTotal, 0);
    QCOMPARE(g.f.state().CpuUpper, 0);
}

void TestEndOfGame::noThenNoKeepsTheFinishedSheetAndSavesNothing()
{
    FinishedGame g(QStringLiteral("7"), QStringLiteral("57"), true);
    TForm1 &f = g.f;
    BoxAnswerer answers({QMessageBox::No, QMessageBox::No, QMessageBox::Ok});
    f.endOfGame(f.Timer7);

    QCOMPARE(answers.texts.size(), 2);
    QVERIFY(answers.texts[0].startsWith(QStringLiteral("Votre <CPU> gagne avec 057 Points contre: 007\n")));
    QCOMPARE(g.dir.readFile(QStringLiteral("Scores.txt")), QByteArray("000000\r\n"));
    QVERIFY(f.isVisible());
    QVERIFY(f.Scores->isHidden());
    QCOMPARE(f.SG->Cells(1, 17), QStringLiteral("007"));
    QCOMPARE(f.SG->Cells(2, 17), QStringLiteral("057"));
    QCOMPARE(f.SG->Cells(1, 16), QStringLiteral("16"));
    QCOMPARE(f.SG->Cells(0, 5), QStringLiteral("scribbled"));
    QCOMPARE(f.state().PlayerScore[14], 14);
    QCOMPARE(f.state().List, QStringList(14, QStringLiteral("last game's turn")));
    // The game stays over: no placement can follow, and the counters say so.
    QCOMPARE(f.state().CpuTurnsPlayed, 14);
    QCOMPARE(f.state().CpuTurn, 0);
    QCOMPARE(f.state().CpuTotal, 0);
    QCOMPARE(f.state().CpuUpper, 0);
}

// The real last turn: all five dice have landed, Timer7 is still on and its tick scores the
// last hand. The question's own loop then delivers more ticks of Timer7: they must find
// CpuTurn 14, leave the sheet alone, ask nothing more and switch Timer7 off.
void TestEndOfGame::computerTickDuringTheQuestionEndsTheGameOnlyOnce()
{
    FinishedGame g(QStringLiteral("150"), QStringLiteral("0"));
    TForm1 &f = g.f;
    f.DrawCpuHands(&f);
    f.state().List = f.state().List.mid(f.state().List.size() - 14);
    f.state().CpuTurn = 13;
    f.state().CpuTurnsPlayed = 13;
    // Thirteen categories taken, YAM still open: the last hand has exactly one place to go.
    f.state().Taken[1][game::number(game::Category::Yam)] = false;
    emit f.match()->sheetChanged();
    f.state().CpuUpper = 2 + 3 + 4 + 5 + 6 + 7;
    f.state().CpuTotal = f.state().CpuUpper + 10 + 11 + 12 + 13 + 14 + 15 + 16;
    for (int i = 1; i <= 5; ++i)
        f.state().CpuDieArrived[i] = 1;

    struct Seen
    {
        int cpuTurn = -1;
        QStringList sheetAtQuestion, sheetAfterTicks, listAtQuestion, listAfterTicks;
        bool timerStopped = false;
        QStringList texts;
    } seen;
    QElapsedTimer waited;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool())
            return;
        if (seen.texts.isEmpty()) {
            if (seen.cpuTurn < 0) {
                seen.cpuTurn = f.state().CpuTurn;
                seen.sheetAtQuestion = sheetCells(f);
                seen.listAtQuestion = f.state().List;
                waited.start();
            }
            if (f.Timer7->isActive() && waited.elapsed() < 3000)
                return;   // let Timer7 tick inside the question's loop
            seen.sheetAfterTicks = sheetCells(f);
            seen.listAfterTicks = f.state().List;
            seen.timerStopped = !f.Timer7->isActive();
        }
        box->setProperty("answered", true);
        seen.texts << box->text();
        box->button(QMessageBox::No)->click();
    });
    poll.start();
    f.Timer7->start();
    f.Timer7Timer(f.Timer7);
    QTRY_VERIFY(!f.Timer7->isActive());
    poll.stop();

    QCOMPARE(seen.cpuTurn, 14);
    QCOMPARE(seen.texts.size(), 2);
    QVERIFY(seen.timerStopped);
    QCOMPARE(seen.sheetAfterTicks, seen.sheetAtQuestion);
    QCOMPARE(seen.listAfterTicks, seen.listAtQuestion);
    QCOMPARE(f.Label5->text(), QStringLiteral("Le CPU joue son dernier coup de dé !"));
    // The last hand was scored once, into the one open category, and the totals were padded.
    QVERIFY(!f.SG->Cells(2, 16).isEmpty());
    QCOMPARE(f.SG->Cells(2, 17).size(), 3);
    QCOMPARE(f.state().CpuTurnsPlayed, 14);
    QCOMPARE(f.state().CpuTurn, 0);
    QCOMPARE(g.dir.readFile(QStringLiteral("Scores.txt")), QByteArray("000000\r\n"));
}

QTEST_MAIN(TestEndOfGame)
#include "test_endofgame.moc"
