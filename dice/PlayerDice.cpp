// TForm1: LanceDClick, Timer1Timer..Timer5Timer (dieTick), Img1Click..Img5Click (dieClick), loadFace.
#include <QDir>

#include "app/Unit1.h"
#include "dice/BankImg.h"
#include "dice/Throw.h"

using namespace dice;

void TForm1::LanceDClick(QObject *)
{
    if (Timer7->isActive()) {
        // The computer's dice are still rolling on the same pictures: throw once its turn has closed.
        ThrowPending = true;
        return;
    }
    ThrowPending = false;
    if (ThrowNo >= 3)
        return;   // three throws a turn; the button is already off
    Randomize();
    for (int i = 1; i <= 5; ++i)
        DieFrame[i] = kStartFrame[i];
    ++ThrowNo;
    Label5->setText(QString());
    if (ThrowNo == 1) {
        ThrowBase = Mem->text().toInt();
        for (const Landing &l : drawTurn([this](int n) { return Random(n); }, SpotTaken)) {
            Tir3 << QString::number(l.face);
            Cleft << QString::number(kSpots[l.spot].left);
            Ctop << QString::number(kSpots[l.spot].top);
        }
        for (int i = 1; i <= 5; ++i)
            Img(i)->setLeft(kParkedLeft);
        for (int i = 1; i <= 5; ++i)
            Lab(i)->setLeft(kMarkParkedLeft);
        for (int i = 1; i <= 5; ++i)
            DieTimer(i)->start();
    } else {
        for (int i = 1; i <= 5; ++i) {
            if (Lab(i)->Left() == kMarkParkedLeft) {
                DieTimer(i)->start();
                Img(i)->setLeft(kParkedLeft);
            }
        }
        Mem->setText(QString::number(Mem->text().toInt() + 5));
        ThrowBase = Mem->text().toInt();
    }
    if (ThrowNo == 3) {
        LanceD->setEnabled(false);
        Timer6->start();
    }
    Valider->setEnabled(true);
}

void TForm1::Timer1Timer(QObject *) { dieTick(1); }
void TForm1::Timer2Timer(QObject *) { dieTick(2); }
void TForm1::Timer3Timer(QObject *) { dieTick(3); }
void TForm1::Timer4Timer(QObject *) { dieTick(4); }
void TForm1::Timer5Timer(QObject *) { dieTick(5); }

void TForm1::dieTick(int i)
{
    TImage *die = Img(i);
    const int b = ThrowBase + i - 1;
    if (b < 0 || b >= Tir3.size() || b >= Cleft.size() || b >= Ctop.size()) {
        // The turn was closed under a sliding die (a score placed before it landed): nothing to show.
        DieTimer(i)->stop();
        return;
    }
    die->setTop(Ctop[b].toInt());
    const SlideStep step = slideStep(die->Left(), Cleft[b].toInt());
    die->setLeft(step.left);
    if (step.landed) {
        loadFace(die, Tir3[b]);
        DieTimer(i)->stop();
    } else {
        die->setPicture(*Bank->GraphicCell(DieFrame[i]));
    }
    DieFrame[i] = nextFrame(DieFrame[i]);
}

void TForm1::Img1Click(QObject *) { dieClick(1); }
void TForm1::Img2Click(QObject *) { dieClick(2); }
void TForm1::Img3Click(QObject *) { dieClick(3); }
void TForm1::Img4Click(QObject *) { dieClick(4); }
void TForm1::Img5Click(QObject *) { dieClick(5); }

void TForm1::dieClick(int i)
{
    TImage *die = Img(i);
    TLabel *mark = Lab(i);
    int b = ThrowBase + i - 1;
    // No entries between a placement and the next first throw: the pictures show the computer's dice.
    if (b < 0 || b >= Tir3.size() || b >= Cleft.size() || b >= Ctop.size())
        return;
    if (mark->Left() != kMarkParkedLeft) {
        mark->setLeft(kMarkParkedLeft);
        die->Tag = 0;
        return;
    }
    if (!DieTimer(i)->isActive()) {
        // A die that sat out this throw lies where it last landed, not on this throw's entry.
        if (const int j = landedEntry(Cleft, Ctop, i, ThrowBase, die->Left(), die->Top()); j >= 0)
            b = j;
    }
    mark->setLeft(Cleft[b].toInt());
    mark->setTop(Ctop[b].toInt() - kMarkAbove);
    die->Tag = Tir3[b].toInt();
}

bool TForm1::loadFace(TImage *die, const QString &faceText)
{
    const QString file = faceText + QStringLiteral(".BMP");
    if (die->loadFromFile(file))
        return true;
    if (!MissingFacesReported.contains(file)) {
        MissingFacesReported.insert(file);
        const QString text = QStringLiteral("Impossible de lire l'image du dé « %1 » dans le dossier du jeu :\n%2\n\n"
                                            "Le dé s'affiche sans sa face ; la partie continue.")
                                 .arg(file, QDir::toNativeSeparators(QDir::currentPath()));
        // Not from inside the tick: the box's own loop would deliver this timer's next ticks re-entrantly.
        QMetaObject::invokeMethod(
            this, [this, text] { MsgDlg(this, text, QMessageBox::Warning, QMessageBox::Ok); },
            Qt::QueuedConnection);
    }
    return false;
}
