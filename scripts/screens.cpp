// Plays one whole game in the real window with fixed seeds and saves what the window shows at
// each step (the verdict box and the statistics too), so that two builds can be compared pixel by
// pixel: scripts/compare-screens.sh. The dice are thrown and kept as a mouse player does, through
// the clicks' handlers (a die key would show the keys on the dice); the rest goes by keys. When
// the game folder holds a Parties.txt already, the review of its games comes first (V): as it
// opens, a few decisions on, the game before, and its chooser open.
// Usage: yams-screens GAME_FOLDER PICTURE_FOLDER
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include "app/Application.h"
#include "app/Unit1.h"
#include "review/ReviewWindow.h"
#include "stats/StatisticsWindow.h"
#include "art/Art.h"
#include "widgets/controls.h"

static QString g_out;
static int g_n = 0;

static void shot(QWidget *w, const QString &name)
{
    QCoreApplication::processEvents();
    w->grab().save(QStringLiteral("%1/%2-%3.png").arg(g_out).arg(g_n++, 3, 10, QLatin1Char('0')).arg(name));
}

template <class P> static void waitFor(P done)
{
    for (int i = 0; i < 2000 && !done(); ++i)
        QTest::qWait(5);
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    if (argc != 3) {
        qWarning("usage: yams-screens GAME_FOLDER PICTURE_FOLDER");
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    TApplication::installFrench();
    const QString dir = QString::fromLocal8Bit(argv[1]);
    g_out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(dir);
    QDir().mkpath(g_out);
    art::writeFaceFiles(dir);
    {
        QFile f(QDir(dir).filePath(QStringLiteral("Scores.txt")));
        f.open(QIODevice::WriteOnly);
        f.write("000000\r\n");
    }
    QDir::setCurrent(dir);
    TForm1 f;
    quint32 seed = 4242;
    f.hooks().SeedSource = [&seed] { return seed += 7; };
    f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = 0;
    f.show();
    QTest::qWaitForWindowExposed(&f);
    QTest::qWait(300);
    shot(&f, QStringLiteral("start"));
    if (QFile::exists(QDir(dir).filePath(QStringLiteral("Parties.txt")))) {
        QTest::keyClick(&f, Qt::Key_V);
        review::ReviewWindow *r = f.review();
        waitFor([&] { return r && r->shownReview(); });
        QTest::qWait(300);
        shot(r, QStringLiteral("review"));
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
            QTest::keyClick(r->sheet(), key);
        shot(r, QStringLiteral("review-stepped"));
        QTest::keyClick(r->sheet(), Qt::Key_PageUp);
        waitFor([&] { return r->shownReview(); });
        shot(r, QStringLiteral("review-earlier"));
        if (auto *chooser = r->findChild<QComboBox *>(QStringLiteral("gameChooser"))) {
            chooser->showPopup();
            QTest::qWait(300);
            shot(chooser->view()->window(), QStringLiteral("review-chooser"));
            chooser->hidePopup();
        }
        QTest::keyClick(r->sheet(), Qt::Key_Escape);
        QTest::qWait(300);
    }
    // Answers the end-of-game question with Yes, after a picture of it.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        shot(box, QStringLiteral("box"));
        box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
    });
    boxes.start(20);
    auto still = [&] {
        for (int i = 1; i <= 5; ++i)
            if (f.dieTimer(i)->isActive())
                return false;
        return true;
    };
    for (int turn = 0; turn < 14; ++turn) {
        f.LanceDClick(f.LanceD);
        waitFor(still);
        shot(&f, QStringLiteral("t%1-throw1").arg(turn));
        f.Img1Click(f.Img1);
        f.Img3Click(f.Img3);
        shot(&f, QStringLiteral("t%1-kept").arg(turn));
        f.LanceDClick(f.LanceD);
        waitFor(still);
        if (turn % 3 == 0) {
            QTest::keyClick(&f, Qt::Key_Return);   // "Valider" early
        } else {
            f.LanceDClick(f.LanceD);
            waitFor(still);
        }
        waitFor([&] { return f.state().Res.size() == 5; });
        shot(&f, QStringLiteral("t%1-hand").arg(turn));
        QTest::keyClick(&f, Qt::Key_Down);
        QTest::keyClick(&f, Qt::Key_Up);
        shot(&f, QStringLiteral("t%1-cursor").arg(turn));
        QTest::keyClick(&f, Qt::Key_Return);
        waitFor([&] { return !f.Timer7->isActive(); });
        QTest::qWait(50);
        shot(&f, QStringLiteral("t%1-cpu").arg(turn));
    }
    QTest::qWait(300);
    shot(&f, QStringLiteral("newgame"));
    QTest::keyClick(&f, Qt::Key_T);
    QTest::qWait(300);
    if (f.statistics())
        shot(f.statistics(), QStringLiteral("statistics"));
    return 0;
}
