// "Conseil" at the table: the switch, the background solve, the marks and the sheet's tips.
#include "advisor/Coach.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QSettings>
#include <bit>

#include "app/Sheet.h"
#include "app/controls.h"
#include "dice/Throw.h"

namespace advisor {

namespace sheet = app::sheet;

namespace {
const QString kSwitchKey = QStringLiteral("conseil/actif");
const QColor kAdviceColour(255, 214, 90);   // a soft gold: not the cyan "GARDER", not the cursor's yellow
} // namespace

// A quiet mark under a die that perfect play keeps: a short gold bar on the felt.
class KeepMark : public QWidget
{
public:
    KeepMark(int die, QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Conseil%1").arg(die));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QStringLiteral("Conseil : garder le dé %1").arg(die));
        resize(34, 6);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 40, 0, 150), 1));
        p.setBrush(kAdviceColour);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
};

Coach::Coach(const CoachControls &controls, app::GameState &state, Files files, QObject *parent)
    : QObject(parent), m_c(controls), m_state(state), m_files(std::move(files))
{
    m_solver = [cache = m_files.cache](const std::function<void(int)> &progress, const std::atomic<bool> *cancel) {
        QDir().mkpath(QFileInfo(cache).absolutePath());   // a first run has no cache folder yet
        return Strategy::loadOrSolve(cache, progress, cancel);
    };
    for (int i = 1; i <= 5; ++i)
        m_keepMarks[i] = new KeepMark(i, m_c.window);
}

Coach::~Coach()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

void Coach::restore()
{
    const QSettings settings(m_files.settings, QSettings::IniFormat);
    if (settings.value(kSwitchKey, false).toBool())
        setOn(true);
    else
        showProgress(-1);
}

void Coach::setOn(bool on)
{
    if (on != m_on) {
        m_on = on;
        QSettings settings(m_files.settings, QSettings::IniFormat);
        settings.setValue(kSwitchKey, on);
    }
    m_c.Conseil->setChecked(on);
    if (on && !m_strategy)
        startLoading();
    showProgress(-1);
    refresh();
}

void Coach::startLoading()
{
    if (m_loading)
        return;
    m_loading = true;
    showProgress(0);
    QPointer<Coach> self(this);
    // The worker only reports through queued calls; the destructor cancels and joins it.
    m_worker = std::thread([this, self, solver = m_solver] {
        auto report = [this, self](int percent) {
            QMetaObject::invokeMethod(this, [self, percent] {
                if (self)
                    self->showProgress(percent);
            }, Qt::QueuedConnection);
        };
        std::optional<Strategy> solved = solver(report, &m_cancel);
        if (!solved || m_cancel)
            return;
        auto shared = std::make_shared<const Strategy>(std::move(*solved));
        QMetaObject::invokeMethod(this, [self, shared] {
            if (self)
                self->adopt(shared);
        }, Qt::QueuedConnection);
    });
}

void Coach::adopt(std::shared_ptr<const Strategy> strategy)
{
    if (m_worker.joinable())
        m_worker.join();
    m_loading = false;
    m_strategy = std::move(strategy);
    showProgress(-1);
    emit becameReady();
    refresh();
}

// The switch's caption says how far the table has got; the message line is the game's own.
void Coach::showProgress(int percent)
{
    const bool working = m_on && m_loading && percent >= 0;
    m_c.Conseil->setText(working ? QStringLiteral("Conseil %1 %").arg(percent) : QStringLiteral("Conseil"));
}

Position Coach::position() const
{
    Position p;
    for (int c = 1; c <= kCategoryCount; ++c) {
        if (!m_c.SG->Cells(sheet::kPlayerColumn, sheet::rowOfCategory(c)).isEmpty())
            p.taken |= quint16(1u << (c - 1));
        p.scored += m_state.PlayerScore[c];
        if (c <= 6)
            p.upper += m_state.PlayerScore[c];
    }
    return p;
}

std::array<bool, 5> Coach::keptDice() const
{
    std::array<bool, 5> kept{};
    for (int i = 1; i <= 5; ++i)
        kept[i - 1] = m_c.marks[i]->Left() != dice::kMarkParkedLeft;
    return kept;
}

// The five faces as the game counts them: a kept die by the face kept, another by the face it shows.
scoring::Hand Coach::currentDice() const
{
    scoring::Hand hand{};
    const std::array<bool, 5> kept = keptDice();
    for (int i = 1; i <= 5; ++i) {
        const TImage *die = m_c.dice[i];
        const int entry = m_state.ThrowBase + i - 1;
        hand[i - 1] = kept[i - 1]          ? die->Tag
                      : die->Shows >= 1    ? die->Shows
                      : entry < m_state.Tir3.size() ? m_state.Tir3[entry].toInt()
                                                    : 0;
    }
    return hand;
}

bool Coach::diceAtRest() const
{
    for (int i = 1; i <= 5; ++i)
        if (m_c.dice[i]->Shows < 1 && m_c.marks[i]->Left() == dice::kMarkParkedLeft)
            return false;
    return true;
}

void Coach::clearMarks()
{
    for (int i = 1; i <= 5; ++i) {
        m_keepMarks[i]->hide();
        setAdvised(i, false);
    }
    m_c.SG->setAdviceCell(-1, -1);
    for (int row = 1; row <= sheet::kLastCategoryRow; ++row)
        m_c.SG->setCellTip(sheet::kPlayerColumn, row, QString());
    m_markedRow = 0;
}

void Coach::refresh()
{
    clearMarks();
    if (!m_on || !m_strategy)
        return;
    const Position pos = position();
    const int throwNo = m_state.ThrowNo;
    if (m_c.SG->isEnabled() && m_state.Res.size() == 5) {
        // The hand is final: the best cell, and on every open cell what it brings.
        const std::vector<CellAdvice> cells = cellAdvice(*m_strategy, pos, scoring::handFromList(m_state.Res));
        if (cells.empty())
            return;
        const QLocale french(QLocale::French, QLocale::France);
        for (const CellAdvice &a : cells) {
            const int row = sheet::rowOfCategory(a.category);
            const QString name = QString::fromUtf8(sheet::kSpokenRows[row].data(), qsizetype(sheet::kSpokenRows[row].size()));
            m_c.SG->setCellTip(sheet::kPlayerColumn, row,
                               QStringLiteral("%1 : %2 %3 maintenant — total espéré %4")
                                   .arg(name)
                                   .arg(a.points)
                                   .arg(a.points > 1 ? QStringLiteral("points") : QStringLiteral("point"))
                                   .arg(french.toString(a.expectedTotal, 'f', 1)));
        }
        m_markedRow = sheet::rowOfCategory(cells.front().category);
        m_c.SG->setAdviceCell(sheet::kPlayerColumn, m_markedRow);
        return;
    }
    if (throwNo < 1 || throwNo > 2 || m_state.Tir3.isEmpty() || !diceAtRest())
        return;
    const scoring::Hand hand = currentDice();
    for (int f : hand)
        if (f < 1 || f > 6)
            return;
    const KeepAdvice best = bestKeep(*m_strategy, pos, hand, 3 - throwNo);
    for (int i = 1; i <= 5; ++i) {
        if (!best.keep[i - 1])
            continue;
        const TImage *die = m_c.dice[i];
        // Under the die, inside its own picture: dice on neighbouring spots touch their pictures.
        m_keepMarks[i]->move(die->x() + (die->width() - m_keepMarks[i]->width()) / 2, die->y() + die->height() - 6);
        m_keepMarks[i]->show();
        m_keepMarks[i]->raise();
        setAdvised(i, true);
    }
}

// A screen reader says the advice with the die.
void Coach::setAdvised(int i, bool advised)
{
    TImage *die = m_c.dice[i];
    if (die->property("advised").toBool() == advised)
        return;
    die->setProperty("advised", advised);
    announceChange(die);
}

void Coach::addLoss(double loss)
{
    const int turn = std::popcount(unsigned(position().taken)) + 1;
    if (turn < 1 || turn > 14)
        return;
    if (!m_anyLoss) {
        m_lost.fill(0);
        m_anyLoss = true;
    }
    m_lost[turn] += std::max(0.0, loss);
}

// What keeping `keep` of the dice on the table costs against the best keep, before the next throw.
void Coach::weighKeep(const std::array<bool, 5> &keep)
{
    if (!m_strategy || m_state.ThrowNo < 1 || m_state.ThrowNo > 2 || m_state.Tir3.isEmpty())
        return;
    const Position pos = position();
    const scoring::Hand hand = currentDice();
    const int left = 3 - m_state.ThrowNo;
    const KeepAdvice best = bestKeep(*m_strategy, pos, hand, left);
    addLoss(best.expectedTotal - keepExpectedTotal(*m_strategy, pos, hand, keep, left));
}

void Coach::throwing()
{
    weighKeep(keptDice());
    clearMarks();   // the free dice leave their places: the next landing marks afresh
}

void Coach::stoppingEarly()
{
    weighKeep({true, true, true, true, true});   // stopping keeps all five
}

void Coach::placing(int category)
{
    if (!m_strategy || m_state.Res.size() != 5)
        return;
    const std::vector<CellAdvice> cells = cellAdvice(*m_strategy, position(), scoring::handFromList(m_state.Res));
    for (const CellAdvice &a : cells)
        if (a.category == category)
            addLoss(cells.front().expectedTotal - a.expectedTotal);
}

void Coach::newGame()
{
    if (m_anyLoss) {
        m_lastGameLost = m_lost;
        m_lastGameAnyLoss = true;
    }
    m_lost.fill(0);
    m_anyLoss = false;
    refresh();
}

const std::array<double, 15> &Coach::lostPerTurn() const
{
    return m_anyLoss || !m_lastGameAnyLoss ? m_lost : m_lastGameLost;
}

bool Coach::hasLosses() const
{
    return m_anyLoss || m_lastGameAnyLoss;
}

std::array<bool, 6> Coach::markedDice() const
{
    std::array<bool, 6> marked{};
    for (int i = 1; i <= 5; ++i)
        marked[i] = m_keepMarks[i]->isVisibleTo(m_c.window);
    return marked;
}

int Coach::markedRow() const
{
    return m_markedRow;
}

} // namespace advisor
