// The score history: loading, saving, erasing, and the panel.
#include "history/History.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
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
    if (m_c.Label1) {
        m_cpuHeading = m_c.Label1->text();
        m_cpuHeadingGeometry = m_c.Label1->geometry();
        m_cpuHeadingFont = m_c.Label1->font();
    }
    // A long history scrolls: the two columns move together so each row stays one game.
    QScrollBar *moiBar = m_c.Lmoi->verticalScrollBar();
    QScrollBar *cpuBar = m_c.Lcpu->verticalScrollBar();
    connect(moiBar, &QScrollBar::valueChanged, cpuBar, &QScrollBar::setValue);
    connect(cpuBar, &QScrollBar::valueChanged, moiBar, &QScrollBar::setValue);
}

void History::setOpponent(game::Adversary opponent)
{
    m_opponent = opponent;
    // The original computer's list keeps its heading; the expert's is headed by its name, in
    // the room up to the statistics button.
    const bool expert = opponent == game::Adversary::Expert;
    if (m_c.Label1) {
        if (expert) {
            QFont font = m_cpuHeadingFont;
            font.setPixelSize(13);
            m_c.Label1->setFont(font);
            m_c.Label1->setGeometry(m_c.Lcpu->x(), m_cpuHeadingGeometry.y(), 62, m_cpuHeadingGeometry.height());
            m_c.Label1->setAlignment(Qt::AlignCenter);
            //: Heads the expert's list of past totals in the history panel (62 pixels).
            m_c.Label1->setText(QCoreApplication::translate("History", "EXPERT"));
        } else {
            m_c.Label1->setFont(m_cpuHeadingFont);
            m_c.Label1->setGeometry(m_cpuHeadingGeometry);
            m_c.Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            m_c.Label1->setText(m_cpuHeading);
        }
    }
    m_c.Scores->setAccessibleDescription(
        expert
            //: What the history panel shows, for a screen reader: the games against the expert.
            ? QCoreApplication::translate("History", "Parties contre l'Expert (ScoresExpert.txt)")
            //: What the history panel shows, for a screen reader: the games against the original computer.
            : QCoreApplication::translate("History", "Parties contre l'Ordinateur (Scores.txt)"));
    m_c.Lcpu->setAccessibleName(expert
                                    //: The expert's list of past totals, as a screen reader names it.
                                    ? QCoreApplication::translate("History", "Totaux passés de l'Expert")
                                    : QCoreApplication::translate("Window", "Totaux passés du CPU"));
}

QString History::file() const
{
    return historyFileOf(m_opponent);
}

void History::load()
{
    m_c.Lcpu->clear();
    m_c.Lmoi->clear();
    m_listx.clear();
    m_unreadable = false;
    const QString name = file();
    const QFileInfo info(name);
    if (!info.exists()) {
        if (m_opponent == game::Adversary::Expert) {
            // The expert's history begins with its first game: made with its header, nothing said.
            QString reason;
            writeLines({kHeaderLine}, reason);
            showRows(m_c.Lmoi, m_c.Lcpu, parseHistory({kHeaderLine}));
            emit changed();
            return;
        }
        // A missing file is said once; the lists stay empty and the first save creates it.
        MsgDlg(m_c.window, QCoreApplication::translate("History", "Fichier Scores.txt introuvable?..."),
               QMessageBox::NoIcon, QMessageBox::Ok);
        return;
    }
    // A pipe or a device is never opened: the open or the read could wait for ever.
    QFile file(name);
    QByteArray bytes;
    if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        m_unreadable = file.error() != QFileDevice::NoError;
    } else {
        m_unreadable = true;
    }
    if (m_unreadable) {
        //: %1 is the history's file name (Scores.txt, or ScoresExpert.txt for the games against the expert).
        MsgDlg(m_c.window,
               QCoreApplication::translate("History", "Le fichier %1 ne peut pas être lu : l'historique des scores est vide.")
                   .arg(name),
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
    const QString question =
        m_opponent == game::Adversary::Expert
            //: Asked before the history of the games against the expert is erased.
            ? QCoreApplication::translate("History", "Voulez-vous EFFACER les résultats contre l'Expert ?")
            : QCoreApplication::translate("History", "Voulez-vous EFFACER les résultats ?");
    if (MsgDlg(m_c.window, question, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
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
    QString reason;
    if (writeLines(lines, reason))
        return true;
    reportWriteFailure(whatFailed, reason);
    return false;
}

// The writing itself, telling nobody: why it failed goes to reason.
bool History::writeLines(const QStringList &lines, QString &reason)
{
    const QFileInfo info(file());
    if (info.exists() && !info.isFile()) {
        // A save follows links: through one to a device it would write to the device.
        reason = notARegularFile();
        return false;
    }
    QSaveFile saved(file());
    if (saved.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray bytes = formatHistory(lines);
        if (saved.write(bytes) == bytes.size() && saved.flush() && saved.commit())
            return true;
    }
    reason = saved.errorString();
    saved.cancelWriting();
    return false;
}

// Adds one line at the end of a history this run could not read, leaving the rest of it alone.
// A write that fails half-way is cut back off.
bool History::append(const QString &line, const QString &whatFailed)
{
    if (!QFileInfo(this->file()).isFile()) {
        reportWriteFailure(whatFailed, notARegularFile());
        return false;
    }
    QFile file(this->file());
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
        //: %1 is a whole sentence saying what was not saved (the game's result, or the erasing);
        //: %2 the history's file name (Scores.txt, or ScoresExpert.txt for the games against the expert).
        text = QCoreApplication::translate("History", "%1\nLe fichier %2 n'a pas pu être écrit ; "
                                                      "l'historique reste tel qu'il était.")
                   .arg(whatFailed, file());
    else
        //: %1 is a whole sentence saying what was not saved (the game's result, or the erasing);
        //: %2 the history's file name (Scores.txt, or ScoresExpert.txt for the games against the
        //: expert); %3 is the system's reason, as the system words it.
        text = QCoreApplication::translate("History", "%1\nLe fichier %2 n'a pas pu être écrit ; "
                                                      "l'historique reste tel qu'il était.\n(%3)")
                   .arg(whatFailed, file(), reason);
    MsgDlg(m_c.window, text, QMessageBox::Warning, QMessageBox::Ok);
}

} // namespace history
