// The table of the opponents: each one's words, its file and its seats, asked by kind once.
#include <QtTest>

#include "opponent/OpponentInfo.h"

using game::Adversary;
using game::Brain;
using opponent::opponentFor;

// Registers Adversary with Qt's meta-type system, so that addColumn<Adversary> and QFETCH below
// can carry a kind through the data tables by its type. It must stay at global scope, ahead of the
// first table that uses it.
Q_DECLARE_METATYPE(game::Adversary)

class TestOpponentInfo : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: the one ending in _data runs first and fills the table, then
    // its partner runs once for each row. Renaming one without the other leaves the partner
    // without rows, and its QFETCH fails.
    void eachOpponentCarriesItsOwnWords_data();
    void eachOpponentCarriesItsOwnWords();
    void theStatisticsNameEachOpponentInItsOwnWords_data();
    void theStatisticsNameEachOpponentInItsOwnWords();
    void verdictNamesTheWinnerInTheOpponentsWords_data();
    void verdictNamesTheWinnerInTheOpponentsWords();
    void eachOpponentPlaysItsOwnWay_data();
    void eachOpponentPlaysItsOwnWay();
    void aJournalNamesNoOtherOpponent_data();
    void aJournalNamesNoOtherOpponent();
};

// Values are streamed into a row in the order of the addColumn calls, so a column added or moved
// here means the same change in every row. The literals become QString on the way in, read as
// UTF-8, which the accented words depend on.
void TestOpponentInfo::eachOpponentCarriesItsOwnWords_data()
{
    QTest::addColumn<Adversary>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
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
                                << "Parties contre l'Expert (ScoresExpert.txt)" << "Totaux passés du CPU"
                                << "Voulez-vous EFFACER les résultats contre l'Expert ?";
    // The one row here whose column header is not "CPU": the same word, AMI, serves as both header
    // and list heading.
    QTest::newRow("a friend at the table") << Adversary::Friend << "Un ami" << "ScoresAmi.txt" << "AMI" << "AMI"
                                           << "Parties contre un ami (ScoresAmi.txt)" << "Totaux passés de votre AMI"
                                           << "Voulez-vous EFFACER les résultats contre votre AMI ?";
    // The levels: the computer still on the sheet, named with what they average.
    QTest::newRow("Débutant") << Adversary::Beginner << "Débutant, environ 200 points" << "ScoresDebutant.txt" << "CPU"
                              << "DÉBUTANT" << "Parties contre le niveau Débutant (ScoresDebutant.txt)"
                              << "Totaux passés du niveau Débutant"
                              << "Voulez-vous EFFACER les résultats contre le niveau Débutant ?";
    // For a level, the name carries the average, as in "Moyen, environ 228 points", while the
    // description, the list name and the question say only "niveau Moyen". The two wordings are
    // checked apart, so a changed average touches the name alone.
    QTest::newRow("Moyen") << Adversary::Average << "Moyen, environ 228 points" << "ScoresMoyen.txt" << "CPU" << "MOYEN"
                           << "Parties contre le niveau Moyen (ScoresMoyen.txt)" << "Totaux passés du niveau Moyen"
                           << "Voulez-vous EFFACER les résultats contre le niveau Moyen ?";
    QTest::newRow("Fort") << Adversary::Strong << "Fort, environ 249 points" << "ScoresFort.txt" << "CPU" << "FORT"
                          << "Parties contre le niveau Fort (ScoresFort.txt)" << "Totaux passés du niveau Fort"
                          << "Voulez-vous EFFACER les résultats contre le niveau Fort ?";
}

// QTEST compares a value with the current row's column of the given name, and leaves the function
// at the first mismatch. One failing row can therefore hide further wrong words in the same row.
void TestOpponentInfo::eachOpponentCarriesItsOwnWords()
{
    QFETCH(Adversary, kind);
    const opponent::OpponentInfo &opponent = opponentFor(kind);
    // Checked before any words: if the lookup returned another opponent's entry, the failure says
    // so directly instead of showing up as a wrong name.
    QCOMPARE(opponent.kind(), kind);
    QTEST(opponent.name(), "name");
    QTEST(opponent.historyFile(), "file");
    QTEST(opponent.columnHeader(), "header");
    QTEST(opponent.historyHeading(), "heading");
    QTEST(opponent.historyDescription(), "description");
    QTEST(opponent.historyListName(), "listName");
    QTEST(opponent.eraseQuestion(), "eraseQuestion");
}

// Of the three levels, only Moyen has a row here.
void TestOpponentInfo::theStatisticsNameEachOpponentInItsOwnWords_data()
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
    // The expert has three spellings: EXPERT as heading, Expert in the legend, and still CPU in
    // the chart's game row. Moyen differs in the last, where its own name stands beside the total.
    QTest::newRow("the expert") << Adversary::Expert << "Statistiques contre l'Expert" << "Parties contre l'Expert"
                                << "EXPERT" << "Vos totaux et ceux de l'Expert, partie après partie" << "Expert"
                                << "Partie 3 : MOI 150, CPU 230";
    QTest::newRow("a friend at the table") << Adversary::Friend << "Statistiques contre un ami" << "Parties contre un ami"
                                           << "AMI" << "Vos totaux et ceux de votre AMI, partie après partie" << "AMI"
                                           << "Partie 3 : MOI 150, AMI 230";
    QTest::newRow("Moyen") << Adversary::Average << "Statistiques contre le niveau Moyen" << "Parties contre le niveau Moyen"
                           << "MOYEN" << "Vos totaux et ceux du niveau Moyen, partie après partie" << "Moyen"
                           << "Partie 3 : MOI 150, Moyen 230";
}

void TestOpponentInfo::theStatisticsNameEachOpponentInItsOwnWords()
{
    QFETCH(Adversary, kind);
    const opponent::OpponentInfo &opponent = opponentFor(kind);
    QTEST(opponent.statisticsTitle(), "title");
    QTEST(opponent.statisticsDescription(), "description");
    QTEST(opponent.statisticsHeading(), "heading");
    QTEST(opponent.totalsTitle(), "totalsTitle");
    QTEST(opponent.legendName(), "legend");
    // Each arg() fills the lowest-numbered marker left, so the template must number the game
    // first, the player's total second and the opponent's third. With 3, 150 and 230 the friend's
    // row reads "Partie 3 : MOI 150, AMI 230"; markers in another order would swap the totals.
    QTEST(opponent.chartGameRow().arg(3).arg(150).arg(230), "gameRow");
}

// Totals go in as three-digit text and must come out unchanged: 087 keeps its leading zero in the
// sentence.
void TestOpponentInfo::verdictNamesTheWinnerInTheOpponentsWords_data()
{
    QTest::addColumn<Adversary>("kind");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("verdict");
    // The winner's total is named first, whichever seat it belongs to. Here the second argument,
    // 245, leads and 087 follows; in the next row the player wins and the first argument, 203,
    // leads.
    QTest::newRow("the computer wins") << Adversary::Computer << "087" << "245"
                                       << "Votre <CPU> gagne avec 245 Points contre: 087";
    QTest::newRow("the player beats the computer") << Adversary::Computer << "203" << "198"
                                                   << "Vous gagnez avec 203 Points contre: 198";
    // In a draw the shared total appears only once, followed by "chacun".
    QTest::newRow("a draw with the computer") << Adversary::Computer << "180" << "180"
                                              << "Vous faites match-nul avec le CPU pour: 180 Points chacun.";
    // The expert is announced as the computer it plays for.
    QTest::newRow("the expert wins") << Adversary::Expert << "099" << "100"
                                     << "Votre <CPU> gagne avec 100 Points contre: 099";
    QTest::newRow("a draw with the expert") << Adversary::Expert << "231" << "231"
                                            << "Vous faites match-nul avec le CPU pour: 231 Points chacun.";
    // A level is announced as the computer it plays for.
    QTest::newRow("Fort wins") << Adversary::Strong << "199" << "251" << "Votre <CPU> gagne avec 251 Points contre: 199";
    QTest::newRow("the friend wins") << Adversary::Friend << "279" << "330"
                                     << "Votre AMI gagne avec 330 Points contre: 279";
    // The same two totals as the row above, exchanged between the seats, so an implementation that
    // mixed up its arguments would fail both.
    QTest::newRow("the player beats the friend") << Adversary::Friend << "330" << "279"
                                                 << "Vous gagnez avec 330 Points contre: 279";
    QTest::newRow("a draw with the friend") << Adversary::Friend << "330" << "330"
                                            << "Vous faites match-nul avec votre AMI pour: 330 Points chacun.";
}

void TestOpponentInfo::verdictNamesTheWinnerInTheOpponentsWords()
{
    QFETCH(Adversary, kind);
    QFETCH(QString, player);
    QFETCH(QString, second);
    QTEST(opponentFor(kind).verdict(player, second), "verdict");
}

void TestOpponentInfo::eachOpponentPlaysItsOwnWay_data()
{
    QTest::addColumn<Adversary>("kind");
    QTest::addColumn<QString>("journalName");
    QTest::addColumn<bool>("drawsHandsAhead");      // the original computer sits at its table
    QTest::addColumn<bool>("solvesItsTurns");       // the expert does
    QTest::addColumn<bool>("throwsItsDice");        // the expert and the levels do
    QTest::addColumn<bool>("sharesTheTable");       // two people share the dice and the keys
    // The threshold itself earns the bonus: an upper part of exactly 62 gives it to the original
    // computer or the expert, while a friend or a level still needs one point more.
    QTest::addColumn<int>("bonusFrom");             // the second column's bonus threshold
    QTest::addColumn<bool>("startsItsHistory");
    QTest::newRow("the original computer") << Adversary::Computer << "computer" << true << false << false << false << 62 << false;
    QTest::newRow("the expert") << Adversary::Expert << "expert" << false << true << true << false << 62 << true;
    QTest::newRow("a friend at the table") << Adversary::Friend << "friend" << false << false << false << true << 63 << true;
    QTest::newRow("Débutant") << Adversary::Beginner << "beginner" << false << false << true << false << 63 << true;
    QTest::newRow("Moyen") << Adversary::Average << "average" << false << false << true << false << 63 << true;
    QTest::newRow("Fort") << Adversary::Strong << "strong" << false << false << true << false << 63 << true;
}

void TestOpponentInfo::eachOpponentPlaysItsOwnWay()
{
    QFETCH(Adversary, kind);
    const opponent::OpponentInfo &opponent = opponentFor(kind);
    const game::Roster roster = opponent.roster();
    // A failed check returns at once, so the second seat's rules below are asked for only when the
    // roster is known to have two seats.
    QCOMPARE(roster.count(), 2);
    QCOMPARE(roster.brain(game::kPlayerSeat), Brain::Person);
    QTEST(roster.has(Brain::Classic), "drawsHandsAhead");
    QTEST(roster.has(Brain::Expert), "solvesItsTurns");
    // People do not count as dice throwers here: the friend's row expects false, although both its
    // seats are people.
    QTEST(roster.hasDiceThrower(), "throwsItsDice");
    QTEST(roster.sharesTheKeys(), "sharesTheTable");
    QTEST(roster.rules(game::kSecondSeat).bonusFrom, "bonusFrom");
    QTEST(opponent.startsItsHistory(), "startsItsHistory");
    // A journal names it in one word, and reads back as the same row.
    QTEST(opponent.journalName(), "journalName");
    // Compares addresses, not contents: the lookup by name must return the very object the lookup
    // by kind refers to, and an equal copy would fail.
    QCOMPARE(opponent::opponentNamed(opponent.journalName()), &opponent);
    // One row per kind, for the whole run: whoever asks again gets the same one.
    QCOMPARE(&opponentFor(kind), &opponent);
}

void TestOpponentInfo::aJournalNamesNoOtherOpponent_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("a word of the switch") << "ordinateur";
    // The lookup is case-sensitive: "expert" is the journal's word and finds its row, "Expert"
    // does not.
    QTest::newRow("another case") << "Expert";
    QTest::newRow("a column's header") << "AMI";
}

// An unknown name yields a null pointer, not a default opponent, so a caller must test the result
// before using it.
void TestOpponentInfo::aJournalNamesNoOtherOpponent()
{
    QFETCH(QString, name);
    QCOMPARE(opponent::opponentNamed(name), nullptr);
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include must follow
// the class, because Q_OBJECT is used in a source file rather than a header.
QTEST_GUILESS_MAIN(TestOpponentInfo)
#include "test_opponentinfo.moc"
