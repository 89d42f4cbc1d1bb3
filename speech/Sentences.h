// Every sentence a screen reader hears of the game, and every name it reads of a die, a cell or an
// advice mark, made in one place from the match, in one translation context ("Speech"). The
// announcer only queues and says them; the dice's and the sheet's accessible names come from here.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "game/AdviceShown.h"
#include "game/Category.h"
#include "game/GameState.h"
#include "game/HistoryLines.h"
#include "game/Table.h"


namespace speech {

// Parts said one after the other, each ended as a sentence so that the voice pauses between them.
QString joined(QStringList parts);

class Sentences
{
public:
    // advice: what "Conseil" shows on the dice and the sheet.
    Sentences(const game::TableView &match, const game::AdviceShown &advice) : m_match(match), m_advice(advice) {}

    // What heads a side's column: "MOI", "CPU", "AMI".
    QString heading(game::Seat seat) const;

    // ---- The dice
    // A die as a screen reader names it: "Dé 3 : 5, gardé, conseil : à garder", "Dé 3 : pas encore lancé".
    QString die(int die) const;
    // The five once a throw lands, in their order: "Dés : 3 3 gardé 1 4 3 gardé" (whose, at a
    // table of two).
    QString thrown() const;
    // A die just kept or released by its face, "5 gardé", with the advice on it while it is shown.
    QString toggled(int die, bool adviceShown) const;
    // The advice now: the cell to fill, or the dice to keep and to throw again.
    QString advice() const;
    // The mark the advice puts on a die, as a screen reader names it.
    static QString adviceMark(int die, game::DieAdvice advice);

    // ---- The hand
    // The hand is no combination: its line asks where to place it ("ou à votre choix ?").
    bool leavesTheChoice() const;
    // The line that announced the hand (as shown, perhaps whose it is first), without its question.
    QString handHeard(const QString &line) const;

    // ---- The sheet
    // A cell as a screen reader names it: "MOI, Brelan : 12", "CPU, Full : libre"; columnName
    // names the cell's column in full (a header cell says it alone).
    static QString cell(const QString &columnName, int col, int row, const QString &text);
    // What an open cell of the side in play takes now, read after it: "rapporte 12, conseil".
    QString note(game::Category category, bool advised) const;
    // The cell under the sheet's cursor, in the few words the one who plays needs: its row and what
    // the hand scores there ("Quatre 16", "Quatre 16, conseil").
    QString cursorCell(game::Category category, bool advised) const;
    // The open cells of whoever plays with what the hand scores there, best first: with a hand the
    // best three and how many others, rest: those others; before a hand all of them, in the
    // sheet's order.
    QString openCells(std::optional<game::Category> advised, bool rest = false) const;
    // How many open cells the first answer leaves for the second; 0 when it says them all.
    int openCellsLeft() const;
    static constexpr int kBestCells = 3;
    // Another column's cell on that row: "CPU, Quatre : 12", "CPU, Quatre : libre". `step` counts
    // the columns after the one playing, in playing order and round again (1: the next one); at a
    // table of several, O pressed again reads the one after.
    QString otherCell(game::Category category, int step = 1) const;
    // A placement just made: "Brelan 18, total 57" ("MOI, Brelan 18, total 57" at one table), and
    // the bonus it earned.
    QString placement(game::Seat seat, game::Category category, bool bonusEarned) const;
    // A placement taken back: "Annulé : Brelan, 18 points."; at one table, whose it was.
    QString takenBack(game::Seat seat, game::Category category, int points) const;

    // ---- The computer, the totals, the history
    // A computer's move once its dice lie, in one sentence: its dice and the cell it filled with
    // its points, "CPU 1 2 2 3 6, Moins 14".
    QString computerMove(game::Seat seat, game::Category category, int points) const;
    // What the expert keeps after its throw throwNo (1 or 2): "Au 1er lancer, le CPU garde 4 4".
    QString computerKept(game::Seat seat, int throwNo, const QList<int> &faces) const;
    QString totals() const;
    // All that matters now, on request: the throw, the dice, the advice, the last message, the
    // totals; lineFirst: the last message (the computer's turn) came before the throw, and goes first.
    QString now(const QString &lastLine, bool adviceShown, bool lineFirst = false) const;
    QString historyOpened(const game::HistoryLines &history) const;
    static QString historyClosed();
    // ---- Keys that switch something, or that cannot do anything now: each says why.
    static QString adviceSwitched(bool on);
    static QString previewSwitched(bool on);
    // The game's speed, switched by its key.
    static QString speedSwitched(bool fast);
    // The opponent chosen by its name, and whether it plays now or from the next game.
    static QString opponentChosen(const QString &name, bool atOnce);
    static QString throwFirst();
    // A key of the player's turn while the computer plays its own.
    static QString computerPlaying();
    // Ctrl+Z with nothing it may take back, and why.
    enum class NoTakeBack { NothingPlaced, Thrown, Over, Moving };
    static QString noTakeBack(NoTakeBack why);
    static QString noThrowLeft();
    static QString gameSaved();
    // Tab's round of the window's controls: "Conseil, désactivé, touche C". state may be empty.
    static QString control(const QString &name, const QString &state, const QString &key);
    // The table of play in that round: the keys that have no button.
    static QString tableKeys();
    // A new game begins, against that opponent (its name).
    static QString newGame(const QString &opponent);
    // Who plays the second column of this game; at a table, who sits with the player.
    QString opponent() const;
    // Its name alone: "Expert", "à plusieurs, avec Léa, l'Expert".
    QString opponentName() const;

private:
    // Whoever plays has a hand to place: the sheet is open on it.
    bool hasHand() const;
    // The open cells of whoever plays, best first with a hand, else in the sheet's order.
    std::vector<game::Category> openInOrder() const;

    const game::TableView &m_match;
    const game::AdviceShown &m_advice;
};

} // namespace speech
