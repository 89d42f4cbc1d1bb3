// The help, "À propos" and close buttons on a real form.
#include <QPointer>
#include <QtTest>

#include "app/PageOpener.h"
#include "app/Unit1.h"
#include "tests/testsupport.h"

class TestLinks : public QObject
{
    Q_OBJECT
private slots:
    void helpOpensThePageBesideTheStartFolderWhateverItsName_data();
    void helpOpensThePageBesideTheStartFolderWhateverItsName();
    void helpThatCannotStartSaysSoAndTheGameGoesOn();
    void aboutPageOpensBesideTheHelpPage();
    void anOpenerThatShowsNothingIsToldAsAPageThatCannotOpen_data();
    void anOpenerThatShowsNothingIsToldAsAPageThatCannotOpen();
    void closeStopsEverythingMovingAndWritesNothing();
};

void TestLinks::helpOpensThePageBesideTheStartFolderWhateverItsName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "jeu";
    QTest::newRow("spaces, quotes and accents") << "Mes jeux d'été \"Yams\" & co";
    QTest::newRow("shell characters") << "a;b $(x) `y`";
}

void TestLinks::helpOpensThePageBesideTheStartFolderWhateverItsName()
{
    QFETCH(QString, folder);
    TempWorkDir tmp;
    const QString start = tmp.file(folder);
    QVERIFY(QDir().mkpath(start));
    QVERIFY(QDir::setCurrent(start));
    QFile page(QDir(start).filePath(QStringLiteral("Talvane.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    TForm1 f;
    f.FormActivate();   // reads the start folder
    QDir::setCurrent(tmp.path());   // the page stays where the game started
    QList<QUrl> opened;
    f.hooks().OpenUrl = [&](const QUrl &url) {
        opened << url;
        return true;
    };
    BoxAnswerer answers({QMessageBox::Ok});
    f.BA00Click(f.BA00);
    f.BA00Click(f.BA00);
    deliverPosted();
    QCOMPARE(answers.texts, QStringList());
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0], opened[1]);
    QVERIFY(opened[0].isLocalFile());
    QCOMPARE(opened[0].toLocalFile(), start + QStringLiteral("/Talvane.html"));
    QVERIFY(QFileInfo::exists(opened[0].toLocalFile()));
}

void TestLinks::helpThatCannotStartSaysSoAndTheGameGoesOn()
{
    TempWorkDir tmp;
    TForm1 f;
    f.FormActivate();
    f.hooks().OpenUrl = [](const QUrl &) { return false; };
    const QStringList turns = f.state().List;
    BoxAnswerer answers({QMessageBox::Ok, QMessageBox::Ok});
    f.BA00Click(f.BA00);
    deliverPosted();
    QCOMPARE(answers.texts, QStringList{"Impossible de lancer InternetExplorer."});
    QVERIFY(f.LanceD->isEnabled());
    QCOMPARE(f.state().List, turns);
}

void TestLinks::aboutPageOpensBesideTheHelpPage()
{
    TempWorkDir tmp;
    TForm1 f;
    f.FormActivate();
    QList<QUrl> opened;
    bool opens = true;
    f.hooks().OpenUrl = [&](const QUrl &url) {
        opened << url;
        return opens;
    };
    BoxAnswerer answers({QMessageBox::Ok});
    f.BI0Click(f.BI0);
    deliverPosted();
    QCOMPARE(answers.texts, QStringList());
    QCOMPARE(opened.size(), 1);
    // A local page of the game's folder, through the same safe path as the help page.
    QVERIFY(opened[0].isLocalFile());
    QCOMPARE(QFileInfo(opened[0].toLocalFile()).dir().canonicalPath(), QDir(tmp.path()).canonicalPath());
    QCOMPARE(QFileInfo(opened[0].toLocalFile()).fileName(), QStringLiteral("APropos.html"));

    opens = false;
    f.BI0Click(f.BI0);
    QTRY_COMPARE(answers.texts, QStringList{"Impossible d'ouvrir la page « À propos » du jeu."});
    QVERIFY(f.LanceD->isEnabled());
}

void TestLinks::anOpenerThatShowsNothingIsToldAsAPageThatCannotOpen_data()
{
    QTest::addColumn<QString>("opener");    // what runs in place of xdg-open
    QTest::addColumn<bool>("help");         // F1's page, else "À propos"
    QTest::addColumn<QString>("box");       // what the player is told; empty: nothing
    const QString cannot = QStringLiteral("Impossible de lancer InternetExplorer.");
    const QString about = QStringLiteral("Impossible d'ouvrir la page « À propos » du jeu.");
    // xdg-open's way of saying it found nothing to show the page: an exit code other than 0.
    QTest::newRow("help, nothing shows it") << QStandardPaths::findExecutable(QStringLiteral("false")) << true << cannot;
    QTest::newRow("about, nothing shows it") << QStandardPaths::findExecutable(QStringLiteral("false")) << false << about;
    QTest::newRow("help, an opener that is not there") << QStringLiteral("/nonexistent/xdg-open") << true << cannot;
    QTest::newRow("help, shown") << QStandardPaths::findExecutable(QStringLiteral("true")) << true << QString();
}

// The opener starts at once and answers later: F1 (or the "À propos" button) is told then, by the
// same box as an opener that cannot start, and the game goes on.
void TestLinks::anOpenerThatShowsNothingIsToldAsAPageThatCannotOpen()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
    QSKIP("the desktop's opener answers at once here");
#endif
    QFETCH(QString, opener);
    QFETCH(bool, help);
    QFETCH(QString, box);
    QVERIFY(!opener.isEmpty());
    TempWorkDir tmp;
    TForm1 f;
    f.FormActivate();
    f.pages()->setProgram(opener);
    QSignalSpy done(f.pages(), &app::PageOpener::finished);
    BoxAnswerer answers({QMessageBox::Ok});
    if (help)
        QTest::keyClick(&f, Qt::Key_F1);
    else
        f.BI0Click(f.BI0);
    QVERIFY(done.wait(60000));
    QCOMPARE(done.first().at(1).toBool(), box.isEmpty());
    if (box.isEmpty()) {
        deliverPosted();
        QCOMPARE(answers.texts, QStringList());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(answers.texts, QStringList{box}, 60000);
    }
    QVERIFY(f.LanceD->isEnabled());
}

// Pressed on the computer's last turn, with its dice moving: nothing may end the game behind
// the closed window (no question, no save), and the form can go at once.
void TestLinks::closeStopsEverythingMovingAndWritesNothing()
{
    TempWorkDir tmp(kHeaderOnly);
    auto *f = new TForm1;
    QPointer<TForm1> form(f);
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = 0;
    f->FormShow();
    f->FormActivate();
    f->show();
    f->state().CpuTurn = 13;
    f->state().CpuTurnsPlayed = 13;
    for (int i = 1; i <= 5; ++i)
        f->state().CpuDieArrived[i] = 0;
    for (QTimer *t : {f->Timer1, f->Timer2, f->Timer3, f->Timer4, f->Timer5, f->Timer7})
        t->start();
    BoxAnswerer answers({QMessageBox::Yes, QMessageBox::Ok});
    f->BB3Click(f->BB3);
    QVERIFY(!f->isVisible());
    for (QTimer *t : {f->Timer1, f->Timer2, f->Timer3, f->Timer4, f->Timer5, f->Timer6, f->Timer7})
        QVERIFY2(!t->isActive(), qPrintable(t->objectName()));
    deliverPosted();
    QCOMPARE(answers.texts, QStringList());
    QCOMPARE(f->state().CpuTurnsPlayed, 13);
    QVERIFY(form);
    delete f;
    deliverPosted();
    QCOMPARE(tmp.readFile(QStringLiteral("Scores.txt")), kHeaderOnly);
}

QTEST_MAIN(TestLinks)
#include "test_links.moc"
