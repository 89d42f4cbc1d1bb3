// Every sentence a screen reader hears of the game, and every name it reads of a die, a cell or an
// advice mark, made in one place from the match, in one translation context ("Speech"). The
// announcer only queues and says them; the dice's and the sheet's accessible names come from here.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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
    // The five once a throw lands, in their order: "Dés : 3, 3 gardé, 1, 4, 3 gardé" (whose, at a
    // table of two).
    QString thrown() const;
    // A die just kept or released, with the advice on it while it is shown.
    QString toggled(int die, bool adviceShown) const;
    // The advice now: the cell to fill, or the dice to keep and to throw again.
    QString advice() const;
    // The mark the advice puts on a die, as a screen reader names it.
    static QString adviceMark(int die, game::DieAdvice advice);

    // ---- The sheet
    // A cell as a screen reader names it: "MOI, Brelan : 12", "CPU, Full : libre"; columnName
    // names the cell's column in full (a header cell says it alone).
    static QString cell(const QString &columnName, int col, int row, const QString &text);
    // What an open cell of the side in play takes now, read after it: "rapporte 12, conseil".
    QString note(game::Category category, bool advised) const;
    // The cell under the sheet's cursor, in the few words the one who plays needs: its row and what
    // the hand scores there ("Quatre : 16", "Quatre : 16, conseil").
    QString cursorCell(game::Category category, bool advised) const;
    // Every open cell of whoever plays with what the hand scores there, best first (before a
    // hand, in the sheet's order).
    QString openCells(std::optional<game::Category> advised) const;
    // The other column's cell on that row: "CPU, Quatre : 12", "CPU, Quatre : libre".
    QString otherCell(game::Category category) const;
    // A placement just made: "MOI, Brelan : 18, total 57", and the bonus it earned.
    QString placement(game::Seat seat, game::Category category, bool bonusEarned) const;
    // A placement taken back: "Annulé : Brelan, 18 points."; at one table, whose it was.
    QString takenBack(game::Seat seat, game::Category category, int points) const;

    // ---- The computer, the totals, the history
    // Its five dice once they lie: "Dés du CPU : 1, 2, 3, 4, 5"; empty while any still rolls.
    QString computerDice() const;
    QString totals() const;
    // All that matters now, on request: the throw, the dice, the advice, the last message, the totals.
    QString now(const QString &lastLine, bool adviceShown) const;
    QString historyOpened(const game::HistoryLines &history) const;
    static QString historyClosed();
    // ---- Keys that switch something, or that cannot do anything now: each says why.
    static QString adviceSwitched(bool on);
    static QString previewSwitched(bool on);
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
    const game::TableView &m_match;
    const game::AdviceShown &m_advice;
};

} // namespace speech
