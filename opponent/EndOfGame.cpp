// The verdict of a finished game.
#include "opponent/EndOfGame.h"

#include <QCoreApplication>
#include <algorithm>

#include "game/Table.h"
#include "opponent/OpponentInfo.h"

namespace opponent {

QString newGameQuestion()
{
    //: Asked at the end of a game, under the verdict.
    return QCoreApplication::translate("Computer", "Désirez-vous commencer une nouvelle partie ?");
}

QString saveQuestion()
{
    //: Asked when the player declines a new game: save the results of the finished game?
    return QCoreApplication::translate("Computer", "Voulez-vous sauver les résultats ?");
}

QString verdictText(const QString &player, const QString &cpu)
{
    const int p = player.toInt();
    const int c = cpu.toInt();
    // Both totals are put in in one pass, so neither is read for placeholders.
    if (c > p) {
        //: The computer won. %1 is its grand total, %2 the player's, both three digits (e.g. 087). "<CPU>" is
        //: the game's own way of naming the computer to the player.
        return QCoreApplication::translate("Computer", "Votre <CPU> gagne avec %1 Points contre: %2").arg(cpu, player);
    }
    if (p > c) {
        //: The player won. %1 is the player's grand total, %2 the computer's, both three digits (e.g. 087).
        return QCoreApplication::translate("Computer", "Vous gagnez avec %1 Points contre: %2").arg(player, cpu);
    }
    //: A draw. %1 is the grand total both sides made, three digits (e.g. 180).
    return QCoreApplication::translate("Computer", "Vous faites match-nul avec le CPU pour: %1 Points chacun.")
        .arg(player);
}

QString friendVerdictText(const QString &player, const QString &friendTotal)
{
    const int p = player.toInt();
    const int f = friendTotal.toInt();
    if (f > p) {
        //: A friend at the table won. %1 is the friend's grand total, %2 the player's, both three
        //: digits (e.g. 087). "AMI" heads the friend's column on the sheet.
        return QCoreApplication::translate("Friend", "Votre AMI gagne avec %1 Points contre: %2").arg(friendTotal, player);
    }
    if (p > f) {
        // The same words as against the computer: the player's total first.
        return QCoreApplication::translate("Computer", "Vous gagnez avec %1 Points contre: %2").arg(player, friendTotal);
    }
    //: A draw with a friend at the table. %1 is the grand total both made, three digits (e.g. 180).
    return QCoreApplication::translate("Friend", "Vous faites match-nul avec votre AMI pour: %1 Points chacun.")
        .arg(player);
}

namespace {

// "A, B et C".
QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.value(0);
    //: Between the items of a list but the last two, in the ranking at a table ("MOI 212, l'Expert 198").
    const QString comma = QCoreApplication::translate("Table", ", ");
    //: Between the last two items of a list, in the ranking at a table ("l'Expert 198 et Paul 176").
    const QString and_ = QCoreApplication::translate("Table", " et ");
    return QStringList(items.mid(0, items.size() - 1)).join(comma) + and_ + items.constLast();
}

} // namespace

QString rankingText(QList<Ranked> seats)
{
    std::stable_sort(seats.begin(), seats.end(), [](const Ranked &a, const Ranked &b) { return a.total > b.total; });
    // The places, each the seats of one total.
    QList<QList<Ranked>> places;
    for (const Ranked &seat : std::as_const(seats)) {
        if (places.isEmpty() || places.constLast().constFirst().total != seat.total)
            places.append(QList<Ranked>());
        places.last() << seat;
    }
    if (places.isEmpty())
        return {};
    const auto names = [](const QList<Ranked> &place) {
        QStringList list;
        for (const Ranked &seat : place)
            list << seat.name;
        return listed(list);
    };
    const QList<Ranked> &first = places.constFirst();
    QString verdict;
    if (places.size() == 1)
        //: Everyone at the table made the same total: %1 the names ("MOI, Léa et Paul"), %2 the total.
        return game::capitalised(QCoreApplication::translate("Table", "%1 font match nul avec %2 points chacun").arg(names(first), QString::number(first.constFirst().total)));
    if (first.size() > 1)
        //: Several share the first place at a table: %1 their names ("Léa et Paul"), %2 their total.
        verdict = QCoreApplication::translate("Table", "%1 gagnent ex aequo avec %2 points").arg(names(first), QString::number(first.constFirst().total));
    else if (first.constFirst().player)
        //: The player wins at a table: %1 the player's total.
        verdict = QCoreApplication::translate("Table", "Vous gagnez avec %1 points").arg(first.constFirst().total);
    else
        //: One wins at a table: %1 the winner's name ("Léa", "l'Expert"), %2 the total.
        verdict = QCoreApplication::translate("Table", "%1 gagne avec %2 points").arg(first.constFirst().name, QString::number(first.constFirst().total));
    QStringList behind;
    for (qsizetype i = 1; i < places.size(); ++i) {
        const QList<Ranked> &place = places[i];
        const QString &name = place.constFirst().name;
        if (place.size() == 1 && !name.isEmpty() && name.back().isDigit())
            //: A place behind the winner at a table, for a name that ends with a number ("l'Expert 2"),
            //: whose total would run into it: %1 the name, %2 the total ("l'Expert 2 (165)").
            behind << QCoreApplication::translate("Table", "%1 (%2)").arg(name, QString::number(place.constFirst().total));
        else if (place.size() == 1)
            //: A place behind the winner at a table: %1 the name, %2 the total ("l'Expert 198").
            behind << QCoreApplication::translate("Table", "%1 %2").arg(name, QString::number(place.constFirst().total));
        else
            //: A place several share behind the winner at a table: %1 their names ("MOI et Paul"), %2 their total.
            behind << QCoreApplication::translate("Table", "%1 ex aequo à %2").arg(names(place), QString::number(place.constFirst().total));
    }
    //: The ranking at a table: %1 who won and with what, %2 the others, best first ("MOI 212, l'Expert 198 et Paul 176").
    return game::capitalised(QCoreApplication::translate("Table", "%1, devant %2").arg(verdict, listed(behind)));
}

QString verdictOf(const game::TableView &table)
{
    const game::Roster &roster = table.roster();
    if (!roster.atTable())
        return opponentFor(table.state().Opponent)
            .verdict(table.grandTotalText(game::kPlayerSeat), table.grandTotalText(game::kSecondSeat));
    QList<Ranked> seats;
    for (game::Seat seat = 0; seat < roster.count(); ++seat)
        seats << Ranked{roster.name(seat), table.grandTotal(seat), seat == game::kPlayerSeat};
    return rankingText(seats);
}

} // namespace opponent
