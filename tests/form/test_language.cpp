// The game in its own French or in English: its texts and Qt's own, the sheet's labels in their
// column, the pages it opens, and French whenever the English cannot be had.
#include <QAccessible>
#include <QtTest>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Unit1.h"
#include "game/Language.h"
#include "game/Sheet.h"
#include "opponent/CpuRules.h"
#include "opponent/EndOfGame.h"
#include "scoring/Hand.h"
#include "speech/Sentences.h"
#include "tests/testsupport.h"
#include "widgets/controls.h"

using game::Language;
namespace sheet = game::sheet;

Q_DECLARE_METATYPE(game::Language)

namespace {
// The text of one kind the game shows, from a real window where the window shows it.
QString sample(const QString &what, TForm1 &f)
{
    if (what == QLatin1String("button"))
        return f.LanceD->text();
    if (what == QLatin1String("tooltip"))
        return f.BA00->toolTip();
    if (what == QLatin1String("announcement")) {
        game::Offers offers;
        offers.SumOffer = 17;
        return scoring::announcement(offers);
    }
    if (what == QLatin1String("computer move"))
        return opponent::moveText(opponent::movePlayed(game::Category::Carre, 40));
    if (what == QLatin1String("computed move"))
        return opponent::moveText(opponent::movePlayed(game::Category::Brelan, 12));
    if (what == QLatin1String("verdict"))
        return opponent::verdictText(QStringLiteral("231"), QStringLiteral("087"));
    if (what == QLatin1String("sheet label"))
        return f.SG->Cells(sheet::kLabelColumn, sheet::kRowBrelan);
    if (what == QLatin1String("sheet header"))
        return f.SG->Cells(sheet::kPlayerColumn, sheet::kRowHeader);
    if (what == QLatin1String("spoken die"))
        return QAccessible::queryAccessibleInterface(f.Img2)->text(QAccessible::Name);
    if (what == QLatin1String("spoken cell"))
        return speech::Sentences::cell(sheet::header(sheet::kPlayerColumn), sheet::kPlayerColumn, sheet::kRowFull, QString());
    return QStringLiteral("<no such sample>");
}
} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { TApplication::installFrench(); }

    void theCommandLineAsksForALanguage_data();
    void theCommandLineAsksForALanguage();
    void theGameReadsInTheLanguageInstalled_data();
    void theGameReadsInTheLanguageInstalled();
    void qtsOwnButtonsSpeakTheGamesLanguage_data();
    void qtsOwnButtonsSpeakTheGamesLanguage();
    void aTranslationThatCannotBeLoadedLeavesTheGameInFrench();
    void theSheetsTextsFitTheirColumns_data();
    void theSheetsTextsFitTheirColumns();
    void thePagesOpenInTheGamesLanguage_data();
    void thePagesOpenInTheGamesLanguage();
};

void TestLanguage::theCommandLineAsksForALanguage_data()
{
    using Action = app::CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("language");  // the one asked for; empty: none
    QTest::addColumn<QString>("said");      // the mistake, or the folder to play in
    QTest::newRow("English, with a folder") << QStringList{"--lang", "en", "--data-dir", "d"} << int(Action::Play) << "en"
                                            << "d";
    QTest::newRow("French after =, one dash") << QStringList{"-lang=fr"} << int(Action::Play) << "fr" << QString();
    QTest::newRow("in capitals") << QStringList{"--lang", "EN"} << int(Action::Play) << "en" << QString();
    QTest::newRow("none") << QStringList{"--data-dir", "d"} << int(Action::Play) << QString() << "d";
    QTest::newRow("help, in English") << QStringList{"--help", "--lang", "en"} << int(Action::Help) << "en" << QString();
    QTest::newRow("a language we do not ship") << QStringList{"--lang", "de"} << int(Action::Mistake) << QString()
                                               << "L'option --lang attend fr ou en.";
    // The mistake is told in the language asked for.
    QTest::newRow("a mistake, in English") << QStringList{"--lang", "en", "partie"} << int(Action::Mistake) << "en"
                                           << "Argument inattendu : « partie ».";
}

void TestLanguage::theCommandLineAsksForALanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, language);
    QFETCH(QString, said);
    const app::CommandLine line(app::splitQtOptions(QStringList{"yams"} + arguments));
    QCOMPARE(int(line.action()), action);
    QCOMPARE(line.language() ? game::languageCode(*line.language()) : QString(), language);
    QCOMPARE(line.action() == app::CommandLine::Action::Mistake ? line.mistake() : line.dataFolder(), said);
}

void TestLanguage::theGameReadsInTheLanguageInstalled_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    QTest::newRow("a button") << "button" << "Lancer les Dés" << "Roll the Dice";
    QTest::newRow("a tooltip") << "tooltip" << "Aide" << "Help";
    QTest::newRow("an announcement with a value")
        << "announcement" << "Vous avez: 17 points, ou à votre choix ?" << "You have 17 points. Where will you score them?";
    QTest::newRow("a computer move") << "computer move" << "Le CPU marque: 40 Points au Carré"
                                     << "The CPU scores 40 points in Four of a Kind";
    QTest::newRow("a computer move with a value") << "computed move" << "Le CPU marque: 12 Points au Brelan"
                                                  << "The CPU scores 12 points in Three of a Kind";
    QTest::newRow("a verdict") << "verdict" << "Vous gagnez avec 231 Points contre: 087"
                               << "You win with 231 points to 087";
    QTest::newRow("a sheet label") << "sheet label" << " BRELAN" << " 3 Kind";
    QTest::newRow("a sheet header") << "sheet header" << "MOI" << "YOU";
    QTest::newRow("a spoken die") << "spoken die" << "Dé 2 : pas encore lancé" << "Die 2: not rolled yet";
    QTest::newRow("a spoken cell") << "spoken cell" << "MOI, Full : libre" << "YOU, Full house: open";
}

// The same window built in each language: French is the game's own text, word for word.
void TestLanguage::theGameReadsInTheLanguageInstalled()
{
    QFETCH(QString, what);
    QFETCH(QString, french);
    QFETCH(QString, english);
    for (const auto &[language, expected] : {std::pair{Language::French, french}, std::pair{Language::English, english}}) {
        QCOMPARE(TApplication::installLanguage(language), language);
        QCOMPARE(game::currentLanguage(), language);
        TempWorkDir tmp(kHeaderOnly);
        TForm1 f;
        f.FormActivate();
        QCOMPARE(sample(what, f), expected);
    }
}

void TestLanguage::qtsOwnButtonsSpeakTheGamesLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("French") << Language::French << "Oui" << "Non";
    // No French of Qt's under the English game's questions.
    QTest::newRow("English") << Language::English << "Yes" << "No";
}

void TestLanguage::qtsOwnButtonsSpeakTheGamesLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    // From French to English and back: what an earlier language installed goes.
    TApplication::installLanguage(Language::French);
    TApplication::installLanguage(language);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Yams"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), yes);
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), no);
}

// A build or a package without the English: the game plays in French rather than half in English.
void TestLanguage::aTranslationThatCannotBeLoadedLeavesTheGameInFrench()
{
    QTemporaryDir empty;
    QCOMPARE(TApplication::installLanguage(Language::English, empty.path()), Language::French);
    QCOMPARE(game::currentLanguage(), Language::French);
    QCOMPARE(QCoreApplication::translate("Window", "Lancer les Dés"), QStringLiteral("Lancer les Dés"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Yams"), QStringLiteral("?"), QMessageBox::Yes);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Oui"));
}

void TestLanguage::theSheetsTextsFitTheirColumns_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("French") << Language::French;
    QTest::newRow("English") << Language::English;
}

// The labels' column is 60 pixels of Comic 11 bold, the sides' 34: every label and header is
// drawn whole, from the cell's 2-pixel margin to its last pixel.
void TestLanguage::theSheetsTextsFitTheirColumns()
{
    QFETCH(Language, language);
    TApplication::installLanguage(language);
    TempWorkDir tmp(kHeaderOnly);
    TForm1 f;
    f.FormActivate();
    const QFontMetrics metrics(f.SG->font());
    for (int col = 0; col < sheet::kColumnCount; ++col) {
        QCOMPARE(f.SG->ColWidths(col), sheet::kPlayWidths[col]);
        for (int row = 0; row < sheet::kRowCount; ++row) {
            if (col != sheet::kLabelColumn && row != sheet::kRowHeader)
                continue;
            const QString text = f.SG->Cells(col, row);
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QStringLiteral("row %1 has no label").arg(row)));
            QVERIFY2(2 + metrics.horizontalAdvance(text) <= f.SG->ColWidths(col) - 1,
                     qPrintable(QStringLiteral("\"%1\" takes %2 px").arg(text).arg(metrics.horizontalAdvance(text))));
        }
    }
}

void TestLanguage::thePagesOpenInTheGamesLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("englishShipped");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("about");
    QTest::newRow("French") << Language::French << true << "Talvane.html" << "APropos.html";
    QTest::newRow("English") << Language::English << true << "Talvane.en.html" << "APropos.en.html";
    // A folder the player emptied of the English pages still has help.
    QTest::newRow("English, its pages gone") << Language::English << false << "Talvane.html" << "APropos.html";
}

void TestLanguage::thePagesOpenInTheGamesLanguage()
{
    QFETCH(Language, language);
    QFETCH(bool, englishShipped);
    QFETCH(QString, help);
    QFETCH(QString, about);
    TApplication::installLanguage(language);
    TempWorkDir tmp(kHeaderOnly);
    QStringList pages = {QStringLiteral("Talvane.html"), QStringLiteral("APropos.html")};
    if (englishShipped)
        pages << QStringLiteral("Talvane.en.html") << QStringLiteral("APropos.en.html");
    for (const QString &page : pages)
        QVERIFY(tmp.writeFile(page, "<html></html>"));
    TForm1 f;
    f.FormActivate();
    QStringList opened;
    f.hooks().OpenUrl = [&](const QUrl &url) {
        opened << url.toLocalFile();
        return true;
    };
    f.BA00Click(f.BA00);
    f.BI0Click(f.BI0);
    QCOMPARE(opened, (QStringList{tmp.file(help), tmp.file(about)}));
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
