// The game itself, without a window: the state, the random source and the pauses' hooks, the turn
// cycle as operations that every seat plays through (throw, land, keep, place, end the turn; a
// person's hand validated and gathered; a new game), the computers' brains, and a journal of every move from which a replay rebuilds the same game. The widgets draw what it
// holds and report the player's acts to it; its signals say what changed.
#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "game/GameState.h"
#include "game/Hooks.h"
#include "game/Table.h"
#include "game/TrayGeometry.h"
#include "opponent/CpuRules.h"
#include "opponent/OpponentInfo.h"

namespace advisor {
class Strategy;
}

namespace match {

class ComputerBrain;
using game::Validation;

class Match : public QObject, public game::Table
{
    Q_OBJECT
public:
    explicit Match(QObject *parent = nullptr);
    ~Match() override;

    // Writable for the tests' view of the game under today's names; the game itself changes
    // its state through the operations below.
    game::GameState &state() { return m_state; }
    const game::GameState &state() const override { return m_state; }
    game::Hooks &hooks() { return m_hooks; }
    const game::Hooks &hooks() const override { return m_hooks; }
    game::Rng &rng() { return m_rng; }

    // ---- A game and its turns
    // A fresh sheet against that opponent, at its table of two; the original computer draws its
    // fourteen turns now.
    void newGame(game::Adversary opponent);
    // A fresh sheet at that table of seats, each named for the table; each original computer
    // draws its fourteen turns now.
    void newTable(const game::Roster &table);
    // The seats of this game, in playing order.
    const game::Roster &roster() const override { return m_roster; }
    // Appends the original computer's fourteen turns, each a hand and a landing layout, to List.
    void drawHands();
    // The player's next turn (or the friend's): no throw, no die on the tray, the sheet closed.
    void newTurn();
    // The words of this game's opponent: its column's header, its history, its verdict.
    const opponent::OpponentInfo &opponent() const { return opponent::opponentFor(m_state.Opponent); }
    // The seat the game itself plays, shown on the tray by the computer's turn; -1 at a table of people.
    game::Seat computerSeat() const;
    // Both columns are full: the sheet only waits to be cleared.
    bool finished() const override;
    // A throw or a placement has been made in an unfinished game.
    bool underWay() const;

    // ---- A turn, whoever plays it: the same operations for a click and for a computer's brain
    // A computer seat's turn begins: its fields are the state's, no die of its own thrown yet. A
    // person's: the next turn readied, as newTurn.
    void beginTurn(game::Seat seat) override;
    // A person's next of three throws: the free dice are thrown (the first draws the turn's
    // fifteen landings). The expert's: its free dice onto spots no die holds. The original
    // computer's one throw: its drawn hand rolls in. False when that seat cannot throw now.
    bool throwDice(game::Seat seat) override;
    game::Spot landingOf(game::Seat seat, int die) const override;
    int faceOf(game::Seat seat, int die) const override;
    bool land(game::Seat seat, int die) override;
    bool diceLanded(game::Seat seat) const override;
    // A computer seat keeps or releases its die with the face it shows; a person's die with a
    // turn's entry behind it, with the face it lies with.
    bool toggleKeep(game::Seat seat, int die) override;
    // A person's hand announced, or a computer's dice as they lie (its brain's points and words
    // for that category): placed on the seat's column.
    bool place(game::Seat seat, game::Category category) override;
    // The turn goes to the seat after; after the last seat a round is closed, and a person next
    // is the one the sheet takes. True when that ended the game.
    bool endTurn(game::Seat seat) override;
    bool brainReady(game::Seat seat) const override;
    std::optional<std::array<bool, 5>> brainKeeps(game::Seat seat) const override;
    std::optional<game::Category> brainPlaces(game::Seat seat) const override;

    // ---- The dice of the person who plays
    // A turn's entry lies behind die i (1..5): the player has thrown it this turn.
    bool hasEntry(int die) const override;
    // Where die i lands, or lies.
    game::Spot landing(int die) const override;
    // The face die i lands with; 0 without an entry.
    int landingFace(int die) const;
    int face(int die) const override { return m_state.Face[die]; }
    // A throw pressed while the computer's dice roll: it is made once they land.
    void holdThrow() override { m_state.ThrowPending = true; }
    // The held throw is given up to be made now; false when none was held.
    bool takeHeldThrow() override { return std::exchange(m_state.ThrowPending, false); }
    // Thrown and on its way; neither rolling nor showing a face, it lies off the tray.
    bool rolling(int die) const override { return m_state.Rolling[die]; }
    bool isKept(int die) const override { return m_state.Kept[die]; }
    int keptFace(int die) const override { return m_state.KeptFace[die]; }
    // Every die shows a face (landed, or kept from an earlier throw).
    bool diceShown() const override;
    // The five dice as the game counts them: a kept die by its kept face, another by the face it
    // shows, or will show once landed.
    std::array<int, 5> dice() const override;

    // ---- Scoring
    // Gathers the third throw's hand, then announces it. False while nothing is to gather.
    bool gather() override;
    // "Valider", or the gathered hand announced.
    Validation validate() override;
    bool sheetOpen() const override { return m_state.SheetOpen; }
    // The hand of the side in play is announced and not placed yet.
    bool handWaiting() const;
    // What that hand scores in the category (0 when it does not qualify).
    int handPoints(game::Category category) const;
    // The seat whose column takes the hand now.
    game::Seat playing() const override { return m_state.Playing; }

    // ---- The sheet
    bool isTaken(game::Seat seat, game::Category c) const override { return m_state.taken(seat, c); }
    int points(game::Seat seat, game::Category c) const override { return m_state.points(seat, c); }
    int bonus(game::Seat seat) const override { return m_state.Bonus[seat]; }
    // That cell of the seat's column, filled, brought it its bonus.
    bool bonusCameWith(game::Seat seat, game::Category c) const override;
    int total(game::Seat seat) const { return m_state.Total[seat]; }
    int grandTotal(game::Seat seat) const override { return m_state.GrandTotal[seat]; }
    // The grand total as the sheet shows it: "057" once the game is over.
    QString grandTotalText(game::Seat seat) const override;
    // The end of the game pads every grand total.
    void padTotals() override;
    // The next open category of the seat after `from` going by step (+1 down, -1 up); from none,
    // the first from the top going down, from the bottom going up.
    std::optional<game::Category> nextOpen(game::Seat seat, std::optional<game::Category> from, int step) const override;


    // ---- The computer seats
    void setExpertTable(std::shared_ptr<const advisor::Strategy> table) override;
    // The end-of-game questions are answered: the computer's counters start afresh.
    void endGame() override;

    // ---- Taking back the last placement ("Annuler")
    struct Placement
    {
        game::Seat seat = game::kPlayerSeat;
        game::Category category = game::Category::Un;
        int points = 0;
    };
    // The last placement of a person can be taken back: nothing thrown since, the replies of the
    // computers sitting after that person played out, the game not over.
    bool canTakeBack() const;
    // The sheet, the totals and the computers' columns as they were before it, the hand announced
    // and the sheet open again, the turn that person's. The computers play the same replies when
    // it is placed again: the original's turns are drawn ahead, the expert's dice once a turn.
    bool takeBack();
    // What the last placement was, while it can be taken back.
    std::optional<Placement> lastPlacement() const;

    // ---- The journal: one move a line, language-free
    const QStringList &journal() const { return m_journal; }
    // Plays a journal on this match, which starts afresh. False where the journal and the game
    // part ways, with that line's number (from 1).
    bool replay(const QStringList &journal, int *failedLine = nullptr);

signals:
    // A throw is about to be made: the kept dice as the player left them.
    void aboutToThrow();
    // "Valider" before the third throw: the throws stop.
    void stoppingEarly();
    void sheetOpened();
    // The hand is evaluated: its announcement and offers are in the state.
    void handAnnounced();
    void aboutToPlace(game::Seat seat, game::Category category);
    // bonusEarned: that placement brought the column its bonus.
    void placed(game::Seat seat, game::Category category, int points, bool bonusEarned);
    void turnChanged(game::Seat seat);
    // The hand of the turn is off the table: what it would have scored leaves that seat's column.
    void handCleared(game::Seat seat);
    // A computer seat placed its move: its column changed.
    void cpuMoved(const opponent::Move &move, game::Seat seat);
    // The last placement is made: every column is full.
    void gameEnded();
    // Any cell of the sheet may have changed: a new game, a take-back, the computer's move.
    void sheetChanged();
    // The last placement was taken back: the state is as just before it.
    void takenBack(game::Seat seat, game::Category category, int points);

private:
    void record(const QStringList &words);
    void startGame(game::Adversary opponent, const game::Roster &table, const QStringList &gameLine);
    // The computer seat whose fields the state holds from now on; the last one's are kept aside.
    void seatComputer(game::Seat seat);
    void setTotals(game::Seat seat);
    void clearDice();
    bool throwPersonDice();
    bool throwComputerDice();
    void landPersonDie(int die);
    bool togglePersonDie(int die);
    bool placePersonHand(game::Category category);
    // The computer's move, as its brain chose it or as the journal read it.
    void placeCpuMove(const opponent::Move &move);
    // The brain's move with the dice as they lie; none when it cannot choose.
    std::optional<opponent::Move> brainMove() const;
    opponent::TakenCategories takenByCpu() const;
    // The brain of the computer seat whose fields the state holds.
    const ComputerBrain &computerBrain() const;

    game::GameState m_state;
    game::Roster m_roster;
    std::array<std::unique_ptr<ComputerBrain>, game::kMaxSeats> m_brains;
    game::Hooks m_hooks;
    game::Rng m_rng{m_hooks};
    std::shared_ptr<const advisor::Strategy> m_expertTable;
    std::shared_ptr<const advisor::Strategy> m_playerTable;   // Fort's: the player's rules
    QStringList m_journal;
    // Before the last placement, while it may be taken back.
    std::optional<game::GameState> m_beforePlace;
    std::optional<Placement> m_lastPlacement;
    // Turns ended this run, and how many had when the last placement was made: its replies are
    // over once the turn has left it.
    int m_turnsEnded = 0;
    int m_placedAt = 0;
    // The expert's seeds, turn by turn, throw by throw: a turn played again throws the same dice.
    QHash<int, QList<quint32>> m_cpuSeeds;
};

} // namespace match
