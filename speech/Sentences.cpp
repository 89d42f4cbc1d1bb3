// The game's sentences for a screen reader, from the match.
#include "speech/Sentences.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "game/Sheet.h"
#include "opponent/EndOfGame.h"
#include "opponent/OpponentInfo.h"
#include "scoring/Hand.h"

namespace speech {

using game::Category;
using game::DieAdvice;
using game::Seat;

namespace {

// "1, 2, 5": die numbers as a list.
QString numbers(const QList<int> &dice)
{
    QStringList shown;
    for (int i : dice)
        shown << QString::number(i);
    return shown.join(QStringLiteral(", "));
}

} // namespace

QString joined(QStringList parts)
{
    for (QString &part : parts)
        if (!part.isEmpty() && !QStringLiteral(".!?").contains(part.back()))
            part += QLatin1Char('.');
    return parts.join(QLatin1Char(' '));
}

QString Sentences::heading(Seat seat) const
{
    return m_match.roster().name(seat).trimmed();
}

// ---- The dice

QString Sentences::die(int i) const
{
    const int face = m_match.face(i);
    if (face == 0 && !m_match.rolling(i))
        //: A die as a screen reader names it before it is thrown; %1 is its number, 1 to 5.
        return QCoreApplication::translate("Speech", "Dé %1 : pas encore lancé").arg(i);
    if (face == 0)
        //: A die as a screen reader names it while it rolls; %1 is its number, 1 to 5.
        return QCoreApplication::translate("Speech", "Dé %1 : en train de rouler").arg(i);
    const bool kept = m_match.isKept(i);
    // What the "Conseil" plate on the die shows, said too.
    const bool keep = m_advice.advice(i) == DieAdvice::Keep, again = m_advice.advice(i) == DieAdvice::Release;
    const bool throwAgain = m_advice.advice(i) == DieAdvice::ThrowAgain;
    const char *name = nullptr;
    if (kept && keep)
        //: A kept die the advice keeps, as a screen reader names it: %1 its number (1 to 5), %2 the face it shows.
        name = QT_TRANSLATE_NOOP("Speech", "Dé %1 : %2, gardé, conseil : à garder");
    else if (kept && again)
        //: A kept die the advice would throw again, as a screen reader names it: %1 its number (1 to 5), %2
        //: the face it shows.
        name = QT_TRANSLATE_NOOP("Speech", "Dé %1 : %2, gardé, conseil : à relancer");
    else if (kept)
        //: A kept die as a screen reader names it: %1 its number (1 to 5), %2 the face it shows.
        name = QT_TRANSLATE_NOOP("Speech", "Dé %1 : %2, gardé");
    else if (keep)
        //: A die the advice keeps, as a screen reader names it: %1 its number (1 to 5), %2 the face it shows.
        name = QT_TRANSLATE_NOOP("Speech", "Dé %1 : %2, conseil : à garder");
    else if (throwAgain)
        //: A free die when the advice keeps none and throws all five again, as a screen reader names it:
        //: %1 its number (1 to 5), %2 the face it shows.
        name = QT_TRANSLATE_NOOP("Speech", "Dé %1 : %2, conseil : à relancer");
    else
        //: A die as a screen reader names it: %1 its number (1 to 5), %2 the face it shows.
        name = QT_TRANSLATE_NOOP("Speech", "Dé %1 : %2");
    return QCoreApplication::translate("Speech", name).arg(i).arg(face);
}

QString Sentences::thrown() const
{
    QStringList dice;
    for (int i = 1; i <= 5; ++i) {
        const int face = m_match.face(i);
        if (m_match.isKept(i))
            //: A kept die in the list of the five said after a throw: %1 is its face.
            dice << QCoreApplication::translate("Speech", "%1 gardé").arg(face);
        else
            dice << QString::number(face);
    }
    // Five faces told as one number is, without a pause between them: a screen reader pauses at
    // each comma, five times a throw.
    const QString faces = dice.join(QLatin1Char(' '));
    if (m_match.roster().sharesTheKeys())
        //: The five dice said after a throw in a game of two at the table: %1 the column of whoever
        //: threw (MOI or AMI), %2 the dice as in "Dés : %1".
        return QCoreApplication::translate("Speech", "%1, dés : %2").arg(heading(m_match.playing()), faces);
    //: The five dice said after a throw lands, in their order 1 to 5: "Dés : 3 3 gardé 1 4 3 gardé".
    return QCoreApplication::translate("Speech", "Dés : %1").arg(faces);
}

QString Sentences::toggled(int i, bool adviceShown) const
{
    // The die's key (1 to 5) is what the player pressed, and the screen reader says it as it comes:
    // the die's face and what now becomes of it are what is new.
    const int face = m_match.face(i);
    QString sentence = m_match.isKept(i)
                           //: A die the player has just kept (by its key, 1 to 5, which the screen reader
                           //: has just said), said by the screen reader: %1 its face.
                           ? QCoreApplication::translate("Speech", "%1 gardé").arg(face)
                           //: A kept die the player has just released, said by the screen reader: %1 its face.
                           : QCoreApplication::translate("Speech", "%1 à relancer").arg(face);
    if (adviceShown) {
        if (m_advice.advice(i) == DieAdvice::Keep)
            //: Said after a die when the advice would keep it.
            sentence += QCoreApplication::translate("Speech", ", conseil : à garder");
        else if (m_advice.advice(i) == DieAdvice::Release || m_advice.advice(i) == DieAdvice::ThrowAgain)
            //: Said after a die when the advice would throw it again.
            sentence += QCoreApplication::translate("Speech", ", conseil : à relancer");
    }
    return sentence;
}

QString Sentences::advice() const
{
    if (const std::optional<Category> cell = m_advice.advisedCell())
        //: The advice, said by the screen reader: score the hand in that row, such as "Brelan".
        return QCoreApplication::translate("Speech", "Conseil : marquer en %1").arg(game::sheet::spokenName(*cell));
    QList<int> keep, again;
    for (int i = 1; i <= 5; ++i) {
        if (m_advice.advice(i) == DieAdvice::Keep)
            keep << i;
        else if (m_advice.advice(i) == DieAdvice::Release)
            again << i;
    }
    if (keep.isEmpty() && again.isEmpty())
        //: The advice, said by the screen reader: keep no die, throw all five again.
        return QCoreApplication::translate("Speech", "Conseil : tout relancer");
    QStringList parts;
    if (keep.size() == 1)
        //: The advice, said by the screen reader: the one die to keep, by its number 1 to 5.
        parts << QCoreApplication::translate("Speech", "garder le dé %1").arg(numbers(keep));
    else if (!keep.isEmpty())
        //: The advice, said by the screen reader: the dice to keep, by their numbers 1 to 5 ("1, 2, 5").
        parts << QCoreApplication::translate("Speech", "garder les dés %1").arg(numbers(keep));
    if (again.size() == 1)
        //: The advice, said by the screen reader: the one kept die to throw again, by its number 1 to 5.
        parts << QCoreApplication::translate("Speech", "relancer le dé %1").arg(numbers(again));
    else if (!again.isEmpty())
        //: The advice, said by the screen reader: the kept dice to throw again, by their numbers 1 to 5.
        parts << QCoreApplication::translate("Speech", "relancer les dés %1").arg(numbers(again));
    //: Between what to keep and what to throw again in the advice said by the screen reader.
    const QString between = QCoreApplication::translate("Speech", " ; ");
    //: The advice, said by the screen reader: %1 is what to keep and what to throw again.
    return QCoreApplication::translate("Speech", "Conseil : %1").arg(parts.join(between));
}

QString Sentences::adviceMark(int die, DieAdvice advice)
{
    if (advice == DieAdvice::Release || advice == DieAdvice::ThrowAgain)
        //: The mark on a kept die that the advice would throw again, read aloud; %1 is the die, 1 to 5.
        return QCoreApplication::translate("Speech", "Conseil : relancer le dé %1").arg(die);
    //: The mark on a die the advice keeps, read aloud; %1 is the die, 1 to 5.
    return QCoreApplication::translate("Speech", "Conseil : garder le dé %1").arg(die);
}

bool Sentences::leavesTheChoice() const
{
    const game::Offers &o = m_match.state();
    return o.YamOffer < 1 && o.CarreOffer < 1 && o.FullOffer < 1 && o.BrelanOffer < 1 && o.GrandeSuiteOffer < 1
           && o.PetiteSuiteOffer < 1;
}

QString Sentences::handHeard(const QString &line) const
{
    // The hand's words as the line shows them, with their question: asked once a game is enough.
    const QString shown = scoring::announcement(m_match.state());
    const qsizetype at = line.lastIndexOf(shown);
    if (!leavesTheChoice() || at < 0)
        return line;
    //: A hand without a combination, said by the screen reader once the line's question ("ou à votre
    //: choix ?") has been heard in the game: %1 the sum of the five dice.
    return QString(line).replace(at, shown.size(),
                                 QCoreApplication::translate("Speech", "Vous avez %1 points").arg(m_match.state().SumOffer));
}

// ---- The sheet

QString Sentences::cell(const QString &columnName, int col, int row, const QString &text)
{
    namespace sheet = game::sheet;
    if (row < 0 || row >= sheet::kRowCount || col < 0 || col >= sheet::kMaxColumnCount)
        return text;
    const QString what = sheet::translated(sheet::kSpokenRows[size_t(row)]);
    // A header says the column's whole name: at a table its cell shows a short form.
    if (row == sheet::kRowHeader)
        return col == sheet::kLabelColumn ? what : columnName.isEmpty() ? text : game::capitalised(columnName);
    if (col == sheet::kLabelColumn)
        return what;
    //: A cell of the sheet as a screen reader says it: %1 the column (MOI or CPU), %2 the row's name,
    //: %3 what the cell holds.
    return QCoreApplication::translate("Speech", "%1, %2 : %3")
        .arg(game::capitalised(columnName.trimmed()), what,
             //: An empty cell of the sheet, as a screen reader says it.
             text.isEmpty() ? QCoreApplication::translate("Speech", "libre") : text);
}

QString Sentences::note(Category c, bool advised) const
{
    //: After a cell of the sheet, said by the screen reader as the cursor reaches it: what the hand scores there.
    QString note = QCoreApplication::translate("Speech", "rapporte %1").arg(scoring::points(c, m_match.state()));
    if (advised)
        //: After an open cell of the sheet: the advice would score the hand there.
        note += QCoreApplication::translate("Speech", ", conseil");
    return note;
}

QString Sentences::cursorCell(Category c, bool advised) const
{
    //: The cell the sheet's cursor reached: %1 the row, %2 what the hand scores there, as the key L
    //: says them ("Quatre 16"): no colon, whose pause a screen reader makes on every arrow.
    QString sentence = QCoreApplication::translate("Speech", "%1 %2")
                           .arg(game::sheet::spokenName(c))
                           .arg(scoring::points(c, m_match.state()));
    if (advised)
        sentence += QCoreApplication::translate("Speech", ", conseil");
    return sentence;
}

std::vector<Category> Sentences::openInOrder() const
{
    const Seat seat = m_match.playing();
    std::vector<Category> open;
    for (Category c : game::kCategories)
        if (!m_match.isTaken(seat, c))
            open.push_back(c);
    if (hasHand())
        std::stable_sort(open.begin(), open.end(), [this](Category a, Category b) {
            return scoring::points(a, m_match.state()) > scoring::points(b, m_match.state());
        });
    return open;
}

bool Sentences::hasHand() const
{
    return m_match.sheetOpen() && m_match.state().Res.size() >= 5;
}

int Sentences::openCellsLeft() const
{
    const int open = int(openInOrder().size());
    // A single one left over is said with the best: "and 1 other" would say as much.
    return hasHand() && open > kBestCells + 1 ? open - kBestCells : 0;
}

QString Sentences::openCells(std::optional<Category> advised, bool rest) const
{
    const std::vector<Category> open = openInOrder();
    if (open.empty())
        //: The key L on a full column.
        return QCoreApplication::translate("Speech", "Aucune case libre");
    const bool hand = hasHand();
    const int left = openCellsLeft();
    rest = rest && left > 0;
    QStringList cells;
    for (size_t i = rest ? kBestCells : 0; i < open.size() && (rest || left == 0 || int(i) < kBestCells); ++i) {
        const Category c = open[i];
        QString cell = game::sheet::spokenName(c);
        if (hand)
            cell += QLatin1Char(' ') + QString::number(scoring::points(c, m_match.state()));
        if (hand && advised == c)
            cell += QCoreApplication::translate("Speech", ", conseil");
        cells << cell;
    }
    if (rest)
        //: The key L pressed again at once: the open cells after the best three (%1: "Un 3, Deux 2, ...").
        return QCoreApplication::translate("Speech", "Autres : %1").arg(cells.join(QStringLiteral(", ")));
    if (left > 0)
        //: The key L with a hand: the best three open cells (%1: "Carré 40, Quatre 16, Brelan 12") and
        //: how many others (%2, at least 2) the key L says when pressed again.
        return QCoreApplication::translate("Speech", "Libres : %1, et %2 autres").arg(cells.join(QStringLiteral(", "))).arg(left);
    //: The key L: every open cell of whoever plays (%1: "Carré 40, Quatre 16, ..."), best first.
    return QCoreApplication::translate("Speech", "Libres : %1").arg(cells.join(QStringLiteral(", ")));
}

QString Sentences::otherCell(Category c, int step) const
{
    const game::Roster &roster = m_match.roster();
    const int others = std::max(1, roster.count() - 1);
    const Seat other = Seat((m_match.playing() + 1 + (std::max(1, step) - 1) % others) % roster.count());
    return QCoreApplication::translate("Speech", "%1, %2 : %3")
        .arg(heading(other), game::sheet::spokenName(c),
             m_match.isTaken(other, c) ? QString::number(m_match.points(other, c))
                                       : QCoreApplication::translate("Speech", "libre"));
}

QString Sentences::placement(Seat seat, Category c, bool bonusEarned) const
{
    // Against a computer the one who placed is the player, who just pressed the key: the column
    // goes unsaid. At one table it says whose turn it was.
    QString sentence = m_match.roster().sharesTheKeys()
                           //: A placement at a game of two, said by the screen reader: %1 the column (MOI,
                           //: AMI), %2 the row, %3 the points, %4 the column's grand total.
                           ? QCoreApplication::translate("Speech", "%1, %2 %3, total %4")
                                 .arg(heading(seat), game::sheet::spokenName(c))
                                 .arg(m_match.points(seat, c))
                                 .arg(m_match.grandTotal(seat))
                           //: The player's placement, said by the screen reader: %1 the row, %2 the
                           //: points, %3 the player's grand total.
                           : QCoreApplication::translate("Speech", "%1 %2, total %3")
                                 .arg(game::sheet::spokenName(c))
                                 .arg(m_match.points(seat, c))
                                 .arg(m_match.grandTotal(seat));
    if (bonusEarned)
        //: Said after a placement that earns the bonus of the face rows: %1 its points.
        sentence += QCoreApplication::translate("Speech", ", bonus de %1 gagné").arg(m_match.bonus(seat));
    return sentence;
}

QString Sentences::takenBack(Seat seat, Category c, int points) const
{
    const QString cell = game::sheet::spokenName(c);
    if (m_match.roster().sharesTheKeys())
        return points > 1
                   //: A placement taken back at a game of two (Ctrl+Z): %1 whose column (MOI, AMI), %2 the
                   //: row, %3 the points it held.
                   ? QCoreApplication::translate("Speech", "Annulé pour %1 : %2, %3 points.").arg(heading(seat), cell).arg(points)
                   : QCoreApplication::translate("Speech", "Annulé pour %1 : %2, %3 point.").arg(heading(seat), cell).arg(points);
    return points > 1
               //: A placement taken back (Ctrl+Z): %1 the row, %2 the points it held.
               ? QCoreApplication::translate("Speech", "Annulé : %1, %2 points.").arg(cell).arg(points)
               : QCoreApplication::translate("Speech", "Annulé : %1, %2 point.").arg(cell).arg(points);
}

// ---- The computer, the totals, the history

QString Sentences::computerMove(Seat seat, Category c, int points) const
{
    QList<int> faces;
    for (int i = 1; i <= 5; ++i)
        if (m_match.face(i) > 0)
            faces << m_match.face(i);
    // Its dice in order of their faces: where each lies does not matter, what they make does.
    std::sort(faces.begin(), faces.end());
    QStringList dice;
    for (int face : faces)
        dice << QString::number(face);
    //: The computer's move in one sentence, said by the screen reader: %1 its column (CPU), %2 its five
    //: dice in ascending order ("1 2 2 3 6"), %3 the row it filled, %4 the points there.
    QString sentence = QCoreApplication::translate("Speech", "%1 %2, %3 %4")
                           .arg(game::capitalised(heading(seat)), dice.join(QLatin1Char(' ')), game::sheet::spokenName(c))
                           .arg(points);
    if (m_match.bonusCameWith(seat, c))
        sentence += QCoreApplication::translate("Speech", ", bonus de %1 gagné").arg(m_match.bonus(seat));
    return sentence;
}

QString Sentences::computerKept(Seat seat, int throwNo, const QList<int> &faces) const
{
    QStringList shown;
    for (int face : faces)
        shown << QString::number(face);
    const QString kept = shown.join(QLatin1Char(' '));
    // At a table, by the computer's own name ("l'Expert"), which takes no article.
    if (m_match.roster().atTable()) {
        if (faces.isEmpty())
            return throwNo == 1
                       //: At a table, after a computer's first throw it keeps no die. %1 its name ("l'Expert").
                       ? QCoreApplication::translate("Speech", "Au 1er lancer, %1 relance tout").arg(heading(seat))
                       //: At a table, after a computer's second throw it keeps no die. %1 its name ("l'Expert").
                       : QCoreApplication::translate("Speech", "Au 2e lancer, %1 relance tout").arg(heading(seat));
        return throwNo == 1
                   //: At a table, the faces a computer keeps after its first throw: %1 its name ("l'Expert"), %2 the faces ("4 4").
                   ? QCoreApplication::translate("Speech", "Au 1er lancer, %1 garde %2").arg(heading(seat), kept)
                   //: At a table, the faces a computer keeps after its second throw: %1 its name ("l'Expert"), %2 the faces.
                   : QCoreApplication::translate("Speech", "Au 2e lancer, %1 garde %2").arg(heading(seat), kept);
    }
    if (faces.isEmpty())
        return throwNo == 1
                   //: Between the expert's throws: after its first throw it keeps no die. %1 its column (CPU).
                   ? QCoreApplication::translate("Speech", "Au 1er lancer, le %1 relance tout").arg(heading(seat))
                   //: Between the expert's throws: after its second throw it keeps no die. %1 its column (CPU).
                   : QCoreApplication::translate("Speech", "Au 2e lancer, le %1 relance tout").arg(heading(seat));
    return throwNo == 1
               //: Between the expert's throws, said by the screen reader: %1 its column (CPU), %2 the faces it
               //: keeps after its first throw ("4 4"); the throw's number tells two keeps apart.
               ? QCoreApplication::translate("Speech", "Au 1er lancer, le %1 garde %2").arg(heading(seat), kept)
               //: Between the expert's throws, said by the screen reader: %1 its column (CPU), %2 the faces it
               //: keeps after its second throw ("4 4 4").
               : QCoreApplication::translate("Speech", "Au 2e lancer, le %1 garde %2").arg(heading(seat), kept);
}

QString Sentences::totals() const
{
    if (m_match.roster().atTable()) {
        QStringList each;
        for (Seat seat = 0; seat < m_match.roster().count(); ++seat)
            //: A seat's grand total in the totals of a table of several: %1 its name, %2 the total ("Léa 62").
            each << QCoreApplication::translate("Speech", "%1 %2").arg(heading(seat), QString::number(m_match.grandTotal(seat)));
        //: Every grand total at a table of several, said on request: "Totaux : MOI 57, Léa 62, l'Expert 40".
        return QCoreApplication::translate("Speech", "Totaux : %1").arg(each.join(QStringLiteral(", ")));
    }
    //: The two grand totals, said by the screen reader on request: "Totaux : MOI 57, CPU 62".
    return QCoreApplication::translate("Speech", "Totaux : %1 %2, %3 %4")
        .arg(heading(game::kPlayerSeat))
        .arg(m_match.grandTotal(game::kPlayerSeat))
        .arg(heading(game::kSecondSeat))
        .arg(m_match.grandTotal(game::kSecondSeat));
}

QString Sentences::now(const QString &lastLine, bool adviceShown, bool lineFirst) const
{
    QStringList parts;
    // The computer's move came before the throw on the tray: said in the order they came.
    if (lineFirst && !lastLine.isEmpty() && !m_match.finished())
        parts << lastLine;
    const int throwNo = m_match.state().ThrowNo;
    if (m_match.finished()) {
        // A finished sheet kept on the table: the game's end, whatever the dice last showed.
        //: Said on request (R) once every column is full: %1 is the verdict, as its box said it.
        parts << QCoreApplication::translate("Speech", "Partie terminée : %1").arg(opponent::verdictOf(m_match));
        parts << totals() << opponent();
        return joined(parts);
    }
    if (throwNo > 0 && m_match.diceShown()) {
        //: Said on request: which of the turn's three throws the player has made.
        parts << QCoreApplication::translate("Speech", "Lancer %1 sur 3").arg(throwNo) << thrown();
        if (adviceShown)
            parts << advice();
    } else if (throwNo == 0) {
        //: Said on request before the turn's first throw.
        parts << QCoreApplication::translate("Speech", "Dés pas encore lancés");
    }
    if (!lineFirst && !lastLine.isEmpty())
        parts << lastLine;
    parts << totals() << opponent();
    return joined(parts);
}

QString Sentences::historyOpened(const game::HistoryLines &history) const
{
    // The file's first line "000000" is its header, not a game.
    const bool header = !history.isEmpty() && history.line(0) == QByteArrayView("000000");
    const int games = int(history.size()) - (header ? 1 : 0);
    if (games == 0)
        //: Said when the history panel opens on a history that holds no game yet.
        return QCoreApplication::translate("Speech", "Tableau des scores, aucune partie enregistrée");
    //: Said when the history panel opens: how many games it lists.
    QString sentence = QCoreApplication::translate("Speech", "Tableau des scores, parties enregistrées : %1").arg(games);
    const qsizetype last = history.size() - 1;
    //: Said when the history panel opens, after the count: the last game's two totals, %1 and %3 the
    //: columns' names (MOI, CPU).
    sentence += QCoreApplication::translate("Speech", ", la dernière : %1 %2, %3 %4")
                    .arg(heading(game::kPlayerSeat))
                    .arg(history.moi(last).trimmed().toInt())
                    .arg(heading(game::kSecondSeat))
                    .arg(history.cpu(last).trimmed().toInt());
    return sentence;
}

QString Sentences::historyClosed()
{
    //: Said when the history panel closes.
    return QCoreApplication::translate("Speech", "Tableau des scores fermé");
}

QString Sentences::adviceSwitched(bool on)
{
    return on ? QCoreApplication::translate("Speech", "Conseil activé")
              : QCoreApplication::translate("Speech", "Conseil désactivé");
}

QString Sentences::previewSwitched(bool on)
{
    return on ? QCoreApplication::translate("Speech", "Aperçu des points activé")
              : QCoreApplication::translate("Speech", "Aperçu des points désactivé");
}

QString Sentences::speedSwitched(bool fast)
{
    //: Said when the key G switches the game's speed.
    return fast ? QCoreApplication::translate("Speech", "Vitesse du jeu : Rapide")
                //: Said when the key G switches the game's speed back.
                : QCoreApplication::translate("Speech", "Vitesse du jeu : Normale");
}

QString Sentences::opponentChosen(const QString &name, bool atOnce)
{
    return atOnce
               //: The key A, come back round to the opponent of the game under way (%1).
               ? QCoreApplication::translate("Speech", "Adversaire : %1").arg(name)
               //: The key A during a game: %1 the opponent of the next game.
               : QCoreApplication::translate("Speech", "Adversaire : %1, à partir de la prochaine partie").arg(name);
}

QString Sentences::noTakeBack(NoTakeBack why)
{
    switch (why) {
    case NoTakeBack::Thrown:
        //: Ctrl+Z refused: the dice have been thrown since the last placement.
        return QCoreApplication::translate("Speech", "Rien à annuler : les dés ont été lancés depuis");
    case NoTakeBack::Over:
        //: Ctrl+Z refused: the game is over.
        return QCoreApplication::translate("Speech", "Rien à annuler : la partie est finie");
    case NoTakeBack::Moving:
        //: Ctrl+Z refused while dice roll or the computer plays.
        return QCoreApplication::translate("Speech", "Rien à annuler tant que les dés roulent");
    case NoTakeBack::NothingPlaced:
        break;
    }
    //: Ctrl+Z refused: no placement to take back yet.
    return QCoreApplication::translate("Speech", "Rien à annuler : aucune case remplie");
}

QString Sentences::computerPlaying()
{
    //: Return or the arrows while the computer plays its turn: the player's comes after it.
    return QCoreApplication::translate("Speech", "Le CPU joue, votre tour vient après");
}

QString Sentences::throwFirst()
{
    //: Return or the arrows before the turn's first throw.
    return QCoreApplication::translate("Speech", "Lancez d'abord les dés");
}

QString Sentences::noThrowLeft()
{
    //: Space once the turn's throws are over.
    return QCoreApplication::translate("Speech", "Plus de lancer : choisissez une case");
}

QString Sentences::control(const QString &name, const QString &state, const QString &key)
{
    if (state.isEmpty())
        //: Tab's round of the window's controls: %1 a control's name, %2 its key ("Espace", "C").
        return QCoreApplication::translate("Speech", "%1, touche %2").arg(name, key);
    //: Tab's round of the window's controls: %1 a control's name, %2 its state ("activé",
    //: "indisponible"), %3 its key.
    return QCoreApplication::translate("Speech", "%1, %2, touche %3").arg(name, state, key);
}

QString Sentences::tableKeys()
{
    //: Tab's round of the window's controls: the table of play, and the keys that have no button.
    return QCoreApplication::translate("Speech", "Table de jeu : Espace lance les dés, 1 à 5 gardent ou relâchent un dé, "
                                                 "R répète, L dit les meilleures cases libres, L encore les autres, O "
                                                 "l'autre colonne, V revoit la dernière partie");
}

QString Sentences::newGame(const QString &opponent)
{
    //: A new game begins: %1 the opponent ("Ordinateur", "Expert", "Un ami").
    return QCoreApplication::translate("Speech", "Nouvelle partie, adversaire : %1").arg(opponent);
}

QString Sentences::opponent() const
{
    //: Said on request after the totals: %1 the opponent of this game.
    return QCoreApplication::translate("Speech", "Adversaire : %1").arg(opponentName());
}

QString Sentences::opponentName() const
{
    if (m_match.roster().atTable()) {
        QStringList names;
        for (Seat seat = 1; seat < m_match.roster().count(); ++seat)
            names << m_match.roster().name(seat);
        //: Who plays a table of several beside the player, said on request: %1 their names ("Léa, l'Expert, Paul").
        return QCoreApplication::translate("Speech", "à plusieurs, avec %1").arg(names.join(QStringLiteral(", ")));
    }
    return opponent::opponentFor(m_match.state().Opponent).name();
}

QString Sentences::gameSaved()
{
    //: Said once "Oui" at the end of a game has saved it in the history.
    return QCoreApplication::translate("Speech", "Partie enregistrée.");
}

} // namespace speech
