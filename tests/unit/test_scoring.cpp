// The player's scoring without a window: offers and announcement of a hand, points per category, totals.
#include <QtTest>

#include "game/Sheet.h"
#include "scoring/Hand.h"

using namespace scoring;
using game::Category;
using game::number;

namespace {
// "1:5 6:8" -> face row 1 offers 5, face row 6 offers 8; the other face rows offer 0.
std::array<int, 7> facePointsFrom(const QString &text)
{
    // Starts with zeros, so a face that is not listed is expected to offer 0, and slot 0 stays
    // unused. In "6:8" the part before the colon is the index and the part after it the points.
    std::array<int, 7> points{};
    for (const QString &pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        points[pair.section(QLatin1Char(':'), 0, 0).toInt()] = pair.section(QLatin1Char(':'), 1, 1).toInt();
    return points;
}

} // namespace

// Follows a hand through the player's scoring: handFromText() reads it, evaluateHand() works out
// an Offers with what each row could take, and from that announcement() picks the sentence and
// points() the value for one category. playerTotals() then adds up the finished sheet, and
// insertSorted() is checked by itself.
class TestScoring : public QObject
{
    Q_OBJECT
private slots:
    void handOffersAndAnnouncement_data();
    void handOffersAndAnnouncement();
    void pointsOfACategory_data();
    void pointsOfACategory();
    void onlyCategoryRowsTakePoints();
    void bonusFromSixtyThree_data();
    void bonusFromSixtyThree();
    void handStaysSortedAsItIsGathered();
};

// Each row lists what a hand offers in all rows at once, not only in its best one, plus the
// sentence announced. The sentence names only the strongest combination, so five alike offers
// BRELAN, FULL and CARRE as well but is announced as a YAM.
void TestScoring::handOffersAndAnnouncement_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("faces");     // face rows offering points
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("petite");
    QTest::addColumn<int>("grande");
    QTest::addColumn<int>("brelan");
    QTest::addColumn<int>("full");
    QTest::addColumn<int>("carre");
    QTest::addColumn<int>("yam");
    QTest::addColumn<QString>("message");

    // Five alike pass every test below them as well.
    QTest::newRow("yam of ones") << "11111" << "1:5" << 5 << 0 << 0 << 3 << 30 << 40 << 50 << "Bravo! vous avez un YAM.";
    QTest::newRow("yam of sixes") << "66666" << "6:30" << 30 << 0 << 0 << 18 << 30 << 40 << 50 << "Bravo! vous avez un YAM.";
    // Four alike also offers BRELAN, three times the face: 3 * 2 is 6, while the face row counts
    // all four twos for 8. FULL stays at 0, as the fifth die has no partner.
    QTest::newRow("carre is no full") << "22225" << "2:8 5:5" << 13 << 0 << 0 << 6 << 0 << 40 << 0 << "Vous avez un Carré!";
    QTest::newRow("carre with the odd die first") << "16666" << "1:1 6:24" << 25 << 0 << 0 << 18 << 0 << 40 << 0 << "Vous avez un Carré!";
    QTest::newRow("full, pair below") << "33555" << "3:6 5:15" << 21 << 0 << 0 << 15 << 30 << 0 << 0 << "Vous avez un Full!";
    QTest::newRow("full, pair above") << "33355" << "3:9 5:10" << 19 << 0 << 0 << 9 << 30 << 0 << 0 << "Vous avez un Full!";
    QTest::newRow("full given three alike first") << "22211" << "1:2 2:6" << 8 << 0 << 0 << 6 << 30 << 0 << 0 << "Vous avez un Full!";
    // BRELAN is three times the face, not the sum of the dice.
    QTest::newRow("brelan") << "44412" << "1:1 2:2 4:12" << 15 << 0 << 0 << 12 << 0 << 0 << 0 << "Vous avez un Brelan!";
    QTest::newRow("grande suite") << "23456" << "2:2 3:3 4:4 5:5 6:6" << 20 << 0 << 25 << 0 << 0 << 0 << 0 << "Vous avez une grande suite!";
    // The dice are given out of order and still make the straight, so the result must not depend
    // on the order of the text.
    QTest::newRow("petite suite, any order") << "52413" << "1:1 2:2 3:3 4:4 5:5" << 15 << 25 << 0 << 0 << 0 << 0 << 0 << "Vous avez une petite suite!";
    QTest::newRow("a gap is no straight") << "12346" << "1:1 2:2 3:3 4:4 6:6" << 16 << 0 << 0 << 0 << 0 << 0 << 0 << "Vous avez: 16 points, ou à votre choix ?";
    QTest::newRow("no small straight without the two") << "13456" << "1:1 3:3 4:4 5:5 6:6" << 19 << 0 << 0 << 0 << 0 << 0 << 0 << "Vous avez: 19 points, ou à votre choix ?";
    QTest::newRow("a pair only") << "11234" << "1:2 2:2 3:3 4:4" << 11 << 0 << 0 << 0 << 0 << 0 << 0 << "Vous avez: 11 points, ou à votre choix ?";
    // Two pairs have no row of their own: beyond the faces there is only the sum, 6 + 6 + 5 + 5 +
    // 2, and the sentence for hands without a combination.
    QTest::newRow("two pairs") << "66552" << "2:2 5:10 6:12" << 24 << 0 << 0 << 0 << 0 << 0 << 0 << "Vous avez: 24 points, ou à votre choix ?";
}

void TestScoring::handOffersAndAnnouncement()
{
    QFETCH(QString, hand);
    QFETCH(QString, faces);
    QFETCH(int, sum);
    QFETCH(int, petite);
    QFETCH(int, grande);
    QFETCH(int, brelan);
    QFETCH(int, full);
    QFETCH(int, carre);
    QFETCH(int, yam);
    QFETCH(QString, message);

    const Offers o = evaluateHand(handFromText(hand));
    // FacePoints is a plain array, which would decay to a pointer in a comparison; std::to_array
    // copies it into a std::array that compares by element. Slot 0 is compared too and must be 0.
    QCOMPARE(std::to_array(o.FacePoints), facePointsFrom(faces));
    QCOMPARE(o.SumOffer, sum);
    QCOMPARE(o.PetiteSuiteOffer, petite);
    QCOMPARE(o.GrandeSuiteOffer, grande);
    QCOMPARE(o.BrelanOffer, brelan);
    QCOMPARE(o.FullOffer, full);
    QCOMPARE(o.CarreOffer, carre);
    QCOMPARE(o.YamOffer, yam);
    QCOMPARE(announcement(o), message);
}

void TestScoring::pointsOfACategory_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("points");

    QTest::newRow("threes on 3") << "33345" << number(Category::Trois) << 9;
    QTest::newRow("no six on 6") << "33345" << number(Category::Six) << 0;
    // The limit between PLUS and MOINS lies here: a sum of 21 counts in PLUS and gives 0 in MOINS,
    // while 20 does the opposite, so no sum scores in both.
    QTest::newRow("sum 21 on PLUS") << "33456" << number(Category::Plus) << 21;
    QTest::newRow("sum 20 on PLUS") << "23456" << number(Category::Plus) << 0;
    QTest::newRow("sum 20 on MOINS") << "23456" << number(Category::Moins) << 20;
    QTest::newRow("sum 21 on MOINS") << "33456" << number(Category::Moins) << 0;
    QTest::newRow("petite suite on -SUITE") << "12345" << number(Category::PetiteSuite) << 25;
    QTest::newRow("grande suite on -SUITE") << "23456" << number(Category::PetiteSuite) << 0;
    QTest::newRow("grande suite on +SUITE") << "23456" << number(Category::GrandeSuite) << 25;
    QTest::newRow("brelan of fives") << "15552" << number(Category::Brelan) << 15;
    QTest::newRow("yam on FULL") << "44444" << number(Category::Full) << 30;
    // Four alike with an odd die is no full, whereas the five alike in the row above counts as one
    // for 30.
    QTest::newRow("carre on FULL") << "44443" << number(Category::Full) << 0;
    QTest::newRow("yam on CARRE") << "44444" << number(Category::Carre) << 40;
    QTest::newRow("no yam on YAM") << "44443" << number(Category::Yam) << 0;
    QTest::newRow("yam on YAM") << "22222" << number(Category::Yam) << 50;
}

void TestScoring::pointsOfACategory()
{
    QFETCH(QString, hand);
    QFETCH(int, category);
    QFETCH(int, points);
    // The qualification is needed: the fetched variable is also called points and hides the
    // function inside this body.
    QCOMPARE(scoring::points(game::categoryNumbered(category), evaluateHand(handFromText(hand))), points);
}

void TestScoring::onlyCategoryRowsTakePoints()
{
    // Points go to categories only: the header and the computed rows of the sheet hold none.
    namespace sheet = game::sheet;
    for (int row : {sheet::kRowHeader, sheet::kRowBonus, sheet::kRowTotal, sheet::kRowTotaux})
        QVERIFY(!sheet::categoryAtRow(row).has_value());
}

// Rows around the limit for the bonus: the first two sheets differ by one point in the face rows,
// 62 and 63, and only the second gets the 50. The player's limit is thus one higher than the
// computer's.
void TestScoring::bonusFromSixtyThree_data()
{
    QTest::addColumn<QList<int>>("faceRows");   // points of rows 1..6
    QTest::addColumn<QList<int>>("lowerRows");  // PLUS .. YAM
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("totaux");

    QTest::newRow("62: no bonus") << QList<int>{3, 6, 9, 12, 20, 12} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << 0 << 62 << 62;
    QTest::newRow("63: bonus") << QList<int>{3, 6, 9, 12, 15, 18} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << 50 << 113 << 113;
    // The faces add up to 73, which the bonus lifts to 123; the lower rows add 225, giving 348.
    QTest::newRow("bonus and lower rows") << QList<int>{4, 8, 12, 16, 15, 18} << QList<int>{25, 12, 25, 25, 18, 30, 40, 50} << 50 << 123 << 348;
    // The lower rows reach 62 but do not count towards the bonus or the upper total, which both
    // stay at 0; they appear only in the grand total.
    QTest::newRow("lower rows alone") << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{28, 9, 0, 25, 0, 0, 0, 0} << 0 << 0 << 62;
}

void TestScoring::bonusFromSixtyThree()
{
    QFETCH(QList<int>, faceRows);
    QFETCH(QList<int>, lowerRows);
    QFETCH(int, bonus);
    QFETCH(int, total);
    QFETCH(int, totaux);

    // Indexed by category number, so slot 0 stays unused: the six faces go to 1 to 6 and the eight
    // lower rows, PLUS to YAM, to 7 to 14. The lists of the data rows must keep that order and
    // length.
    int scores[15] = {};
    for (int k = 0; k < 6; ++k)
        scores[k + 1] = faceRows[k];
    for (int k = 0; k < 8; ++k)
        scores[k + 7] = lowerRows[k];
    const Totals t = playerTotals(scores);
    QCOMPARE(t.bonus, bonus);
    QCOMPARE(t.total, total);
    QCOMPARE(t.grandTotal, totaux);
}

// insertSorted() changes the list it is given, one die at a time: 5, then 2 5, then 2 5 6, then 2
// 2 5 6, then 1 2 2 5 6. A repeated face must be kept, since a hand can hold it several times.
void TestScoring::handStaysSortedAsItIsGathered()
{
    QStringList res;
    for (const char *face : {"5", "2", "6", "2", "1"})
        insertSorted(res, QString::fromLatin1(face));
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    QCOMPARE(res, (QStringList{"1", "2", "2", "5", "6"}));
}

// Scoring works on text and numbers, so this main() starts no window system.
QTEST_GUILESS_MAIN(TestScoring)
#include "test_scoring.moc"
