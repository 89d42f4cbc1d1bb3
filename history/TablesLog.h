// The finished games at a table of several, saved to "Tables.txt" in the data folder when the
// player saves the result, as a game of two is saved to its history. A failure is told once a
// run, in the player's words; the games of two keep their own files.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace game {
class TableView;
}

namespace history {

class TablesLog : public QObject
{
    Q_OBJECT
public:
    // folder: the data folder, where the file is; window: the parent of the failure's box.
    TablesLog(QString folder, QWidget *window, QObject *parent);

    QString path() const;
    // Adds the finished game at the table, dated now. False when it could not be added; the
    // player is told why, the first time in the run.
    bool save(const game::TableView &table);

signals:
    // A game was added to the file.
    void saved();

private:
    QString m_folder;
    QWidget *m_window;
    bool m_told = false;
};

} // namespace history
