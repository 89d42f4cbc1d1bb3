// The history panel on a real form: loading at show, saving a game, erasing, failing writes.
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>
#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/fsuid.h>
#endif

#include "app/Unit1.h"
#include "history/HistoryFile.h"
#include "history/History.h"
#include "tests/testsupport.h"

namespace {

const QString kUnreadable = QStringLiteral("Le fichier Scores.txt ne peut pas être lu : l'historique des scores est vide.");

// What lies at path, as a table row can say it: the bytes of a regular file, or what else it is.
QByteArray onDisk(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return "<none>";
    if (info.isDir())
        return "<directory>";
    if (!info.isFile())
        return "<not a file>";
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// How a save or an erase finds itself unable to write the history.
enum class Failure { DirectoryInstead, ReadOnlyFolder, FolderDeleted, NoRoom };

// The hostile folders a history may find itself in.
enum class Folder { HeaderOnly, ByteOrderMark, Missing, Directory, Fifo, LinkToFifo, WriteOnly, SizeLimit, OpenLink, OwnLink };

// The game's file operations run as an unprivileged user while this lives: root reads a
// write-only file all the same. Only the file-system identity changes, and only on Linux.
class AsUnprivileged
{
public:
    static constexpr uid_t kNobody = 65534;
    explicit AsUnprivileged(bool wanted) : m_active(wanted && geteuid() == 0)
    {
#ifdef Q_OS_LINUX
        if (m_active)
            setfsuid(kNobody);
#endif
    }
    ~AsUnprivileged()
    {
#ifdef Q_OS_LINUX
        if (m_active)
            setfsuid(0);
#endif
    }

private:
    bool m_active;
};

// Files may grow to no more than `bytes` while this lives, and going past fails the write
// (EFBIG) instead of killing the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(bool wanted, rlim_t bytes) : m_active(wanted)
    {
        if (!m_active)
            return;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        if (!m_active)
            return;
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    bool m_active;
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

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

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(const QColor &c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where the style lays out a scroll bar's parts, from the bar's own state.
QRect scrollBarPart(const QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    opt.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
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
    void savingKeepsLinesTheGameDoesNotReadByteForByte();
    void aSaveKeepsTheLinesAnotherGameAddedMeanwhile_data();
    void aSaveKeepsTheLinesAnotherGameAddedMeanwhile();
    void historyTooBigToBeOneIsLeftAsItIs_data();
    void historyTooBigToBeOneIsLeftAsItIs();
    void failedWriteLeavesFileAndPanelUnchanged_data();
    void failedWriteLeavesFileAndPanelUnchanged();
    void historyInAHostileFolderIsNeverLost_data();
    void historyInAHostileFolderIsNeverLost();
    void filesBesideTheHistoryAreNeverDeleted();
    void panelOpensAndCloses();
    void longHistoryScrollsOnADarkBarWithAClearThumb();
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
    QVERIFY(f.history()->lines().isEmpty());
}

void TestHistoryPanel::firstSaveAfterAMissingFileCreatesIt()
{
    TempWorkDir dir;
    TForm1 f;
    {
        BoxAnswerer answers({QMessageBox::Ok});
        f.FormShow();
    }
    fillCell(f, 1, 17, 112);
    fillCell(f, 2, 17, 87);
    f.SaveGameResult(&f);
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), QByteArray("112087\r\n"));
    QCOMPARE(itemsOf(f.Lmoi), QStringList{"112"});
    QCOMPARE(itemsOf(f.Lcpu), QStringList{"087"});
    // The game's lines are the file's, which the panel shows.
    QCOMPARE(f.history()->lines().toFile(), QByteArray("112087\r\n"));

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

    fillCell(f, 1, 17, 95);
    fillCell(f, 2, 17, 140);
    f.SaveGameResult(&f);
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), QByteArray("000000\r\n112087\r\n095140\r\n"));
    QCOMPARE(itemsOf(f.Lmoi), (QStringList{"000", "112", "095"}));
    QCOMPARE(itemsOf(f.Lcpu), (QStringList{"000", "087", "140"}));
    QCOMPARE(f.history()->lines().toFile(), dir.readFile(QStringLiteral("Scores.txt")));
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
    QCOMPARE(f.history()->lines().toFile(), file);
}

// A line the game does not read whole (a comment after the totals, bytes no game writes) shows
// its first six characters in the panel and goes back to the file as it came, save after save.
void TestHistoryPanel::savingKeepsLinesTheGameDoesNotReadByteForByte()
{
    const QByteArray history =
        QByteArrayLiteral("000000\r\n123456 commentaire\r\n1\xE9" "2\xC3\xA9" "45\t\x00\xFF\r\n112087\r\n");
    TempWorkDir dir(history);
    TForm1 f;
    f.FormShow();
    QCOMPARE(itemsOf(f.Lmoi), (QStringList{"000", "123", QString::fromLatin1("1\xE9" "2"), "112"}));
    QCOMPARE(itemsOf(f.Lcpu), (QStringList{"000", "456", QString::fromLatin1("\xC3\xA9" "4"), "087"}));

    fillCell(f, 1, 17, 95);
    fillCell(f, 2, 17, 140);
    f.SaveGameResult(&f);
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), history + "095140\r\n");
    f.SaveGameResult(&f);
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), history + "095140\r\n095140\r\n");
    QCOMPARE(itemsOf(f.Lmoi).mid(3), (QStringList{"112", "095", "095"}));
}

void TestHistoryPanel::aSaveKeepsTheLinesAnotherGameAddedMeanwhile_data()
{
    QTest::addColumn<QByteArray>("meanwhile");   // the file as another game left it before this save
    QTest::addColumn<QStringList>("moi");        // the panel's column after the save
    QTest::newRow("a game added") << QByteArray("000000\r\n112087\r\n038125\r\n") << QStringList{"000", "112", "038", "095"};
    QTest::newRow("two games added") << QByteArray("000000\r\n112087\r\n038125\r\n201099\r\n")
                                     << QStringList{"000", "112", "038", "201", "095"};
    // The other game erased the history: what it holds now is the history.
    QTest::newRow("erased meanwhile") << QByteArray("000000\r\n") << QStringList{"000", "095"};
    QTest::newRow("removed meanwhile") << QByteArray() << QStringList{"000", "112", "095"};
}

// Two games on one folder (one of them without a lock, on a full disk): each save starts from the
// file as it is, so neither drops a result the other saved.
void TestHistoryPanel::aSaveKeepsTheLinesAnotherGameAddedMeanwhile()
{
    QFETCH(QByteArray, meanwhile);
    QFETCH(QStringList, moi);
    TempWorkDir dir(QByteArray("000000\r\n112087\r\n"));
    TForm1 f;
    f.FormShow();
    if (meanwhile.isEmpty())
        QVERIFY(QFile::remove(dir.scores()));
    else
        QVERIFY(dir.writeFile(QStringLiteral("Scores.txt"), meanwhile));
    fillCell(f, 1, 17, 95);
    fillCell(f, 2, 17, 140);
    f.SaveGameResult(&f);
    const QByteArray expected = (meanwhile.isEmpty() ? QByteArray("000000\r\n112087\r\n") : meanwhile) + "095140\r\n";
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), expected);
    QCOMPARE(itemsOf(f.Lmoi), moi);
}

void TestHistoryPanel::historyTooBigToBeOneIsLeftAsItIs_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("at the limit") << history::kMaxHistoryBytes << true;
    QTest::newRow("one byte over") << history::kMaxHistoryBytes + 1 << false;
}

// A file far bigger than any history (a sparse gigabyte once took the window 18 s and 3 GB) is not
// read: the player is told, and a save adds its game at the end of what is there.
void TestHistoryPanel::historyTooBigToBeOneIsLeftAsItIs()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    TempWorkDir dir("000000\r\n112087\r\n");
    QVERIFY(QFile::resize(dir.scores(), size));   // zeros after the two lines, sparse where the disk allows
    const QByteArray before = dir.readFile(QStringLiteral("Scores.txt"));
    TForm1 f;
    fillCell(f, 1, 17, 203);
    fillCell(f, 2, 17, 198);
    BoxAnswerer answers(read ? QList{QMessageBox::Yes} : QList{QMessageBox::Ok, QMessageBox::Yes});
    f.FormShow();
    const QString tooBig = QStringLiteral("Le fichier Scores.txt est bien trop grand pour un historique des scores "
                                          "(plus de 16 Mo) : il n'est pas lu et reste tel quel ; "
                                          "l'historique des scores est vide.");
    QCOMPARE(answers.texts, read ? QStringList() : QStringList{tooBig});
    const QString zeros(3, QChar(0));
    QCOMPARE(itemsOf(f.Lmoi), (read ? QStringList{"000", "112", zeros} : QStringList()));

    f.SaveGameResult(&f);
    // Read, the file is written again with the game; too big, the game is added at its end, on a
    // line of its own although the file's last line has no end.
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), before + "\r\n203198\r\n");
    QCOMPARE(itemsOf(f.Lmoi), (read ? QStringList{"000", "112", zeros, "203"} : QStringList{"203"}));
    QCOMPARE(answers.texts.size(), int(!read));   // the save had nothing to say

    // Erasing is the player's own choice: the history starts again from its header.
    f.SpeedButton2Click(f.SpeedButton2);
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), kHeaderOnly);
    QCOMPARE(itemsOf(f.Lmoi), QStringList{"000"});
}

void TestHistoryPanel::failedWriteLeavesFileAndPanelUnchanged_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("erase");
    QTest::addColumn<bool>("tooBig");       // the history was too big to be read: a save appends to it
    QTest::addColumn<QString>("reason");    // in the brackets of the one box that tells
    const struct
    {
        Failure failure;
        const char *name;
        const char *reason;
        bool alsoAppending;
    } failures[] = {
        {Failure::DirectoryInstead, "directory named Scores.txt", "ce n'est pas un fichier ordinaire", true},
        {Failure::ReadOnlyFolder, "read-only folder", "accès refusé", false},
        {Failure::FolderDeleted, "data folder deleted", "le dossier n'existe plus", true},
        {Failure::NoRoom, "no room to write", "disque plein ou écriture impossible", true},
    };
    for (const auto &f : failures) {
        for (bool erase : {false, true})
            QTest::addRow("%s, %s", f.name, erase ? "erase" : "save")
                << int(f.failure) << erase << false << QString::fromUtf8(f.reason);
        if (f.alsoAppending)
            QTest::addRow("%s, save after a history too big to read", f.name)
                << int(f.failure) << false << true << QString::fromUtf8(f.reason);
    }
}

// The player is told once, in French, why; the file, the panel and the game's lines stay as they were.
void TestHistoryPanel::failedWriteLeavesFileAndPanelUnchanged()
{
    QFETCH(int, failure);
    QFETCH(bool, erase);
    QFETCH(bool, tooBig);
    QFETCH(QString, reason);
    TempWorkDir dir("000000\r\n112087\r\n");
    const QString scores = dir.scores();
    if (tooBig)
        QVERIFY(QFile::resize(scores, history::kMaxHistoryBytes + 1));
    const QByteArray before = dir.readFile(QStringLiteral("Scores.txt"));
    TForm1 f;
    fillCell(f, 1, 17, 203);
    fillCell(f, 2, 17, 198);
    QList<QMessageBox::StandardButton> buttons;
    if (tooBig)
        buttons << QMessageBox::Ok;
    if (erase)
        buttons << QMessageBox::Yes;
    buttons << QMessageBox::Ok;
    BoxAnswerer answers(buttons);
    f.FormShow();
    const int loadBoxes = answers.texts.size();
    QCOMPARE(loadBoxes, int(tooBig));
    const QStringList moi = itemsOf(f.Lmoi), cpu = itemsOf(f.Lcpu);
    const QByteArray lines = f.history()->lines().toFile();

    // The history was loaded; now the file cannot be replaced any more.
    const QFile::Permissions rights = QFile::permissions(dir.path());
    switch (Failure(failure)) {
    case Failure::ReadOnlyFolder: {
        // Root writes into read-only folders: the folder becomes an unprivileged user's.
        if (geteuid() == 0)
            QCOMPARE(chown(QFile::encodeName(dir.path()).constData(), AsUnprivileged::kNobody, AsUnprivileged::kNobody), 0);
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const AsUnprivileged as(true);
        if (!folderRefusesWrites(dir.path())) {
            QFile::setPermissions(dir.path(), rights);
            QSKIP("this user writes into read-only folders");
        }
        break;
    }
    case Failure::DirectoryInstead:
        QVERIFY(QFile::remove(scores));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Scores.txt")));
        break;
    case Failure::FolderDeleted: QVERIFY(QDir(dir.path()).removeRecursively()); break;
    case Failure::NoRoom: break;
    }

    {
        const AsUnprivileged as(Failure(failure) == Failure::ReadOnlyFolder);
        const FileSizeLimit limit(Failure(failure) == Failure::NoRoom, 4);
        if (erase)
            f.SpeedButton2Click(f.SpeedButton2);
        else
            f.SaveGameResult(&f);
    }
    if (Failure(failure) == Failure::ReadOnlyFolder)
        QFile::setPermissions(dir.path(), rights);

    const int reportAt = loadBoxes + int(erase);   // the erase asks its question first
    QCOMPARE(answers.texts.size(), reportAt + 1);
    QCOMPARE(answers.icons.value(reportAt), QMessageBox::Warning);
    const QString whatFailed = erase ? QStringLiteral("Les scores n'ont pas été effacés.")
                                     : QStringLiteral("Le résultat de la partie n'a pas été enregistré.");
    QCOMPARE(answers.texts.value(reportAt),
             whatFailed + "\nLe fichier Scores.txt n'a pas pu être écrit ; l'historique reste tel qu'il était.\n(" + reason + ")");
    QCOMPARE(itemsOf(f.Lmoi), moi);
    QCOMPARE(itemsOf(f.Lcpu), cpu);
    QCOMPARE(f.history()->lines().toFile(), lines);
    switch (Failure(failure)) {
    case Failure::ReadOnlyFolder:
    case Failure::NoRoom: QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), before); break;
    case Failure::DirectoryInstead: QVERIFY(QFileInfo(scores).isDir()); break;
    case Failure::FolderDeleted: QVERIFY(!QFileInfo::exists(dir.path())); break;   // nothing made it again
    }
    // No temporary file was left behind.
    const bool fileStays = Failure(failure) == Failure::ReadOnlyFolder || Failure(failure) == Failure::NoRoom;
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Scores")),
             fileStays ? QStringList{"Scores.txt"} : QStringList());
}

void TestHistoryPanel::historyInAHostileFolderIsNeverLost_data()
{
    QTest::addColumn<int>("folder");
    QTest::addColumn<QString>("loadReport");    // the box at start, if any
    QTest::addColumn<QStringList>("panel");     // the player's column once loaded
    QTest::addColumn<bool>("saveFails");        // a game of 203 to 198 is saved
    QTest::addColumn<QByteArray>("afterSave");
    QTest::addColumn<bool>("eraseFails");       // then the history is erased, answered Oui
    QTest::addColumn<QByteArray>("afterErase");

    const QByteArray twoLines = "000000\r\n112087\r\n";
    const QByteArray erased = "000000\r\n";
    QTest::newRow("header only") << int(Folder::HeaderOnly) << "" << QStringList{"000"} << false
                                 << QByteArray("000000\r\n203198\r\n") << false << erased;
    QTest::newRow("byte-order mark") << int(Folder::ByteOrderMark) << "" << QStringList{"000", "112"} << false
                                     << QByteArray("000000\r\n112087\r\n203198\r\n") << false << erased;
    QTest::newRow("missing") << int(Folder::Missing) << "Fichier Scores.txt introuvable?..." << QStringList{}
                             << false << QByteArray("203198\r\n") << false << erased;
    QTest::newRow("directory") << int(Folder::Directory) << kUnreadable << QStringList{} << true
                               << QByteArray("<directory>") << true << QByteArray("<directory>");
    // The open of a pipe would wait for a writer for ever, before the window shows.
    QTest::newRow("pipe") << int(Folder::Fifo) << kUnreadable << QStringList{} << true << QByteArray("<not a file>")
                          << true << QByteArray("<not a file>");
    QTest::newRow("link to a pipe") << int(Folder::LinkToFifo) << kUnreadable << QStringList{} << true
                                    << QByteArray("<not a file>") << true << QByteArray("<not a file>");
    // Never rebuilt from the empty panel: the game is added to what the file holds.
    QTest::newRow("write-only file") << int(Folder::WriteOnly) << kUnreadable << QStringList{} << false
                                     << QByteArray(twoLines + "203198\r\n") << false << erased;
    // A full disk: the writes fail before anything is put in place.
    QTest::newRow("no room to write") << int(Folder::SizeLimit) << "" << QStringList{"000", "112"} << true
                                      << twoLines << true << twoLines;
    // A link in a folder anybody can write may be another user's doing: read, never written
    // through (the file it leads to stays as it was). The player's own, in the player's own
    // folder, is written through.
    QTest::newRow("a link in a folder open to all") << int(Folder::OpenLink) << "" << QStringList{"000", "112"} << true
                                                    << twoLines << true << twoLines;
    QTest::newRow("the player's own link") << int(Folder::OwnLink) << "" << QStringList{"000", "112"} << false
                                           << QByteArray(twoLines + "203198\r\n") << false << erased;
}

void TestHistoryPanel::historyInAHostileFolderIsNeverLost()
{
    QFETCH(int, folder);
    QFETCH(QString, loadReport);
    QFETCH(QStringList, panel);
    QFETCH(bool, saveFails);
    QFETCH(QByteArray, afterSave);
    QFETCH(bool, eraseFails);
    QFETCH(QByteArray, afterErase);

    TempWorkDir dir;
    const QString scores = dir.scores();
    switch (Folder(folder)) {
    case Folder::HeaderOnly: QVERIFY(dir.writeFile(QStringLiteral("Scores.txt"), kHeaderOnly)); break;
    case Folder::ByteOrderMark:
        QVERIFY(dir.writeFile(QStringLiteral("Scores.txt"), "\xEF\xBB\xBF" "000000\r\n112087\r\n"));
        break;
    case Folder::Missing: break;
    case Folder::Directory: QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Scores.txt"))); break;
    case Folder::Fifo: QCOMPARE(mkfifo(QFile::encodeName(scores).constData(), 0600), 0); break;
    case Folder::LinkToFifo:
        QCOMPARE(mkfifo(QFile::encodeName(dir.file(QStringLiteral("pipe"))).constData(), 0600), 0);
        QVERIFY(QFile::link(QStringLiteral("pipe"), scores));
        break;
    case Folder::WriteOnly:
        QVERIFY(dir.writeFile(QStringLiteral("Scores.txt"), "000000\r\n112087\r\n"));
        if (geteuid() == 0) {
            QCOMPARE(chown(QFile::encodeName(dir.path()).constData(), AsUnprivileged::kNobody, AsUnprivileged::kNobody), 0);
            QCOMPARE(chown(QFile::encodeName(scores).constData(), AsUnprivileged::kNobody, AsUnprivileged::kNobody), 0);
        }
        QCOMPARE(chmod(QFile::encodeName(scores).constData(), 0200), 0);
        break;
    case Folder::SizeLimit: QVERIFY(dir.writeFile(QStringLiteral("Scores.txt"), "000000\r\n112087\r\n")); break;
    case Folder::OpenLink:
    case Folder::OwnLink:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ailleurs")));
        QVERIFY(dir.writeFile(QStringLiteral("ailleurs/notes"), "000000\r\n112087\r\n"));
        QVERIFY(QFile::link(QStringLiteral("ailleurs/notes"), scores));
        QCOMPARE(chmod(QFile::encodeName(dir.path()).constData(), Folder(folder) == Folder::OpenLink ? 0777 : 0700), 0);
        break;
    }

    QList<QMessageBox::StandardButton> answers;
    if (!loadReport.isEmpty())
        answers << QMessageBox::Ok;
    if (saveFails)
        answers << QMessageBox::Ok;
    answers << QMessageBox::Yes;
    if (eraseFails)
        answers << QMessageBox::Ok;
    BoxAnswerer boxes(answers);
    TForm1 f;
    fillCell(f, 1, 17, 203);
    fillCell(f, 2, 17, 198);
    const bool unprivileged = Folder(folder) == Folder::WriteOnly;
    const bool full = Folder(folder) == Folder::SizeLimit;
    {
        const AsUnprivileged as(unprivileged);
        f.FormShow();
        QCOMPARE(itemsOf(f.Lmoi), panel);
        const FileSizeLimit limit(full, 4);
        f.SaveGameResult();
    }
    QCOMPARE(onDisk(scores), afterSave);
    // The saved game shows in the panel exactly when the file took it.
    const QStringList panelAfterSave = itemsOf(f.Lmoi);
    QCOMPARE(panelAfterSave, saveFails ? panel : panel + QStringList{"203"});
    {
        const AsUnprivileged as(unprivileged);
        const FileSizeLimit limit(full, 4);
        f.SpeedButton2Click();
    }
    QCOMPARE(onDisk(scores), afterErase);
    QCOMPARE(itemsOf(f.Lmoi), eraseFails ? panelAfterSave : QStringList{"000"});

    QCOMPARE(boxes.remaining(), 0);
    if (!loadReport.isEmpty())
        QCOMPARE(boxes.texts.value(0), loadReport);
    QCOMPARE(boxes.texts.filter(QStringLiteral("n'a pas pu être écrit")).size(), int(saveFails) + int(eraseFails));
    // No temporary file was left behind.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("Scores.txt.*")}, QDir::Files | QDir::Hidden), QStringList());
}

// The player's own copies beside the history look like a save's temporary file ("Scores.txt."
// and six letters or digits); nothing tells one from the other beyond doubt, so none is deleted.
void TestHistoryPanel::filesBesideTheHistoryAreNeverDeleted()
{
    TempWorkDir dir(kHeaderOnly);
    const QDateTime history = QFileInfo(dir.scores()).lastModified();
    auto leave = [&](const QString &name, int secondsAfterHistory) {
        QFile f(dir.file(name));
        return f.open(QIODevice::WriteOnly) && f.write("000000\r\n112087\r\n") > 0 && f.flush()
               && f.setFileTime(history.addSecs(secondsAfterHistory), QFileDevice::FileModificationTime);
    };
    const QStringList copies = {"Scores.txt.a1B2c3", "Scores.txt.ancien", "Scores.txt.backup", "Scores.txt.bak",
                                "Scores.txt.copie1"};
    for (const QString &name : copies)
        QVERIFY(leave(name, -3600));
    QVERIFY(leave(QStringLiteral("Scores.txt.Zz9Zz9"), 3600));
    TForm1 f;
    f.FormShow();
    QStringList all = QStringList{"Scores.txt", "Scores.txt.Zz9Zz9"} + copies;
    all.sort();
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("Scores.txt*")}, QDir::Files, QDir::Name), all);
    QCOMPARE(itemsOf(f.Lmoi), QStringList{"000"});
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

// On the black panel the scroll bars are dark too, and their thumb stands out: a thousand games
// leave a small thumb, which the light default bar all but hid.
void TestHistoryPanel::longHistoryScrollsOnADarkBarWithAClearThumb()
{
    QByteArray history = "000000\r\n";
    for (int game = 0; game < 1000; ++game)
        history += "150150\r\n";
    TempWorkDir dir(history);
    TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.BitBtn1Click(f.BitBtn1);
    for (TListBox *list : {f.Lmoi, f.Lcpu}) {
        QScrollBar *bar = list->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->value(), bar->maximum());   // the latest game in view: the thumb at the bottom
        const QImage image = bar->grab().toImage();
        const QRect thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
        const QRect groove = scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
        QVERIFY(groove.top() + 2 < thumb.top());
        const QColor track = image.pixelColor(groove.center().x(), groove.top() + 2);
        const QColor knob = image.pixelColor(thumb.center());
        QVERIFY2(luminance(track) < 0.1, qPrintable(track.name()));
        // What the guidelines ask of the parts of a control: 3 to 1 at least.
        QVERIFY2(contrast(knob, track) >= 3, qPrintable(knob.name() + " on " + track.name()));
    }
}

QTEST_MAIN(TestHistoryPanel)
#include "test_history.moc"
