#include "speech/Announcer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "game/Sheet.h"
#include "match/Match.h"
#include "opponent/CpuRules.h"
#include "opponent/Rival.h"
#include "scoring/Hand.h"
#include "widgets/Notice.h"
#include "widgets/ScoreSheet.h"

namespace speech {

using game::Category;
using game::Side;
using game::DieAdvice;

namespace {

// What one step says is gathered this long, then said as one sentence: a screen reader cuts
// a sentence short when the next one comes.
constexpr int kGatherMs = 120;

// "1, 2, 5": die numbers as a list.
QString numbers(const QList<int> &dice)
{
    QStringList shown;
    for (int i : dice)
        shown << QString::number(i);
    return shown.join(QStringLiteral(", "));
}

// Each part ends as a sentence, so the voice pauses between them.
QString joined(QStringList parts)
{
    for (QString &part : parts)
        if (!part.isEmpty() && !QStringLiteral(".!?").contains(part.back()))
            part += QLatin1Char('.');
    return parts.join(QLatin1Char(' '));
}

} // namespace

Announcer::Announcer(Parts parts, QObject *parent) : QObject(parent), m_p(std::move(parts))
{
    m_flush.setSingleShot(true);
    m_flush.setInterval(kGatherMs);
    connect(&m_flush, &QTimer::timeout, this, [this] { flush(); });
    m_p.historyPanel->installEventFilter(this);
}

// ---- The dice

std::array<bool, 6> Announcer::keptNow() const
{
    std::array<bool, 6> kept{};
    for (int i = 1; i <= 5; ++i)
        kept[i] = m_p.match.isKept(i);
    return kept;
}

QString Announcer::diceSentence() const
{
    QStringList dice;
    for (int i = 1; i <= 5; ++i) {
        const int face = m_p.match.face(i);
        if (m_p.match.isKept(i))
            //: A kept die in the list of the five said after a throw: %1 is its face.
            dice << QCoreApplication::translate("Speech", "%1 gardé").arg(face);
        else
            dice << QString::number(face);
    }
    if (opponent::rivalFor(m_p.match.state().Opponent).sharesTheTable())
        //: The five dice said after a throw in a game of two at the table: %1 the column of whoever
        //: threw (MOI or AMI), %2 the dice as in "Dés : %1".
        return QCoreApplication::translate("Speech", "%1, dés : %2")
            .arg(m_p.sheet.heading(m_p.match.playing()), dice.join(QStringLiteral(", ")));
    //: The five dice said after a throw lands, in their order 1 to 5: "Dés : 3, 3 gardé, 1, 4, 3 gardé".
    return QCoreApplication::translate("Speech", "Dés : %1").arg(dice.join(QStringLiteral(", ")));
}

QString Announcer::adviceSentence() const
{
    if (!m_p.adviceShown())
        return {};
    if (const std::optional<Category> cell = m_p.match.advisedCell())
        //: The advice, said by the screen reader: score the hand in that row, such as "Brelan".
        return QCoreApplication::translate("Speech", "Conseil : marquer en %1").arg(game::sheet::spokenName(*cell));
    QList<int> keep, again;
    for (int i = 1; i <= 5; ++i) {
        const DieAdvice advice = m_p.match.advice(i);
        if (advice == DieAdvice::Keep)
            keep << i;
        else if (advice == DieAdvice::Release)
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

void Announcer::thrown()
{
    // What came before the throw is said now, before its dice.
    if (m_flush.isActive()) {
        m_flush.stop();
        flush();
    }
    m_awaitingLanding = true;
}

void Announcer::diceChanged()
{
    if (m_awaitingLanding) {
        if (!m_p.match.diceShown())
            return;
        m_awaitingLanding = false;
        m_kept = keptNow();
        QString sentence = diceSentence();
        if (const QString advice = adviceSentence(); !advice.isEmpty())
            sentence += QStringLiteral(". ") + advice;
        queueFirst(sentence);
        return;
    }
    const std::array<bool, 6> kept = keptNow();
    for (int i = 1; i <= 5; ++i)
        if (kept[i] != m_kept[i]) {
            m_kept = kept;
            dieToggled(i);
            return;
        }
}

void Announcer::dieToggled(int i)
{
    const int face = m_p.match.face(i);
    QString sentence = m_p.match.isKept(i)
                           //: A die the player has just kept, said by the screen reader: %1 its number, %2 its face.
                           ? QCoreApplication::translate("Speech", "Dé %1 : %2, gardé").arg(i).arg(face)
                           //: A kept die the player has just released, said by the screen reader.
                           : QCoreApplication::translate("Speech", "Dé %1 : %2, à relancer").arg(i).arg(face);
    if (m_p.adviceShown()) {
        const DieAdvice advice = m_p.match.advice(i);
        if (advice == DieAdvice::Keep)
            //: Said after a die when the advice would keep it.
            sentence += QCoreApplication::translate("Speech", ", conseil : à garder");
        else if (advice == DieAdvice::Release)
            //: Said after a die when the advice would throw it again.
            sentence += QCoreApplication::translate("Speech", ", conseil : à relancer");
    }
    queue(sentence);
}

// ---- The message line and the sheet

void Announcer::lineChanged(const QString &text)
{
    if (text.isEmpty())
        return;
    m_lastLine = text;
    // While the computer's dice roll, its line's progress gives way to what follows.
    if (m_holding) {
        if (m_heldLine >= 0 && m_heldLine < m_pending.size())
            m_pending[m_heldLine] = text;
        else {
            m_heldLine = int(m_pending.size());
            m_pending << text;
        }
        return;
    }
    queue(text);
}

void Announcer::evaluated()
{
    // Each open cell of the player's says what it takes now, the advised one says so too: the
    // cursor reads them as it goes.
    const Side side = m_p.match.playing();
    for (Category c : game::kCategories) {
        if (m_p.match.isTaken(side, c))
            continue;
        //: After a cell of the sheet, said by the screen reader as the cursor reaches it: what the hand scores there.
        QString note = QCoreApplication::translate("Speech", "rapporte %1").arg(scoring::points(c, m_p.match.state()));
        if (m_p.adviceShown() && m_p.match.advisedCell() == c)
            //: After an open cell of the sheet: the advice would score the hand there.
            note += QCoreApplication::translate("Speech", ", conseil");
        m_p.sheet.setNote(side, c, note);
    }
}

void Announcer::aboutToPlace(Side side, Category category)
{
    m_placing = category;
    m_placingSide = side;
    m_bonusBefore = m_p.match.bonus(side);
}

void Announcer::placed()
{
    for (Side side : {Side::Player, Side::Cpu})
        for (Category c : game::kCategories)
            m_p.sheet.setNote(side, c, QString());
    if (!m_placing)
        return;
    const Category c = *std::exchange(m_placing, std::nullopt);
    // Said before what the computer's turn, which starts with it, puts on the line.
    const Side side = m_placingSide;
    //: A placement said by the screen reader: %1 the column (MOI), %2 the row, %3 the points, %4 the
    //: column's grand total.
    QString sentence = QCoreApplication::translate("Speech", "%1, %2 : %3, total %4")
                           .arg(m_p.sheet.heading(side), game::sheet::spokenName(c))
                           .arg(m_p.match.points(side, c))
                           .arg(m_p.match.grandTotal(side));
    if (const int bonus = m_p.match.bonus(side); bonus > 0 && m_bonusBefore == 0)
        //: Said after a placement that earns the bonus of the face rows: %1 its points.
        sentence += QCoreApplication::translate("Speech", ", bonus de %1 gagné").arg(bonus);
    queueFirst(sentence);
}

void Announcer::newTurn()
{
    m_awaitingLanding = false;
    m_kept = {};
}

void Announcer::computerRolling()
{
    // The line's text of this very step (the roll's) is the one that gives way.
    if (!std::exchange(m_holding, true) && !m_pending.isEmpty() && m_pending.constLast() == m_lastLine)
        m_heldLine = int(m_pending.size()) - 1;
}

void Announcer::expertKept()
{
    // Between the expert's throws the window runs on: what it keeps can be said.
    m_holding = false;
    m_flush.start();
}

void Announcer::computerMoved()
{
    QStringList dice;
    for (int i = 1; i <= 5; ++i)
        if (m_p.match.face(i) > 0)
            dice << QString::number(m_p.match.face(i));
    if (dice.size() == 5) {
        //: The computer's five dice, said by the screen reader before its move.
        const QString sentence = QCoreApplication::translate("Speech", "Dés du %1 : %2")
                                     .arg(m_p.sheet.heading(Side::Cpu), dice.join(QStringLiteral(", ")));
        // Said before the held line, which moves one place down with it.
        if (m_heldLine >= 0 && m_heldLine < m_pending.size())
            m_pending.insert(m_heldLine++, sentence);
        else
            m_pending << sentence;
    }
    // The last move is followed by the verdict's box, which a screen reader reads at once: the
    // move is said now, before the short pause that comes first.
    if (m_p.match.state().CpuTurnsPlayed + 1 >= opponent::kTurns) {
        m_holding = false;
        flush(false);
    }
}

void Announcer::turnPlayed()
{
    m_holding = false;
    if (!m_pending.isEmpty() || !m_pendingFirst.isEmpty())
        m_flush.start();
}

QString Announcer::totalsSentence() const
{
    //: The two grand totals, said by the screen reader on request: "Totaux : MOI 57, CPU 62".
    return QCoreApplication::translate("Speech", "Totaux : %1 %2, %3 %4")
        .arg(m_p.sheet.heading(Side::Player))
        .arg(m_p.match.grandTotal(Side::Player))
        .arg(m_p.sheet.heading(Side::Cpu))
        .arg(m_p.match.grandTotal(Side::Cpu));
}

void Announcer::repeat()
{
    QStringList parts;
    const int throwNo = m_p.match.state().ThrowNo;
    if (throwNo > 0 && m_p.match.diceShown()) {
        //: Said on request: which of the turn's three throws the player has made.
        parts << QCoreApplication::translate("Speech", "Lancer %1 sur 3").arg(throwNo) << diceSentence();
        if (const QString advice = adviceSentence(); !advice.isEmpty())
            parts << advice;
    } else if (throwNo == 0) {
        //: Said on request before the turn's first throw.
        parts << QCoreApplication::translate("Speech", "Dés pas encore lancés");
    }
    if (!m_lastLine.isEmpty())
        parts << m_lastLine;
    parts << totalsSentence();
    // Asked for, it is said at once, in place of what was waiting.
    m_flush.stop();
    clearPending();
    m_p.notice->say(joined(parts));
}

// ---- The history panel

QString Announcer::historySentence() const
{
    const game::HistoryLines &history = m_p.match.state().Listx;
    const int games = int(history.size());
    //: Said when the history panel opens: how many games it lists.
    QString sentence =
        QCoreApplication::translate("Speech", "Tableau des scores, parties enregistrées : %1").arg(games);
    if (games > 0)
        //: Said when the history panel opens, after the count: the last game's two totals, %1 and %3 the
        //: columns' names (MOI, CPU).
        sentence += QCoreApplication::translate("Speech", ", la dernière : %1 %2, %3 %4")
                        .arg(m_p.sheet.heading(Side::Player))
                        .arg(history.moi(games - 1).trimmed().toInt())
                        .arg(m_p.sheet.heading(Side::Cpu))
                        .arg(history.cpu(games - 1).trimmed().toInt());
    return sentence;
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_p.historyPanel) {
        if (event->type() == QEvent::Show)
            queue(historySentence());
        else if (event->type() == QEvent::Hide && !m_p.historyPanel->window()->isHidden())
            //: Said when the history panel closes.
            queue(QCoreApplication::translate("Speech", "Tableau des scores fermé"));
    }
    return QObject::eventFilter(watched, event);
}

// ---- Saying

void Announcer::queueFirst(const QString &sentence)
{
    m_pendingFirst = sentence;
    m_flush.start();
}

void Announcer::queue(const QString &sentence)
{
    if (!m_pending.isEmpty() && m_pending.constLast() == sentence)
        return;
    m_pending << sentence;
    // A throw still rolling says its dice first, with what came meanwhile (the hand).
    if (!m_awaitingLanding)
        m_flush.start();
}

void Announcer::flush(bool takeFocus)
{
    if (m_awaitingLanding || m_holding)
        return;
    QStringList parts;
    if (!m_pendingFirst.isEmpty())
        parts << m_pendingFirst;
    parts << m_pending;
    clearPending();
    m_p.notice->say(joined(parts), takeFocus);
}

void Announcer::clearPending()
{
    // The held line's place goes with the queue it points into.
    m_pendingFirst.clear();
    m_pending.clear();
    m_heldLine = -1;
}

} // namespace speech
