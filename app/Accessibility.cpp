// The dice and keep marks as a screen reader reads them, and the names of the other controls.
#include "app/Accessibility.h"

#include <QAccessibleWidget>
#include <QRegularExpression>

#include "widgets/Tray.h"
#include "widgets/controls.h"

namespace app {

namespace {

// "Img3" -> 3, "Lab3" -> 3 for the prefix given; 0 for anything else.
int dieNumber(const QObject *object, const char *prefix)
{
    static const QRegularExpression pattern(QStringLiteral("^(Img|Lab)([1-5])$"));
    const QRegularExpressionMatch m = pattern.match(object->objectName());
    return m.hasMatch() && m.captured(1) == QLatin1String(prefix) ? m.captured(2).toInt() : 0;
}

// "Dé 3 : 5", "Dé 3 : 5, gardé", "Dé 3 : pas encore lancé", as the die stands now, with the
// advice's ", conseil : à garder" while "Conseil" marks it.
class DieAccessible : public QAccessibleWidget
{
public:
    DieAccessible(QWidget *die, int number) : QAccessibleWidget(die, QAccessible::Graphic), m_number(number) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto *die = static_cast<const TImage *>(widget());
        const QString prefix = QStringLiteral("Dé %1 : ").arg(m_number);
        if (widgets::Tray::isParkedDie(die))
            return prefix + QStringLiteral("pas encore lancé");
        if (die->Shows == 0)
            return prefix + QStringLiteral("en train de rouler");
        const auto *mark = die->parentWidget()->findChild<const TLabel *>(QStringLiteral("Lab%1").arg(m_number),
                                                                          Qt::FindDirectChildrenOnly);
        const bool kept = mark && !widgets::Tray::isParkedMark(mark);
        // What the "Conseil" mark under the die shows, said too.
        const bool advised = die->property("advised").toBool();
        return prefix + QString::number(die->Shows) + (kept ? QStringLiteral(", gardé") : QString())
               + (advised ? QStringLiteral(", conseil : à garder") : QString());
    }

private:
    int m_number;
};

// A keep mark parked off the window is no part of what the player sees.
class MarkAccessible : public QAccessibleWidget
{
public:
    explicit MarkAccessible(QWidget *mark) : QAccessibleWidget(mark, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (widgets::Tray::isParkedMark(widget())) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const QLabel *>(widget())->text() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *diceAndMarks(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (className == QLatin1String("TImage"))
        if (const int n = dieNumber(object, "Img"))
            return new DieAccessible(w, n);
    if (className == QLatin1String("TLabel") && dieNumber(object, "Lab"))
        return new MarkAccessible(w);
    return nullptr;
}

struct Spoken
{
    const char *control;
    const char *name;
    const char *description;
};

const Spoken kSpoken[] = {
    {"Image0", "Table de jeu", ""},
    {"Image2", "Flèche vers « Lancer les Dés »", ""},
    {"Image3", "Flèche vers « Valider avant le 3ème Lancé »", ""},
    {"BDE1", "Symbole de déplacement", "Ce bouton ne fait rien : la fenêtre se déplace en faisant glisser son fond."},
    {"BA00", "Aide", "Ouvre la page d'aide du jeu."},
    {"BI0", "À propos", "Ouvre la page « À propos » du jeu : version, crédits, licence, emplacement des scores."},
    {"BB3", "Fermer le jeu", "Ferme le jeu sans rien enregistrer."},
    {"StatsButton", "Statistiques", "Ouvre les statistiques de vos parties (touche T)."},
    {"PanelStatsButton", "Statistiques", "Ouvre les statistiques de vos parties (touche T)."},
    {"Conseil", "Conseil", "Montre le meilleur coup : les dés à garder et la case à remplir (touche C)."},
    {"Scores", "Tableau des scores", ""},
    {"Lmoi", "Vos totaux passés", ""},
    {"Lcpu", "Totaux passés du CPU", ""},
    {"SG", "Feuille de marque", "Flèches pour choisir une case de la colonne MOI, Entrée pour y placer le résultat."},
};

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(diceAndMarks);
}

void nameControls(QWidget *window)
{
    window->setAccessibleName(QStringLiteral("Yams"));
    for (const Spoken &s : kSpoken) {
        if (auto *w = window->findChild<QWidget *>(QString::fromLatin1(s.control))) {
            w->setAccessibleName(QString::fromUtf8(s.name));
            w->setAccessibleDescription(QString::fromUtf8(s.description));
        }
    }
}

} // namespace app
