// TEMPORARY stand-ins until the dice subsystem lands; delete this file when implementing it.
#include "app/Unit1.h"
#include "dice/BankImg.h"

TBankImg::TBankImg(QWidget *AOwner) : TImage(AOwner), FPicture(new QImage) { hide(); resize(32, 32); }
TBankImg::~TBankImg() { delete FPicture; }
const QImage *TBankImg::GetCell(int) { return FPicture; }
void TForm1::LanceDClick(QObject *) {}
void TForm1::Timer1Timer(QObject *) {}
void TForm1::Timer2Timer(QObject *) {}
void TForm1::Timer3Timer(QObject *) {}
void TForm1::Timer4Timer(QObject *) {}
void TForm1::Timer5Timer(QObject *) {}
void TForm1::Img1Click(QObject *) {}
void TForm1::Img2Click(QObject *) {}
void TForm1::Img3Click(QObject *) {}
void TForm1::Img4Click(QObject *) {}
void TForm1::Img5Click(QObject *) {}
void TForm1::dieTick(int) {}
void TForm1::dieClick(int) {}
bool TForm1::loadFace(TImage *, const QString &) { return false; }
