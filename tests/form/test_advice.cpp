// "Conseil" on a real form: the switch, the marks on the dice and the sheet, the tips, the
// expected points lost, and a game that plays the same with the advice on or off.
#include <QAccessible>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>
#include <chrono>
#include <thread>

#include "advisor/Coach.h"
#include "art/Palette.h"
#include "app/Unit1.h"
#include "stats/StatisticsWindow.h"
#include "tests/fifo.h"
#include "tests/testsupport.h"

using advisor::Coach;
using advisor::Position;
using advisor::Strategy;
namespace sheet = game::sheet;

namespace {

// Rows of the "MOI" column left open; every other category is crossed out with "0".
void leaveOpen(TForm1 &f, const QList<int> &openRows)
{
    for (int row = 1; row <= sheet::kLastCategoryRow; ++row)
        if (sheet::isCategoryRow(row) && !openRows.contains(row))
            fillCell(f, sheet::kPlayerColumn, row, 0);
}

Position positionOf(const TForm1 &f)
{
    Position p;
    for (int c = 1; c <= 14; ++c)
        if (!f.SG->Cells(sheet::kPlayerColumn, sheet::rowOfCategory(c)).isEmpty())
            p.taken |= quint16(1u << (c - 1));
    return p;
}

// The table from the sheet as it stands: a few open cells solve at once.
void adviseFromHere(TForm1 &f)
{
    const Position from = positionOf(f);
    f.coach()->setSolver([from](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<Strategy>(Strategy::solveFrom(from));
    });
    f.coach()->setOn(true);
    waitUntil([&] { return f.coach()->ready(); });
}

// The first throw, showing `faces` die by die, landed.
void firstThrowShowing(TForm1 &f, const QString &faces)
{
    f.LanceDClick(f.LanceD);
    for (int i = 0; i < 5; ++i)
        f.state().Tir3[i] = faces.mid(i, 1);
    landDice(f);
}

QString diceString(const std::array<bool, 6> &marked)
{
    QString marks;
    for (int i = 1; i <= 5; ++i)
        marks += marked[i] ? QLatin1Char('1') : QLatin1Char('0');
    return marks;
}

QString markedDice(const TForm1 &f)
{
    return diceString(f.coach()->markedDice());
}

QString diceToThrowAgain(const TForm1 &f)
{
    return diceString(f.coach()->diceToThrowAgain());
}

QString spoken(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// A pip of a face picture: near-black ink, or the red of the one. Not the grey of the die's sides
// nor the green of its shadow on the felt.
bool isPip(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    const bool ink = std::max({r, g, b}) < 100 && std::abs(g - r) < 20 && std::abs(b - r) < 25;
    return ink || (r > 150 && g < 90 && b < 90);
}

// Where a widget draws, in window pixels: the bounds of what it paints, not of its rectangle.
QRect paintedBounds(QWidget *w)
{
    QImage alone(w->size(), QImage::Format_ARGB32);
    alone.fill(Qt::transparent);
    w->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect bounds;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (qAlpha(alone.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds.translated(w->pos());
}

void gather(TForm1 &f)
{
    f.ValiderClick(f.Valider);
    QTRY_VERIFY(!f.Timer6->isActive() && f.state().Res.size() == 5);
}

} // namespace

class TestAdvice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void offShowsNothingAndLoadsNothing();
    void switchIsRememberedAndFollowsTheKey();
    void oddSettingsFilesNeverHoldTheWindow_data();
    void oddSettingsFilesNeverHoldTheWindow();
    void aCacheCutShortIsClearedAwayAtStart();
    void theSwitchShowsHowFarTheTableHasGot();
    void obviousPositionsAreMarked_data();
    void obviousPositionsAreMarked();
    void adviceToThrowEverythingMarksEveryFreeDie();
    void aKeptDieThatPerfectPlayThrowsAgainIsMarkedUntilReleased_data();
    void aKeptDieThatPerfectPlayThrowsAgainIsMarkedUntilReleased();
    void theMarksHideNoPipNoKeepMarkAndNoOtherDie();
    void tipsSayPointsNowAndTheExpectedTotal();
    void aKeepAgainstTheAdviceIsAdvisedAfreshFromTheDiceThatLand();
    void theSameClicksPlayTheSameGameWithTheAdviceOnOrOff();

private:
    FormFixture f;
};

void TestAdvice::init()
{
    f.open(kHeaderOnly);
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = 0;
    f->FormActivate();
}

void TestAdvice::cleanup()
{
    f.reset();
}

void TestAdvice::offShowsNothingAndLoadsNothing()
{
    QVERIFY(!f->coach()->isOn());
    QVERIFY(!f->coach()->ready());
    QVERIFY(!f->Conseil->isChecked());
    QCOMPARE(f->Conseil->text(), QStringLiteral("Conseil"));
    firstThrowShowing(*f, QStringLiteral("66661"));
    QCOMPARE(markedDice(*f), QStringLiteral("00000"));
    gather(*f);
    QCOMPARE(f->coach()->markedRow(), 0);
    QCOMPARE(f->SG->adviceRow(), -1);
    for (int row = 1; row <= sheet::kLastCategoryRow; ++row)
        QCOMPARE(f->SG->cellTip(sheet::kPlayerColumn, row), QString());
    QCOMPARE(f->SG->toolTip(), QStringLiteral("Cliquez sur 1 case pour valider votre résultat"));
    // Nothing was cached either: the table was never asked for.
    QVERIFY(!QFileInfo::exists(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                                   .filePath(QStringLiteral("conseil.bin"))));
}

void TestAdvice::switchIsRememberedAndFollowsTheKey()
{
    int asked = 0;
    f->coach()->setSolver([&asked](const std::function<void(int)> &, const std::atomic<bool> *) {
        ++asked;
        return std::optional<Strategy>();
    });
    QTest::keyClick(f.get(), Qt::Key_C);
    QVERIFY(f->coach()->isOn());
    QVERIFY(f->Conseil->isChecked());
    QTRY_COMPARE(asked, 1);
    const QString settings =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("yams.conf"));
    QVERIFY(settings.startsWith(f.dir().path()));
    QCOMPARE(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("conseil/actif")).toBool(), true);

    // The next start has it on, without a press.
    TForm1 again;
    again.coach()->setSolver([](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<Strategy>();
    });
    again.FormActivate();
    QVERIFY(again.coach()->isOn());
    QVERIFY(again.Conseil->isChecked());

    // A click on the switch turns it off again, and that is remembered too.
    f->Conseil->click();
    QVERIFY(!f->coach()->isOn());
    QCOMPARE(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("conseil/actif")).toBool(), false);
}

void TestAdvice::oddSettingsFilesNeverHoldTheWindow_data()
{
    QTest::addColumn<QString>("name");      // in the settings folder
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");
    // Qt's own settings lock waits for good on a folder or a FIFO, and 32 s on an empty file.
    QTest::newRow("lock is a folder") << "yams.conf.lock" << "folder" << true;
    QTest::newRow("lock is a FIFO") << "yams.conf.lock" << "FIFO" << true;
    QTest::newRow("lock is an empty file") << "yams.conf.lock" << "empty file" << true;
    // Reading a FIFO waits for a writer that never comes.
    QTest::newRow("settings are a FIFO") << "yams.conf" << "FIFO" << false;
    QTest::newRow("settings are a folder") << "yams.conf" << "folder" << false;
}

void TestAdvice::oddSettingsFilesNeverHoldTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, saved);
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    QVERIFY(config.path().startsWith(f.dir().path()));
    QVERIFY(config.mkpath(QStringLiteral(".")));
    const QString odd = config.filePath(name);
    if (kind == QLatin1String("folder"))
        QVERIFY(config.mkdir(name));
    else if (kind == QLatin1String("FIFO"))
        QVERIFY(makeFifo(odd));
    else
        QVERIFY(QFile(odd).open(QIODevice::WriteOnly));

    TForm1 again;
    again.coach()->setSolver([](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<Strategy>();
    });
    QVERIFY2(!heldUpBy(odd, [&] { again.FormActivate(); }), "the start waited on the settings");
    QVERIFY(!again.coach()->isOn());
    QVERIFY2(!heldUpBy(odd, [&] { QTest::keyClick(&again, Qt::Key_C); }), "the switch waited on the settings");
    // The switch works all the same, whether it could be remembered or not.
    QVERIFY(again.coach()->isOn());
    QVERIFY(again.Conseil->isChecked());
    const QFileInfo left(odd);
    QCOMPARE(left.isDir(), kind == QLatin1String("folder"));
    QCOMPARE(isFifo(odd), kind == QLatin1String("FIFO"));
    if (kind == QLatin1String("empty file"))
        QVERIFY(left.isFile() && left.size() == 0);
    const QString settings = config.filePath(QStringLiteral("yams.conf"));
    if (saved)
        QCOMPARE(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("conseil/actif")).toBool(), true);
}

// A game stopped while writing the table's cache leaves its temporary file, 2.9 MB, for good.
void TestAdvice::aCacheCutShortIsClearedAwayAtStart()
{
    const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    QVERIFY(cache.path().startsWith(f.dir().path()));
    QVERIFY(cache.mkpath(QStringLiteral(".")));
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    auto writeAt = [&](const QString &name, const QByteArray &bytes) {
        QFile file(cache.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
               && file.setFileTime(anHourAgo, QFileDevice::FileModificationTime);
    };
    QVERIFY(writeAt(QStringLiteral("conseil.bin.kQzTwe"), QByteArray("YamsAdv\n\1\0\0\0", 12) + QByteArray(4000, 'x')));
    // Named as ours could be, but not the game's: the player's.
    QVERIFY(writeAt(QStringLiteral("conseil.bin.Copies"), "mes copies"));

    TForm1 again;
    QVERIFY(!QFileInfo::exists(cache.filePath(QStringLiteral("conseil.bin.kQzTwe"))));
    QVERIFY(QFileInfo::exists(cache.filePath(QStringLiteral("conseil.bin.Copies"))));
}

void TestAdvice::theSwitchShowsHowFarTheTableHasGot()
{
    leaveOpen(*f, {sheet::kRowYam});
    const Position from = positionOf(*f);
    // Outlives the test function: a failed check leaves the solve running until the form goes.
    static std::atomic<bool> release;
    release = false;
    f->coach()->setSolver([from](const std::function<void(int)> &progress, const std::atomic<bool> *cancel) {
        progress(40);
        while (!release && !*cancel)   // a failed check closes the form, which cancels
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return std::optional<Strategy>(Strategy::solveFrom(from));
    });
    f->coach()->setOn(true);
    QTRY_COMPARE(f->Conseil->text(), QStringLiteral("Conseil 40 %"));
    // The game goes on meanwhile: a throw lands, with nothing marked yet.
    firstThrowShowing(*f, QStringLiteral("66616"));
    QCOMPARE(markedDice(*f), QStringLiteral("00000"));
    QVERIFY(f->Label5->text().isEmpty());
    release = true;
    waitUntil([&] { return f->coach()->ready(); });
    QCOMPARE(f->Conseil->text(), QStringLiteral("Conseil"));
    // Ready, it marks the dice already on the table.
    QCOMPARE(markedDice(*f), QStringLiteral("11101"));
}

void TestAdvice::obviousPositionsAreMarked_data()
{
    QTest::addColumn<QList<int>>("open");
    QTest::addColumn<QString>("faces");
    QTest::addColumn<QString>("kept");          // the dice marked, die by die
    QTest::addColumn<int>("bestRow");           // once the hand is validated
    QTest::newRow("only YAM: keep the four sixes") << QList<int>{sheet::kRowYam} << "66616" << "11101" << sheet::kRowYam;
    QTest::newRow("only -SUITE: keep 1-2-3-4") << QList<int>{sheet::kRowPetiteSuite} << "14623" << "11011"
                                                << sheet::kRowPetiteSuite;
    QTest::newRow("only the sixes: keep the two sixes") << QList<int>{6} << "16263" << "01010" << 6;
    QTest::newRow("last turn, only FULL: keep everything") << QList<int>{sheet::kRowFull} << "35353" << "11111"
                                                           << sheet::kRowFull;
    QTest::newRow("two open: a full goes to FULL") << QList<int>{sheet::kRowFull, 3} << "33553" << "11111"
                                                   << sheet::kRowFull;
}

void TestAdvice::obviousPositionsAreMarked()
{
    QFETCH(QList<int>, open);
    QFETCH(QString, faces);
    QFETCH(QString, kept);
    QFETCH(int, bestRow);
    leaveOpen(*f, open);
    adviseFromHere(*f);
    firstThrowShowing(*f, faces);
    QCOMPARE(markedDice(*f), kept);
    // A screen reader says it with each die.
    for (int i = 1; i <= 5; ++i) {
        const QString spoken = QAccessible::queryAccessibleInterface(f->die(i))->text(QAccessible::Name);
        QCOMPARE(spoken.endsWith(QStringLiteral(", conseil : à garder")), kept[i - 1] == QLatin1Char('1'));
    }
    // Keeping a die moves nothing of the advice: it is about the dice, not the player's keeps.
    f->Img1Click(f->Img1);
    QCOMPARE(markedDice(*f), kept);
    f->Img1Click(f->Img1);
    // The marks lie on their own dice (theMarksHideNoPipNoKeepMarkAndNoOtherDie says where).
    for (int i = 1; i <= 5; ++i) {
        auto *mark = f->findChild<QWidget *>(QStringLiteral("Conseil%1").arg(i));
        QVERIFY(mark);
        if (kept[i - 1] == QLatin1Char('1'))
            QVERIFY(f->die(i)->geometry().contains(mark->geometry()));
    }
    gather(*f);
    QCOMPARE(markedDice(*f), QStringLiteral("00000"));
    QCOMPARE(f->coach()->markedRow(), bestRow);
    QCOMPARE(f->SG->adviceRow(), bestRow);
    QCOMPARE(f->SG->adviceCol(), sheet::kPlayerColumn);
    // The message line is the game's own, advice or not.
    QCOMPARE(f->Label5->text(), scoring::announcement(scoring::evaluateHand(scoring::handFromText(faces))));
    // Placing ends the turn's marks.
    const QPoint at = f->SG->CellRect(sheet::kPlayerColumn, bestRow).center();
    f->SGMouseUp(f->SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    QCOMPARE(f->SG->adviceRow(), -1);
    QCOMPARE(f->SG->cellTip(sheet::kPlayerColumn, open.last()), QString());
}

void TestAdvice::aKeptDieThatPerfectPlayThrowsAgainIsMarkedUntilReleased_data()
{
    QTest::addColumn<QList<int>>("open");
    QTest::addColumn<QString>("faces");
    QTest::addColumn<QString>("kept");          // by the player, die by die
    QTest::addColumn<QString>("toKeep");        // the keep marks
    QTest::addColumn<QString>("again");         // the release marks
    QTest::newRow("a kept 1 against four sixes") << QList<int>{sheet::kRowYam} << "66616" << "00010" << "11101"
                                                 << "00010";
    QTest::newRow("a kept 1 and a kept six") << QList<int>{sheet::kRowYam} << "66616" << "10010" << "11101"
                                             << "00010";
    QTest::newRow("a kept six agrees with the advice") << QList<int>{sheet::kRowYam} << "66616" << "01000"
                                                       << "11101" << "00000";
    // Two 1s, one of them wanted: the one the player kept carries the advice, nothing to swap.
    QTest::newRow("alike faces: the kept one is the one to keep")
        << QList<int>{sheet::kRowPetiteSuite} << "11234" << "01000" << "01111" << "00000";
    QTest::newRow("alike faces: one too many kept") << QList<int>{sheet::kRowPetiteSuite} << "11234" << "11000"
                                                    << "10111" << "01000";
}

void TestAdvice::aKeptDieThatPerfectPlayThrowsAgainIsMarkedUntilReleased()
{
    QFETCH(QList<int>, open);
    QFETCH(QString, faces);
    QFETCH(QString, kept);
    QFETCH(QString, toKeep);
    QFETCH(QString, again);
    leaveOpen(*f, open);
    adviseFromHere(*f);
    firstThrowShowing(*f, faces);
    for (int i = 1; i <= 5; ++i)
        if (kept[i - 1] == QLatin1Char('1'))
            clickDie(*f, i);
    QCOMPARE(markedDice(*f), toKeep);
    QCOMPARE(diceToThrowAgain(*f), again);
    // Said with each die, and by the mark itself.
    for (int i = 1; i <= 5; ++i) {
        const QString face = faces.mid(i - 1, 1);
        const bool isKept = kept[i - 1] == QLatin1Char('1');
        const QString expected = again[i - 1] == QLatin1Char('1') ? QStringLiteral("Dé %1 : %2, gardé, conseil : à relancer")
                                 : toKeep[i - 1] == QLatin1Char('0') ? QStringLiteral("Dé %1 : %2")
                                 : isKept ? QStringLiteral("Dé %1 : %2, gardé, conseil : à garder")
                                          : QStringLiteral("Dé %1 : %2, conseil : à garder");
        QCOMPARE(spoken(f->die(i)), expected.arg(i).arg(face));
        if (again[i - 1] == QLatin1Char('1'))
            QCOMPARE(f->findChild<QWidget *>(QStringLiteral("Conseil%1").arg(i))->accessibleName(),
                     QStringLiteral("Conseil : relancer le dé %1").arg(i));
    }
    // Released, a die carries no mark and no advice any more; the dice to keep stay marked.
    for (int i = 1; i <= 5; ++i)
        if (again[i - 1] == QLatin1Char('1')) {
            clickDie(*f, i);
            QCOMPARE(spoken(f->die(i)), QStringLiteral("Dé %1 : %2").arg(i).arg(faces.mid(i - 1, 1)));
        }
    QCOMPARE(diceToThrowAgain(*f), QStringLiteral("00000"));
    QCOMPARE(markedDice(*f), toKeep);
}

// Only the sixes open and no six thrown: perfect play keeps nothing. Every die says so, on its
// plate and to a screen reader, or the advice looks as if it had failed.
void TestAdvice::adviceToThrowEverythingMarksEveryFreeDie()
{
    leaveOpen(*f, {6});
    adviseFromHere(*f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    firstThrowShowing(*f, QStringLiteral("12345"));
    QCOMPARE(markedDice(*f), QStringLiteral("00000"));
    QCOMPARE(diceToThrowAgain(*f), QStringLiteral("11111"));
    for (int i = 1; i <= 5; ++i) {
        QWidget *plate = f->findChild<QWidget *>(QStringLiteral("Conseil%1").arg(i));
        QVERIFY(plate && plate->isVisible());
        QVERIFY(f->die(i)->geometry().contains(plate->geometry()));
        QCOMPARE(plate->accessibleName(), QStringLiteral("Conseil : relancer le dé %1").arg(i));
        QCOMPARE(spoken(f->die(i)), QStringLiteral("Dé %1 : %2, conseil : à relancer").arg(i).arg(i));
        // Its own look: neither the keep plate's gold nor the release plate's red.
        const QImage drawn = plate->grab().toImage();
        const QRgb middle = drawn.pixel(2, drawn.height() / 2);
        QVERIFY(QColor(middle) != art::kAdviceGold && QColor(middle) != art::kAdviceRelease);
    }
    // A die the player keeps against it is one to release; the others still go again.
    clickDie(*f, 1);
    QCOMPARE(diceToThrowAgain(*f), QStringLiteral("11111"));
    QCOMPARE(spoken(f->die(1)), QStringLiteral("Dé 1 : 1, gardé, conseil : à relancer"));
    QCOMPARE(spoken(f->die(2)), QStringLiteral("Dé 2 : 2, conseil : à relancer"));
    clickDie(*f, 1);
    // Thrown again, the marks go with the dice; validated, the sheet's mark takes over.
    gather(*f);
    QCOMPARE(diceToThrowAgain(*f), QStringLiteral("00000"));
    QCOMPARE(f->coach()->markedRow(), 6);
}

// Dice land edge to edge, and a "GARDER" reaches into the die above: the marks of the advice and
// the keys must still hide nothing of the dice, the keep marks or each other.
void TestAdvice::theMarksHideNoPipNoKeepMarkAndNoOtherDie()
{
    leaveOpen(*f, {sheet::kRowYam});
    adviseFromHere(*f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // Dice 1, 2 and 4 in a column, one under the other; 3 and 5 beside 1, ten pixels lower.
    const QList<QPoint> spots = {{274, 43}, {274, 105}, {216, 53}, {274, 167}, {332, 53}};
    QTest::keyClick(f.get(), Qt::Key_Space);
    for (int i = 0; i < 5; ++i) {
        f->state().Tir3[i] = QStringLiteral("66616").mid(i, 1);
        f->state().Cleft[i] = QString::number(spots[i].x());
        f->state().Ctop[i] = QString::number(spots[i].y());
    }
    landDice(*f);
    // Kept by keys: 2 under 1, and the 1 (die 4) under 2, which the advice would throw again.
    QTest::keyClick(f.get(), Qt::Key_2);
    QTest::keyClick(f.get(), Qt::Key_4);
    QCOMPARE(markedDice(*f), QStringLiteral("11101"));
    QCOMPARE(diceToThrowAgain(*f), QStringLiteral("00010"));

    QList<QWidget *> ours;      // the key caps and the advice's plates
    for (int i = 1; i <= 5; ++i)
        for (const QString &name : {QStringLiteral("Touche%1"), QStringLiteral("Conseil%1")}) {
            QWidget *w = f->findChild<QWidget *>(name.arg(i));
            QVERIFY2(w && w->isVisible(), qPrintable(name.arg(i)));
            ours << w;
            // On its die's own picture, so over no other die.
            QVERIFY(f->die(i)->geometry().contains(w->geometry()));
            for (int j = 1; j <= 5; ++j)
                if (j != i)
                    QVERIFY(!f->die(j)->geometry().intersects(w->geometry()));
        }
    for (QWidget *a : ours)
        for (QWidget *b : ours)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + b->objectName()));
    // Clear of the letters of every "GARDER" shown.
    for (int i : {2, 4}) {
        const QRect letters = paintedBounds(f->mark(i));
        QVERIFY(!letters.isEmpty());
        for (QWidget *w : ours)
            QVERIFY2(!letters.intersects(w->geometry()), qPrintable(w->objectName()));
    }
    // Clear of the pips of every face, at both scales: the marks sit where no face has one.
    for (int face = 1; face <= 6; ++face)
        for (const QString &suffix : {QString(), QStringLiteral("@2x")}) {
            const QImage picture(f.dir().file(QStringLiteral("%1%2.BMP").arg(face).arg(suffix)));
            QVERIFY(!picture.isNull());
            const int scale = picture.width() / f->die(1)->width();
            int pips = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    pips += isPip(picture.pixel(x, y));
            QVERIFY(pips > 0);
            for (QWidget *w : ours.mid(0, 2)) {   // die 1's key and plate: every die has them at the same place
                const QRect on = w->geometry().translated(-f->die(1)->pos());
                const QRect px(on.topLeft() * scale, on.size() * scale);
                for (int y = px.top(); y <= px.bottom(); ++y)
                    for (int x = px.left(); x <= px.right(); ++x)
                        QVERIFY2(!isPip(picture.pixel(x, y)), qPrintable(QStringLiteral("face %1%2 under %3 at %4,%5")
                                                                            .arg(face).arg(suffix, w->objectName()).arg(x).arg(y)));
            }
        }
    // The history panel, opened over the tray, hides them as it hides the dice: die 1's, under it.
    f->BitBtn1Click();
    for (QWidget *w : ours.mid(0, 2)) {
        const QRect under = w->geometry();
        QVERIFY(f->Scores->geometry().contains(under));
        QCOMPARE(f->grab(under).toImage().convertToFormat(QImage::Format_RGB32),
                 f->Scores->grab(under.translated(-f->Scores->pos())).toImage().convertToFormat(QImage::Format_RGB32));
    }
}

void TestAdvice::tipsSayPointsNowAndTheExpectedTotal()
{
    // Two cells left, 40 points already on the sheet: threes and FULL.
    leaveOpen(*f, {3, sheet::kRowFull});
    fillCell(*f, sheet::kPlayerColumn, sheet::kRowCarre, 40);
    f->state().PlayerScore[13] = 40;
    adviseFromHere(*f);
    firstThrowShowing(*f, QStringLiteral("33355"));
    gather(*f);
    const QString full = f->SG->cellTip(sheet::kPlayerColumn, sheet::kRowFull);
    const QString threes = f->SG->cellTip(sheet::kPlayerColumn, 3);
    QVERIFY2(full.startsWith(QStringLiteral("Full : 30 points maintenant — total espéré ")), qPrintable(full));
    QVERIFY2(threes.startsWith(QStringLiteral("Trois : 9 points maintenant — total espéré ")), qPrintable(threes));
    // Full now, then one turn for the threes: 40 + 30 + the threes' expectation, in French.
    const double threesExpected = Strategy::solveFrom(Position{quint16(0x3FFF & ~(1u << 2)), 0, 70}).expectedFuture(quint16(0x3FFF & ~(1u << 2)), 0);
    QCOMPARE(full, QStringLiteral("Full : 30 points maintenant — total espéré %1")
                       .arg(QLocale(QLocale::French, QLocale::France).toString(70 + threesExpected, 'f', 1)));
    QVERIFY(full.contains(QLatin1Char(',')));
    // Crossed-out and taken cells have no tip; the grid's own tooltip stays for them.
    QCOMPARE(f->SG->cellTip(sheet::kPlayerColumn, sheet::kRowCarre), QString());
    QCOMPARE(f->SG->toolTip(), QStringLiteral("Cliquez sur 1 case pour valider votre résultat"));
}

// What a decision against the advice cost is the review's to weigh once the game is over
// (unit_test_review); at the table the advice goes on from the dice as they lie.
void TestAdvice::aKeepAgainstTheAdviceIsAdvisedAfreshFromTheDiceThatLand()
{
    leaveOpen(*f, {sheet::kRowYam});
    adviseFromHere(*f);
    firstThrowShowing(*f, QStringLiteral("66616"));
    QCOMPARE(markedDice(*f), QStringLiteral("11101"));
    // Keeping the 1 alone, against the advice.
    f->Img4Click(f->Img4);
    f->LanceDClick(f->LanceD);
    QCOMPARE(markedDice(*f), QStringLiteral("00000"));   // nothing marked under rolling dice
    landDice(*f);
    // The advice from the dice that landed, on this throw's dice alone: the second throw's keep.
    const Position from = positionOf(*f);
    const Strategy table = Strategy::solveFrom(from);
    const scoring::Hand dice = f->match()->dice();
    std::array<bool, 5> kept{};
    for (int i = 1; i <= 5; ++i)
        kept[i - 1] = f->mark(i)->Left() != -60;
    const std::array<bool, 5> best = advisor::onKeptDice(dice, advisor::bestKeep(table, from, dice, 1).keep, kept);
    const std::array<bool, 6> advised = f->coach()->markedDice();
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(advised[i], best[i - 1]);
    // Followed, the hand is announced and its cell marked: the Yam's, the only one open.
    for (int i = 1; i <= 5; ++i)
        if ((f->mark(i)->Left() != -60) != advised[i])
            clickDie(*f, i);
    f->LanceDClick(f->LanceD);
    landDice(*f);
    QTRY_VERIFY(f->state().Res.size() == 5);
    QCOMPARE(f->coach()->markedRow(), sheet::kRowYam);

    // No game finished: the statistics have no chart of the points lost.
    f->showStatistics();
    QVERIFY(f->statistics());
    QCOMPARE(f->statistics()->lostExpectationText(), QString());
}

void TestAdvice::theSameClicksPlayTheSameGameWithTheAdviceOnOrOff()
{
#ifndef YAMS_OPTIMISED_BUILD
    QSKIP("solves the whole game's table: run in the optimised build");
#endif
    QStringList sheets[2];
    for (int on = 0; on < 2; ++on) {
        TempWorkDir dir(kHeaderOnly);
        TForm1 g;
        quint32 seed = 4242;
        g.hooks().SeedSource = [&seed] { return seed++; };
        g.hooks().PauseFirstMs = g.hooks().PauseSecondMs = 0;
        g.FormShow();
        g.FormActivate();
        if (on) {
            g.coach()->setOn(true);
            waitUntil([&] { return g.coach()->ready(); });
        }
        BoxAnswerer answers({QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok});
        const int rows[14] = {16, 15, 14, 13, 12, 11, 10, 9, 6, 5, 4, 3, 2, 1};
        for (int turn = 0; turn < 14; ++turn) {
            for (int t = 1; t <= 1 + turn % 3; ++t) {
                if (t == 2)
                    g.Img2Click(g.Img2);
                g.LanceDClick(g.LanceD);
                QTRY_VERIFY(diceStill(g));
            }
            if (g.state().ThrowNo < 3)
                g.ValiderClick(g.Valider);
            QTRY_VERIFY(g.state().Res.size() == 5);
            if (on)
                QVERIFY(g.coach()->markedRow() > 0);
            const QPoint at = g.SG->CellRect(sheet::kPlayerColumn, rows[turn]).center();
            g.SGMouseUp(g.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
            waitUntil([&] { return !g.Timer7->isActive(); });
        }
        sheets[on] = sheetCells(g);
        // A whole game, with the advice or without it: every turn of it judged in the statistics,
        // from its review.
        g.showStatistics();
        waitUntil([&] { return !g.statistics()->lostExpectationPending(); });
        const QString lost = g.statistics()->lostExpectationText();
        for (int turn = 1; turn <= 14; ++turn)
            QVERIFY2(lost.contains(QStringLiteral("tour %1 : ").arg(turn)), qPrintable(lost));
        QVERIFY2(lost.contains(QStringLiteral("sur 14 tours de la dernière partie terminée")), qPrintable(lost));
    }
    QCOMPARE(sheets[1], sheets[0]);
}

QTEST_MAIN(TestAdvice)
#include "test_advice.moc"
