// TForm1: FormShow, SaveGameResult, SpeedButton2Click, BitBtn1Click, SpeedButton1Click.
#include "app/Unit1.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScrollBar>

#include "history/HistoryFile.h"

using namespace history;

namespace {

HistoryRows panelRows(const QListWidget *moi, const QListWidget *cpu)
{
    HistoryRows rows;
    for (int i = 0; i < moi->count(); ++i)
        rows.moi << moi->item(i)->text();
    for (int i = 0; i < cpu->count(); ++i)
        rows.cpu << cpu->item(i)->text();
    return rows;
}

void showRows(QListWidget *moi, QListWidget *cpu, const HistoryRows &rows)
{
    moi->clear();
    cpu->clear();
    moi->addItems(rows.moi);
    cpu->addItems(rows.cpu);
}

// Replaces the whole file through a temporary one, so a failed write leaves the old file as it
// was. Tells the player when it fails; the caller then leaves the panel as it was too.
bool writeHistory(QWidget *parent, const QStringList &lines, const QString &whatFailed)
{
    QSaveFile file(kHistoryFile);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = formatHistory(lines);
        if (file.write(bytes) == bytes.size() && file.commit())
            return true;
    }
    const QString reason = file.errorString();
    file.cancelWriting();
    MsgDlg(parent,
           whatFailed + QStringLiteral("\nLe fichier Scores.txt n'a pas pu être écrit ; l'historique reste"
                                       " tel qu'il était.")
               + (reason.isEmpty() ? QString() : QStringLiteral("\n(") + reason + QStringLiteral(")")),
           QMessageBox::Warning, QMessageBox::Ok);
    return false;
}

} // namespace

void TForm1::FormShow(QObject *)
{
    if (FShown)
        return;
    FShown = true;
    Lcpu->clear();
    Lmoi->clear();
    Listx.clear();
    // A missing file is said once; the lists stay empty and the first save creates it.
    if (!QFileInfo::exists(kHistoryFile)) {
        MsgDlg(this, QStringLiteral("Fichier Scores.txt introuvable?..."), QMessageBox::NoIcon, QMessageBox::Ok);
        return;
    }
    QFile file(kHistoryFile);
    if (!file.open(QIODevice::ReadOnly)) {
        MsgDlg(this, QStringLiteral("Le fichier Scores.txt ne peut pas être lu : l'historique des scores est vide."),
               QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    Listx = splitLines(file.readAll());
    showRows(Lmoi, Lcpu, parseHistory(Listx));
    Listx.clear();
}

void TForm1::SaveGameResult(QObject *)
{
    Listx = historyLines(panelRows(Lmoi, Lcpu));
    const QString player = padTotal(SG->Cells(1, 17));
    const QString cpu = padTotal(SG->Cells(2, 17));
    Listx << player + cpu;
    // The panel shows the new game only once the file holds it.
    if (writeHistory(this, Listx, QStringLiteral("Le résultat de la partie n'a pas été enregistré."))) {
        Lmoi->addItem(player);
        Lcpu->addItem(cpu);
    }
    Listx.clear();
}

void TForm1::SpeedButton2Click(QObject *)
{
    if (MsgDlg(this, QStringLiteral("Voulez-vous EFFACER les résultats ?"), QMessageBox::NoIcon,
               QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    Listx << kHeaderLine;
    if (writeHistory(this, Listx, QStringLiteral("Les scores n'ont pas été effacés.")))
        showRows(Lmoi, Lcpu, parseHistory(Listx));
    Listx.clear();
}

void TForm1::BitBtn1Click(QObject *)
{
    // A long history scrolls: the two columns move together so each row stays one game.
    QScrollBar *moiBar = Lmoi->verticalScrollBar();
    QScrollBar *cpuBar = Lcpu->verticalScrollBar();
    connect(moiBar, &QScrollBar::valueChanged, cpuBar, &QScrollBar::setValue, Qt::UniqueConnection);
    connect(cpuBar, &QScrollBar::valueChanged, moiBar, &QScrollBar::setValue, Qt::UniqueConnection);
    Scores->show();
    // The latest game is the last row: bring it into view.
    Lmoi->scrollToBottom();
    Lcpu->scrollToBottom();
}

void TForm1::SpeedButton1Click(QObject *)
{
    Scores->hide();
}
