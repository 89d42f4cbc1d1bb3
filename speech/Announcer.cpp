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
    connect(&m_repeat, &QTimer::timeout, this, &Announcer::sayNow);
    m_p.historyPanel->installEventFilter(this);
}

// ---- The dice

QString Announcer::adviceSentence() const
{
    return m_p.adviceShown() ? m_say.advice() : QString();
}

void Announcer::thrown()
{
    // A throw is made only once the computers have played: what their turn held (its move, a
    // throw pressed meanwhile) is said now, on its own, before the throw's dice. R waiting says
    // it all once the dice lie.
    m_holding = false;
    if (!m_repeatWanted && (m_flush.isActive() || !m_pending.isEmpty() || !m_pendingFirst.isEmpty())) {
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
    // While the throw rolls, its sentence will say the die as it lies. Each die pressed is
    // answered, two alike faces kept one after the other too.
    if (!m_awaitingLanding)
        queue(m_say.toggled(die, m_p.adviceShown()), true, false);
}

// ---- The message line and the sheet

void Announcer::lineChanged(const QString &text)
{
    // The computer's timer still ticks under the verdict's boxes and puts its roll's text back
    // on the line: over a finished game that would be heard as a move, and R would repeat it.
    if (m_over)
        return;
    m_lineFromComputer = false;
    m_lastLine = text;
    // A line cleared says nothing; R no longer repeats what it said.
    if (text.isEmpty())
        return;
    // While the computer's dice roll, its line's progress gives way to what follows.
    if (m_holding) {
        if (m_heldLine >= 0 && m_heldLine < m_pending.size())
            m_pending[m_heldLine].text = text;
        else {
            m_heldLine = int(m_pending.size());
            m_pending << Pending{text, false};
        }
        return;
    }
    queue(text);
}

qsizetype Announcer::pendingLine(const QString &line) const
{
    if (line.isEmpty())
        return -1;
    for (qsizetype at = m_pending.size() - 1; at >= 0; --at)
        if (!m_pending[at].answer && m_pending[at].text == line)
            return at;
    return -1;
}

bool Announcer::sayLineAs(const QString &line, const QString &sayingIt)
{
    const qsizetype at = pendingLine(line);
    m_lastLine = sayingIt;
    if (at >= 0)
        m_pending[at].text = sayingIt;
    return at >= 0;
}

void Announcer::evaluated()
{
    // The hand's question, where to place it, is heard once a game; R says the line whole.
    if (m_say.leavesTheChoice() && std::exchange(m_handAsked, true))
        if (const qsizetype at = pendingLine(m_lastLine); at >= 0)
            m_pending[at].text = m_say.handHeard(m_lastLine);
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
        speakSoon();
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
    if (m_repeatWanted)
        m_repeat.start();
}

void Announcer::computerRolling()
{
    if (m_over)
        return;
    // The line's text of this very step (the roll's) is the one that gives way.
    if (!std::exchange(m_holding, true) && !m_pending.isEmpty() && !m_pending.constLast().answer
        && m_pending.constLast().text == m_lastLine)
        m_heldLine = int(m_pending.size()) - 1;
}

void Announcer::expertKept(const QList<int> &faces)
{
    // Its line says what it keeps; the ear hears after which throw, or two keeps sound like one.
    const QString sentence = m_say.computerKept(m_p.match.state().CpuSeat, m_p.match.state().CpuThrowNo, faces);
    if (!sayLineAs(m_lastLine, sentence))
        m_pending << Pending{sentence, false};
    m_heldLine = -1;   // said as it is: the next roll's words take a place of their own
    m_lineFromComputer = true;
    // Between the expert's throws the window runs on: what it keeps can be said.
    m_holding = false;
    speakSoon();
}

void Announcer::moveShown()
{
    // At a table a computer's move stays in view a moment, the window running: it is said then,
    // before the next seat rolls.
    m_holding = false;
    speakSoon();
}

void Announcer::computerMoved(const opponent::Move &move, Seat seat)
{
    // The line says the move; the ear hears it in one short sentence, with the dice it placed.
    const QString sentence = m_say.computerMove(seat, move.category, move.value);
    if (!sayLineAs(m_lastLine, sentence))
        m_pending << Pending{sentence, false};
    m_heldLine = -1;   // a computer playing next rolls its own words after it
    m_lineFromComputer = true;
    // The last move is followed by the verdict's box, which a screen reader reads at once: the
    // move is said now, before the short pause that comes first.
    if (m_p.match.state().CpuTurnsPlayed + 1 >= opponent::kTurns) {
        m_holding = false;
        m_repeatWanted = false;
        m_repeat.stop();
        flush(false);
    }
}

void Announcer::turnPlayed()
{
    m_holding = false;
    if (m_repeatWanted || !m_pending.isEmpty() || !m_pendingFirst.isEmpty())
        speakSoon();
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
    // The verdict's box says how the game ended, which R would say.
    m_repeatWanted = false;
    m_repeat.stop();
    m_flush.stop();
    if (!m_pending.isEmpty() || !m_pendingFirst.isEmpty())
        flush(false);
}

void Announcer::repeat()
{
    // Asked for, it is said in place of what was waiting to be said.
    m_flush.stop();
    clearPending();
    m_repeatWanted = true;
    m_moreCells = false;
    m_repeat.start();
}

void Announcer::sayNow()
{
    // A throw rolling or the computer playing holds part of what matters now: R waits for it.
    if (m_awaitingLanding || m_holding)
        return;
    m_repeatWanted = false;
    // What happened since is in R's sentence; keys pressed since are answered after it.
    m_pendingFirst.clear();
    m_pending.removeIf([](const Pending &p) { return !p.answer; });
    m_heldLine = -1;
    m_p.notice->say(m_say.now(m_lastLine, m_p.adviceShown(), m_lineFromComputer));
    if (!m_pending.isEmpty() || !m_pendingCursor.isEmpty())
        m_flush.start();
}

void Announcer::cursorOn(Category category)
{
    m_moreCells = false;
    m_pendingCursor = m_say.cursorCell(category, m_p.adviceShown() && m_p.advice.advisedCell() == category);
    speakSoon();
}

void Announcer::openCells()
{
    const bool more = std::exchange(m_moreCells, false);
    answer(m_say.openCells(m_p.adviceShown() ? m_p.advice.advisedCell() : std::nullopt, more));
    m_moreCells = !more && m_say.openCellsLeft() > 0;
}

void Announcer::otherCell()
{
    if (const std::optional<Category> at = m_p.sheet.cursor(); at && m_p.match.sheetOpen()) {
        // Pressed again on the same row in the same turn: the column after the one it said.
        OtherRound &round = m_otherRound;
        const game::Seat playing = m_p.match.playing();
        round.step = round.row == at && round.playing == playing ? round.step + 1 : 1;
        round.row = at;
        round.playing = playing;
        answer(m_say.otherCell(*at, round.step));
    }
    else
        answer(Sentences::throwFirst());
}

void Announcer::say(const QString &sentence)
{
    answer(sentence);
}

void Announcer::sayUnlessHeld(const QString &sentence)
{
    if (!m_holding)
        answer(sentence);
}

void Announcer::newGame()
{
    m_over = false;
    m_otherRound = {};
    m_lastLine.clear();
    m_lineFromComputer = false;
    m_handAsked = false;
}

// ---- The history panel

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_p.historyPanel) {
        if (event->type() == QEvent::Show)
            answer(m_say.historyOpened(m_p.history));
        else if (event->type() == QEvent::Hide && !m_p.historyPanel->window()->isHidden())
            answer(Sentences::historyClosed());
    }
    return QObject::eventFilter(watched, event);
}

// ---- Saying

void Announcer::queueFirst(const QString &sentence)
{
    m_moreCells = false;
    m_pendingFirst = sentence;
    speakSoon();
}

void Announcer::queue(const QString &sentence, bool isAnswer, bool once)
{
    m_moreCells = false;
    if (once && !m_pending.isEmpty() && m_pending.constLast().text == sentence)
        return;
    m_pending << Pending{sentence, isAnswer};
    // A throw still rolling says its dice first, with what came meanwhile (the hand).
    if (!m_awaitingLanding)
        speakSoon();
}

void Announcer::answer(const QString &sentence)
{
    queue(sentence, true);
}

void Announcer::speakSoon()
{
    (m_repeatWanted ? m_repeat : m_flush).start();
}

void Announcer::flush(bool takeFocus)
{
    // R waiting says what happened in its own sentence.
    if (m_awaitingLanding || m_holding || m_repeatWanted)
        return;
    QStringList parts;
    if (!m_pendingFirst.isEmpty())
        parts << m_pendingFirst;
    for (const Pending &p : std::as_const(m_pending))
        parts << p.text;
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
