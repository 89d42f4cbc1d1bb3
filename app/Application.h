// The application object: shows an error that escapes an event handler, then carries on.
#pragma once

#include <QApplication>

class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
    // Loads Qt's own French texts for the standard buttons ("Oui", "Non", "OK").
    static void installFrench();
    // The error box, shared by the event loop and the program entry.
    static void ShowException(const QString &text);
};
