// The score history: loading, saving, erasing, and the panel.
#include "history/History.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QSaveFile>
#include <QScrollBar>

#include "app/Sheet.h"
#include "app/controls.h"
#include "history/HistoryFile.h"

namespace history {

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

} // namespace

History::History(const HistoryControls &controls, QStringList &Listx, QObject *parent)
    : QObject(parent), m_c(controls), m_listx(Listx)
{
    // A long history scrolls: the two columns move together so each row stays one game.
    QScrollBar *moiBar = m_c.Lmoi->verticalScrollBar();
    QScrollBar *cpuBar = m_c.Lcpu->verticalScrollBar();
    connect(moiBar, &QScrollBar::valueChanged, cpuBar, &QScrollBar::setValue);
    connect(cpuBar, &QScrollBar::valueChanged, moiBar, &QScrollBar::setValue);
}

void History::load()
{
    m_c.Lcpu->clear();
    m_c.Lmoi->clear();
    m_listx.clear();
    // A missing file is said once; the lists stay empty and the first save creates it.
    if (!QFileInfo::exists(kHistoryFile)) {
        MsgDlg(m_c.window, QStringLiteral("Fichier Scores.txt introuvable?..."), QMessageBox::NoIcon, QMessageBox::Ok);
        return;
    }
    QFile file(kHistoryFile);
    if (!file.open(QIODevice::ReadOnly)) {
        MsgDlg(m_c.window,
               QStringLiteral("Le fichier Scores.txt ne peut pas être lu : l'historique des scores est vide."),
               QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    m_listx = splitLines(file.readAll());
    showRows(m_c.Lmoi, m_c.Lcpu, parseHistory(m_listx));
    m_listx.clear();
}

void History::saveGameResult(const QString &playerTotal, const QString &cpuTotal)
{
    m_listx = historyLines(panelRows(m_c.Lmoi, m_c.Lcpu));
    const QString player = app::sheet::padTotal(playerTotal);
    const QString cpu = app::sheet::padTotal(cpuTotal);
    m_listx << player + cpu;
    // The panel shows the new game only once the file holds it.
    if (write(m_listx, QStringLiteral("Le résultat de la partie n'a pas été enregistré."))) {
        m_c.Lmoi->addItem(player);
        m_c.Lcpu->addItem(cpu);
    }
    m_listx.clear();
}

void History::erase()
{
    if (MsgDlg(m_c.window, QStringLiteral("Voulez-vous EFFACER les résultats ?"), QMessageBox::NoIcon,
               QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_listx << kHeaderLine;
    if (write(m_listx, QStringLiteral("Les scores n'ont pas été effacés.")))
        showRows(m_c.Lmoi, m_c.Lcpu, parseHistory(m_listx));
    m_listx.clear();
}

void History::showPanel()
{
    m_c.Scores->show();
    // The latest game is the last row: bring it into view.
    m_c.Lmoi->scrollToBottom();
    m_c.Lcpu->scrollToBottom();
}

void History::hidePanel()
{
    m_c.Scores->hide();
}

// Replaces the whole file through a temporary one, so a failed write leaves the old file as it
// was. Tells the player when it fails; the caller then leaves the panel as it was too.
bool History::write(const QStringList &lines, const QString &whatFailed)
{
    QSaveFile file(kHistoryFile);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = formatHistory(lines);
        if (file.write(bytes) == bytes.size() && file.commit())
            return true;
    }
    const QString reason = file.errorString();
    file.cancelWriting();
    MsgDlg(m_c.window,
           whatFailed + QStringLiteral("\nLe fichier Scores.txt n'a pas pu être écrit ; l'historique reste"
                                       " tel qu'il était.")
               + (reason.isEmpty() ? QString() : QStringLiteral("\n(") + reason + QStringLiteral(")")),
           QMessageBox::Warning, QMessageBox::Ok);
    return false;
}

} // namespace history
