// The dice and keep marks as a screen reader reads them, and the names of the other controls.
#include "app/Accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include "advisor/Coach.h"
#include "stats/Charts.h"
#include "widgets/Notice.h"
#include "match/Match.h"
#include "speech/Sentences.h"
#include "widgets/controls.h"

namespace app {

namespace {

// The game the window holds: what a die shows and whether it is kept are its facts.
const match::Match *matchOf(const QWidget *w)
{
    return w->window() ? w->window()->findChild<const match::Match *>() : nullptr;
}

// "Img3" -> 3, "Lab3" -> 3 for the prefix given; 0 for anything else.
// Asked of every label and picture whenever its text changes, screen reader or not: plain
// comparisons, no pattern to compile at start.
int dieNumber(const QObject *object, const char *prefix)
{
    const QString name = object->objectName();
    const QLatin1StringView start(prefix);
    if (name.size() != start.size() + 1 || !name.startsWith(start))
        return 0;
    const QChar digit = name.back();
    return digit >= u'1' && digit <= u'5' ? digit.unicode() - u'0' : 0;
}

// "Dé 3 : 5", "Dé 3 : 5, gardé", "Dé 3 : pas encore lancé", as the die stands now, with the
// advice's ", conseil : à garder" or ", conseil : à relancer" while "Conseil" marks it.
class DieAccessible : public QAccessibleWidget
{
public:
    DieAccessible(QWidget *die, int number) : QAccessibleWidget(die, QAccessible::Graphic), m_number(number) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const match::Match *match = matchOf(widget());
        const advisor::Coach *coach = widget()->window() ? widget()->window()->findChild<const advisor::Coach *>() : nullptr;
        static const game::AdviceShown none;
        return match ? speech::Sentences(*match, coach ? coach->shown() : none).die(m_number) : QAccessibleWidget::text(t);
    }

private:
    int m_number;
};

// A keep mark parked off the window is no part of what the player sees.
class MarkAccessible : public QAccessibleWidget
{
public:
    MarkAccessible(QWidget *mark, int number) : QAccessibleWidget(mark, QAccessible::StaticText), m_number(number) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const match::Match *match = matchOf(widget());
        if (!match || !match->isKept(m_number)) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const QLabel *>(widget())->text() : QAccessibleWidget::text(t);
    }

private:
    int m_number;
};

QAccessibleInterface *diceAndMarks(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    // The game's window is a window to a screen reader, so that "where am I" and the title
    // command find it (a bare widget reads as a filler).
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(w, QAccessible::Window);
    if (className == QLatin1String("TImage"))
        if (const int n = dieNumber(object, "Img"))
            return new DieAccessible(w, n);
    if (className == QLatin1String("TLabel"))
        if (const int n = dieNumber(object, "Lab"))
            return new MarkAccessible(w, n);
    return nullptr;
}

struct Spoken
{
    const char *control;
    const char *name;
    const char *description;
};

// Names and descriptions in the "Window" context, translated when they are given.
const Spoken kSpoken[] = {
    {"Image0", QT_TRANSLATE_NOOP("Window", "Table de jeu"), ""},
    {"Image2", QT_TRANSLATE_NOOP("Window", "Flèche vers « Lancer les Dés »"), ""},
    {"Image3", QT_TRANSLATE_NOOP("Window", "Flèche vers « Valider avant le 3ème Lancé »"), ""},
    //: The four-arrow symbol in the top strip, which does nothing.
    {"BDE1", QT_TRANSLATE_NOOP("Window", "Symbole de déplacement"),
     QT_TRANSLATE_NOOP("Window", "Ce bouton ne fait rien : la fenêtre se déplace en faisant glisser son fond.")},
    {"BA00", QT_TRANSLATE_NOOP("Window", "Aide"), QT_TRANSLATE_NOOP("Window", "Ouvre la page d'aide du jeu.")},
    {"BI0", QT_TRANSLATE_NOOP("Window", "À propos"),
     QT_TRANSLATE_NOOP("Window", "Ouvre la page « À propos » du jeu : version, crédits, licence, emplacement des scores.")},
    {"BB3", QT_TRANSLATE_NOOP("Window", "Fermer le jeu"), QT_TRANSLATE_NOOP("Window", "Ferme le jeu sans rien enregistrer.")},
    {"StatsButton", QT_TRANSLATE_NOOP("Window", "Statistiques"),
     QT_TRANSLATE_NOOP("Window", "Ouvre les statistiques de vos parties (touche T).")},
    {"NewGameButton", QT_TRANSLATE_NOOP("Window", "Nouvelle partie"),
     QT_TRANSLATE_NOOP("Window", "Commence une nouvelle partie (touche N) ; une partie en cours est abandonnée "
                                 "sans être enregistrée.")},
    {"PanelStatsButton", QT_TRANSLATE_NOOP("Window", "Statistiques"),
     QT_TRANSLATE_NOOP("Window", "Ouvre les statistiques de vos parties (touche T).")},
    {"Conseil", QT_TRANSLATE_NOOP("Window", "Conseil"),
     QT_TRANSLATE_NOOP("Window", "Montre le meilleur coup : les dés à garder, ceux à relancer et la case à remplir (touche C).")},
    {"Apercu", QT_TRANSLATE_NOOP("Window", "Aperçu des points"),
     QT_TRANSLATE_NOOP("Window", "Montre dans chaque case libre, en pâle, ce que le résultat annoncé y marquerait (touche P).")},
    //: The speed switch; its name then tells the speed, as its caption does.
    {"Vitesse", QT_TRANSLATE_NOOP("Window", "Vitesse du jeu"),
     QT_TRANSLATE_NOOP("Window", "Normale : les tours de l'ordinateur à leur rythme. Rapide : ses dés tombent d'un coup et "
                                 "ses pauses sont courtes. Vos dés roulent de même aux deux vitesses (touche G).")},
    //: The opponent switch; its name then tells the opponent, as its caption does.
    {"Adversaire", QT_TRANSLATE_NOOP("Window", "Adversaire"),
     QT_TRANSLATE_NOOP("Window", "Choisit l'adversaire : l'Ordinateur, l'Expert, qui joue parfaitement, un ami à la "
                                 "même table, l'un des niveaux entre eux, Débutant, Moyen et Fort, ou une table à plusieurs. "
                                 "Le choix vaut tout de suite sur une feuille vierge, sinon à partir de la prochaine partie "
                                 "(touche A).")},
    {"Annuler", QT_TRANSLATE_NOOP("Window", "Annuler"),
     QT_TRANSLATE_NOOP("Window", "Reprend la dernière case remplie, et la réponse du CPU, tant que les dés n'ont pas été "
                                 "relancés (Ctrl+Z).")},
    {"Scores", QT_TRANSLATE_NOOP("Window", "Tableau des scores"), ""},
    {"Lmoi", QT_TRANSLATE_NOOP("Window", "Vos totaux passés"), ""},
    {"Lcpu", QT_TRANSLATE_NOOP("Window", "Totaux passés du CPU"), ""},
    //: The score sheet, as a screen reader names it and tells how to use it from the keyboard.
    {"SG", QT_TRANSLATE_NOOP("Window", "Feuille de marque"),
     QT_TRANSLATE_NOOP("Window", "Flèches pour choisir une case de la colonne MOI, Entrée pour y placer le résultat.")},
};

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(diceAndMarks);
    widgets::Notice::installAccessible();
    stats::installChartAccessibility();
}

void nameControls(QWidget *window)
{
    window->setAccessibleName(QStringLiteral("Yams"));
    for (const Spoken &s : kSpoken) {
        if (auto *w = window->findChild<QWidget *>(QString::fromLatin1(s.control))) {
            w->setAccessibleName(QCoreApplication::translate("Window", s.name));
            w->setAccessibleDescription(*s.description ? QCoreApplication::translate("Window", s.description) : QString());
        }
    }
}

} // namespace app
