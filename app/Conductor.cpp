// What is enabled and what the message line says, as the turn goes.
#include "app/Conductor.h"

#include <QAbstractButton>
#include <algorithm>
#include <QCoreApplication>

#include "game/Sheet.h"
#include "opponent/CpuRules.h"
#include "opponent/OpponentInfo.h"
#include "scoring/Hand.h"
#include "widgets/controls.h"

namespace app {

Conductor::Conductor(TLabel *Label5, TSpeedButton *LanceD, QAbstractButton *Valider, TStringGrid *SG,
                     const game::TableView &match, QObject *parent)
    : QObject(parent), m_line(Label5), m_throw(LanceD), m_validate(Valider), m_sheet(SG), m_match(match),
      m_state(match.state())
{
}

void Conductor::setTakeBack(QAbstractButton *Annuler, std::function<bool()> canTakeBack)
{
    m_takeBack = Annuler;
    m_canTakeBack = std::move(canTakeBack);
    followTakeBack();
}

void Conductor::followTakeBack()
{
    if (m_takeBack)
        m_takeBack->setEnabled(m_canTakeBack && m_canTakeBack());
}

void Conductor::say(const QString &text)
{
    m_line->setText(text);
    if (std::exchange(m_said, text) != text)
        emit lineChanged(text);
}

void Conductor::showThrowsLeft()
{
    m_throw->setPips(std::clamp(3 - m_state.ThrowNo, 0, 3), 3);
}

void Conductor::gameStarts()
{
    m_validate->setEnabled(false);
    followTakeBack();
}


void Conductor::newTurn()
{
    m_throw->setEnabled(true);
    showThrowsLeft();
    m_sheet->setEnabled(false);
    followTakeBack();
    if (m_match.roster().atTable()) {
        sayWhoseTurn();
        return;
    }
    // At one table the line says whose turn it is: two players share the dice and the keys.
    if (!m_match.roster().sharesTheKeys())
        say(QString());
    else if (m_state.Playing == game::kPlayerSeat)
        //: A game against a friend at the table: the player's turn begins.
        say(QCoreApplication::translate("Friend", "À vous de jouer !"));
    else
        //: A game against a friend at the table: the friend's turn begins. "AMI" heads the friend's
        //: column on the sheet.
        say(QCoreApplication::translate("Friend", "À toi de jouer, AMI !"));
}

void Conductor::thrown(int throwNo, bool clearLine)
{
    if (clearLine)
        say(QString());
    if (throwNo == 3)
        m_throw->setEnabled(false);
    showThrowsLeft();
    m_validate->setEnabled(true);
    followTakeBack();
}

void Conductor::throwHeld()
{
    // The press is answered at once; the computer's announcement that follows stays up.
    say(QString());
}

void Conductor::sheetOpened()
{
    m_sheet->setEnabled(true);
}

void Conductor::stoppingEarly()
{
    m_throw->setEnabled(false);
    m_throw->setPips(0, 3);   // "Valider" ends the throws: said before the match counts them used
}

void Conductor::evaluated()
{
    const QString hand = scoring::announcement(m_state);
    const bool people = m_match.roster().sharesTheKeys();
    if (people && m_state.Playing == game::kPlayerSeat)
        //: A game against a friend at the table: the player's hand announced after the player's
        //: column, MOI; %1 the announcement, such as "Vous avez un Full!". Where the announcement
        //: already names the player ("You have..."), the column's name may be left out.
        say(QCoreApplication::translate("Friend", "MOI : %1").arg(hand));
    else if (people)
        //: A game against a friend at the table: the friend's hand announced. %1 is the friend's
        //: column (AMI), %2 the announcement, such as "Vous avez un Full!".
        say(QCoreApplication::translate("Friend", "%1 : %2").arg(m_match.roster().name(m_state.Playing), hand));
    else
        say(hand);
}

void Conductor::placed()
{
    m_validate->setEnabled(false);
}

void Conductor::takenBack()
{
    // As just before the click that placed it: the throws over, "Valider" on, the sheet open.
    m_throw->setEnabled(false);
    showThrowsLeft();
    m_validate->setEnabled(true);
    m_sheet->setEnabled(true);
    evaluated();
    followTakeBack();
}

void Conductor::computerRolling()
{
    if (m_match.roster().atTable()) {
        //: At a table of several: the computer whose dice roll (%1, "L'Ordinateur") throws for the
        //: last time this turn.
        say(QCoreApplication::translate("Table", "%1 joue son dernier coup de dé !").arg(computerName()));
        return;
    }
    //: Shown while the computer's dice roll, on each of its turns: it throws only once a turn.
    say(QCoreApplication::translate("Computer", "Le CPU joue son dernier coup de dé !"));
}

void Conductor::computerMoved(const opponent::Move &move, game::Seat seat)
{
    if (!m_match.roster().atTable()) {
        say(opponent::moveText(move));
        return;
    }
    const QString name = game::capitalised(m_match.roster().name(seat));
    const QString category = game::sheet::spokenName(move.category);
    if (move.value == 0)
        //: At a table of several, a computer's move that scores nothing: %1 the computer ("L'Expert"),
        //: %2 the cell it crosses out ("Yam").
        say(QCoreApplication::translate("Table", "%1 barre la case %2").arg(name, category));
    else if (move.value == 1)
        //: At a table of several, a computer's move worth one point: %1 the computer, %2 the points (1),
        //: %3 the cell ("Un").
        say(QCoreApplication::translate("Table", "%1 marque %2 point : %3").arg(name, QString::number(move.value), category));
    else
        //: At a table of several, a computer's move: %1 the computer ("L'Expert"), %2 the points, %3 the
        //: cell ("Carré").
        say(QCoreApplication::translate("Table", "%1 marque %2 points : %3").arg(name, QString::number(move.value), category));
}

void Conductor::computersPlayed()
{
    // At a table, once the computers' moves have been in view, the line says who plays now;
    // a throw pressed meanwhile has the dice rolling already.
    if (m_match.roster().atTable() && m_state.ThrowNo == 0 && !m_match.finished())
        sayWhoseTurn();
}

QString Conductor::computerName() const
{
    return game::capitalised(m_match.roster().name(m_state.CpuSeat));
}

void Conductor::sayWhoseTurn()
{
    const game::Seat seat = m_state.Turn;
    if (m_match.roster().isComputer(seat))
        say(QString());   // its dice say it, on the next tick
    else if (seat == game::kPlayerSeat)
        say(QCoreApplication::translate("Friend", "À vous de jouer !"));
    else
        //: At a table of several: a person's turn begins; %1 the name the player gave ("Léa").
        say(QCoreApplication::translate("Table", "À %1 de jouer !").arg(m_match.roster().name(seat)));
}

} // namespace app

namespace app {

void Conductor::expertWaiting()
{
    const bool table = m_match.roster().atTable();
    //: At a table of several: the expert (%1, "L'Expert") waits for its table to be ready.
    say(table ? QCoreApplication::translate("Table", "%1 prépare son jeu...").arg(computerName())
              //: Shown while the expert's first turn waits for its table to be ready (the switch shows how far).
              : QCoreApplication::translate("Computer", "Le CPU prépare son jeu..."));
}

void Conductor::expertRolling(int throwNo)
{
    if (throwNo >= 3) {
        computerRolling();   // its third throw is its last: the original computer's words fit
        return;
    }
    if (m_match.roster().atTable()) {
        //: At a table of several, a computer's dice roll: %1 the computer ("L'Expert"), %2 the throw, 1 or 2.
        say(QCoreApplication::translate("Table", "%1 lance les dés : lancer %2 sur 3").arg(computerName(), QString::number(throwNo)));
        return;
    }
    //: Shown while the expert's dice roll: %1 is the throw, 1 or 2, of the three it may make.
    say(QCoreApplication::translate("Computer", "Le CPU lance les dés : lancer %1 sur 3").arg(throwNo));
}

void Conductor::expertKept(const QList<int> &faces)
{
    const bool table = m_match.roster().atTable();
    if (faces.isEmpty()) {
        //: At a table of several, between a computer's throws (%1, "L'Expert"): it throws all five again.
        say(table ? QCoreApplication::translate("Table", "%1 relance tous les dés").arg(computerName())
                  //: Between the expert's throws: it keeps no die and throws all five again.
                  : QCoreApplication::translate("Computer", "Le CPU relance tous les dés"));
        return;
    }
    QStringList shown;
    for (int face : faces)
        shown << QString::number(face);
    if (table) {
        //: At a table of several, between a computer's throws: %1 the computer ("L'Expert"), %2 the faces
        //: of the dice it keeps, such as "6 6 6".
        say(QCoreApplication::translate("Table", "%1 garde : %2").arg(computerName(), shown.join(QLatin1Char(' '))));
        return;
    }
    //: Between the expert's throws: %1 lists the faces of the dice it keeps, such as "6 6 6".
    say(QCoreApplication::translate("Computer", "Le CPU garde : %1").arg(shown.join(QLatin1Char(' '))));
}

} // namespace app
