// The table window: a row a seat, a count of seats, the table read back as the command line reads it.
#include "opponent/TableWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "art/Palette.h"
#include "widgets/controls.h"

namespace opponent {

using game::Brain;
using game::Seat;

namespace {

// What each seat after the player's may be, in the order its list offers them.
struct Kind
{
    Brain brain;
    const char *name;   // in the list, a "Table" text
};
constexpr Kind kKinds[] = {
    //: In the table window, a seat taken by a person, whose name is typed beside it.
    {Brain::Person, QT_TRANSLATE_NOOP("Table", "Une personne")},
    //: In the table window, a seat taken by the original computer.
    {Brain::Classic, QT_TRANSLATE_NOOP("Table", "L'Ordinateur")},
    //: In the table window, a seat taken by the expert computer.
    {Brain::Expert, QT_TRANSLATE_NOOP("Table", "L'Expert")},
    //: In the table window, a seat taken by the computer's level "Débutant".
    {Brain::Beginner, QT_TRANSLATE_NOOP("Table", "Le Débutant")},
    //: In the table window, a seat taken by the computer's level "Moyen".
    {Brain::Average, QT_TRANSLATE_NOOP("Table", "Le Moyen")},
    //: In the table window, a seat taken by the computer's level "Fort".
    {Brain::Strong, QT_TRANSLATE_NOOP("Table", "Le Fort")},
};

QString seatLabel(Seat seat)
{
    //: In the table window, a seat by its place in playing order: %1 is 1 to 6.
    return QCoreApplication::translate("Table", "Place %1").arg(seat + 1);
}

} // namespace

TableWindow::TableWindow(const std::optional<game::Roster> &table, QWidget *parent)
    : QDialog(parent), m_table(table ? *table : game::Roster::table({Brain::Person, Brain::Classic, Brain::Expert}))
{
    setObjectName(QStringLiteral("TableWindow"));
    //: The table window's title: a game of two to six around one table.
    setWindowTitle(QCoreApplication::translate("Table", "À plusieurs"));
    setAccessibleName(windowTitle());
    //: The table window, as a screen reader describes it.
    setAccessibleDescription(QCoreApplication::translate("Table", "De 2 à 6 places, dans l'ordre du jeu : la première "
                                                                  "est la vôtre, chaque autre une personne, par son nom, "
                                                                  "ou un ordinateur."));
    setFont(art::comicFont(13, false));

    auto *layout = new QVBoxLayout(this);
    //: The table window's first line.
    auto *intro = new QLabel(QCoreApplication::translate("Table", "Qui joue, dans l'ordre ? La première place est la vôtre."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *countRow = new QHBoxLayout;
    //: The table window: how many seats the table has, the player's included.
    auto *countLabel = new QLabel(QCoreApplication::translate("Table", "&Nombre de places :"), this);
    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("seatCount"));
    m_count->setRange(2, game::kMaxSeats);
    m_count->setValue(m_table.count());
    countLabel->setBuddy(m_count);
    m_count->setAccessibleName(QCoreApplication::translate("Table", "Nombre de places"));
    countRow->addWidget(countLabel);
    countRow->addWidget(m_count);
    countRow->addStretch();
    layout->addLayout(countRow);

    auto *grid = new QGridLayout;
    m_rows.resize(game::kMaxSeats);
    for (Seat seat = 0; seat < game::kMaxSeats; ++seat) {
        Row &row = m_rows[seat];
        row.label = new QLabel(seatLabel(seat), this);
        grid->addWidget(row.label, seat, 0);
        if (seat == game::kPlayerSeat) {
            //: The table window: the first seat is always the player's, "MOI" as the sheet heads it.
            auto *you = new QLabel(QCoreApplication::translate("Table", "MOI (vous)"), this);
            you->setAccessibleName(QCoreApplication::translate("Table", "%1 : %2").arg(seatLabel(seat), you->text()));
            grid->addWidget(you, seat, 1, 1, 2);
            continue;
        }
        row.kind = new QComboBox(this);
        row.kind->setObjectName(QStringLiteral("kind%1").arg(seat + 1));
        for (const Kind &kind : kKinds)
            row.kind->addItem(QCoreApplication::translate("Table", kind.name), int(kind.brain));
        row.name = new QLineEdit(this);
        row.name->setObjectName(QStringLiteral("name%1").arg(seat + 1));
        row.name->setMaxLength(game::kMaxNameLength);
        //: The table window: the name of the person at that seat, typed; %1 the seat ("Place 2").
        row.name->setAccessibleName(QCoreApplication::translate("Table", "%1, nom").arg(seatLabel(seat)));
        //: The table window: who takes that seat, a person or a computer; %1 the seat ("Place 2").
        row.kind->setAccessibleName(QCoreApplication::translate("Table", "%1, qui joue").arg(seatLabel(seat)));
        row.label->setBuddy(row.kind);
        if (seat < m_table.count()) {
            row.kind->setCurrentIndex(row.kind->findData(int(m_table.brain(seat))));
            row.name->setText(m_table.typedName(seat));
        }
        grid->addWidget(row.kind, seat, 1);
        grid->addWidget(row.name, seat, 2);
        connect(row.kind, &QComboBox::currentIndexChanged, this, [this] { follow(); });
        connect(row.name, &QLineEdit::textChanged, this, [this, seat] {
            m_mistake->clear();
            m_rows[seat].name->setAccessibleDescription(QString());
        });
    }
    layout->addLayout(grid);

    m_mistake = new QLabel(this);
    m_mistake->setObjectName(QStringLiteral("tableMistake"));
    m_mistake->setWordWrap(true);
    m_mistake->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    layout->addWidget(m_mistake);

    auto *buttons = new QDialogButtonBox(this);
    //: The table window's button that plays the table set (at once on a blank sheet, else from the next game).
    m_play = buttons->addButton(QCoreApplication::translate("Table", "Jouer à cette table"), QDialogButtonBox::AcceptRole);
    m_play->setDefault(true);
    //: The table window's button that leaves it without a table: the opponent switch goes on to the computer.
    buttons->addButton(QCoreApplication::translate("Table", "Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_count, &QSpinBox::valueChanged, this, [this] { follow(); });
    follow();
    m_count->setFocus();
}

void TableWindow::follow()
{
    for (Seat seat = 1; seat < game::kMaxSeats; ++seat) {
        const Row &row = m_rows[seat];
        const bool shown = seat < m_count->value();
        row.label->setVisible(shown);
        row.kind->setVisible(shown);
        row.name->setVisible(shown);
        // A computer's name is its kind's: only a person's can be typed.
        const bool person = Brain(row.kind->currentData().toInt()) == Brain::Person;
        row.name->setEnabled(person);
        //: The table window: where a person's name is typed, before anything is.
        row.name->setPlaceholderText(person ? QCoreApplication::translate("Table", "son nom") : QString());
    }
    m_mistake->clear();
}

QString TableWindow::words() const
{
    QStringList words{game::seatWord(game::Roster::table({Brain::Person}), game::kPlayerSeat)};
    for (Seat seat = 1; seat < m_count->value(); ++seat) {
        const Brain brain = Brain(m_rows[seat].kind->currentData().toInt());
        if (brain == Brain::Person)
            words << m_rows[seat].name->text().trimmed();
        else
            words << game::seatWord(game::Roster::table({Brain::Person, brain}), game::kSecondSeat);
    }
    return words.join(QLatin1Char(','));
}

QString TableWindow::mistake() const
{
    // A person's name is checked alone first: the words of the command line would take a name such
    // as "Expert" for a computer.
    for (Seat seat = 1; seat < m_count->value(); ++seat)
        if (Brain(m_rows[seat].kind->currentData().toInt()) == Brain::Person)
            if (const QString mistake = game::nameMistake(m_rows[seat].name->text()); !mistake.isEmpty())
                return QCoreApplication::translate("Table", "%1 : %2").arg(seatLabel(seat), mistake);
    return game::readTable(words()).mistake;
}

void TableWindow::accept()
{
    if (const QString why = mistake(); !why.isEmpty()) {
        m_mistake->setText(why);
        // Said with the field to mend, where the focus goes: a screen reader reads a label's
        // change only when asked.
        QWidget *mend = m_play;
        for (Seat seat = 1; seat < m_count->value(); ++seat)
            if (Brain(m_rows[seat].kind->currentData().toInt()) == Brain::Person
                && (!game::nameMistake(m_rows[seat].name->text()).isEmpty() || why.contains(m_rows[seat].name->text().trimmed())))
                mend = m_rows[seat].name;
        mend->setAccessibleDescription(why);
        mend->setFocus();
        announceChange(mend);
        return;
    }
    m_table = *game::readTable(words()).table;
    QDialog::accept();
}

} // namespace opponent
