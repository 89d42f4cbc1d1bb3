// The tables' finished games, added to their history as they are saved.
#include "history/TablesLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include "history/TablesFile.h"
#include "widgets/controls.h"

namespace history {

TablesLog::TablesLog(QString folder, QWidget *window, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_window(window)
{
}

QString TablesLog::path() const
{
    return QDir(m_folder).filePath(kTablesFile);
}

bool TablesLog::save(const game::TableView &table)
{
    QString why;
    if (appendTable(path(), tableGameOf(table, QDateTime::currentDateTime()), &why)) {
        emit saved();
        return true;
    }
    if (std::exchange(m_told, true))
        return false;
    if (why.isEmpty())
        why = QCoreApplication::translate("Games", "raison inconnue");
    //: Once a run, when a finished game at a table could not be added to its history: %1 the file's
    //: name (Tables.txt), %2 why, in a few words.
    MsgDlg(m_window,
           QCoreApplication::translate("Table", "Le résultat de la partie n'a pas pu être ajouté au fichier %1.\n(%2)")
               .arg(kTablesFile, why),
           QMessageBox::Warning, QMessageBox::Ok);
    return false;
}

} // namespace history
