// The history panel on a real form: loading at show, saving a game, erasing, failing writes.
#include <QtTest>

#include "app/Unit1.h"
#include "tests/testsupport.h"

namespace {

// Writing into a folder whose rights forbid it still works for root: such a case cannot fail there.
bool folderRefusesWrites(const QString &dir)
{
    QFile probe(QDir(dir).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.close();
    probe.remove();
    return false;
}

} // namespace

class TestHistoryPanel : public QObject
{
    Q_OBJECT
private slots:
    void unreadableHistoryIsReportedOnceAndLeavesThePanelEmpty_data();
    void unreadableHistoryIsReportedOnceAndLeavesThePanelEmpty();
    void firstSaveAfterAMissingFileCreatesIt();
    void savingAppendsTheGameToFileAndPanel();
    void eraseAsksAndOnlyYesResetsFileAndPanel_data();
    void eraseAsksAndOnlyYesResetsFileAndPanel();
    void failedWriteLeavesFileAndPanelUnchanged_data();
    void failedWriteLeavesFileAndPanelUnchanged();
    void panelOpensAndCloses();
};

void TestHistoryPanel::unreadableHistoryIsReportedOnceAndLeavesThePanelEmpty_data()
{
    QTest::addColumn<bool>("asDirectory");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::newRow("missing file") << false << "Fichier Scores.txt introuvable?..." << int(QMessageBox::NoIcon);
    QTest::newRow("a directory named Scores.txt")
        << true << "Le fichier Scores.txt ne peut pas être lu : l'historique des scores est vide."
        << int(QMessageBox::Warning);
}

void TestHistoryPanel::unreadableHistoryIsReportedOnceAndLeavesThePanelEmpty()
{
    QFETCH(bool, asDirectory);
    QFETCH(QString, message);
    QFETCH(int, icon);
    TempWorkDir dir;
    if (asDirectory)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Scores.txt")));
    TForm1 f;
    // A second answer catches a second report of the same failure.
    BoxAnswerer answers({QMessageBox::Ok, QMessageBox::Ok});
    f.FormShow();
    f.FormShow();   // the window shown again loads nothing more
    deliverPosted();
    QCOMPARE(answers.texts, QStringList{message});
    QCOMPARE(int(answers.icons.value(0)), icon);
    QCOMPARE(f.Lmoi->count(), 0);
    QCOMPARE(f.Lcpu->count(), 0);
    QVERIFY(f.state().Listx.isEmpty());
}

void TestHistoryPanel::firstSaveAfterAMissingFileCreatesIt()
{
    TempWorkDir dir;
    TForm1 f;
    {
        BoxAnswerer answers({QMessageBox::Ok});
        f.FormShow();
    }
    f.SG->setCells(1, 17, QStringLiteral("112"));
    f.SG->setCells(2, 17, QStringLiteral("87"));
    f.SaveGameResult(&f);
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), QByteArray("112087\r\n"));
    QCOMPARE(itemsOf(f.Lmoi), QStringList{"112"});
    QCOMPARE(itemsOf(f.Lcpu), QStringList{"087"});
    QVERIFY(f.state().Listx.isEmpty());

    // That file, read at the next start, shows its one game rather than a header row.
    TForm1 next;
    next.FormShow();
    QCOMPARE(itemsOf(next.Lmoi), QStringList{"112"});
    QCOMPARE(itemsOf(next.Lcpu), QStringList{"087"});
}

void TestHistoryPanel::savingAppendsTheGameToFileAndPanel()
{
    TempWorkDir dir("000000\r\n112087\r\n");
    TForm1 f;
    f.FormShow();
    QCOMPARE(itemsOf(f.Lmoi), (QStringList{"000", "112"}));
    QCOMPARE(itemsOf(f.Lcpu), (QStringList{"000", "087"}));

    f.SG->setCells(1, 17, QStringLiteral("95"));
    f.SG->setCells(2, 17, QStringLiteral("140"));
    f.SaveGameResult(&f);
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), QByteArray("000000\r\n112087\r\n095140\r\n"));
    QCOMPARE(itemsOf(f.Lmoi), (QStringList{"000", "112", "095"}));
    QCOMPARE(itemsOf(f.Lcpu), (QStringList{"000", "087", "140"}));
    QVERIFY(f.state().Listx.isEmpty());
    // The sheet keeps what it showed: only the history holds the padded texts.
    QCOMPARE(f.SG->Cells(1, 17), QStringLiteral("95"));
}

void TestHistoryPanel::eraseAsksAndOnlyYesResetsFileAndPanel_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("moi");
    QTest::addColumn<QStringList>("cpu");
    const QByteArray longHistory = "000000\r\n112087\r\n095140\r\n203198\r\n180180\r\n";
    QTest::newRow("yes") << int(QMessageBox::Yes) << QByteArray("000000\r\n") << QStringList{"000"}
                         << QStringList{"000"};
    QTest::newRow("no") << int(QMessageBox::No) << longHistory << QStringList{"000", "112", "095", "203", "180"}
                        << QStringList{"000", "087", "140", "198", "180"};
}

void TestHistoryPanel::eraseAsksAndOnlyYesResetsFileAndPanel()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, moi);
    QFETCH(QStringList, cpu);
    TempWorkDir dir("000000\r\n112087\r\n095140\r\n203198\r\n180180\r\n");
    TForm1 f;
    f.FormShow();
    BoxAnswerer answers({QMessageBox::StandardButton(answer)});
    f.SpeedButton2Click(f.SpeedButton2);
    QCOMPARE(answers.texts, QStringList{"Voulez-vous EFFACER les résultats ?"});
    QCOMPARE(answers.icons.value(0), QMessageBox::NoIcon);
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), file);
    QCOMPARE(itemsOf(f.Lmoi), moi);
    QCOMPARE(itemsOf(f.Lcpu), cpu);
    QVERIFY(f.state().Listx.isEmpty());
}

void TestHistoryPanel::failedWriteLeavesFileAndPanelUnchanged_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<bool>("erase");
    for (bool readOnly : {false, true})
        for (bool erase : {false, true})
            QTest::addRow("%s, %s", readOnly ? "read-only folder" : "directory named Scores.txt",
                          erase ? "erase" : "save")
                << readOnly << erase;
}

void TestHistoryPanel::failedWriteLeavesFileAndPanelUnchanged()
{
    QFETCH(bool, readOnlyFolder);
    QFETCH(bool, erase);
    const QByteArray before = "000000\r\n112087\r\n";
    TempWorkDir dir(before);
    const QString scores = dir.scores();
    TForm1 f;
    f.FormShow();
    const QStringList moi = itemsOf(f.Lmoi), cpu = itemsOf(f.Lcpu);

    // The history was loaded; now the file cannot be replaced any more.
    const QFile::Permissions rights = QFile::permissions(dir.path());
    if (readOnlyFolder) {
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        if (!folderRefusesWrites(dir.path())) {
            QFile::setPermissions(dir.path(), rights);
            QSKIP("this user writes into read-only folders (root)");
        }
    } else {
        QVERIFY(QFile::remove(scores));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Scores.txt")));
    }

    f.SG->setCells(1, 17, QStringLiteral("203"));
    f.SG->setCells(2, 17, QStringLiteral("198"));
    BoxAnswerer answers({QMessageBox::Yes, QMessageBox::Ok});
    if (erase)
        f.SpeedButton2Click(f.SpeedButton2);
    else
        f.SaveGameResult(&f);
    if (readOnlyFolder)
        QFile::setPermissions(dir.path(), rights);

    const int reportAt = erase ? 1 : 0;   // the erase asks its question first
    QCOMPARE(answers.texts.size(), reportAt + 1);
    QCOMPARE(answers.icons.value(reportAt), QMessageBox::Warning);
    QVERIFY2(answers.texts.value(reportAt).contains(QStringLiteral("Scores.txt")), qPrintable(answers.texts.value(reportAt)));
    QCOMPARE(itemsOf(f.Lmoi), moi);
    QCOMPARE(itemsOf(f.Lcpu), cpu);
    QVERIFY(f.state().Listx.isEmpty());
    if (readOnlyFolder)
        QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), before);
    else
        QVERIFY(QFileInfo(scores).isDir());
    // No temporary file was left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("Scores")),
             readOnlyFolder ? QStringList{"Scores.txt"} : QStringList());
}

void TestHistoryPanel::panelOpensAndCloses()
{
    TempWorkDir dir;
    TForm1 f;
    BoxAnswerer answers({QMessageBox::Ok});
    f.FormShow();
    f.FormActivate();
    QVERIFY(f.Scores->isHidden());
    f.BitBtn1Click(f.BitBtn1);
    QVERIFY(!f.Scores->isHidden());
    f.SpeedButton1Click(f.SpeedButton1);
    QVERIFY(f.Scores->isHidden());
}

QTEST_MAIN(TestHistoryPanel)
#include "test_history.moc"
