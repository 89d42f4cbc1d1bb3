// The announcer: what each step says, gathered, queued and said once.
#include "speech/Announcer.h"

#include <QEvent>
#include <QWidget>

#include "opponent/CpuRules.h"
#include "widgets/Notice.h"
#include "widgets/ScoreSheet.h"

namespace speech {

using game::Category;
using game::Seat;

namespace {

// What one step says is gathered this long, then said as one sentence: a screen reader cuts
// a sentence short when the next one comes.
constexpr int kGatherMs = 120;
constexpr int kRepeatMs = kGatherMs;   // as long as any other sentence waits: 60 ms was not enough under a slow build

} // namespace

Announcer::Announcer(Parts parts, QObject *parent) : QObject(parent), m_p(std::move(parts)), m_say(m_p.match, m_p.advice)
{
    m_flush.setSingleShot(true);
    m_flush.setInterval(kGatherMs);
    connect(&m_flush, &QTimer::timeout, this, [this] { flush(); });
    // A screen reader busy with the key that asked drops a sentence sent within that key's event
    // (the very first one, at least): R's is sent a moment later, and made then.
    m_repeat.setSingleShot(true);
    m_repeat.setInterval(kRepeatMs);
    connect(&m_repeat, &QTimer::timeout, this, [this] { m_p.notice->say(m_say.now(m_lastLine, m_p.adviceShown())); });
    m_p.historyPanel->installEventFilter(this);
}

// ---- The dice

QString Announcer::adviceSentence() const
{
    return m_p.adviceShown() ? m_say.advice() : QString();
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

void Announcer::diceStill()
{
    // A turn closed under a sliding die leaves nothing to say of its throw.
    if (!m_awaitingLanding || !m_p.match.diceShown())
        return;
    m_awaitingLanding = false;
    QString sentence = m_say.thrown();
    if (const QString advice = adviceSentence(); !advice.isEmpty())
        sentence += QStringLiteral(". ") + advice;
    queueFirst(sentence);
}

void Announcer::keptChanged(int die)
{
    // While the throw rolls, its sentence will say the die as it lies.
    if (!m_awaitingLanding)
        queue(m_say.toggled(die, m_p.adviceShown()));
}

// ---- The message line and the sheet

void Announcer::lineChanged(const QString &text)
{
    // The computer's timer still ticks under the verdict's boxes and puts its roll's text back
    // on the line: over a finished game that would be heard as a move, and R would repeat it.
    if (text.isEmpty() || m_over)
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
    const Seat seat = m_p.match.playing();
    for (Category c : game::kCategories) {
        if (m_p.match.isTaken(seat, c))
            continue;
        const QString note = m_say.note(c, m_p.adviceShown() && m_p.advice.advisedCell() == c);
        m_p.sheet.setNote(seat, c, note);
    }
    // The sheet opens on the cursor's cell: said after the hand.
    if (const std::optional<Category> at = m_p.sheet.cursor(); at && m_p.match.sheetOpen()) {
        m_pendingCursor = m_say.cursorCell(*at, m_p.adviceShown() && m_p.advice.advisedCell() == *at);
        m_flush.start();
    }
}

void Announcer::aboutToPlace(Seat seat, Category category)
{
    m_pendingCursor.clear();   // the cell is being filled: what it would take is over
    m_placing = Placing{seat, category};
}

void Announcer::placed(Seat seat, Category category, int, bool bonusEarned)
{
    for (Seat s = 0; s < m_p.match.roster().count(); ++s)
        for (Category c : game::kCategories)
            m_p.sheet.setNote(s, c, QString());
    // Said already when the placement ended the game.
    if (!std::exchange(m_placing, std::nullopt))
        return;
    // Said before what the computer's turn, which starts with it, puts on the line.
    queueFirst(m_say.placement(seat, category, bonusEarned));
}

void Announcer::takenBack(Seat seat, Category category, int points)
{
    m_placing.reset();
    m_awaitingLanding = false;
    queueFirst(m_say.takenBack(seat, category, points));
    evaluated();
}

void Announcer::newTurn()
{
    m_awaitingLanding = false;
}

void Announcer::computerRolling()
{
    if (m_over)
        return;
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
    if (const QString sentence = m_say.computerDice(); !sentence.isEmpty()) {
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

void Announcer::gameEnded()
{
    // At one table the last placement ends the game inside its own click: the placement is
    // said now, or the box that follows would come first.
    if (m_placing)
        placed(m_placing->seat, m_placing->category, m_p.match.points(m_placing->seat, m_placing->category),
               m_p.match.bonusCameWith(m_placing->seat, m_placing->category));
    m_over = true;
    m_holding = false;
    m_flush.stop();
    if (!m_pending.isEmpty() || !m_pendingFirst.isEmpty())
        flush(false);
}

void Announcer::repeat()
{
    // Asked for, it is said in place of what was waiting.
    m_flush.stop();
    clearPending();
    m_repeat.start();
}

void Announcer::cursorOn(Category category)
{
    m_pendingCursor = m_say.cursorCell(category, m_p.adviceShown() && m_p.advice.advisedCell() == category);
    m_flush.start();
}

void Announcer::openCells()
{
    queue(m_say.openCells(m_p.adviceShown() ? m_p.advice.advisedCell() : std::nullopt));
}

void Announcer::otherCell()
{
    if (const std::optional<Category> at = m_p.sheet.cursor(); at && m_p.match.sheetOpen())
        queue(m_say.otherCell(*at));
    else
        queue(Sentences::throwFirst());
}

void Announcer::say(const QString &sentence)
{
    queue(sentence);
}

void Announcer::sayUnlessHeld(const QString &sentence)
{
    if (!m_holding)
        queue(sentence);
}

void Announcer::newGame()
{
    m_over = false;
    m_lastLine.clear();
}

// ---- The history panel

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_p.historyPanel) {
        if (event->type() == QEvent::Show)
            queue(m_say.historyOpened(m_p.history));
        else if (event->type() == QEvent::Hide && !m_p.historyPanel->window()->isHidden())
            queue(Sentences::historyClosed());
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
    if (!m_pendingCursor.isEmpty())
        parts << m_pendingCursor;
    clearPending();
    m_p.notice->say(joined(parts), takeFocus);
}

void Announcer::clearPending()
{
    // The held line's place goes with the queue it points into.
    m_pendingFirst.clear();
    m_pending.clear();
    m_pendingCursor.clear();
    m_heldLine = -1;
}

} // namespace speech
