// The one place that decides what the player may press ("Lancer les Dés", "Valider", the sheet)
// and what the message line says, step by step through the turn. It only reacts: the window
// connects it, directly, to the subsystems' signals, so every change lands at the same moment as
// the step that causes it.
#pragma once

#include <QObject>
#include <functional>

#include "game/Table.h"

class QAbstractButton;
class TLabel;
class TSpeedButton;
class TStringGrid;

namespace opponent {
struct Move;
}

namespace app {

class Conductor : public QObject
{
    Q_OBJECT
public:
    Conductor(TLabel *Label5, TSpeedButton *LanceD, QAbstractButton *Valider, TStringGrid *SG,
              const game::TableView &match, QObject *parent);
    // "Annuler" is on exactly while the match can take its last placement back.
    void setTakeBack(QAbstractButton *Annuler, std::function<bool()> canTakeBack);

    // The first game starts: nothing to validate yet.
    void gameStarts();
    // The player's next turn is ready: throw on, sheet off, line empty; at a friend's game the
    // line says whose turn it is.
    void newTurn();

    // ---- The player's throw
    void thrown(int throwNo, bool clearLine);
    void throwHeld();
    // ---- Scoring
    void sheetOpened();
    void stoppingEarly();
    void evaluated();
    void placed();
    // The last placement is taken back: the hand announced again, the sheet open, no throw left.
    void takenBack();
    // Whether a take-back is possible may have changed (a turn played, a throw, the game's end).
    void followTakeBack();
    // ---- The computer
    void computerRolling();
    // At a table, by the computer's name (seat).
    void computerMoved(const opponent::Move &move, game::Seat seat);
    // The computers have played: at a table the line says whose turn it is now.
    void computersPlayed();
    // ---- The expert
    void expertWaiting();
    void expertRolling(int throwNo);
    void expertKept(const QList<int> &faces);

signals:
    // The message line says something new (a screen reader says it too), or nothing: cleared.
    void lineChanged(const QString &text);

private:
    void say(const QString &text);
    // At a table: "À Léa de jouer !", "À vous de jouer !"; nothing for a computer, whose dice say it.
    void sayWhoseTurn();
    // The computer that plays now, as it begins a sentence ("L'Expert").
    QString computerName() const;
    // The pips beside "Lancer les Dés": the throws the player has left this turn.
    void showThrowsLeft();

    TLabel *m_line;
    TSpeedButton *m_throw;
    QAbstractButton *m_validate;
    TStringGrid *m_sheet;
    QAbstractButton *m_takeBack = nullptr;
    std::function<bool()> m_canTakeBack;
    const game::TableView &m_match;
    const game::GameState &m_state;
    QString m_said;     // what the line was last given to say
};

} // namespace app
