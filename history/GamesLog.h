// Every finished game kept for its review: its moves added to the file of games "Parties.txt" in
// the data folder when its result is saved. A game left with N or by closing, or whose result the
// player chose not to save, is not kept.
// A failure is told once a run, after the end-of-game questions, in the player's words.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "match/Record.h"

class QWidget;

namespace match {
class Match;
}

namespace history {

class GamesLog : public QObject
{
    Q_OBJECT
public:
    // folder: the data folder, where the file is; window: the parent of the failure's box.
    GamesLog(QString folder, QWidget *window, QObject *parent);

    QString path() const;
    // The match's game is over: its moves are held, dated now, until the player says whether
    // its result is saved.
    void hold(const match::Match &match);
    // The result is saved: the held game's line is added to the file. Or it is not: let go.
    void keepHeld();
    void dropHeld();
    // Tells a failure to keep a game, if one is waiting and none was told yet this run.
    void tellFailure();

private:
    QString m_folder;
    std::optional<match::GameRecord> m_held;
    QWidget *m_window;
    QString m_waiting;      // why the last game was not kept, until told
    bool m_told = false;
};

} // namespace history
