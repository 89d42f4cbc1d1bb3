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
