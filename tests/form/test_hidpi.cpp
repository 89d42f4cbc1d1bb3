// The window on a screen of twice the density: the pictures are drawn for it, nothing moves.
#include <QtTest>

#include "app/Unit1.h"
#include "widgets/BankImg.h"
#include "tests/testsupport.h"

// Runs the real form at a scale factor of 2 and checks that its pictures carry twice the pixels
// while logical sizes stay put. main sets the factor before building the application, so it holds
// for the whole run. init opens a new form for each test or data row and cleanup drops it, so dice
// rolled or files spoiled in one case do not reach the next.
class TestHiDpi : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void screenIsTwiceAsDense();
    void picturesCarryTwiceThePixelsAndKeepTheirPlace_data();
    void picturesCarryTwiceThePixelsAndKeepTheirPlace();
    void rollingAndLandedDiceAreDrawnForTheScreen();
    void aFaceWithoutItsTwiceFileFallsBackToTheFile_data();
    void aFaceWithoutItsTwiceFileFallsBackToTheFile();

private:
    FormFixture f;
};

void TestHiDpi::init()
{
    f.open(kHeaderOnly);
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = 0;
    f->FormActivate();
}

void TestHiDpi::cleanup()
{
    f.reset();
}

void TestHiDpi::screenIsTwiceAsDense()
{
    QCOMPARE(f->devicePixelRatioF(), 2.0);
    // Widget sizes are logical: 816 by 568 here covers 1632 by 1136 pixels on the screen.
    QCOMPARE(f->size(), QSize(816, 568));
}

void TestHiDpi::picturesCarryTwiceThePixelsAndKeepTheirPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("logical");
    QTest::newRow("tray") << "Image0" << QSize(578, 456);
    QTest::newRow("tumbling frames") << "Bank" << QSize(348, 60);
    QTest::newRow("arrow") << "Image2" << QSize(16, 16);
}

void TestHiDpi::picturesCarryTwiceThePixelsAndKeepTheirPlace()
{
    QFETCH(QString, name);
    QFETCH(QSize, logical);
    auto *image = f->findChild<TImage *>(name);
    QVERIFY(image);
    QCOMPARE(image->picture().devicePixelRatio(), 2.0);
    // The tray, 578 by 456 on the form, must hold 1156 by 912 pixels; divided by the ratio, they
    // give the logical size back.
    QCOMPARE(image->picture().size(), 2 * logical);
    QCOMPARE(image->picture().deviceIndependentSize(), QSizeF(logical));
    QCOMPARE(image->size(), logical);
    // A symbol on a button too.
    QCOMPARE(f->BA00->glyph().devicePixelRatio(), 2.0);
    QCOMPARE(f->BA00->glyph().size(), QSize(40, 40));
}

void TestHiDpi::rollingAndLandedDiceAreDrawnForTheScreen()
{
    f->LanceDClick();
    tickDie(*f, 1);
    QCOMPARE(f->die(1)->picture().devicePixelRatio(), 2.0);
    // Checked before landDice, while the die still shows a rolling frame: 58 by 60 logical, two
    // units shorter than a landed face.
    QCOMPARE(f->die(1)->picture().size(), QSize(116, 120));
    landDice(*f);
    for (int i = 1; i <= 5; ++i) {
        const QImage shown = f->die(i)->picture();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), QSize(116, 124));
        QCOMPARE(f->die(i)->size(), QSize(58, 62));
        const QString face = f->state().Tir3[i - 1];
        QImage file(f.dir().file(face + QStringLiteral("@2x.BMP")));
        file.setDevicePixelRatio(2);
        QCOMPARE(shown, file);
    }
}

void TestHiDpi::aFaceWithoutItsTwiceFileFallsBackToTheFile_data()
{
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("missing") << false;
    // Qt would load it without an error, its missing rows grey.
    QTest::newRow("cut short") << true;
}

void TestHiDpi::aFaceWithoutItsTwiceFileFallsBackToTheFile()
{
    QFETCH(bool, cutShort);
    // All six faces are spoiled, since the roll may land on any of them.
    for (int face = 1; face <= 6; ++face) {
        const QString name = QString::number(face) + QStringLiteral("@2x.BMP");
        if (cutShort)
            QVERIFY(f.dir().writeFile(name, f.dir().readFile(name).chopped(1000)));
        else
            QVERIFY(QFile::remove(f.dir().file(name)));
    }
    BoxAnswerer boxes({});
    f->LanceDClick();
    landDice(*f);
    // Runs what is still queued first, so that a late message box would be counted too.
    deliverPosted();
    QCOMPARE(boxes.texts, QStringList());   // the 2x files are optional: nothing to report
    for (int i = 1; i <= 5; ++i) {
        const QImage shown = f->die(i)->picture();
        // The plain file has one pixel per logical unit, half of 116 by 124 each way.
        QCOMPARE(shown.size(), QSize(58, 62));
        QCOMPARE(shown, QImage(f.dir().file(f->state().Tir3[i - 1] + QStringLiteral(".BMP"))));
    }
}

int main(int argc, char **argv)
{
    // Before the application exists: the screen it opens is twice as dense.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
