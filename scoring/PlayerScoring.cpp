// TForm1: Timer6Timer, ValiderClick, SGMouseUp.
#include <algorithm>

#include "app/Unit1.h"
#include "dice/Throw.h"
#include "scoring/Hand.h"

using namespace scoring;

namespace {
// The offers of the current hand, as the form holds them.
Offers formOffers(const TForm1 &f)
{
    Offers o;
    for (int face = 1; face <= 6; ++face)
        o.facePoints[face] = f.FacePoints[face];
    o.sum = f.SumOffer;
    o.petiteSuite = f.PetiteSuiteOffer;
    o.grandeSuite = f.GrandeSuiteOffer;
    o.brelan = f.BrelanOffer;
    o.full = f.FullOffer;
    o.carre = f.CarreOffer;
    o.yam = f.YamOffer;
    return o;
}
} // namespace

void TForm1::Timer6Timer(QObject *Sender)
{
    if (ThrowNo != 3)
        return;
    if (Tir3.size() < ThrowBase + 5) {
        Timer6->stop();   // no throw made this turn: nothing to gather
        return;
    }
    for (int i = 1; i <= 5; ++i) {
        const bool kept = Lab(i)->Left() != dice::kMarkParkedLeft;
        insertSorted(Res, kept ? QString::number(Img(i)->Tag) : Tir3[ThrowBase + i - 1]);
    }
    Timer6->stop();
    ValiderClick(Sender);
}

void TForm1::ValiderClick(QObject *)
{
    // The third throw is made but not yet gathered: the gathering evaluates on its own tick.
    if (ThrowNo >= 3 && Res.size() < 5)
        return;
    if (Tir3.isEmpty())
        return;   // no throw yet this turn
    SG->setEnabled(true);
    if (ThrowNo < 3) {
        ThrowNo = 3;
        LanceD->setEnabled(false);
        Timer6->start();
        return;
    }
    const Offers o = evaluateHand(handFromList(Res));
    for (int f = 1; f <= 6; ++f)
        FacePoints[f] = o.facePoints[f];
    SumOffer = o.sum;
    // The offers only rise from the turn's reset: a second evaluation of the hand changes nothing.
    PetiteSuiteOffer = std::max(PetiteSuiteOffer, o.petiteSuite);
    GrandeSuiteOffer = std::max(GrandeSuiteOffer, o.grandeSuite);
    BrelanOffer = std::max(BrelanOffer, o.brelan);
    FullOffer = std::max(FullOffer, o.full);
    CarreOffer = std::max(CarreOffer, o.carre);
    YamOffer = std::max(YamOffer, o.yam);
    Label5->setText(announcement(formOffers(*this)));
}

void TForm1::SGMouseUp(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    if (!SG->isEnabled())
        return;   // a disabled sheet takes no clicks: no hand has been evaluated
    if (Res.size() < 5)
        return;   // an early validation opens the sheet a tick before the hand is gathered
    int col = -1, row = -1;
    SG->MouseToCell(X, Y, col, row);
    const int category = categoryOfRow(row);
    if (col != kPlayerColumn || category == 0 || !SG->Cells(col, row).isEmpty())
        return;

    const int points = pointsForRow(row, formOffers(*this));
    SG->setCells(kPlayerColumn, row, QString::number(points));
    if (points != 0)
        PlayerScore[category] = points;

    const Totals t = playerTotals(PlayerScore);
    SG->setCells(kPlayerColumn, kRowBonus, QString::number(t.bonus));
    SG->setCells(kPlayerColumn, kRowTotal, QString::number(t.total));
    SG->setCells(kPlayerColumn, kRowTotaux, QString::number(t.grandTotal));

    // Hand over to the computer; the player's next turn is ready while its dice roll.
    for (int i = 1; i <= 5; ++i)
        CpuDieArrived[i] = 0;
    Timer7->start();
    Valider->setEnabled(false);
    NewTurn(this);
}
