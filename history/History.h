// The score history: "Scores.txt" read when the window is shown, the panel that shows it, a
// finished game saved, the history erased. The games against the expert have their own file,
// "ScoresExpert.txt", and those against a friend at the table "ScoresAmi.txt": the panel shows,
// saves to and erases the file of the game's opponent, and says which opponent it shows.
#pragma once

#include <QFont>
#include <QObject>
#include <optional>
#include <QRect>

#include "history/HistoryFile.h"

class QFrame;
class QLabel;
class QWidget;
class TListBox;

namespace opponent {
class OpponentInfo;
}

namespace history {

// The panel's controls, and the window its boxes belong to.
struct HistoryControls
{
    QWidget *window = nullptr;
    QFrame *Scores = nullptr;           // the black panel
    TListBox *Lmoi = nullptr;           // the player's past totals
    TListBox *Lcpu = nullptr;           // the computer's, row for row
    QLabel *Label1 = nullptr;           // heads the computer's list
};

class History : public QObject
{
    Q_OBJECT
public:
    History(const HistoryControls &controls, QObject *parent);

    // Listx: the history's lines as read and saved; the panel shows them.
    const HistoryLines &lines() const { return m_listx; }

    // The opponent whose games the panel shows from now on, and the file it reads and writes;
    // nothing is read until load().
    void setOpponent(const opponent::OpponentInfo &opponent);
    const opponent::OpponentInfo &opponent() const { return *m_opponent; }
    QString file() const;
    // Reads the file into the panel; a missing or unreadable file is said, the panel left empty.
    // A missing "ScoresExpert.txt" or "ScoresAmi.txt" is made with its header line instead, silently.
    // Only a regular file (or a link to one) is read, saved or erased, and none bigger than a
    // history can grow: that one is said too, and left as it is like an unreadable one.
    void load();
    // Appends the finished game's two grand totals to file and panel, the file first. A history
    // that could not be read is never rebuilt from the panel: the game's line is appended to it.
    // False when the file could not take it (the player was told why).
    bool saveGameResult(const QString &playerTotal, const QString &cpuTotal);
    // Asks, then resets file and panel to the header line alone.
    void erase();
    // Opens the panel with the latest game in view.
    void showPanel();
    void hidePanel();

signals:
    // The file now holds something else: read, saved to or erased.
    void changed();

private:
    void showLines();
    bool write(const QByteArray &bytes, const QString &whatFailed);
    bool writeQuietly(const QByteArray &bytes, QString &reason);
    bool append(const QByteArray &line, const QString &whatFailed);
    // The file's lines as they are now, read quietly (another game may have added one since the
    // load); none when it cannot be read whole. A missing file gives the lines this run holds.
    std::optional<HistoryLines> readAgain() const;
    void reportWriteFailure(const QString &whatFailed, const QString &reason);

    HistoryControls m_c;
    HistoryLines m_listx;
    const opponent::OpponentInfo *m_opponent;
    // How the computer's list is headed for the original computer: kept to put back.
    QString m_cpuHeading;
    QRect m_cpuHeadingGeometry;
    QFont m_cpuHeadingFont;
    // The file exists but could not be read this run: what it holds is not in the panel.
    bool m_unreadable = false;
};

} // namespace history
