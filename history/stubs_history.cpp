// TEMPORARY stand-ins until the history subsystem lands; delete this file when implementing it.
#include "app/Unit1.h"

void TForm1::FormShow(QObject *) { if (FShown) return; FShown = true; }
void TForm1::SaveGameResult(QObject *) {}
void TForm1::SpeedButton2Click(QObject *) {}
void TForm1::BitBtn1Click(QObject *) {}
void TForm1::SpeedButton1Click(QObject *) {}
void TForm1::BA00Click(QObject *) {}
void TForm1::BI0Click(QObject *) {}
void TForm1::BB3Click(QObject *) { close(); }
void TForm1::EndOfGame(QObject *) {}
