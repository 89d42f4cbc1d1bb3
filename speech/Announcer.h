// What a blind player hears as the game goes: the dice once a throw has landed, a die kept or
// released, every new text of the message line, a placement and its totals, the computer's dice
// with its move, the history panel opening, and on request (the key R) all that matters now.
// Each step is said once, in one sentence, through an invisible notice a screen reader speaks
// wherever its focus is. It reads the game from the match and changes nothing a mouse player
// sees; nothing runs while the game is idle.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "game/Category.h"
#include "game/GameState.h"
#include "game/HistoryLines.h"
#include "speech/Sentences.h"

class QWidget;

namespace opponent {
struct Move;
}
namespace widgets {
class Notice;
class ScoreSheet;
}

namespace speech {

class Announcer : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        const game::TableView &match;
        widgets::ScoreSheet &sheet;     // the notes a screen reader reads on its cells
        QWidget *historyPanel;          // said when it opens
        const game::HistoryLines &history;   // the lines it shows
        const game::AdviceShown &advice;     // what "Conseil" marks
        widgets::Notice *notice;
        std::function<bool()> adviceShown;   // "Conseil" is on and its marks are up
    };
    Announcer(Parts parts, QObject *parent);

    // ---- The player's throw
    void thrown();
    // The throw's dice all lie still: said with their faces.
    void diceStill();
    // A die was kept or released.
    void keptChanged(int die);
    // ---- Scoring
    void evaluated();
    void aboutToPlace(game::Seat seat, game::Category category);
    void placed(game::Seat seat, game::Category category, int points, bool bonusEarned);
    void newTurn();
    // The last placement was taken back: said first, then the hand announced again.
    void takenBack(game::Seat seat, game::Category category, int points);
    // ---- The computer. While its dice roll nothing is said: its move holds the window still a
    // moment, and a screen reader that asks the game anything then gives up on what it was
    // saying. What came meanwhile is said once the dice lie (the latest text of the line only),
    // its move in one sentence with its dice.
    void computerRolling();
    // The expert keeps these faces after its throw, and throws the others again.
    void expertKept(const QList<int> &faces);
    // At a table, a computer's move in view before the next seat plays.
    void moveShown();
    void computerMoved(const opponent::Move &move, game::Seat seat);
    void turnPlayed();
    // Both columns are full: what is still to be said goes before the verdict's box.
    void gameEnded();
    // ---- At any time: the throw, the dice, the last message and the totals. What a throw rolling
    // or the computer playing holds is part of it: then it is said once they are still.
    void repeat();
    // ---- The sheet's cursor reached a cell, or stayed on the only one left.
    void cursorOn(game::Category category);
    // The keys L and O: the open cells of whoever plays, best first (the best three, and the others
    // when L comes again at once); the other column's cell on the cursor's row.
    void openCells();
    void otherCell();
    // ---- A sentence of the window's own: a key that switched something, or could not act now.
    void say(const QString &sentence);
    // The same, but for now only: while the computer's dice roll and hold what is said, it goes.
    void sayUnlessHeld(const QString &sentence);
    // A fresh sheet: the last game's messages are over.
    void newGame();
    // ---- Every new text of the message line; empty once the line is cleared.
    void lineChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString adviceSentence() const;
    void queueFirst(const QString &sentence);
    // What happened (the line's texts, the computer's turn), gathered with the step's other words;
    // isAnswer: an answer to a key, which R's sentence does not say for it; once: not right after
    // the same words.
    void queue(const QString &sentence, bool isAnswer = false, bool once = true);
    void answer(const QString &sentence);
    // Where the line's text waits to be said; -1 when it does not.
    qsizetype pendingLine(const QString &line) const;
    // The line's text is said in other words, for the ear (and by R); false when it no longer waits.
    bool sayLineAs(const QString &line, const QString &sayingIt);
    // What was gathered goes a moment later, or R's sentence when it waits.
    void speakSoon();
    // takeFocus: see widgets::Notice::say.
    void flush(bool takeFocus = true);
    // R's sentence, once neither a throw nor the computer holds what it says.
    void sayNow();
    void clearPending();

    Parts m_p;
    Sentences m_say;
    QTimer m_flush;                 // gathers what one step says into one sentence
    QTimer m_repeat;                // the key R's sentence, a moment after the key
    QString m_pendingFirst;         // said first: the dice, or a placement
    QString m_pendingCursor;        // said last: the cell the cursor is on, the latest only
    struct Pending
    {
        QString text;
        bool answer;                // to a key: R's sentence leaves it to be said after it
    };
    QList<Pending> m_pending;       // then the rest, in order
    bool m_repeatWanted = false;    // R was pressed: its sentence waits for the dice to lie
    bool m_lineFromComputer = false;   // the line's text is the computer's turn, said before the throw by R
    bool m_handAsked = false;       // the hand's question was said this game
    bool m_moreCells = false;       // L said the best cells only: L again says the others
    bool m_awaitingLanding = false; // a throw is rolling: what it says waits for its dice
    bool m_holding = false;         // the computer's dice roll
    bool m_over = false;            // the last placement is made: the line has nothing more to say
    int m_heldLine = -1;            // where the line's text said while holding waits
    // A placement being made, said once it is.
    struct Placing
    {
        game::Seat seat;
        game::Category category;
    };
    std::optional<Placing> m_placing;
    QString m_lastLine;             // the message line's text in words for the ear, for the key R
    // The key O's round of the other columns: the row and the seat playing it was last pressed on,
    // and how far round it went.
    struct OtherRound
    {
        std::optional<game::Category> row;
        game::Seat playing = game::kPlayerSeat;
        int step = 0;
    } m_otherRound;
};

} // namespace speech
