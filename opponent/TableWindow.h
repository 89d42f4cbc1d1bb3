// "À plusieurs" : the small window where the player sets a table of two to six seats, in playing
// order. The first seat is the player's ("MOI"); every other one is a person, by the name the
// player types, or a computer (the original one, the expert). The keyboard reaches every control
// (Tab, the arrows in a list, Return plays), and a screen reader reads each seat by its number.
#pragma once

#include <QDialog>
#include <QList>
#include <optional>

#include "game/Seats.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace opponent {

class TableWindow : public QDialog
{
    Q_OBJECT
public:
    // Opens on that table (none: the player, the original computer and the expert).
    explicit TableWindow(const std::optional<game::Roster> &table, QWidget *parent = nullptr);

    // The table as set, once "Jouer à cette table" was accepted.
    game::Roster table() const { return m_table; }

    // ---- The controls, for the tests and for a screen reader's names.
    QSpinBox *seatCount() const { return m_count; }
    // Seat 1.. (the player's, seat 0, has none).
    QComboBox *kind(game::Seat seat) const { return m_rows[seat].kind; }
    QLineEdit *name(game::Seat seat) const { return m_rows[seat].name; }
    QPushButton *playButton() const { return m_play; }
    // Why the table cannot be played as it is; empty while it can.
    QString mistake() const;

    void accept() override;

private:
    struct Row
    {
        QLabel *label = nullptr;
        QComboBox *kind = nullptr;
        QLineEdit *name = nullptr;
    };
    // The seats shown follow the count; a person's name can be typed, a computer's is its kind's.
    void follow();
    // The table in words, as the command line writes it.
    QString words() const;

    QSpinBox *m_count;
    QList<Row> m_rows;
    QLabel *m_mistake;
    QPushButton *m_play;
    game::Roster m_table;
};

} // namespace opponent
