// The score history: loading, saving, erasing, and the panel.
#include "history/History.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QSaveFile>
#include <QScrollBar>

#include "game/SafeFile.h"
#include "game/Sheet.h"
#include "widgets/controls.h"
#include "history/HistoryFile.h"
#include "opponent/OpponentInfo.h"

namespace history {

namespace {

// The history lives in the working directory, the game's data folder: deleted while the game
// runs, that folder has no path any more.
bool folderGone()
{
    const QString here = QDir::currentPath();
    return here.isEmpty() || !QFileInfo(here).isDir();
}

} // namespace

History::History(const HistoryControls &controls, QObject *parent)
    : QObject(parent), m_c(controls), m_opponent(&opponent::opponentFor(game::Adversary::Computer))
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

void History::setOpponent(const opponent::OpponentInfo &opponent)
{
    m_opponent = &opponent;
    // The original computer's list keeps its heading; the expert's and a friend's are headed by
    // their names, in the room up to the statistics button.
    const QString heading = opponent.historyHeading();
    if (m_c.Label1) {
        if (!heading.isEmpty()) {
            QFont font = m_cpuHeadingFont;
            font.setPixelSize(13);
            m_c.Label1->setFont(font);
            m_c.Label1->setGeometry(m_c.Lcpu->x(), m_cpuHeadingGeometry.y(), 62, m_cpuHeadingGeometry.height());
            m_c.Label1->setAlignment(Qt::AlignCenter);
            m_c.Label1->setText(heading);
        } else {
            m_c.Label1->setFont(m_cpuHeadingFont);
            m_c.Label1->setGeometry(m_cpuHeadingGeometry);
            m_c.Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            m_c.Label1->setText(m_cpuHeading);
        }
    }
    m_c.Scores->setAccessibleDescription(opponent.historyDescription());
    m_c.Lcpu->setAccessibleName(opponent.historyListName());
}

QString History::file() const
{
    return m_opponent->historyFile();
}

void History::load()
{
    m_listx.clear();
    m_unreadable = false;
    showLines();
    const QString name = file();
    const QFileInfo info(name);
    if (!info.exists() && m_opponent->startsItsHistory()) {
        // The expert's or a friend's history begins with its first game: made with its header,
        // nothing said.
        HistoryLines header;
        header.append(kHeaderLine);
        QString ignored;
        writeQuietly(header.toFile(), ignored);
        m_listx = header;
        showLines();
        emit changed();
        return;
    }
    // A missing file is said once; the lists stay empty and the first save creates it.
    if (!info.exists()) {
        MsgDlg(m_c.window, QCoreApplication::translate("History", "Fichier Scores.txt introuvable?..."),
               QMessageBox::NoIcon, QMessageBox::Ok);
        return;
    }
    // A pipe or a device is never opened: the open or the read could wait for ever. Nothing past
    // the limit is read, even from a file that grows meanwhile.
    QFile file(name);
    QByteArray bytes;
    bool tooBig = info.isFile() && info.size() > kMaxHistoryBytes;
    if (info.isFile() && !tooBig && file.open(QIODevice::ReadOnly)) {
        bytes = file.read(kMaxHistoryBytes + 1);
        m_unreadable = file.error() != QFileDevice::NoError;
        tooBig = bytes.size() > kMaxHistoryBytes;
    } else {
        m_unreadable = true;
    }
    if (tooBig) {
        m_unreadable = true;   // so that it is never replaced: a save adds its line at the end
        MsgDlg(m_c.window,
               //: %1 is the history's file name (Scores.txt, or ScoresExpert.txt for the games against
               //: the expert); %2 the largest history read, in megabytes (16).
               QCoreApplication::translate("History", "Le fichier %1 est bien trop grand pour un historique des "
                                                      "scores (plus de %2 Mo) : il n'est pas lu et reste tel quel ; "
                                                      "l'historique des scores est vide.")
                   .arg(name)
                   .arg(kMaxHistoryBytes / (1024 * 1024)),
               QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    if (m_unreadable) {
        //: %1 is the history's file name (Scores.txt, or ScoresExpert.txt for the games against the expert).
        MsgDlg(m_c.window,
               QCoreApplication::translate("History", "Le fichier %1 ne peut pas être lu : l'historique des scores est vide.")
                   .arg(name),
               QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    m_listx = HistoryLines::fromFile(bytes);
    showLines();
    emit changed();
}

bool History::saveGameResult(const QString &playerTotal, const QString &cpuTotal)
{
    const QByteArray line = (game::sheet::padTotal(playerTotal) + game::sheet::padTotal(cpuTotal)).toLatin1();
    //: Opens the message telling that the history file could not be written.
    const QString whatFailed = QCoreApplication::translate("History", "Le résultat de la partie n'a pas été enregistré.");
    // The file is rewritten from its lines as they are now, every byte of them, not from the panel:
    // a line another game added since the load stays. One that cannot be read now gets the line
    // at its end.
    std::optional<HistoryLines> now = m_unreadable ? std::nullopt : readAgain();
    const bool saved = now ? write(now->toFile() + line + "\r\n", whatFailed) : append(line, whatFailed);
    // The panel shows the new game only once the file holds it.
    if (saved) {
        if (now && now->toFile() != m_listx.toFile()) {
            m_listx = *std::move(now);
            m_listx.append(line);
            showLines();
        } else {
            m_listx.append(line);
            m_c.Lmoi->addRows(1);
            m_c.Lcpu->addRows(1);
        }
        emit changed();
    }
    return saved;
}

std::optional<HistoryLines> History::readAgain() const
{
    const QFileInfo info(file());
    if (!info.exists() && !info.isSymLink())
        return m_listx;
    if (!info.isFile() || info.size() > kMaxHistoryBytes)
        return std::nullopt;
    QFile file(this->file());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kMaxHistoryBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxHistoryBytes)
        return std::nullopt;
    return HistoryLines::fromFile(bytes);
}

void History::erase()
{
    const QString question = m_opponent->eraseQuestion();
    if (MsgDlg(m_c.window, question, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    HistoryLines erased;
    erased.append(kHeaderLine);
    //: Opens the message telling that the history file could not be written.
    if (write(erased.toFile(), QCoreApplication::translate("History", "Les scores n'ont pas été effacés."))) {
        m_listx = erased;
        showLines();
        m_unreadable = false;   // the file holds what the panel shows again
        emit changed();
    }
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

// Both lists ask Listx for the rows they show: no row is held twice.
void History::showLines()
{
    const int rows = int(m_listx.size());
    m_c.Lmoi->setRows(rows, [this](int row) { return m_listx.moi(row); });
    m_c.Lcpu->setRows(rows, [this](int row) { return m_listx.cpu(row); });
}

// Replaces the whole file through a temporary one, so a failed write leaves the old file as it
// was. Unbuffered, so that a full disk fails the write itself, before the commit: a buffered
// write failing inside commit() would still put the short file in place. Tells the player when it
// fails; the caller then leaves the panel as it was too.
bool History::write(const QByteArray &bytes, const QString &whatFailed)
{
    QString reason;
    if (writeQuietly(bytes, reason))
        return true;
    reportWriteFailure(whatFailed, reason);
    return false;
}

// The writing itself, telling nobody: why it failed goes to reason.
bool History::writeQuietly(const QByteArray &bytes, QString &reason)
{
    const QFileInfo info(file());
    if (info.exists() && !info.isFile()) {
        // A save follows links: through one to a device it would write to the device.
        reason = notARegularFileReason();
        return false;
    }
    if (!game::mayWriteThrough(file())) {
        reason = game::linkRefusedReason();
        return false;
    }
    QSaveFile saved(file());
    const bool opened = saved.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (opened && saved.write(bytes) == bytes.size() && saved.flush() && saved.commit())
        return true;
    const QFileDevice::FileError error = saved.error();
    saved.cancelWriting();
    reason = writeFailureReason(folderGone(), opened, error);
    return false;
}

// Adds one line at the end of a history this run could not read, leaving the rest of it alone,
// on a line of its own. A write that fails half-way is cut back off.
bool History::append(const QByteArray &line, const QString &whatFailed)
{
    if (folderGone()) {
        reportWriteFailure(whatFailed, writeFailureReason(true, false, QFileDevice::NoError));
        return false;
    }
    if (!QFileInfo(file()).isFile()) {
        reportWriteFailure(whatFailed, notARegularFileReason());
        return false;
    }
    if (!game::mayWriteThrough(file())) {
        reportWriteFailure(whatFailed, game::linkRefusedReason());
        return false;
    }
    QFile file(this->file());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        reportWriteFailure(whatFailed, writeFailureReason(false, false, file.error()));
        return false;
    }
    const qint64 before = file.size();
    // A last line left without its end would take the game's line onto it.
    QByteArray bytes = line + "\r\n";
    if (before > 0) {
        QFile last(this->file());
        char end = '\n';
        if (last.open(QIODevice::ReadOnly) && last.seek(before - 1) && last.getChar(&end) && end != '\n' && end != '\r')
            bytes.prepend("\r\n");
    }
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    const QFileDevice::FileError error = file.error();
    file.resize(before);
    reportWriteFailure(whatFailed, writeFailureReason(false, true, error));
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
        //: expert); %3 is the reason, in a few words.
        text = QCoreApplication::translate("History", "%1\nLe fichier %2 n'a pas pu être écrit ; "
                                                      "l'historique reste tel qu'il était.\n(%3)")
                   .arg(whatFailed, file(), reason);
    MsgDlg(m_c.window, text, QMessageBox::Warning, QMessageBox::Ok);
}

} // namespace history
