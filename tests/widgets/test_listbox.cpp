// The virtual list box: it shows rows it never holds, asking for them only as they come into view.
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <set>

#include "widgets/controls.h"

namespace {

constexpr int kMillion = 1000000;

// A list of the history panel's size over a million rows, which notes every row it is asked for.
struct CountingList
{
    TListBox list;
    std::set<int> asked;

    CountingList()
    {
        list.resize(73, 289);
        list.setRows(kMillion, [this](int row) {
            asked.insert(row);
            return QString::number(row);
        });
        list.show();
    }
    // Draws the list as it stands.
    void draw()
    {
        QCoreApplication::processEvents();
        list.grab();
    }
    // Qt measures one row for all (the last, as it happens), and draws those in view.
    bool onlyNearTheEnds() const
    {
        return std::all_of(asked.begin(), asked.end(), [](int row) { return row < 50 || row >= kMillion - 50; });
    }
};

} // namespace

class TestListBox : public QObject
{
    Q_OBJECT
private slots:
    void aMillionRowsAreAskedForOnlyWhereTheyShow();
    void addedRowsLeaveTheViewWhereItWas();
};

// Holding or measuring every row would cost a million texts: the panel once took 580 MB so.
void TestListBox::aMillionRowsAreAskedForOnlyWhereTheyShow()
{
    CountingList c;
    c.draw();
    QCOMPARE(c.list.count(), kMillion);
    QVERIFY(c.asked.count(0));
    QVERIFY(c.onlyNearTheEnds());

    c.asked.clear();
    c.list.scrollToBottom();
    c.draw();
    QVERIFY(c.asked.count(kMillion - 2));
    QVERIFY(c.onlyNearTheEnds());
    QCOMPARE(c.list.text(kMillion - 1), QStringLiteral("999999"));
}

// A game saved while the panel is open adds a row; the rows the player was reading stay put.
void TestListBox::addedRowsLeaveTheViewWhereItWas()
{
    CountingList c;
    c.draw();
    QScrollBar *bar = c.list.verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int value = bar->value();
    const QModelIndex top = c.list.indexAt(QPoint(5, 5));
    c.list.addRows(1);
    c.draw();
    QCOMPARE(c.list.count(), kMillion + 1);
    QCOMPARE(c.list.text(kMillion), QStringLiteral("1000000"));
    QCOMPARE(bar->value(), value);
    QCOMPARE(c.list.indexAt(QPoint(5, 5)), top);
}

QTEST_MAIN(TestListBox)
#include "test_listbox.moc"
