// The game's state as plain data, under the names the game's rules use. Arrays count from 1
// (element 0 unused), like the dice, faces, spots and categories they hold.
#pragma once

#include <QString>
#include <QStringList>

#include "game/Category.h"
#include "game/Offers.h"
#include "game/Seats.h"

namespace game {

// The player's turn in progress: its pre-drawn landings, the throws made, the gathered hand and
// what that hand offers each category.
struct TurnState : Offers
{
    QStringList Tir3;           // the turn's fifteen pre-drawn faces, "1".."6"
    QStringList Cleft, Ctop;    // where each of those fifteen landings lies
    QStringList Res;            // the gathered hand, kept sorted ascending
    int SpotTaken[30] = {};     // landing spots 1..29 used this turn
    int ThrowNo = 0;            // throws made this turn: 0..3
    int ThrowBase = 0;          // first entry of the current throw in Tir3, Cleft, Ctop: 0, 5, 10

    // What readying the next turn clears: draws, throws, hand and offers.
    void newTurn();

    friend bool operator==(const TurnState &, const TurnState &) = default;
};

// What the player's throw and the computer's turn share, since their dice are the same five
// pictures: a throw waiting for the computer's dice.
struct DiceState
{
    bool ThrowPending = false;  // a throw pressed while the computer's dice roll, made once they land

    friend bool operator==(const DiceState &, const DiceState &) = default;
};

struct PlayerState
{
    int PlayerScore[15] = {};   // categories 1..14 in sheet order: the player's points placed other than 0
    Seat Playing = kPlayerSeat; // the person whose turn it is, or was last: the sheet takes that seat's hand
    Seat Turn = kPlayerSeat;    // the seat whose turn it is, a person's or a computer's

    int score(Category c) const { return PlayerScore[number(c)]; }

    friend bool operator==(const PlayerState &, const PlayerState &) = default;
};

// A computer seat's own: its drawn turns, its running sums, its turn in progress.
struct ComputerState
{
    QStringList List;           // the original computer's fourteen pre-drawn turns (hand, then layout)
    int CpuTurn = 0;            // entry of List played next: 0..14; the turns it has played
    int CpuDieArrived[6] = {};  // dice 1..5: 1 once landed in the computer's turn
    int CpuTotal = 0;           // grand total, bonus left out
    int CpuUpper = 0;           // face rows, bonus left out

    // The expert's turn in progress: its throws, its dice as they lie, what it keeps.
    int CpuThrowNo = 0;         // throws made this turn: 0..3
    int CpuFace[6] = {};        // dice 1..5: the face shown
    int CpuSpot[6] = {};        // dice 1..5: the landing spot 1..29 it lies on
    bool CpuKept[6] = {};       // dice 1..5: kept for the next throw

    friend bool operator==(const ComputerState &, const ComputerState &) = default;
};

// The computer's fields above are those of the computer seat CpuSeat: the one playing, or the last
// to play. At a table of more than one computer, the others keep theirs aside between turns.
struct CpuState : ComputerState
{
    int CpuTurnsPlayed = 0;     // rounds closed this game, each by the last seat's turn; the game ends at 14
    Adversary Opponent = Adversary::Computer;   // who plays this game's CPU column, set as it starts
    Seat CpuSeat = kSecondSeat;
    ComputerState Waiting[kMaxSeats];   // by seat: every other computer's, between its turns

    // What the end of every game resets, whatever the player answers.
    void endGame();

    friend bool operator==(const CpuState &, const CpuState &) = default;
};

// What the tray and the score sheet show, as data: their widgets draw it and are never asked.
struct TableState
{
    // The five dice, player's and computer's alike (they share the pictures); 1..5.
    int DieEntry[6] = {-1, -1, -1, -1, -1, -1};   // the player's turn: the entry of Tir3, Cleft, Ctop a die lies at; -1 none
    int Face[6] = {};           // the face a die shows; 0 while it rolls or lies off the tray
    bool Rolling[6] = {};       // thrown, not landed yet
    bool Kept[6] = {};          // under its "GARDER" mark
    int KeptFace[6] = {};       // the face kept; 0 while free
    // The sheet: by seat (0 the player's column, 1 the second...) and category 1..14.
    bool Taken[kMaxSeats][15] = {};
    int Points[kMaxSeats][15] = {};     // what a filled cell holds, 0 included
    int Bonus[kMaxSeats] = {}, Total[kMaxSeats] = {}, GrandTotal[kMaxSeats] = {};
    bool SheetOpen = false;     // it takes a choice: a hand is announced, or about to be
    bool TotalsPadded = false;  // the end of the game shows the grand totals as "057"

    bool taken(Seat seat, Category c) const { return Taken[seat][number(c)]; }
    int points(Seat seat, Category c) const { return Points[seat][number(c)]; }

    friend bool operator==(const TableState &, const TableState &) = default;
};

struct GameState : TurnState, DiceState, PlayerState, CpuState, TableState
{
    // What a new game resets: the player's scores, the computer's turns, counters and totals.
    void newGame();

    friend bool operator==(const GameState &, const GameState &) = default;
};

} // namespace game
