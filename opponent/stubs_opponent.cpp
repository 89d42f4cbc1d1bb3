// TEMPORARY stand-ins until the opponent subsystem lands; delete this file when implementing it.
#include "app/Unit1.h"

void TForm1::DrawCpuHands(QObject *) {}
void TForm1::Timer7Timer(QObject *) {}
void TForm1::CpuScoreTurn(QObject *) {}
void TForm1::pauseMs(int) {}
