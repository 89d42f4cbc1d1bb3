// The application object: shows an error that escapes an event handler, then carries on.
#pragma once

#include <QApplication>
#include <QStringList>

#include "game/Language.h"

class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
    // Loads Qt's own French texts for the standard buttons ("Oui", "Non", "OK").
    static void installFrench();
    // Speaks language from now on, replacing what an earlier call installed. French: the game's
    // texts as they are, Qt's own in French. English: the game's translation, Qt's own texts in
    // their English; a translation that cannot be loaded leaves the game in French. Returns the
    // language installed. The translations are those compiled in, unless another folder is given.
    static game::Language installLanguage(game::Language language,
                                          const QString &translations = QStringLiteral(":/i18n"));
    // The error box, shared by the event loop and the program entry.
    static void ShowException(const QString &text);
};
