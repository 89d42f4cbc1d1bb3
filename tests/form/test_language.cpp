// The game in its own French or in English: its texts and Qt's own, the sheet's labels in their
// column, one name for each row wherever the English says it, the advice's tips, the pages it
// opens, and French whenever the English cannot be had.
#include <QAccessible>
#include <QRegularExpression>
#include <QtTest>
#include <map>
#include <set>

#include "advisor/Coach.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Unit1.h"
#include "game/Language.h"
#include "game/Sheet.h"
#include "opponent/CpuRules.h"
#include "opponent/EndOfGame.h"
#include "scoring/Hand.h"
#include "speech/Sentences.h"
#include "opponent/OpponentSwitch.h"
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
    if (what == QLatin1String("statistics tooltip"))
        return f.StatsButton->toolTip();
    if (what == QLatin1String("panel's statistics tooltip"))
        return f.PanelStatsButton->toolTip();
    if (what == QLatin1String("opponent tooltip"))
        return f.Adversaire->toolTip();
    if (what == QLatin1String("level")) {
        f.opponentSwitch()->choose(game::Adversary::Average);   // a blank sheet: at once, on the switch's first line
        return f.Adversaire->text().section(QStringLiteral(": "), 1);
    }
    if (what == QLatin1String("announcement")) {
        game::Offers offers;
        offers.SumOffer = 17;
        return scoring::announcement(offers);
    }
    if (what == QLatin1String("computer move"))
        return opponent::moveText(opponent::movePlayed(game::Category::Carre, 40));
    if (what == QLatin1String("computed move"))
        return opponent::moveText(opponent::movePlayed(game::Category::Brelan, 12));
    if (what == QLatin1String("computed move in a face"))
        return opponent::moveText(opponent::movePlayed(game::Category::Cinq, 15));
    if (what == QLatin1String("face crossed out"))
        return opponent::moveText(opponent::movePlayed(game::Category::Un, 0));
    if (what == QLatin1String("spoken take-back of nothing"))
        return speech::Sentences(*f.match(), f.coach()->shown()).takenBack(game::kPlayerSeat, game::Category::Yam, 0);
    if (what == QLatin1String("verdict"))
        return opponent::verdictText(QStringLiteral("231"), QStringLiteral("087"));
    if (what == QLatin1String("sheet label"))
        return f.SG->Cells(sheet::kLabelColumn, sheet::kRowBrelan);
    if (what == QLatin1String("sheet header"))
        return f.SG->Cells(sheet::kPlayerColumn, sheet::kRowHeader);
    if (what == QLatin1String("spoken die"))
        return QAccessible::queryAccessibleInterface(f.Img2)->text(QAccessible::Name);
    if (what == QLatin1String("player's hand at one table") || what == QLatin1String("friend's hand at one table")) {
        // A blank sheet: the friend plays at once. The player's hand is 44412, placed in the 4s
        // when the friend's is asked for.
        f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = 0;
        f.opponentSwitch()->choose(game::Adversary::Friend);
        for (int side = 0; side < 2; ++side) {
            f.LanceDClick(f.LanceD);
            for (int i = 0; i < 5; ++i)
                f.state().Tir3[f.state().ThrowBase + i] = QStringLiteral("44412").mid(i, 1);
            landDice(f);
            f.ValiderClick(f.Valider);
            f.Timer6Timer();
            if (what.startsWith(QLatin1String("player's")))
                break;
            if (side == 0) {
                const QPoint at = f.SG->CellRect(sheet::kPlayerColumn, 4).center();
                f.SGMouseUp(f.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
            }
        }
        return f.Label5->text();
    }
    if (what == QLatin1String("spoken cell"))
        return speech::Sentences::cell(sheet::header(sheet::kPlayerColumn), sheet::kPlayerColumn, sheet::kRowFull, QString());
    return QStringLiteral("<no such sample>");
}

// Every sentence the computer can announce, French source and value, by category: the choice
// lists' moves for each hand against many sheets, and the expert's for what each hand scores.
const std::map<int, std::set<std::pair<QByteArray, int>>> &computerMoves()
{
    static const std::map<int, std::set<std::pair<QByteArray, int>>> moves = [] {
        std::map<int, std::set<std::pair<QByteArray, int>>> all;
        auto add = [&all](const opponent::Move &m) { all[game::number(m.category)].insert({QByteArray(m.text), m.value}); };
        QRandomGenerator sheets(20270101);
        std::string hand = "11111";
        for (int n = 0; n < 7776; ++n) {
            for (int i = 0, rest = n; i < 5; ++i, rest /= 6)
                hand[i] = char('1' + rest % 6);
            // A sheet with one category open reaches that category's every entry in the lists;
            // sheets at random, each of its own fullness, the entries between.
            opponent::TakenCategories full;
            for (int c = 1; c <= game::kCategoryCount; ++c)
                full.set(c);
            for (int c = 1; c <= game::kCategoryCount; ++c)
                if (const auto m = opponent::chooseMove(hand, opponent::TakenCategories(full).reset(c)))
                    add(*m);
            for (int s = 0; s < 20; ++s) {
                const int fullness = sheets.bounded(100);
                opponent::TakenCategories taken;
                for (int c = 1; c <= game::kCategoryCount; ++c)
                    taken[c] = int(sheets.bounded(100)) < fullness;
                if (const auto m = opponent::chooseMove(hand, taken))
                    add(*m);
            }
            const game::Offers offers = scoring::evaluateHand(scoring::handFromText(QString::fromStdString(hand)));
            for (int c = 1; c <= game::kCategoryCount; ++c)
                add(opponent::movePlayed(game::categoryNumbered(c), scoring::points(game::categoryNumbered(c), offers)));
        }
        return all;
    }();
    return moves;
}

// The advice's tips, from a sheet where only a few of the player's rows are left open.
void adviseFromHere(TForm1 &f, const QList<int> &openRows)
{
    advisor::Position from;
    for (int row = 1; row <= sheet::kLastCategoryRow; ++row)
        if (sheet::isCategoryRow(row) && !openRows.contains(row)) {
            fillCell(f, sheet::kPlayerColumn, row, 0);
            from.taken |= quint16(1u << (sheet::categoryOfRow(row) - 1));
        }
    f.coach()->setSolver([from](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<advisor::Strategy>(advisor::Strategy::solveFrom(from));
    });
    f.coach()->setOn(true);
    waitUntil([&] { return f.coach()->ready(); });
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
    void eachRowHasOneLongNameAndOneShortName_data();
    void eachRowHasOneLongNameAndOneShortName();
    void theTipsCountThePointsInGoodEnglish_data();
    void theTipsCountThePointsInGoodEnglish();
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
    QTest::newRow("a tooltip") << "tooltip" << "Aide (touche F1)" << "Help (key F1)";
    // Every tooltip of a button with a key names its key, as "Nouvelle partie (touche N)" does.
    QTest::newRow("the statistics' tooltip") << "statistics tooltip" << "Statistiques (touche T)" << "Statistics (key T)";
    QTest::newRow("the panel's statistics tooltip") << "panel's statistics tooltip" << "Statistiques (touche T)"
                                                    << "Statistics (key T)";
    // The French quotes the switch's "Un ami"; the English sentence says "a pal", as the column's "PAL".
    QTest::newRow("the opponent's tooltip")
        << "opponent tooltip"
        << "Adversaire : Ordinateur, Expert, Un ami, Débutant, Moyen, Fort ou À plusieurs…, tout de suite sur une feuille vierge, sinon dès la prochaine partie (touche A)"
        << "Opponent: Computer, Expert, a pal, Beginner, Average, Strong or A table…, at once on a blank sheet, else from the next game (key A)";
    // A level is named with what it averages, in either language.
    QTest::newRow("a level on the switch") << "level" << "Moyen, environ 228 points" << "Average, about 228 points";
    QTest::newRow("an announcement with a value")
        << "announcement" << "Vous avez: 17 points, ou à votre choix ?" << "You have 17 points. Where will you score them?";
    QTest::newRow("a computer move") << "computer move" << "Le CPU marque: 40 Points au Carré"
                                     << "The CPU scores 40 in Four of a Kind";
    QTest::newRow("a computer move with a value") << "computed move" << "Le CPU marque: 12 Points au Brelan"
                                                  << "The CPU scores 12 in Three of a Kind";
    QTest::newRow("a computer move in a face") << "computed move in a face" << "Le CPU marque: 15 Points au 5"
                                               << "The CPU scores 15 in the 5s";
    QTest::newRow("a face crossed out") << "face crossed out" << "Le CPU marque: 0 Point au 1"
                                        << "The CPU scores 0 in the 1s";
    QTest::newRow("a verdict") << "verdict" << "Vous gagnez avec 231 Points contre: 087"
                               << "You win with 231 points to 087";
    QTest::newRow("a sheet label") << "sheet label" << " BRELAN" << " 3 Kind";
    QTest::newRow("a sheet header") << "sheet header" << "MOI" << "YOU";
    QTest::newRow("a spoken die") << "spoken die" << "Dé 2 : pas encore lancé" << "Die 2: not rolled yet";
    // At one table the English announcement already says "You": the player's column is not
    // named before it, the friend's is.
    QTest::newRow("the player's hand at one table") << "player's hand at one table"
                                                    << "MOI : Vous avez un Brelan!" << "You have three of a kind!";
    QTest::newRow("the friend's hand at one table") << "friend's hand at one table"
                                                    << "AMI : Vous avez un Brelan!" << "PAL: You have three of a kind!";
    QTest::newRow("a spoken cell") << "spoken cell" << "MOI, Full : libre" << "YOU, Full House: open";
    // French says "0 point"; English has no singular to give 0.
    QTest::newRow("a spoken take-back of nothing") << "spoken take-back of nothing" << "Annulé : Yam, 0 point."
                                                   << "Taken back: 0 in Yam.";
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

void TestLanguage::eachRowHasOneLongNameAndOneShortName_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("longName");    // in sentences: messages, tips, speech
    QTest::addColumn<QString>("shortName");   // the sheet's label column only
    QTest::addColumn<QString>("inMoves");     // in the computer's moves; empty: none there
    // A face move is computed with its face's digit alone, so all of them say "the 5s".
    const QStringList faces = {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes"};
    for (int face = 1; face <= 6; ++face)
        QTest::addRow("%d", face) << face << faces[face - 1] << QString::number(face) << QStringLiteral("the %1s").arg(face);
    QTest::newRow("bonus") << sheet::kRowBonus << "Bonus" << "Bonus" << "";
    QTest::newRow("total") << sheet::kRowTotal << "Upper Total" << "Total" << "";
    QTest::newRow("plus") << sheet::kRowPlus << "High Sum" << "High" << "High Sum";
    QTest::newRow("moins") << sheet::kRowMoins << "Low Sum" << "Low" << "Low Sum";
    QTest::newRow("-suite") << sheet::kRowPetiteSuite << "Small Straight" << "Sm Str" << "Small Straight";
    QTest::newRow("+suite") << sheet::kRowGrandeSuite << "Large Straight" << "Lg Str" << "Large Straight";
    QTest::newRow("brelan") << sheet::kRowBrelan << "Three of a Kind" << "3 Kind" << "Three of a Kind";
    QTest::newRow("full") << sheet::kRowFull << "Full House" << "Full" << "Full House";
    QTest::newRow("carre") << sheet::kRowCarre << "Four of a Kind" << "4 Kind" << "Four of a Kind";
    QTest::newRow("yam") << sheet::kRowYam << "Yam" << "Yam" << "Yam";
    QTest::newRow("totaux") << sheet::kRowTotaux << "Grand Total" << "Totals" << "";
}

// In English, a row has one name in sentences and one on the sheet: every move the computer can
// announce in the row names it alike, in one wording whose value needs no "point" or "points"
// (one French sentence of a face serves every value, 1 among them).
void TestLanguage::eachRowHasOneLongNameAndOneShortName()
{
    QFETCH(int, row);
    QFETCH(QString, longName);
    QFETCH(QString, shortName);
    QFETCH(QString, inMoves);
    QCOMPARE(TApplication::installLanguage(Language::English), Language::English);
    QCOMPARE(sheet::translated(sheet::kSpokenRows[row]), longName);
    QCOMPARE(sheet::label(row).trimmed(), shortName);
    const int category = sheet::categoryOfRow(row);
    QCOMPARE(category == 0, inMoves.isEmpty());
    if (category == 0)
        return;
    QCOMPARE(sheet::spokenName(game::categoryNumbered(category)), longName);
    const auto found = computerMoves().find(category);
    QVERIFY(found != computerMoves().end());
    const QRegularExpression said(QStringLiteral("^The CPU scores (\\d+) in (.+)$"));
    for (const auto &[source, value] : found->second) {
        const QString text = opponent::moveText({game::categoryNumbered(category), value, source.constData()});
        const QRegularExpressionMatch m = said.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        QCOMPARE(m.captured(1).toInt(), value);
        QCOMPARE(m.captured(2), inMoves);
    }
}

void TestLanguage::theTipsCountThePointsInGoodEnglish_data()
{
    QTest::addColumn<QString>("dice");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("french");    // the tip up to its expected total
    QTest::addColumn<QString>("english");
    QTest::newRow("0 in the Yam") << "12346" << sheet::kRowYam << "Yam : 0 point maintenant — total espéré "
                                  << "Yam: 0 points now — expected total ";
    QTest::newRow("1 in the ones") << "12346" << 1 << "Un : 1 point maintenant — total espéré "
                                   << "Ones: 1 point now — expected total ";
    QTest::newRow("30 in the full") << "11222" << sheet::kRowFull << "Full : 30 points maintenant — total espéré "
                                    << "Full House: 30 points now — expected total ";
}

// French says "0 point" and "1 point", English "0 points" and "1 point".
void TestLanguage::theTipsCountThePointsInGoodEnglish()
{
    QFETCH(QString, dice);
    QFETCH(int, row);
    QFETCH(QString, french);
    QFETCH(QString, english);
    for (const auto &[language, expected] : {std::pair{Language::French, french}, std::pair{Language::English, english}}) {
        QCOMPARE(TApplication::installLanguage(language), language);
        TempWorkDir tmp(kHeaderOnly);
        TForm1 f;
        f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = 0;
        f.FormActivate();
        adviseFromHere(f, {1, sheet::kRowFull, sheet::kRowYam});
        f.LanceDClick(f.LanceD);
        for (int i = 0; i < 5; ++i)
            f.state().Tir3[i] = dice.mid(i, 1);
        landDice(f);
        f.ValiderClick(f.Valider);
        QTRY_VERIFY(!f.Timer6->isActive() && f.state().Res.size() == 5);
        const QString tip = f.SG->cellTip(sheet::kPlayerColumn, row);
        QVERIFY2(tip.startsWith(expected), qPrintable(tip));
        // And an expected total after it, in the language's own decimals.
        QVERIFY2(tip.mid(expected.size()).contains(language == Language::French ? QLatin1Char(',') : QLatin1Char('.')),
                 qPrintable(tip));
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
