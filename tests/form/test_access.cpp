// What a screen reader reads of the window, through Qt's accessibility interfaces: the controls'
// names, the dice through a throw and a keep, the keep marks, and the score sheet's cells.
#include <QAccessible>
#include <QtTest>

#include "game/Sheet.h"
#include "tests/testsupport.h"

namespace {
namespace sheet = game::sheet;

QAccessibleInterface *accessible(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

QString nameOf(QObject *o)
{
    QAccessibleInterface *iface = accessible(o);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Takes the column first, as the form's Cells and CellRect do, while Qt's cellAt wants the row
// first.
QString cellName(TForm1 &f, int col, int row)
{
    QAccessibleTableInterface *table = accessible(f.SG)->tableInterface();
    QAccessibleInterface *cell = table ? table->cellAt(row, col) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<none>");
}
} // namespace

// Each test makes its TempWorkDir before its form, so the form is destroyed while the folder's
// object still stands.
class TestAccess : public QObject
{
    Q_OBJECT
private slots:
    void controlsHaveFrenchNames_data();
    void controlsHaveFrenchNames();
    void diceSayTheirFaceAndWhetherKept();
    void parkedKeepMarksAreNotExposed();
    void sheetCellsSayWhoseAndWhat();
};

// Qt Test pairs this with controlsHaveFrenchNames by the _data ending and runs that test once a
// row. The control column holds object names; an empty description is itself checked, not skipped.
void TestAccess::controlsHaveFrenchNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("window") << "Form1" << "Yams" << "";
    QTest::newRow("help") << "BA00" << "Aide" << "Ouvre la page d'aide du jeu.";
    QTest::newRow("author") << "BI0" << "À propos" << "Ouvre la page « À propos » du jeu : version, crédits, licence, emplacement des scores.";
    QTest::newRow("close") << "BB3" << "Fermer le jeu" << "Ferme le jeu sans rien enregistrer.";
    QTest::newRow("statistics") << "StatsButton" << "Statistiques" << "Ouvre les statistiques de vos parties (touche T).";
    QTest::newRow("panel's statistics") << "PanelStatsButton" << "Statistiques"
                                        << "Ouvre les statistiques de vos parties (touche T).";
    QTest::newRow("advice") << "Conseil" << "Conseil"
                            << "Montre le meilleur coup : les dés à garder, ceux à relancer et la case à remplir (touche C).";
    // Pressing it does nothing: it is named for what it shows, and says how the window moves.
    QTest::newRow("move symbol") << "BDE1" << "Symbole de déplacement"
                                 << "Ce bouton ne fait rien : la fenêtre se déplace en faisant glisser son fond.";
    QTest::newRow("throw") << "LanceD" << "Lancer les Dés" << "";
    QTest::newRow("validate") << "Valider" << "Valider avant le 3ème Lancé" << "";
    QTest::newRow("sheet") << "SG" << "Feuille de marque"
                           << "Flèches pour choisir une case de la colonne MOI, Entrée pour y placer le résultat.";
}

void TestAccess::controlsHaveFrenchNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TempWorkDir dir(kHeaderOnly);
    TForm1 f;
    // findChild searches only the descendants, so the form has to be picked out by name.
    QObject *o = control == QLatin1String("Form1") ? &f : f.findChild<QObject *>(control);
    // Leaves the test when the control is not found, before the lines below use the pointer.
    QVERIFY(o);
    QCOMPARE(nameOf(o), name);
    QCOMPARE(accessible(o)->text(QAccessible::Description), description);
    // The names are the buttons' own: their tooltips, which name the key too, stay as they were.
    const QHash<QString, QString> tooltips = {{QStringLiteral("BA00"), QStringLiteral("Aide (touche F1)")},
                                              {QStringLiteral("StatsButton"), QStringLiteral("Statistiques (touche T)")},
                                              {QStringLiteral("PanelStatsButton"), QStringLiteral("Statistiques (touche T)")}};
    // Only the three controls listed have their tooltip compared.
    if (tooltips.contains(control))
        QCOMPARE(qobject_cast<QWidget *>(o)->toolTip(), tooltips[control]);
}

void TestAccess::diceSayTheirFaceAndWhetherKept()
{
    TempWorkDir dir(kHeaderOnly);
    TForm1 f;
    f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = 0;
    f.FormActivate();
    QCOMPARE(nameOf(f.Img3), QStringLiteral("Dé 3 : pas encore lancé"));
    f.LanceDClick();
    // One tick of die 3 puts it between thrown and landed, the only time its name says it is
    // rolling.
    tickDie(f, 3);
    QCOMPARE(nameOf(f.Img3), QStringLiteral("Dé 3 : en train de rouler"));
    landDice(f);
    // The expected faces come from the form's state, so the test holds whatever was thrown. Dice
    // count from 1 and Tir3 from 0: die 3 is Tir3[2].
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(nameOf(f.die(i)), QStringLiteral("Dé %1 : %2").arg(i).arg(f.state().Tir3[i - 1]));
    // The first click keeps the die and the second lets it go, so the name must gain "gardé" and
    // then lose it.
    f.Img3Click();
    QCOMPARE(nameOf(f.Img3), QStringLiteral("Dé 3 : %1, gardé").arg(f.state().Tir3[2]));
    f.Img3Click();
    QCOMPARE(nameOf(f.Img3), QStringLiteral("Dé 3 : %1").arg(f.state().Tir3[2]));
    // The computer's dice are read the same way once they land.
    f.ValiderClick();
    // The timers' handlers are called directly, here and below, so the turn advances without
    // waiting for real time.
    f.Timer6Timer();
    // The result is placed by a mouse release in the middle of the cell, in column 1, the
    // player's. After it the dice must read as not yet thrown, their old faces forgotten.
    const QPoint at = f.SG->CellRect(1, sheet::kRowPlus).center();
    f.SGMouseUp(f.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    QCOMPARE(nameOf(f.Img1), QStringLiteral("Dé 1 : pas encore lancé"));
    // These ticks take the computer's throw to the point where its dice have landed and can be
    // read.
    for (int tick = 0; tick < 14; ++tick)
        f.Timer7Timer();
    // The first five characters of the list's first entry are the faces expected, one character a
    // die.
    const QString hand = f.state().List.at(0).left(5);
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(nameOf(f.die(i)), QStringLiteral("Dé %1 : %2").arg(i).arg(hand[i - 1]));
    f.Timer7->stop();
}

void TestAccess::parkedKeepMarksAreNotExposed()
{
    TempWorkDir dir(kHeaderOnly);
    TForm1 f;
    f.show();
    // In a form that is not shown its children are not visible either, so the checks for invisible
    // marks would pass without proving anything.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.FormActivate();
    // No die is kept yet, so all five marks must be hidden from the screen reader.
    for (int i = 1; i <= 5; ++i)
        QVERIFY(accessible(f.mark(i))->state().invisible);
    f.LanceDClick();
    landDice(f);
    f.Img2Click();
    // Keeping die 2 must expose its own mark; Lab4, whose die was not clicked, checks that the
    // others do not come with it.
    QVERIFY(!accessible(f.Lab2)->state().invisible);
    QCOMPARE(nameOf(f.Lab2), QStringLiteral("GARDER"));
    QVERIFY(accessible(f.Lab4)->state().invisible);
}

void TestAccess::sheetCellsSayWhoseAndWhat()
{
    TempWorkDir dir(kHeaderOnly);
    TForm1 f;
    f.FormActivate();
    // The cells are filled directly, with no game played, so the totals need not add up.
    fillCell(f, 1, sheet::kRowBrelan, 12);
    fillCell(f, 1, sheet::kRowTotal, 37);
    QCOMPARE(cellName(f, 1, sheet::kRowBrelan), QStringLiteral("MOI, Brelan : 12"));
    QCOMPARE(cellName(f, 2, sheet::kRowFull), QStringLiteral("CPU, Full : libre"));
    QCOMPARE(cellName(f, 1, sheet::kRowTotal), QStringLiteral("MOI, Total : 37"));
    // Row 4 is given by its number, and its name must still be the word "Quatre".
    QCOMPARE(cellName(f, 2, 4), QStringLiteral("CPU, Quatre : libre"));
    // Column 0 and row 0 are headings: they read as their name alone, with no owner and no value.
    QCOMPARE(cellName(f, 0, sheet::kRowCarre), QStringLiteral("Carré"));
    QCOMPARE(cellName(f, 1, 0), QStringLiteral("MOI"));
    // The cells' own texts are unchanged.
    QCOMPARE(f.SG->Cells(0, sheet::kRowCarre), QStringLiteral(" CARRE"));
    // The spoken name is made apart from the text drawn: this cell holds just "12" though it reads
    // "MOI, Brelan : 12".
    QCOMPARE(f.SG->Cells(1, sheet::kRowBrelan), QStringLiteral("12"));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source, not in a header.
QTEST_MAIN(TestAccess)
#include "test_access.moc"
