// "Conseil" on a real form: the switch, the marks on the dice and the sheet, the tips, the
// expected points lost, and a game that plays the same with the advice on or off.
#include <QAccessible>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>
#include <bit>
#include <chrono>
#include <map>
#include <set>
#include <thread>
#include <tuple>

#include "advisor/Coach.h"
#include "art/Palette.h"
#include "app/Unit1.h"
#include "scoring/PreviewSwitch.h"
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

// The pips of every face picture the dice can show, at both scales: what no mark of ours may lie on.
class Pips
{
public:
    explicit Pips(const TempWorkDir &dir)
    {
        for (int face = 1; face <= 6; ++face)
            for (const QString &suffix : {QString(), QStringLiteral("@2x")})
                m_pictures << QImage(dir.file(QStringLiteral("%1%2.BMP").arg(face).arg(suffix)));
    }
    bool loaded() const
    {
        return std::all_of(m_pictures.begin(), m_pictures.end(), [](const QImage &p) { return !p.isNull(); });
    }
    // A pip of some face lies under `onDie`, a rectangle of a die's 58 x 62 picture.
    bool under(const QRect &onDie)
    {
        const auto key = std::make_tuple(onDie.x(), onDie.y(), onDie.width(), onDie.height());
        if (const auto known = m_seen.find(key); known != m_seen.end())
            return known->second;
        bool pip = false;
        for (const QImage &picture : m_pictures) {
            const int scale = picture.width() / game::kDieWidth;
            const QRect px(onDie.topLeft() * scale, onDie.size() * scale);
            for (int y = px.top(); y <= px.bottom() && !pip; ++y)
                for (int x = px.left(); x <= px.right() && !pip; ++x)
                    pip = isPip(picture.pixel(x, y));
        }
        m_seen[key] = pip;
        return pip;
    }

private:
    QList<QImage> m_pictures;
    std::map<std::tuple<int, int, int, int>, bool> m_seen;
};

// What our marks on the dice cover or what covers them, found from where everything lies: each
// key cap and advice plate shown lies on its own die's picture, on no other die's, under no letter
// of a "GARDER", over no pip and over none of our other marks. Empty when all is clear.
QStringList clashesOnTheTray(const TForm1 &f, Pips &pips)
{
    QList<std::pair<int, QWidget *>> ours;
    for (int i = 1; i <= 5; ++i)
        for (const QString &name : {QStringLiteral("Touche%1"), QStringLiteral("Conseil%1")})
            if (QWidget *w = f.findChild<QWidget *>(name.arg(i)); w && w->isVisible())
                ours.append({i, w});
    QList<std::pair<int, QRect>> letters;
    for (int j = 1; j <= 5; ++j)
        if (f.mark(j)->Left() != game::kMarkParkedLeft)
            letters.append({j, paintedBounds(f.mark(j))});
    QStringList clashes;
    for (const auto &[i, w] : ours) {
        const QRect at = w->geometry();
        const QString name = w->objectName();
        if (!f.die(i)->geometry().contains(at))
            clashes << name + QStringLiteral(" leaves its die");
        for (int j = 1; j <= 5; ++j)
            if (j != i && f.die(j)->geometry().intersects(at))
                clashes << name + QStringLiteral(" lies over die %1").arg(j);
        for (const auto &[j, bounds] : letters)
            if (bounds.intersects(at))
                clashes << name + QStringLiteral(" lies under the GARDER of die %1").arg(j);
        for (const auto &[k, v] : ours)
            if (v != w && v->geometry().intersects(at))
                clashes << name + QStringLiteral(" meets ") + v->objectName();
        if (pips.under(at.translated(-f.die(i)->pos())))
            clashes << name + QStringLiteral(" lies over a pip");
    }
    return clashes;
}

// Two spots whose dice overlap: one right under the other, nearer than a die's height.
bool diceOverlap(int a, int b)
{
    const QSize die(game::kDieWidth, game::kDieHeight);
    return QRect(QPoint(game::kSpots[a].left, game::kSpots[a].top), die)
        .intersects(QRect(QPoint(game::kSpots[b].left, game::kSpots[b].top), die));
}

// Throws of five spots that put every two spots together, and each two whose dice overlap beside
// every other spot: a mark's place on a die depends on the dice around it, the dice overlapping
// it first. Made greedily, in the spots' order.
QList<QList<int>> throwsMeetingEverySpot()
{
    std::set<std::vector<int>> left;   // the pairs and triples still to throw together
    for (int a = 1; a <= game::kSpotCount; ++a)
        for (int b = a + 1; b <= game::kSpotCount; ++b) {
            left.insert({a, b});
            if (diceOverlap(a, b))
                for (int c = 1; c <= game::kSpotCount; ++c)
                    if (c != a && c != b) {
                        std::vector<int> t = {a, b, c};
                        std::sort(t.begin(), t.end());
                        left.insert(t);
                    }
        }
    auto together = [](const std::vector<int> &group, const QList<int> &spots) {
        return std::all_of(group.begin(), group.end(), [&](int s) { return spots.contains(s); });
    };
    QList<QList<int>> throws;
    while (!left.empty()) {
        // A triple first, if any is left: it needs its three spots at once.
        auto first = std::find_if(left.begin(), left.end(), [](const std::vector<int> &g) { return g.size() == 3; });
        if (first == left.end())
            first = left.begin();
        QList<int> spots(first->begin(), first->end());
        while (spots.size() < 5) {
            int best = 0, bestCount = -1;
            for (int s = 1; s <= game::kSpotCount; ++s) {
                if (spots.contains(s))
                    continue;
                QList<int> with = spots;
                with << s;
                const int count = int(std::count_if(left.begin(), left.end(), [&](const std::vector<int> &g) {
                    return std::find(g.begin(), g.end(), s) != g.end() && together(g, with);
                }));
                if (count > bestCount)
                    best = s, bestCount = count;
            }
            spots << best;
        }
        std::erase_if(left, [&](const std::vector<int> &g) { return together(g, spots); });
        throws << spots;
    }
    return throws;
}

// The throw under way lands die i on spots[i - 1] with face faces[i - 1]; the dice kept stay.
void landOn(TForm1 &f, const QString &faces, const QList<int> &spots)
{
    const int base = f.state().ThrowBase;
    for (int i = 0; i < 5; ++i) {
        f.state().Tir3[base + i] = faces.mid(i, 1);
        f.state().Cleft[base + i] = QString::number(game::kSpots[spots[i]].left);
        f.state().Ctop[base + i] = QString::number(game::kSpots[spots[i]].top);
    }
    landDice(f);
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
    void ourMarksOnTheDiceMeetNothingOnAnyThrow_data();
    void ourMarksOnTheDiceMeetNothingOnAnyThrow();
    void ourMarksMoveClearOfADieThatLandsOnTheNextThrow_data();
    void ourMarksMoveClearOfADieThatLandsOnTheNextThrow();
    void theBestCellsMarkAndItsPreviewFigureNeverMeet_data();
    void theBestCellsMarkAndItsPreviewFigureNeverMeet();
    void tipsSayPointsNowAndTheExpectedTotal();
    void aDecisionAgainstTheAdviceCostsExpectedPoints();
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

void TestAdvice::ourMarksOnTheDiceMeetNothingOnAnyThrow_data()
{
    QTest::addColumn<QList<int>>("spots");
    for (const QList<int> &spots : throwsMeetingEverySpot()) {
        QStringList name;
        for (int s : spots)
            name << QString::number(s);
        QTest::newRow(qPrintable(QStringLiteral("spots ") + name.join(QLatin1Char(' ')))) << spots;
    }
}

// Every two spots of the tray side by side, with every keep of the five dice and their keys shown:
// the marks we add never cover a die, a "GARDER" or each other, and the dice and their "GARDER"
// stay where they always were.
void TestAdvice::ourMarksOnTheDiceMeetNothingOnAnyThrow()
{
    QFETCH(QList<int>, spots);
    Pips pips(f.dir());
    QVERIFY(pips.loaded());
    leaveOpen(*f, {sheet::kRowYam});
    adviseFromHere(*f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // Five sixes with only the Yam open: a plate on every die, kept or not.
    QTest::keyClick(f.get(), Qt::Key_Space);
    landOn(*f, QStringLiteral("66666"), spots);
    // Each step keeps or releases one die (a Gray code), so the 32 steps go through every keep.
    QMap<QString, QString> clashes;   // each clash, with the first keep it shows in
    for (int step = 0; step < 32; ++step) {
        if (step > 0)
            QTest::keyClick(f.get(), Qt::Key(Qt::Key_1 + std::countr_zero(unsigned(step))));
        QString kept;
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(f->die(i)->pos(), QPoint(game::kSpots[spots[i - 1]].left, game::kSpots[spots[i - 1]].top));
            const bool isKept = f->match()->isKept(i);
            if (isKept)
                QCOMPARE(f->mark(i)->pos(), f->die(i)->pos() - QPoint(0, game::kMarkAbove));
            kept += isKept ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(markedDice(*f), QStringLiteral("11111"));
        for (const QString &clash : clashesOnTheTray(*f, pips))
            if (!clashes.contains(clash))
                clashes.insert(clash, kept);
    }
    QStringList told;
    for (auto c = clashes.cbegin(); c != clashes.cend(); ++c)
        told << QStringLiteral("%1 (kept %2)").arg(c.key(), c.value());
    QVERIFY2(told.isEmpty(), qPrintable(told.join(QStringLiteral("; "))));
}

void TestAdvice::ourMarksMoveClearOfADieThatLandsOnTheNextThrow_data()
{
    QTest::addColumn<int>("first");    // kept there after the first throw
    QTest::addColumn<int>("second");   // where the second throw lands die 2
    for (int a = 1; a <= game::kSpotCount; ++a)
        for (int b = 1; b <= game::kSpotCount; ++b)
            if (a != b && diceOverlap(a, b))
                QTest::newRow(qPrintable(QStringLiteral("kept on %1, landing on %2").arg(a).arg(b))) << a << b;
}

// A kept die with its key shown, and a die of the next throw landing right over or under it: the
// keys and plates of both move clear of each other's die.
void TestAdvice::ourMarksMoveClearOfADieThatLandsOnTheNextThrow()
{
    QFETCH(int, first);
    QFETCH(int, second);
    Pips pips(f.dir());
    leaveOpen(*f, {sheet::kRowYam});
    adviseFromHere(*f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // The other dice on spots of their own, far from both: the fifteen spots of a turn all differ.
    QList<int> away;
    for (int s = 1; s <= game::kSpotCount && away.size() < 7; ++s)
        if (s != first && s != second && !diceOverlap(s, first) && !diceOverlap(s, second))
            away << s;
    QTest::keyClick(f.get(), Qt::Key_Space);
    landOn(*f, QStringLiteral("66666"), {first, away[0], away[1], away[2], away[3]});
    QTest::keyClick(f.get(), Qt::Key_1);
    QVERIFY(f->match()->isKept(1));
    QVERIFY(f->findChild<QWidget *>(QStringLiteral("Touche1"))->isVisible());
    QTest::keyClick(f.get(), Qt::Key_Space);
    landOn(*f, QStringLiteral("66666"), {first, second, away[4], away[5], away[6]});
    QCOMPARE(f->die(1)->pos(), QPoint(game::kSpots[first].left, game::kSpots[first].top));
    QCOMPARE(f->die(2)->pos(), QPoint(game::kSpots[second].left, game::kSpots[second].top));
    QVERIFY(f->findChild<QWidget *>(QStringLiteral("Touche2"))->isVisible());
    const QStringList clashes = clashesOnTheTray(*f, pips);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
}

void TestAdvice::theBestCellsMarkAndItsPreviewFigureNeverMeet_data()
{
    QTest::addColumn<QList<int>>("open");
    QTest::addColumn<QString>("faces");
    QTest::addColumn<int>("bestRow");
    QTest::addColumn<QString>("figure");
    QTest::newRow("23 in PLUS") << QList<int>{5, 6, sheet::kRowPlus, sheet::kRowMoins, sheet::kRowBrelan}
                                << "55346" << sheet::kRowPlus << "23";
    QTest::newRow("50 in YAM") << QList<int>{1, sheet::kRowYam} << "44444" << sheet::kRowYam << "50";
    QTest::newRow("0 in YAM, the only cell") << QList<int>{sheet::kRowYam} << "12346" << sheet::kRowYam << "0";
}

// With "Aperçu" and "Conseil" both on, the best cell shows its figure and the advice's diamond side
// by side: where each is drawn, computed by the sheet, and what each paints, never meet. Then
// every figure a cell can show, in the same cell.
void TestAdvice::theBestCellsMarkAndItsPreviewFigureNeverMeet()
{
    QFETCH(QList<int>, open);
    QFETCH(QString, faces);
    QFETCH(int, bestRow);
    QFETCH(QString, figure);
    leaveOpen(*f, open);
    adviseFromHere(*f);
    f->preview()->setOn(true);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    firstThrowShowing(*f, faces);
    gather(*f);
    const int col = sheet::kPlayerColumn;
    QCOMPARE(f->SG->adviceRow(), bestRow);
    QCOMPARE(f->SG->adviceCol(), col);
    QCOMPARE(f->SG->cellPreview(col, bestRow), figure);
    const QRect cell = f->SG->CellRect(col, bestRow);
    auto drawn = [&] { return f->SG->grab(cell).toImage().convertToFormat(QImage::Format_RGB32); };
    // The pixels `with` paints over `without`, in the sheet's coordinates.
    auto ink = [&](const QImage &with, const QImage &without) {
        QRegion painted;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    painted += QRect(cell.x() + x, cell.y() + y, 1, 1);
        return painted;
    };
    QStringList figures;
    for (int points = 0; points <= 50; ++points)
        figures << QString::number(points);
    figures.prepend(figure);
    for (const QString &shown : figures) {
        f->SG->setCellPreview(col, bestRow, shown);
        const QRect diamond = f->SG->adviceMarkRect(col, bestRow);
        const QRect number = f->SG->previewRect(col, bestRow);
        QVERIFY(cell.contains(diamond));
        QVERIFY(cell.contains(number));
        QVERIFY2(!diamond.intersects(number), qPrintable(QStringLiteral("%1: the diamond at %2,%3 %4x%5 meets the figure at %6,%7 %8x%9")
                                                             .arg(shown).arg(diamond.x()).arg(diamond.y()).arg(diamond.width())
                                                             .arg(diamond.height()).arg(number.x()).arg(number.y())
                                                             .arg(number.width()).arg(number.height())));
        const QImage both = drawn();
        f->SG->setCellPreview(col, bestRow, QString());
        const QImage diamondAlone = drawn();
        f->SG->setAdviceCell(-1, -1);
        const QImage bare = drawn();
        f->SG->setCellPreview(col, bestRow, shown);
        const QImage figureAlone = drawn();
        const QRect figureAloneAt = f->SG->previewRect(col, bestRow);
        f->SG->setAdviceCell(col, bestRow);
        QCOMPARE(drawn(), both);
        // The diamond paints where the sheet says, and the figure beside it where the sheet says.
        const QRegion diamondInk = ink(diamondAlone, bare), figureInk = ink(both, diamondAlone);
        QVERIFY(!diamondInk.isEmpty() && !figureInk.isEmpty());
        QVERIFY2(QRegion(diamond).contains(diamondInk.boundingRect()), qPrintable(shown));
        QVERIFY2(QRegion(number).contains(figureInk.boundingRect()), qPrintable(shown));
        // Whole, both of them: every pixel the figure paints in a cell of its own, and every pixel of
        // the diamond alone, are in the cell that has both.
        QVERIFY2(QRegion(figureAloneAt).contains(ink(figureAlone, bare).boundingRect()), qPrintable(shown));
        const QPoint moved = number.topLeft() - figureAloneAt.topLeft();
        for (const QRect &r : ink(figureAlone, bare))
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QPoint there = QPoint(x, y) - cell.topLeft(), here = there + moved;
                    QVERIFY2(both.pixel(here) == figureAlone.pixel(there), qPrintable(shown));
                }
        for (const QRect &r : diamondInk)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QPoint at = QPoint(x, y) - cell.topLeft();
                    QVERIFY2(both.pixel(at) == diamondAlone.pixel(at), qPrintable(shown));
                }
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

void TestAdvice::aDecisionAgainstTheAdviceCostsExpectedPoints()
{
    leaveOpen(*f, {sheet::kRowYam});
    adviseFromHere(*f);
    firstThrowShowing(*f, QStringLiteral("66616"));
    // Keeping the 1 alone, against the advice.
    f->Img4Click(f->Img4);
    f->LanceDClick(f->LanceD);
    QCOMPARE(markedDice(*f), QStringLiteral("00000"));   // nothing marked under rolling dice
    landDice(*f);
    const double lost = f->coach()->lostPerTurn()[14];
    QVERIFY2(lost > 1, qPrintable(QString::number(lost)));
    // Following the advice from there costs nothing more.
    const std::array<bool, 6> advised = f->coach()->markedDice();
    for (int i = 1; i <= 5; ++i)
        if ((f->mark(i)->Left() != -60) != advised[i])
            clickDie(*f, i);
    f->LanceDClick(f->LanceD);
    landDice(*f);
    QTRY_VERIFY(f->state().Res.size() == 5);
    QVERIFY(qAbs(f->coach()->lostPerTurn()[14] - lost) < 1e-6);

    // The statistics show it, turn by turn, only from the whole-game table: here a part.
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
        if (on) {
            // A whole game with the advice ready: its losses are there for the statistics.
            QVERIFY(g.coach()->hasLosses());
            g.showStatistics();
            QVERIFY(g.statistics()->lostExpectationText().contains(QStringLiteral("tour 14 : ")));
        }
    }
    QCOMPARE(sheets[1], sheets[0]);
}

QTEST_MAIN(TestAdvice)
#include "test_advice.moc"
