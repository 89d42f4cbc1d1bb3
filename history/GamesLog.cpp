// The finished games, added to the file of games as they end.
#include "history/GamesLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include "history/GamesFile.h"
#include "match/Match.h"
#include "match/Record.h"
#include "widgets/controls.h"

namespace history {

GamesLog::GamesLog(QString folder, QWidget *window, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_window(window)
{
}

QString GamesLog::path() const
{
    return QDir(m_folder).filePath(kGamesFile);
}

void GamesLog::hold(const match::Match &match)
{
    m_held = match::recordOf(match, QDateTime::currentDateTime());
}

void GamesLog::dropHeld()
{
    m_held.reset();
}

void GamesLog::keepHeld()
{
    if (!m_held)
        return;
    QString why;
    const bool kept = appendGame(path(), *std::exchange(m_held, std::nullopt), &why);
    if (kept)
        return;
    if (why.isEmpty())
        //: Why the game's moves could not be kept, when the system said nothing more.
        why = QCoreApplication::translate("Games", "raison inconnue");
    m_waiting = why;
}

void GamesLog::tellFailure()
{
    if (m_waiting.isEmpty() || std::exchange(m_told, true))
        return;
    //: After a game's end, once a run: its moves could not be added to the file of games, so it
    //: cannot be reviewed. %1 the file's name (Parties.txt), %2 why, in a few words.
    MsgDlg(m_window,
           QCoreApplication::translate("Games", "Les coups de la partie n'ont pas pu être ajoutés au fichier %1 : "
                                                "elle ne pourra pas être revue.\n(%2)")
               .arg(kGamesFile, std::exchange(m_waiting, QString())),
           QMessageBox::Warning, QMessageBox::Ok);
}

} // namespace history
