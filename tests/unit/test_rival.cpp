// The three opponents as objects: each one's words and how its game goes, asked by kind once.
#include <QtTest>

#include "opponent/Rival.h"

using game::Adversary;
using opponent::rivalFor;

// Lets the enum travel through a QVariant, which is how Qt Test stores its rows, so that addColumn
// and QFETCH can use it. The macro must stand at global scope and before the first use of the type
// as a column.
Q_DECLARE_METATYPE(game::Adversary)

class TestRival : public QObject
{
    Q_OBJECT
private slots:
    // Each test here comes with a _data slot that Qt Test calls first; the test then runs once for
    // each row, so each kind of opponent appears as a row rather than as a branch in the test.
    void eachRivalCarriesItsOwnWords_data();
    void eachRivalCarriesItsOwnWords();
    void theStatisticsNameEachRivalInItsOwnWords_data();
    void theStatisticsNameEachRivalInItsOwnWords();
    void verdictNamesTheWinnerInTheRivalsWords_data();
    void verdictNamesTheWinnerInTheRivalsWords();
    void eachRivalPlaysItsOwnWay_data();
    void eachRivalPlaysItsOwnWay();
};

// Fixed texts for each opponent: its name, the file and the wording of its game list, and the
// header of its column on the sheet.
void TestRival::eachRivalCarriesItsOwnWords_data()
{
    QTest::addColumn<Adversary>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // The heading of the sheet column is separate from the name: the expert plays under CPU, while
    // the friend has a column named AMI.
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("heading");          // over its list in the history panel
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("eraseQuestion");
    // The original computer's list keeps the panel's own heading: none of its own.
    QTest::newRow("the original computer")
        << Adversary::Computer << "Ordinateur" << "Scores.txt" << "CPU" << "" << "Parties contre l'Ordinateur (Scores.txt)"
        << "Totaux passés du CPU" << "Voulez-vous EFFACER les résultats ?";
    // A computer still on the sheet: its column stays "CPU".
    QTest::newRow("the expert") << Adversary::Expert << "Expert" << "ScoresExpert.txt" << "CPU" << "EXPERT"
                                << "Parties contre l'Expert (ScoresExpert.txt)" << "Totaux passés de l'Expert"
                                << "Voulez-vous EFFACER les résultats contre l'Expert ?";
    // The friend is addressed as the player's own, so the wording changes with the sentence: "Un
    // ami" as a name, "votre AMI" in the list name and the question, and plain "AMI" as a heading.
    QTest::newRow("a friend at the table") << Adversary::Friend << "Un ami" << "ScoresAmi.txt" << "AMI" << "AMI"
                                           << "Parties contre un ami (ScoresAmi.txt)" << "Totaux passés de votre AMI"
                                           << "Voulez-vous EFFACER les résultats contre votre AMI ?";
}

void TestRival::eachRivalCarriesItsOwnWords()
{
    QFETCH(Adversary, kind);
    // The one place where the kind selects anything; from here on the test asks the object and
    // does not look at the kind, apart from checking that the object reports the same one.
    const opponent::Rival &rival = rivalFor(kind);
    QCOMPARE(rival.kind(), kind);
    // QTEST compares the value with the named column of the current row, so the expected texts
    // need no QFETCH. The name must match the one given to addColumn, and the types must agree.
    QTEST(rival.name(), "name");
    QTEST(rival.historyFile(), "file");
    QTEST(rival.columnHeader(), "header");
    QTEST(rival.historyHeading(), "heading");
    QTEST(rival.historyDescription(), "description");
    QTEST(rival.historyListName(), "listName");
    QTEST(rival.eraseQuestion(), "eraseQuestion");
}

// Texts for the statistics, where each opponent goes by its own name. The expert, CPU on the
// sheet, is EXPERT in the heading and Expert in the legend and the chart row.
void TestRival::theStatisticsNameEachRivalInItsOwnWords_data()
{
    QTest::addColumn<Adversary>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("totalsTitle");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<QString>("gameRow");          // the chart's third game, 150 against 230
    QTest::newRow("the original computer") << Adversary::Computer << "Statistiques" << "Parties contre l'Ordinateur"
                                           << "CPU" << "Vos totaux et ceux du CPU, partie après partie" << "CPU"
                                           << "Partie 3 : MOI 150, CPU 230";
    QTest::newRow("the expert") << Adversary::Expert << "Statistiques contre l'Expert" << "Parties contre l'Expert"
                                << "EXPERT" << "Vos totaux et ceux de l'Expert, partie après partie" << "Expert"
                                << "Partie 3 : MOI 150, Expert 230";
    QTest::newRow("a friend at the table") << Adversary::Friend << "Statistiques contre un ami" << "Parties contre un ami"
                                           << "AMI" << "Vos totaux et ceux de votre AMI, partie après partie" << "AMI"
                                           << "Partie 3 : MOI 150, AMI 230";
}

void TestRival::theStatisticsNameEachRivalInItsOwnWords()
{
    QFETCH(Adversary, kind);
    const opponent::Rival &rival = rivalFor(kind);
    QTEST(rival.statisticsTitle(), "title");
    QTEST(rival.statisticsDescription(), "description");
    QTEST(rival.statisticsHeading(), "heading");
    QTEST(rival.totalsTitle(), "totalsTitle");
    QTEST(rival.legendName(), "legend");
    // chartGameRow() returns a template, and each arg() fills the lowest numbered place still
    // open, so the calls must keep this order: game number, the player's total, the opponent's
    // total. Swapping the last two would give MOI the 230.
    QTEST(rival.chartGameRow().arg(3).arg(150).arg(230), "gameRow");
}

// Both totals are passed as text of three digits and appear in the sentence exactly as given, so
// 087 keeps its zero. The winner's points come first and the loser's follow "contre"; a draw names
// the points once.
void TestRival::verdictNamesTheWinnerInTheRivalsWords_data()
{
    QTest::addColumn<Adversary>("kind");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("the computer wins") << Adversary::Computer << "087" << "245"
                                       << "Votre <CPU> gagne avec 245 Points contre: 087";
    // When the player wins, the sentence does not mention the opponent, so it reads the same
    // against the computer and the friend.
    QTest::newRow("the player beats the computer") << Adversary::Computer << "203" << "198"
                                                   << "Vous gagnez avec 203 Points contre: 198";
    QTest::newRow("a draw with the computer") << Adversary::Computer << "180" << "180"
                                              << "Vous faites match-nul avec le CPU pour: 180 Points chacun.";
    // The expert is announced as the computer it plays for.
    QTest::newRow("the expert wins") << Adversary::Expert << "099" << "100"
                                     << "Votre <CPU> gagne avec 100 Points contre: 099";
    // The expert shares the computer's wording for a draw too, unlike the friend's "votre AMI" in
    // the last row.
    QTest::newRow("a draw with the expert") << Adversary::Expert << "231" << "231"
                                            << "Vous faites match-nul avec le CPU pour: 231 Points chacun.";
    QTest::newRow("the friend wins") << Adversary::Friend << "279" << "330"
                                     << "Votre AMI gagne avec 330 Points contre: 279";
    QTest::newRow("the player beats the friend") << Adversary::Friend << "330" << "279"
                                                 << "Vous gagnez avec 330 Points contre: 279";
    QTest::newRow("a draw with the friend") << Adversary::Friend << "330" << "330"
                                            << "Vous faites match-nul avec votre AMI pour: 330 Points chacun.";
}

void TestRival::verdictNamesTheWinnerInTheRivalsWords()
{
    QFETCH(Adversary, kind);
    QFETCH(QString, player);
    QFETCH(QString, second);
    // The player's points go first and the opponent's second; both are QString, so the compiler
    // would not notice an exchange.
    QTEST(rivalFor(kind).verdict(player, second), "verdict");
}

// Four yes or no answers that describe how a game goes. Each of the first three is true for
// exactly one opponent, so they tell the kinds apart; the fourth is true for the expert and the
// friend but not for the original computer.
void TestRival::eachRivalPlaysItsOwnWay_data()
{
    QTest::addColumn<Adversary>("kind");
    QTest::addColumn<bool>("drawsHandsAhead");
    QTest::addColumn<bool>("solvesItsTurns");
    QTest::addColumn<bool>("sharesTheTable");
    QTest::addColumn<bool>("startsItsHistory");
    QTest::newRow("the original computer") << Adversary::Computer << true << false << false << false;
    QTest::newRow("the expert") << Adversary::Expert << false << true << false << true;
    QTest::newRow("a friend at the table") << Adversary::Friend << false << false << true << true;
}

void TestRival::eachRivalPlaysItsOwnWay()
{
    QFETCH(Adversary, kind);
    // Kept as a reference, not a copy, because the last check compares addresses and a copy would
    // have one of its own.
    const opponent::Rival &rival = rivalFor(kind);
    QTEST(rival.drawsHandsAhead(), "drawsHandsAhead");
    QTEST(rival.solvesItsTurns(), "solvesItsTurns");
    QTEST(rival.sharesTheTable(), "sharesTheTable");
    QTEST(rival.startsItsHistory(), "startsItsHistory");
    // One object per kind, for the whole run: whoever asks again gets the same one.
    QCOMPARE(&rivalFor(kind), &rival);
}

// The tests ask only for texts and answers, so a main() without a window system is enough.
QTEST_GUILESS_MAIN(TestRival)
#include "test_rival.moc"
