// The application object: shows an error that escapes an event handler, then carries on.
#pragma once

#include <QApplication>
#include <QStringList>

class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
    // Loads Qt's own French texts for the standard buttons ("Oui", "Non", "OK").
    static void installFrench();
    // Loads the game's translation for the first of the desktop's languages (QLocale's
    // uiLanguages(), most wanted first) that has one; French, the game's own language, or no
    // translation at all leaves the game's texts as they are. Returns the file loaded, if any.
    static QString installTranslation(const QStringList &uiLanguages);
    // The error box, shared by the event loop and the program entry.
    static void ShowException(const QString &text);
};
