// What is enabled and what the message line says, as the turn goes.
#include "app/Conductor.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include "opponent/CpuRules.h"
#include "scoring/Hand.h"
#include "widgets/controls.h"

namespace app {

Conductor::Conductor(TLabel *Label5, QAbstractButton *LanceD, QAbstractButton *Valider, TStringGrid *SG,
                     const game::GameState &state, QObject *parent)
    : QObject(parent), m_line(Label5), m_throw(LanceD), m_validate(Valider), m_sheet(SG), m_state(state)
{
}

void Conductor::gameStarts()
{
    m_validate->setEnabled(false);
}

void Conductor::newTurn()
{
    m_throw->setEnabled(true);
    m_sheet->setEnabled(false);
    m_line->setText(QString());
}

void Conductor::thrown(int throwNo, bool clearLine)
{
    if (clearLine)
        m_line->setText(QString());
    if (throwNo == 3)
        m_throw->setEnabled(false);
    m_validate->setEnabled(true);
}

void Conductor::throwHeld()
{
    // The press is answered at once; the computer's announcement that follows stays up.
    m_line->setText(QString());
}

void Conductor::sheetOpened()
{
    m_sheet->setEnabled(true);
}

void Conductor::stoppingEarly()
{
    m_throw->setEnabled(false);
}

void Conductor::evaluated()
{
    m_line->setText(scoring::announcement(m_state));
}

void Conductor::placed()
{
    m_validate->setEnabled(false);
}

void Conductor::computerRolling()
{
    //: Shown while the computer's dice roll, on each of its turns: it throws only once a turn.
    m_line->setText(QCoreApplication::translate("Computer", "Le CPU joue son dernier coup de dé !"));
}

void Conductor::computerMoved(const opponent::Move &move)
{
    m_line->setText(opponent::moveText(move));
}

} // namespace app

namespace app {

void Conductor::expertWaiting()
{
    //: Shown while the expert's first turn waits for its table to be ready (the switch shows how far).
    m_line->setText(QCoreApplication::translate("Computer", "Le CPU prépare son jeu..."));
}

void Conductor::expertRolling(int throwNo)
{
    if (throwNo >= 3) {
        computerRolling();   // its third throw is its last: the original computer's words fit
        return;
    }
    //: Shown while the expert's dice roll: %1 is the throw, 1 or 2, of the three it may make.
    m_line->setText(QCoreApplication::translate("Computer", "Le CPU lance les dés : lancer %1 sur 3").arg(throwNo));
}

void Conductor::expertKept(const QList<int> &faces)
{
    if (faces.isEmpty()) {
        //: Between the expert's throws: it keeps no die and throws all five again.
        m_line->setText(QCoreApplication::translate("Computer", "Le CPU relance tous les dés"));
        return;
    }
    QStringList shown;
    for (int face : faces)
        shown << QString::number(face);
    //: Between the expert's throws: %1 lists the faces of the dice it keeps, such as "6 6 6".
    m_line->setText(QCoreApplication::translate("Computer", "Le CPU garde : %1").arg(shown.join(QLatin1Char(' '))));
}

} // namespace app
