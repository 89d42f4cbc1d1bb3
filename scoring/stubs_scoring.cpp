// TEMPORARY stand-ins until the scoring subsystem lands; delete this file when implementing it.
#include "app/Unit1.h"

void TForm1::Timer6Timer(QObject *) {}
void TForm1::ValiderClick(QObject *) {}
void TForm1::SGMouseUp(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
