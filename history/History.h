// The score history: "Scores.txt" read when the window is shown, the panel that shows it, a
// finished game saved, the history erased.
#pragma once

#include <QObject>
#include <QStringList>

class QFrame;
class QListWidget;
class QWidget;

namespace history {

// The panel's controls, and the window its boxes belong to.
struct HistoryControls
{
    QWidget *window = nullptr;
    QFrame *Scores = nullptr;           // the black panel
    QListWidget *Lmoi = nullptr;        // the player's past totals
    QListWidget *Lcpu = nullptr;        // the computer's, row for row
};

class History : public QObject
{
    Q_OBJECT
public:
    // Listx is the game's list of the file's lines while it is read or written.
    History(const HistoryControls &controls, QStringList &Listx, QObject *parent);

    // Reads the file into the panel; a missing or unreadable file is said, the panel left empty.
    // Only a regular file (or a link to one) is read, saved or erased.
    void load();
    // Appends the finished game's two grand totals to file and panel, the file first. A history
    // that could not be read is never rebuilt from the panel: the game's line is appended to it.
    void saveGameResult(const QString &playerTotal, const QString &cpuTotal);
    // Asks, then resets file and panel to the header line alone.
    void erase();
    // Opens the panel with the latest game in view.
    void showPanel();
    void hidePanel();

signals:
    // The file now holds something else: read, saved to or erased.
    void changed();

private:
    bool write(const QStringList &lines, const QString &whatFailed);
    bool append(const QString &line, const QString &whatFailed);
    void reportWriteFailure(const QString &whatFailed, const QString &reason);

    HistoryControls m_c;
    QStringList &m_listx;
    // The file exists but could not be read this run: what it holds is not in the panel.
    bool m_unreadable = false;
};

} // namespace history
