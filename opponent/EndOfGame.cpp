// TForm1: EndOfGame (after the computer's fourteenth turn), with its pure padding and verdict.
#include "opponent/EndOfGame.h"

#include "app/Unit1.h"

namespace opponent {

QString padGrandTotal(const QString &total)
{
    QString text = total;
    if (text.isEmpty())
        text = QStringLiteral("000");
    if (text.size() < 2)
        text.prepend(QLatin1Char('0'));
    if (text.size() < 3)
        text.prepend(QLatin1Char('0'));
    return text;
}

QString verdictText(const QString &player, const QString &cpu)
{
    const int p = player.toInt();
    const int c = cpu.toInt();
    if (c > p)
        return QStringLiteral("Votre <CPU> gagne avec ") + cpu + QStringLiteral(" Points contre: ") + player;
    if (p > c)
        return QStringLiteral("Vous gagnez avec ") + player + QStringLiteral(" Points contre: ") + cpu;
    return QStringLiteral("Vous faites match-nul avec le CPU pour: ") + player + QStringLiteral(" Points chacun.");
}

} // namespace opponent

using namespace opponent;

void TForm1::EndOfGame(QObject *Sender)
{
    // The padded totals stay on the sheet; the verdict and the history read them from there.
    for (int col : {1, 2})
        SG->setCells(col, 17, padGrandTotal(SG->Cells(col, 17)));
    const QString verdict = verdictText(SG->Cells(1, 17), SG->Cells(2, 17));

    // CpuTurn is 14 while the boxes are open: a Timer7 tick delivered by their loops does nothing.
    const auto again = MsgDlg(this, verdict + QStringLiteral("\n") + kNewGameQuestion, QMessageBox::Question,
                              QMessageBox::Yes | QMessageBox::No);
    if (again == QMessageBox::No) {
        if (MsgDlg(this, kSaveQuestion, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes) {
            SaveGameResult(Sender);
            // Only hides the window: main() owns the form, which outlives this call and the
            // rest of the computer's turn; the program ends back in the event loop.
            close();
        }
    } else {
        SaveGameResult(Sender);
        BitBtn1Click(Sender);
        layOutSheet();
        CpuTurnsPlayed = 0;
        clearScores();
        for (int k = 1; k <= 14; ++k)
            PlayerScore[k] = 0;
        // The new game gets fourteen fresh computer turns.
        List.clear();
        DrawCpuHands(Sender);
    }
    CpuTurn = 0;
    CpuTotal = 0;
    CpuUpper = 0;
}
