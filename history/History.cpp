// The score history: loading, saving, erasing, and the panel.
#include "history/History.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollBar>

#include "game/Sheet.h"
#include "widgets/controls.h"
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

// Why nothing was written where a device, a pipe or a folder has the history's name.
QString notARegularFile()
{
    //: Why the history could not be written, shown in brackets under the message: a folder, a
    //: device or a pipe has the file's name.
    return QCoreApplication::translate("History", "ce n'est pas un fichier ordinaire");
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
    const QFileInfo info(kHistoryFile);
    // A missing file is said once; the lists stay empty and the first save creates it.
    if (!info.exists()) {
        MsgDlg(m_c.window, QCoreApplication::translate("History", "Fichier Scores.txt introuvable?..."),
               QMessageBox::NoIcon, QMessageBox::Ok);
        return;
    }
    // A pipe or a device is never opened: the open or the read could wait for ever.
    QFile file(kHistoryFile);
    QByteArray bytes;
    if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        m_unreadable = file.error() != QFileDevice::NoError;
    } else {
        m_unreadable = true;
    }
    if (m_unreadable) {
        MsgDlg(m_c.window,
               QCoreApplication::translate(
                   "History", "Le fichier Scores.txt ne peut pas être lu : l'historique des scores est vide."),
               QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    m_listx = splitLines(bytes);
    showRows(m_c.Lmoi, m_c.Lcpu, parseHistory(m_listx));
    m_listx.clear();
    emit changed();
}

void History::saveGameResult(const QString &playerTotal, const QString &cpuTotal)
{
    const QString player = game::sheet::padTotal(playerTotal);
    const QString cpu = game::sheet::padTotal(cpuTotal);
    //: Opens the message telling that the history file could not be written.
    const QString whatFailed = QCoreApplication::translate("History", "Le résultat de la partie n'a pas été enregistré.");
    bool saved = false;
    if (m_unreadable) {
        saved = append(player + cpu, whatFailed);
    } else {
        m_listx = historyLines(panelRows(m_c.Lmoi, m_c.Lcpu));
        m_listx << player + cpu;
        saved = write(m_listx, whatFailed);
        m_listx.clear();
    }
    // The panel shows the new game only once the file holds it.
    if (saved) {
        m_c.Lmoi->addItem(player);
        m_c.Lcpu->addItem(cpu);
        emit changed();
    }
}

void History::erase()
{
    if (MsgDlg(m_c.window, QCoreApplication::translate("History", "Voulez-vous EFFACER les résultats ?"),
               QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_listx << kHeaderLine;
    //: Opens the message telling that the history file could not be written.
    if (write(m_listx, QCoreApplication::translate("History", "Les scores n'ont pas été effacés."))) {
        showRows(m_c.Lmoi, m_c.Lcpu, parseHistory(m_listx));
        m_unreadable = false;   // the file holds what the panel shows again
        emit changed();
    }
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
// was. Unbuffered, so that a full disk fails the write itself, before the commit: a buffered
// write failing inside commit() would still put the short file in place. Tells the player when it
// fails; the caller then leaves the panel as it was too.
bool History::write(const QStringList &lines, const QString &whatFailed)
{
    const QFileInfo info(kHistoryFile);
    if (info.exists() && !info.isFile()) {
        // A save follows links: through one to a device it would write to the device.
        reportWriteFailure(whatFailed, notARegularFile());
        return false;
    }
    QSaveFile file(kHistoryFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray bytes = formatHistory(lines);
        if (file.write(bytes) == bytes.size() && file.flush() && file.commit())
            return true;
    }
    const QString reason = file.errorString();
    file.cancelWriting();
    reportWriteFailure(whatFailed, reason);
    return false;
}

// Adds one line at the end of a history this run could not read, leaving the rest of it alone.
// A write that fails half-way is cut back off.
bool History::append(const QString &line, const QString &whatFailed)
{
    if (!QFileInfo(kHistoryFile).isFile()) {
        reportWriteFailure(whatFailed, notARegularFile());
        return false;
    }
    QFile file(kHistoryFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        const qint64 before = file.size();
        const QByteArray bytes = formatHistory({line});
        if (file.write(bytes) == bytes.size() && file.flush())
            return true;
        const QString reason = file.errorString();
        file.resize(before);
        reportWriteFailure(whatFailed, reason);
        return false;
    }
    reportWriteFailure(whatFailed, file.errorString());
    return false;
}

void History::reportWriteFailure(const QString &whatFailed, const QString &reason)
{
    // Without a reason the brackets would stand empty: two whole messages, one chosen here.
    QString text;
    if (reason.isEmpty())
        //: %1 is a whole sentence saying what was not saved (the game's result, or the erasing).
        text = QCoreApplication::translate("History", "%1\nLe fichier Scores.txt n'a pas pu être écrit ; "
                                                      "l'historique reste tel qu'il était.")
                   .arg(whatFailed);
    else
        //: %1 is a whole sentence saying what was not saved (the game's result, or the erasing);
        //: %2 is the system's reason, as the system words it.
        text = QCoreApplication::translate("History", "%1\nLe fichier Scores.txt n'a pas pu être écrit ; "
                                                      "l'historique reste tel qu'il était.\n(%2)")
                   .arg(whatFailed, reason);
    MsgDlg(m_c.window, text, QMessageBox::Warning, QMessageBox::Ok);
}

} // namespace history
