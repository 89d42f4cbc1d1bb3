// The review window: the games of the file, the table behind the judgement, and a painted sheet
// of the game in view, one row a decision.
#include "review/ReviewWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "art/Art.h"
#include "art/Palette.h"
#include "dice/FacePictures.h"
#include "game/Language.h"
#include "game/Sheet.h"
#include "history/GamesFile.h"
#include "history/GamesIndex.h"
#include "opponent/OpponentInfo.h"
#include "widgets/Notice.h"

namespace review {

using game::Seat;

namespace {

QString decimal(double v)
{
    return game::numberLocale().toString(v, 'f', 1);
}

const opponent::OpponentInfo &opponentOf(const match::GameRecord &game)
{
    const opponent::OpponentInfo *named = opponent::opponentNamed(game.opponent);
    return named ? *named : opponent::opponentFor(game::Adversary::Computer);
}

QString playerHeading()
{
    return game::sheet::header(game::sheet::kPlayerColumn).trimmed();
}

// What heads each seat's rows, as the sheet heads its column: MOI and CPU, AMI..., or at a table
// its seats' short names (J2, EXP, DÉB).
QStringList headsOf(const match::GameRecord &game)
{
    if (!game.atTable())
        return {playerHeading(), opponentOf(game).columnHeader().trimmed()};
    const game::Roster seats = rosterOf(game);
    QStringList heads;
    for (Seat seat = 0; seat < seats.count(); ++seat)
        heads << seats.header(seat).trimmed();
    return heads;
}

// A seat's heading beside a figure of its, in a list of a table's seats: "J2 231", "LÉA 5,1".
QString seatFigures(const QStringList &heads, const QStringList &figures)
{
    QStringList each;
    for (qsizetype seat = 0; seat < heads.size() && seat < figures.size(); ++seat)
        //: A seat of a table and one of its figures (its grand total, its points lost), in a list of
        //: the seats: %1 the heading of its column (MOI, J2, EXP), %2 the figure.
        each << QCoreApplication::translate("Review", "%1 %2").arg(heads[seat], figures[seat]);
    return each.join(QStringLiteral(", "));
}

QString throwName(int throwNo)
{
    switch (throwNo) {
    //: The first throw of a turn, heading its row and said in a decision's sentence.
    case 1: return QCoreApplication::translate("Review", "1er lancer");
    //: The second throw of a turn.
    case 2: return QCoreApplication::translate("Review", "2e lancer");
    //: The third throw of a turn.
    default: return QCoreApplication::translate("Review", "3e lancer");
    }
}

// The faces of the dice in `mask`, lowest first: "5 5 6".
QString faces(const std::array<int, 5> &dice, const std::array<bool, 5> &mask)
{
    QList<int> kept;
    for (int i = 0; i < 5; ++i)
        if (mask[i])
            kept << dice[i];
    std::sort(kept.begin(), kept.end());
    QStringList words;
    for (int f : kept)
        words << QString::number(f);
    return words.join(QLatin1Char(' '));
}

// What keeping those dice is, as the verb of a sentence: "gardez 5 5", "relance tout".
QString keepPhrase(const std::array<int, 5> &dice, const std::array<bool, 5> &mask, bool you)
{
    const QString kept = faces(dice, mask);
    if (kept.isEmpty())
        return you ? //: Keeping no die, after "vous" in a decision's sentence.
                     QCoreApplication::translate("Review", "relancez tout")
                   : //: Keeping no die, after a name (AMI, CPU, the best play) in a decision's sentence.
                     QCoreApplication::translate("Review", "relance tout");
    return you ? //: Keeping dice, after "vous": %1 the faces kept, lowest first ("5 5 6").
                 QCoreApplication::translate("Review", "gardez %1").arg(kept)
               : //: Keeping dice, after a name (AMI, CPU, the best play): %1 the faces kept ("5 5 6").
                 QCoreApplication::translate("Review", "garde %1").arg(kept);
}

QString lossPhrase(double loss)
{
    // French counts below two in the singular.
    return loss < 2 ? //: An expected loss below 2 points: %1 the loss, formatted ("1,4").
                      QCoreApplication::translate("Review", "perte %1 point").arg(decimal(loss))
                    : //: An expected loss of 2 points or more: %1 the loss, formatted ("6,2").
                      QCoreApplication::translate("Review", "perte %1 points").arg(decimal(loss));
}

QString cellName(int category)
{
    return category >= 1 && category <= game::kCategoryCount ? game::sheet::spokenName(game::categoryNumbered(category))
                                                              : QString();
}

} // namespace

QString decisionSentence(int turn, const Play &play, const Decision &d, const QString &name)
{
    const bool you = play.seat == game::kPlayerSeat;
    if (d.kind == Decision::Kind::Keep) {
        const QString step = throwName(d.throwNo);
        const QString chosen = keepPhrase(d.dice, d.kept, you);
        if (!d.judged)
            //: An unjudged keep of the computer: %1 the turn, %2 the throw ("2e lancer"), %3 its name
            //: (CPU), %4 what it kept ("garde 5 5").
            return QCoreApplication::translate("Review", "Tour %1, %2 : le %3 %4.").arg(turn).arg(step, name, chosen);
        if (d.matches())
            return you ? //: The player's keep matched perfect play: %1 the turn, %2 the throw, %3 "gardez 5 5".
                         QCoreApplication::translate("Review", "Tour %1, %2 : vous %3, meilleur coup.").arg(turn).arg(step, chosen)
                       : //: The friend's keep matched perfect play: %1 the turn, %2 the throw, %3 the
                         //: friend's column (AMI), %4 "garde 5 5".
                         QCoreApplication::translate("Review", "Tour %1, %2 : %3 %4, meilleur coup.").arg(turn).arg(step, name, chosen);
        const QString best = keepPhrase(d.dice, d.bestKept, false);
        return you ? //: The player's keep against perfect play's: %1 the turn, %2 the throw, %3 "gardez 5 5",
                     //: %4 perfect play's ("garde 5 5 6"), %5 the loss ("perte 1,4 point").
                     QCoreApplication::translate("Review", "Tour %1, %2 : vous %3, la meilleure partie %4, %5.").arg(turn).arg(step, chosen, best, lossPhrase(d.loss))
                   : //: The friend's keep against perfect play's: %1 the turn, %2 the throw, %3 the friend's
                     //: column (AMI), %4 "garde 5 5", %5 perfect play's, %6 the loss.
                     QCoreApplication::translate("Review", "Tour %1, %2 : %3 %4, la meilleure partie %5, %6.")
                         .arg(turn)
                         .arg(step, name, chosen, best, lossPhrase(d.loss));
    }
    const QString cell = cellName(d.category);
    if (!d.judged)
        //: An unjudged placement of the computer: %1 the turn, %2 its name (CPU), %3 the points, %4 the row.
        return QCoreApplication::translate("Review", "Tour %1 : le %2 place %3 en %4.").arg(turn).arg(name).arg(d.points).arg(cell);
    if (d.takenBack)
        return you ? //: A placement the player took back: %1 the turn, %2 the points, %3 the row ("Brelan").
                     QCoreApplication::translate("Review", "Tour %1 : vous placez %2 en %3, annulé.").arg(turn).arg(d.points).arg(cell)
                   : //: A placement the friend took back: %1 the turn, %2 the friend's column (AMI), %3 the
                     //: points, %4 the row.
                     QCoreApplication::translate("Review", "Tour %1 : %2 place %3 en %4, annulé.").arg(turn).arg(name).arg(d.points).arg(cell);
    if (d.matches())
        return you ? //: The player's placement matched perfect play: %1 the turn, %2 the points, %3 the row.
                     QCoreApplication::translate("Review", "Tour %1 : vous placez %2 en %3, meilleur coup.").arg(turn).arg(d.points).arg(cell)
                   : //: The friend's placement matched perfect play: %1 the turn, %2 the column (AMI), %3
                     //: the points, %4 the row.
                     QCoreApplication::translate("Review", "Tour %1 : %2 place %3 en %4, meilleur coup.").arg(turn).arg(name).arg(d.points).arg(cell);
    const QString best = cellName(d.bestCategory);
    return you ? //: The player's placement against perfect play's: %1 the turn, %2 the points, %3 the row
                 //: ("Brelan"), %4 and %5 perfect play's points and row, %6 the loss ("perte 6,2 points").
                 QCoreApplication::translate("Review", "Tour %1 : vous placez %2 en %3, la meilleure partie place %4 en %5, %6.")
                     .arg(turn)
                     .arg(d.points)
                     .arg(cell)
                     .arg(d.bestPoints)
                     .arg(best, lossPhrase(d.loss))
               : //: The friend's placement against perfect play's: %1 the turn, %2 the column (AMI), %3
                 //: the points, %4 the row, %5 and %6 perfect play's points and row, %7 the loss.
                 QCoreApplication::translate("Review", "Tour %1 : %2 place %3 en %4, la meilleure partie place %5 en %6, %7.")
                     .arg(turn)
                     .arg(name)
                     .arg(d.points)
                     .arg(cell)
                     .arg(d.bestPoints)
                     .arg(best, lossPhrase(d.loss));
}

QString tableDecisionSentence(int turn, const Play &play, const Decision &d, const game::Roster &table)
{
    const QString name = table.name(play.seat);
    if (d.judged)
        return decisionSentence(turn, play, d, name);
    // A computer's name at a table holds its article ("l'Expert"), a person's needs none: no "le"
    // before it.
    if (d.kind == Decision::Kind::Keep)
        //: An unjudged keep of a computer at a table: %1 the turn, %2 the throw ("2e lancer"), %3 its
        //: name at the table ("l'Expert"), %4 what it kept ("garde 5 5").
        return QCoreApplication::translate("Review", "Tour %1, %2 : %3 %4.")
            .arg(turn)
            .arg(throwName(d.throwNo), name, keepPhrase(d.dice, d.kept, false));
    //: An unjudged placement of a computer at a table: %1 the turn, %2 its name at the table
    //: ("l'Ordinateur"), %3 the points, %4 the row.
    return QCoreApplication::translate("Review", "Tour %1 : %2 place %3 en %4.").arg(turn).arg(name).arg(d.points).arg(cellName(d.category));
}

namespace {

// ---- The painted sheet's measures
constexpr int kHeadHeight = 26, kTurnHeight = 30, kRowHeight = 34, kTurnGap = 10, kSideX = 12;
constexpr int kStepX = 58, kDiceX = 146, kChoiceX = 292, kBestX = 474, kLossX = 676, kWidth = 790;
constexpr int kDieW = 24, kDieH = 26, kDieGap = 3;
const QColor kCard = art::kDesktopColor;
const QColor kCardHead(0, 42, 56);
const QColor kQuiet(160, 184, 196);
const QColor kMatched(128, 232, 140);
const QColor kTakenBack(255, 156, 84);
const QColor kMoiColour(255, 90, 90);

} // namespace

// The game in view, painted: a card a turn, a row a decision. It holds the keyboard and names
// itself by the sentence of the decision in view.
class ReviewSheet : public QWidget
{
    Q_OBJECT
public:
    struct Row
    {
        enum class Kind { Turn, Decision, Throw };
        Kind kind = Kind::Turn;
        int turn = 0, play = 0, item = 0;   // item: the decision, or the throw where a play has none
        int y = 0, height = 0;
    };

    ReviewSheet(const dice::FacePictures &faces, QWidget *parent) : QWidget(parent), m_faces(faces)
    {
        setObjectName(QStringLiteral("ReviewSheet"));
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    std::function<void(int turn, int play, int decision)> clicked;

    // What it shows: a game's review (kept, not copied), with what heads each seat's rows (the
    // player's, then the second column's, or a table's seats), or a message and how far the
    // table has got.
    void setReview(const GameReview *review, const QStringList &heads)
    {
        m_review = review;
        m_heads = heads;
        m_second = heads.value(game::kSecondSeat);
        m_rows.clear();
        int y = kHeadHeight;
        if (review) {
            for (int t = 0; t < review->turns.size(); ++t) {
                const Turn &turn = review->turns[t];
                m_rows.append({Row::Kind::Turn, t, 0, 0, y, kTurnHeight});
                y += kTurnHeight;
                for (int p = 0; p < turn.plays.size(); ++p) {
                    const Play &play = turn.plays[p];
                    const bool bare = play.decisions.isEmpty();
                    const int items = int(bare ? play.throws.size() : play.decisions.size());
                    for (int i = 0; i < items; ++i) {
                        m_rows.append({bare ? Row::Kind::Throw : Row::Kind::Decision, t, p, i, y, kRowHeight});
                        y += kRowHeight;
                    }
                }
                y += kTurnGap;
            }
        }
        m_height = review ? y : 0;
        m_current = -1;
        updateGeometry();
        setMinimumHeight(m_height);
        update();
    }
    void setMessage(const QString &message, int progress)
    {
        m_message = message;
        m_progress = progress;
        update();
    }
    // The decision in view; the row it lies in.
    QRect select(int turn, int play, int decision)
    {
        m_current = -1;
        for (int r = 0; r < m_rows.size(); ++r)
            if (m_rows[r].kind == Row::Kind::Decision && m_rows[r].turn == turn && m_rows[r].play == play
                && m_rows[r].item == decision)
                m_current = r;
        update();
        return m_current < 0 ? QRect() : QRect(0, m_rows[m_current].y, width(), m_rows[m_current].height);
    }
    // Where a turn's card begins.
    int turnTop(int turn) const
    {
        for (const Row &row : m_rows)
            if (row.kind == Row::Kind::Turn && row.turn == turn)
                return row.y;
        return 0;
    }

    QSize sizeHint() const override { return {kWidth, std::max(m_height, 220)}; }
    QSize minimumSizeHint() const override { return {kWidth, m_review ? m_height : 160}; }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(e->rect(), art::kWindowColor);
        if (!m_review) {
            paintMessage(p);
            return;
        }
        for (int r = 0; r < m_rows.size(); ++r) {
            const Row &row = m_rows[r];
            // A turn's card reaches down to its last row: it is painted while any of it shows, its
            // head scrolled out of view or not (a table's turn is taller than the view).
            const int bottom = row.kind == Row::Kind::Turn ? cardBottom(row) : row.y + row.height;
            if (QRect(0, row.y, width(), bottom - row.y + kTurnGap).intersects(e->rect()))
                paintRow(p, row, r == m_current);
        }
        // The columns' heads stay at the top of the view as the turns scroll under them.
        const int top = std::max(0, visibleRegion().boundingRect().top());
        p.fillRect(QRect(0, top, width(), kHeadHeight), art::kWindowColor);
        paintHeads(p, top);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        setFocus(Qt::MouseFocusReason);
        const int y = int(e->position().y());
        for (const Row &row : m_rows)
            if (row.kind == Row::Kind::Decision && y >= row.y && y < row.y + row.height && clicked)
                clicked(row.turn, row.play, row.item);
    }
    void focusInEvent(QFocusEvent *e) override
    {
        QWidget::focusInEvent(e);
        update();
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        QWidget::focusOutEvent(e);
        update();
    }

private:
    QImage face(int f)
    {
        const int scale = art::scaleFor(devicePixelRatioF());
        QImage &cached = m_pictures[size_t(std::clamp(f, 0, 6))];
        if (cached.isNull() || int(cached.devicePixelRatio()) != scale) {
            // The game's own pictures, made small with care: a die of the review reads at a glance.
            const QImage full = m_faces.picture(f, scale);
            cached = full.isNull() ? QImage()
                                   : full.scaled(QSize(kDieW, kDieH) * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            cached.setDevicePixelRatio(scale);
        }
        return cached;
    }
    // Those of the five dice that `mask` picks (all when none is given), in a row from x.
    int paintDice(QPainter &p, int x, int y, const std::array<int, 5> &dice, const std::array<bool, 5> *mask = nullptr)
    {
        for (int i = 0; i < 5; ++i) {
            if (mask && !(*mask)[i])
                continue;
            const QImage picture = face(dice[i]);
            p.drawImage(QPointF(x, y + (kRowHeight - picture.deviceIndependentSize().height()) / 2), picture);
            x += kDieW + kDieGap;
        }
        return x;
    }
    // The kept dice, lowest first, or the words for keeping none.
    void paintKeep(QPainter &p, int x, int y, const std::array<int, 5> &dice, const std::array<bool, 5> &kept)
    {
        std::array<int, 5> sorted = dice;
        std::array<bool, 5> mask = kept;
        // Sorted with their marks, so the kept dice read as a hand.
        std::array<int, 5> order{0, 1, 2, 3, 4};
        std::sort(order.begin(), order.end(), [&](int a, int b) { return dice[a] < dice[b]; });
        for (int i = 0; i < 5; ++i) {
            sorted[i] = dice[order[i]];
            mask[i] = kept[order[i]];
        }
        if (std::none_of(mask.begin(), mask.end(), [](bool b) { return b; })) {
            p.setPen(kQuiet);
            p.setFont(art::comicFont(12, false, true));
            //: In the review's sheet: no die kept, all five thrown again.
            p.drawText(QRect(x, y, 170, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("Review", "tout relancer"));
            return;
        }
        paintDice(p, x, y, sorted, &mask);
    }
    void paintHeads(QPainter &p, int y)
    {
        p.setFont(art::comicFont(12));
        p.setPen(QColor(255, 255, 0));
        const int h = kHeadHeight - 4;
        //: Heads the review's column of the dice thrown.
        p.drawText(QRect(kDiceX, y, 140, h), Qt::AlignLeft | Qt::AlignBottom, QCoreApplication::translate("Review", "Dés"));
        //: Heads the review's column of what was played: the dice kept, the cell filled.
        p.drawText(QRect(kChoiceX, y, 170, h), Qt::AlignLeft | Qt::AlignBottom, QCoreApplication::translate("Review", "Choix"));
        //: Heads the review's column of what perfect play would have done.
        p.drawText(QRect(kBestX, y, 200, h), Qt::AlignLeft | Qt::AlignBottom, QCoreApplication::translate("Review", "Meilleure partie"));
        //: Heads the review's column of the expected points each decision lost.
        p.drawText(QRect(kLossX, y, kWidth - kLossX, h), Qt::AlignLeft | Qt::AlignBottom, QCoreApplication::translate("Review", "Perte"));
    }
    void paintMessage(QPainter &p)
    {
        p.setPen(Qt::white);
        p.setFont(art::comicFont(15));
        const QRect text = rect().adjusted(24, 0, -24, -40);
        p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, m_message);
        if (m_progress < 0)
            return;
        // A bar in the advice's gold, as the table being solved is the advice's.
        const QRectF bar(width() / 2.0 - 150, height() / 2.0 + 6, 300, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(kCard);
        p.drawRoundedRect(bar, 6, 6);
        p.setBrush(art::kAdviceGold);
        p.drawRoundedRect(QRectF(bar.topLeft(), QSizeF(bar.width() * m_progress / 100.0, bar.height())), 6, 6);
    }
    void paintRow(QPainter &p, const Row &row, bool current)
    {
        const Turn &turn = m_review->turns[row.turn];
        const int right = width() - 6;
        if (row.kind == Row::Kind::Turn) {
            // The card of the turn, its head darker; its rows are painted over it.
            const int bottom = cardBottom(row);
            p.setPen(Qt::NoPen);
            p.setBrush(kCard);
            p.drawRoundedRect(QRectF(4, row.y, right - 4, bottom - row.y), 7, 7);
            p.setBrush(kCardHead);
            p.drawRoundedRect(QRectF(4, row.y, right - 4, row.height), 7, 7);
            p.setFont(art::comicFont(14));
            p.setPen(QColor(255, 255, 0));
            //: Heads a turn's card in the review: %1 the turn, 1 to 14.
            p.drawText(QRect(kSideX, row.y, 200, row.height), Qt::AlignLeft | Qt::AlignVCenter,
                       QCoreApplication::translate("Review", "Tour %1").arg(turn.number));
            p.setFont(art::comicFont(12, false));
            p.setPen(Qt::white);
            if (m_heads.size() > 2) {
                paintSeatTotals(p, row, turn, right);
                return;
            }
            //: The grand totals once a turn is over: %1 and %3 the columns' headings (MOI, CPU), %2 and %4
            //: their totals.
            p.drawText(QRect(kChoiceX, row.y, right - kChoiceX - 10, row.height), Qt::AlignRight | Qt::AlignVCenter,
                       QCoreApplication::translate("Review", "%1 %2   %3 %4").arg(playerHeading()).arg(turn.totals[0]).arg(m_second).arg(turn.totals[1]));
            return;
        }
        const Play &play = turn.plays[row.play];
        const QRect line(8, row.y + 1, right - 12, row.height - 2);
        if (current) {
            p.setPen(QPen(art::kAdviceGold, hasFocus() ? 2 : 1));
            p.setBrush(QColor(255, 214, 90, hasFocus() ? 56 : 28));
            p.drawRoundedRect(QRectF(line), 5, 5);
        }
        if (row.item == 0) {
            p.setFont(art::comicFont(13));
            p.setPen(play.seat == game::kPlayerSeat ? kMoiColour : art::kAqua);
            p.drawText(QRect(kSideX, row.y, kStepX - kSideX, row.height), Qt::AlignLeft | Qt::AlignVCenter,
                       play.seat == game::kPlayerSeat ? playerHeading() : m_heads.value(play.seat));
        }
        p.setFont(art::comicFont(12, false));
        p.setPen(QColor(200, 226, 236));
        if (row.kind == Row::Kind::Throw) {
            p.drawText(QRect(kStepX, row.y, kDiceX - kStepX, row.height), Qt::AlignLeft | Qt::AlignVCenter,
                       throwName(row.item + 1));
            paintDice(p, kDiceX, row.y, play.throws[row.item]);
            return;
        }
        const Decision &d = play.decisions[row.item];
        const QRect step(kStepX, row.y, kDiceX - kStepX, row.height);
        //: Heads the row of the cell a hand went to, in the review's sheet.
        p.drawText(step, Qt::AlignLeft | Qt::AlignVCenter, d.kind == Decision::Kind::Keep ? throwName(d.throwNo) : QCoreApplication::translate("Review", "Case"));
        paintDice(p, kDiceX, row.y, d.dice);

        const QRect choice(kChoiceX, row.y, kBestX - kChoiceX - 8, row.height);
        const QRect best(kBestX, row.y, kLossX - kBestX - 8, row.height);
        const QRect loss(kLossX, row.y, right - kLossX - 8, row.height);
        if (d.kind == Decision::Kind::Keep) {
            paintKeep(p, kChoiceX, row.y, d.dice, d.kept);
        } else {
            QFont f = art::comicFont(13);
            f.setStrikeOut(d.takenBack);
            p.setFont(f);
            p.setPen(d.takenBack ? kQuiet : Qt::white);
            //: A cell and what it took, in the review's sheet: %1 the row ("Brelan"), %2 the points.
            p.drawText(choice, Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("Review", "%1  %2").arg(cellName(d.category)).arg(d.points));
        }
        if (!d.judged)
            return;
        if (d.takenBack) {
            p.setFont(art::comicFont(12, true, true));
            p.setPen(kTakenBack);
            //: A placement that was taken back, in the review's sheet.
            p.drawText(best, Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("Review", "annulé"));
            return;
        }
        if (d.matches()) {
            p.setFont(art::comicFont(13));
            p.setPen(kMatched);
            //: A decision that matched perfect play, after its tick in the review's sheet.
            p.drawText(best, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("✓  ") + QCoreApplication::translate("Review", "meilleur coup"));
            return;
        }
        if (d.kind == Decision::Kind::Keep) {
            paintKeep(p, kBestX, row.y, d.dice, d.bestKept);
        } else {
            p.setFont(art::comicFont(13));
            p.setPen(art::kAdviceGold);
            p.drawText(best, Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("Review", "%1  %2").arg(cellName(d.bestCategory)).arg(d.bestPoints));
        }
        p.setFont(art::comicFont(13));
        p.setPen(art::kAdviceGold);
        p.drawText(loss, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("−") + decimal(d.loss));
    }

    // Where the card of the turn headed by `row` ends: at its last row.
    int cardBottom(const Row &row) const
    {
        int bottom = row.y + row.height;
        for (const Row &r : m_rows)
            if (r.turn == row.turn)
                bottom = std::max(bottom, r.y + r.height);
        return bottom;
    }
    // A table's totals once a turn is over: a column a seat, in playing order, each the same width
    // and the last against the card's right, so that a seat's total stays in its place turn after turn.
    void paintSeatTotals(QPainter &p, const Row &row, const Turn &turn, int right)
    {
        const int slot = (right - 10 - kChoiceX) / game::kMaxSeats;
        const int first = right - 10 - slot * int(m_heads.size());
        for (int seat = 0; seat < m_heads.size() && seat < turn.seatTotals.size(); ++seat)
            p.drawText(QRect(first + seat * slot, row.y, slot, row.height), Qt::AlignRight | Qt::AlignVCenter,
                       seatFigures({m_heads[seat]}, {QString::number(turn.seatTotals[seat])}));
    }

    const dice::FacePictures &m_faces;
    const GameReview *m_review = nullptr;
    QStringList m_heads;
    QString m_second;
    QList<Row> m_rows;
    int m_height = 0;
    int m_current = -1;
    QString m_message;
    int m_progress = -1;
    std::array<QImage, 7> m_pictures;
};

namespace {

// The sheet to a screen reader: an item named by the sentence of the decision in view, which
// it keeps while it has the focus, so each step is read.
class SheetAccessible : public QAccessibleWidget
{
public:
    explicit SheetAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::ListItem) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *sheetFactory(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && className == QLatin1String("review::ReviewSheet"))
        return new SheetAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

QLabel *label(const QString &text, QWidget *parent, int px, const char *style)
{
    auto *l = new QLabel(text, parent);
    l->setFont(art::comicFont(px));
    l->setStyleSheet(QString::fromLatin1(style));
    return l;
}

} // namespace

ReviewWindow::ReviewWindow(Sources sources, const dice::FacePictures &faces, QWidget *parent)
    : QDialog(parent), m_sources(std::move(sources)), m_faces(faces)
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(sheetFactory);

    setObjectName(QStringLiteral("ReviewWindow"));
    //: The title of the window that reviews a finished game against perfect play (key V).
    const QString title = QCoreApplication::translate("Review", "Revoir la partie");
    setWindowTitle(title);
    setAccessibleName(title);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, art::kWindowColor);
    setPalette(pal);
    setAutoFillBackground(true);

    m_title = label(title, this, 18, "color: yellow;");
    m_chooser = new QComboBox(this);
    m_chooser->setObjectName(QStringLiteral("gameChooser"));
    m_chooser->setFont(art::comicFont(12, false));
    //: What a screen reader calls the list of the finished games the review can show.
    m_chooser->setAccessibleName(QCoreApplication::translate("Review", "Partie à revoir"));
    m_summary = label(QString(), this, 13, "color: rgb(0,255,255);");
    m_summary->setWordWrap(true);

    m_sheet = new ReviewSheet(m_faces, this);
    // Said by the voices over the sheet, as in the game's window: the sheet keeps the keyboard.
    m_notice = new widgets::Notice(this, m_sheet);
    m_sheet->installEventFilter(this);
    m_sheet->clicked = [this](int turn, int play, int decision) {
        const QList<Step> all = steps();
        const qsizetype at = all.indexOf(Step{turn, play, decision});
        if (at >= 0) {
            m_current = int(at);
            showCurrent();
        }
    };
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_sheet);
    // The heads painted at the view's top move with it: a scroll paints the sheet afresh.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, m_sheet, qOverload<>(&QWidget::update));
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->viewport()->setAutoFillBackground(false);

    //: The keys of the review window, shown under its sheet.
    auto *keys = label(QCoreApplication::translate("Review", "← → : décision    ↑ ↓ : tour    Pg. préc. / Pg. suiv. : partie    Échap : fermer"), this, 11,
                       "color: white;");
    auto *close = new QPushButton(QCoreApplication::translate("Statistics", "Fermer"), this);
    close->setFont(art::comicFont(13));
    close->setAutoDefault(false);
    close->setFocusPolicy(Qt::TabFocus);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(m_title);
    layout->addWidget(m_chooser);
    layout->addWidget(m_summary);
    layout->addWidget(m_scroll, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(keys, 1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(m_chooser, &QComboBox::activated, this, [this](int row) {
        // The page lists its games in the file's order, the latest at the bottom.
        showAge(m_pageFirst + m_pageSize - 1 - row);
        m_sheet->setFocus(Qt::OtherFocusReason);
    });
    setFocusProxy(m_sheet);
    m_reading = new QTimer(this);
    m_reading->setTimerType(Qt::PreciseTimer);
    m_reading->setInterval(0);
    connect(m_reading, &QTimer::timeout, this, &ReviewWindow::readOn);
    // Within a small screen (a laptop at scale 1.5 or 2) the turns scroll, "Fermer" in view.
    QSize wanted(kWidth + 2 * 16 + m_scroll->verticalScrollBar()->sizeHint().width() + 4, 640);
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    resize(wanted);
}

ReviewWindow::~ReviewWindow() = default;

void ReviewWindow::setSolver(advisor::TableLoader::Solver solver)
{
    m_solver = std::move(solver);
    if (m_loader)
        m_loader->setSolver(m_solver);
}

QWidget *ReviewWindow::sheet() const
{
    return m_sheet;
}

namespace {

// A file of up to some 250 games is read whole at the window's opening; a longer one, from its
// end up to there, the rest a block a tick: 256 KB is some 4 ms of reading.
constexpr qint64 kOpenBytes = 256 * 1024;
constexpr qint64 kTickBytes = 256 * 1024;

} // namespace

void ReviewWindow::openOn(int turn)
{
    m_reading->stop();
    // A table's games among the others, in the file's order.
    m_index = std::make_unique<history::GamesIndex>(m_sources.gamesFile, history::GamesIndex::Kind::Every);
    // The last games first, enough for the chooser's page.
    m_index->readBack(kChooserGames, kOpenBytes);
    m_failure.clear();
    if (!m_index->failure().isEmpty()) {
        //: %1 says why the file of games could not be read.
        m_failure = QCoreApplication::translate("Review", "Le fichier des parties ne peut pas être lu : %1").arg(m_index->failure());
        m_index.reset();
    }
    m_age = gameCount() > 0 ? 0 : -1;
    m_wantedTurn = turn;
    m_current = 0;
    loadGame();
    fillChooser();
    if (m_age >= 0 && !m_table)
        requestTable();
    m_said.clear();
    refresh();
    m_sheet->setFocus(Qt::OtherFocusReason);
}

int ReviewWindow::gameCount() const
{
    return m_index ? int(m_index->count()) : 0;
}

int ReviewWindow::gameIndex() const
{
    return m_age < 0 ? -1 : gameCount() - 1 - int(m_age);
}

int ReviewWindow::skippedLines() const
{
    return m_index ? m_index->skipped() : 0;
}

bool ReviewWindow::allRead() const
{
    return !m_index || m_index->complete();
}

const match::GameRecord *ReviewWindow::shownGame() const
{
    return m_game ? &*m_game : nullptr;
}

// One step of the reading in the background: a block of the file, then what it changes.
void ReviewWindow::readOn()
{
    if (allRead()) {
        m_reading->stop();
        return;
    }
    const qsizetype before = m_index->count();
    m_index->readBack(0, kTickBytes);
    if (m_age < 0 && m_index->count() > 0) {
        // None of the last lines was a game: the first one found is the last game.
        m_age = 0;
        loadGame();
        fillChooser();
        if (!m_table)
            requestTable();
        refresh();
    } else if (m_index->count() > before && m_pageSize < kChooserGames && m_pageFirst + m_pageSize == before) {
        fillChooser();   // a page cut short by lines that are no game grows as games are found
    }
    if (allRead()) {
        m_reading->stop();
        showSummary();   // the lines skipped all over the file
    }
}

void ReviewWindow::loadGame()
{
    m_review.reset();
    m_game.reset();
    if (m_age >= 0)
        m_game = m_index->game(m_age);
}

// The page of the game in view: kChooserGames games, counted back from the file's last, listed
// in the file's order; those of it not read yet are read first.
void ReviewWindow::fillChooser()
{
    m_pageFirst = m_age < 0 ? 0 : m_age / kChooserGames * kChooserGames;
    if (m_index && m_index->count() < m_pageFirst + kChooserGames && !m_index->complete())
        m_index->readBack(m_pageFirst + kChooserGames - m_index->count(), 0);
    m_pageSize = std::min<qsizetype>(kChooserGames, gameCount() - m_pageFirst);
    m_chooser->clear();
    for (qsizetype age = m_pageFirst + m_pageSize - 1; age >= m_pageFirst; --age) {
        const std::optional<match::GameRecord> heading = m_index->heading(age);
        m_chooser->addItem(heading ? gameLabel(*heading) : QString());
    }
    m_chooser->setCurrentIndex(m_age < 0 ? -1 : int(m_pageFirst + m_pageSize - 1 - m_age));
    m_chooser->setVisible(m_age >= 0);
}

void ReviewWindow::requestTable()
{
    if (m_sources.heldTable)
        if (const advisor::Strategy *held = m_sources.heldTable();
            held && held->coversWholeGame() && held->rules() == advisor::Rules::Player) {
            m_table = std::make_shared<const advisor::Strategy>(*held);
            return;
        }
    if (!m_loader) {
        m_loader = new advisor::TableLoader(m_sources.cache, advisor::Rules::Player, this);
        if (m_solver)
            m_loader->setSolver(m_solver);
        connect(m_loader, &advisor::TableLoader::progress, this, [this](int percent) {
            m_progress = percent;
            refresh();
        });
        connect(m_loader, &advisor::TableLoader::loaded, this, [this] { tableReady(m_loader->shared()); });
    }
    m_loader->start();
}

void ReviewWindow::tableReady(std::shared_ptr<const advisor::Strategy> table)
{
    m_table = std::move(table);
    refresh();
}

bool ReviewWindow::solving() const
{
    return !m_table && m_loader && m_loader->loading();
}

const GameReview *ReviewWindow::shownReview() const
{
    return m_review ? &*m_review : nullptr;
}

QList<ReviewWindow::Step> ReviewWindow::steps() const
{
    QList<Step> all;
    if (const GameReview *review = shownReview())
        for (int t = 0; t < review->turns.size(); ++t)
            for (int p = 0; p < review->turns[t].plays.size(); ++p)
                for (int d = 0; d < review->turns[t].plays[p].decisions.size(); ++d)
                    all.append({t, p, d});
    return all;
}

std::optional<ReviewWindow::Step> ReviewWindow::currentStep() const
{
    const QList<Step> all = steps();
    if (all.isEmpty())
        return std::nullopt;
    return all[std::clamp(m_current, 0, int(all.size()) - 1)];
}

int ReviewWindow::currentTurn() const
{
    const std::optional<Step> step = currentStep();
    return step ? shownReview()->turns[step->turn].number : 0;
}

QString ReviewWindow::message() const
{
    if (!m_failure.isEmpty())
        return m_failure;
    if (m_age < 0)
        //: The review window when the file of games holds no finished game.
        return QCoreApplication::translate("Review", "Aucune partie terminée à revoir.");
    if (!m_game)
        // The file changed in place since it was read: the game is no longer there to review.
        return QCoreApplication::translate("Review", "Le fichier des parties ne peut pas être lu : %1").arg(history::GamesIndex::unreadableReason());
    if (!m_table)
        //: While the review's table of perfect play is solved: %1 how much is done, in percent.
        return QCoreApplication::translate("Review", "Calcul de la meilleure partie : %1 %").arg(m_progress);
    //: A game of the file in which nobody made a decision to judge.
    return QCoreApplication::translate("Review", "Cette partie n'a aucune décision à revoir.");
}

QString ReviewWindow::sentence() const
{
    const std::optional<Step> step = currentStep();
    if (!step)
        return message();
    const GameReview *review = shownReview();
    const Turn &turn = review->turns[step->turn];
    const Play &play = turn.plays[step->play];
    if (m_game->atTable())
        return tableDecisionSentence(turn.number, play, play.decisions[step->decision], rosterOf(*m_game));
    const QString second = opponentOf(*m_game).columnHeader().trimmed();
    return decisionSentence(turn.number, play, play.decisions[step->decision], second);
}

QStringList ReviewWindow::seatHeads() const
{
    return m_game ? headsOf(*m_game) : QStringList();
}

QString ReviewWindow::gameLabel(const match::GameRecord &game) const
{
    const QString date = game::numberLocale().toString(game.date, QLocale::ShortFormat);
    if (game.atTable()) {
        QStringList totals;
        for (int total : game.seatTotals)
            totals << QString::number(total);
        // The table named as the opponent switch names it.
        const QString table = QCoreApplication::translate("Table", "À plusieurs (%1)").arg(game.seats.size());
        //: A finished game at a table in the review's list: %1 its date and time, %2 the table
        //: ("À plusieurs (4)"), %3 each seat's heading and grand total in playing order ("MOI 212, J2 231, EXP 198").
        return QCoreApplication::translate("Review", "%1  ·  %2  ·  %3").arg(date, table, seatFigures(headsOf(game), totals));
    }
    const opponent::OpponentInfo &opponent = opponentOf(game);
    //: A finished game in the review's list: %1 its date and time, %2 the opponent (Expert, Un ami...),
    //: %3 and %5 the columns' headings (MOI, CPU), %4 and %6 their grand totals.
    return QCoreApplication::translate("Review", "%1  ·  %2  ·  %3 %4, %5 %6")
        .arg(game::numberLocale().toString(game.date, QLocale::ShortFormat), opponent.name(), playerHeading())
        .arg(game.totals[0])
        .arg(opponent.columnHeader().trimmed())
        .arg(game.totals[1]);
}

// Brings what is shown up to date with the game in view and the table.
void ReviewWindow::refresh()
{
    if (m_game && m_table && !m_review) {
        m_review = analyse(*m_game, *m_table);
        if (m_wantedTurn > 0) {
            const QList<Step> all = steps();
            const GameReview *review = shownReview();
            for (int i = 0; i < all.size(); ++i)
                if (review->turns[all[i].turn].number == m_wantedTurn) {
                    m_current = i;
                    break;
                }
            m_wantedTurn = 0;
        }
    }
    const GameReview *review = shownReview();
    m_sheet->setReview(review, seatHeads());
    m_sheet->setMessage(message(), solving() ? m_progress : -1);
    showSummary();
    showCurrent();
    readLater();
}

// The rest of the file is read once the game in view is drawn (or there is none to draw), while
// the window is up: its table, read or solved meanwhile, comes first.
void ReviewWindow::readLater()
{
    if (!allRead() && isVisible() && (m_review || !m_game) && !m_reading->isActive())
        m_reading->start();
}

// The line over the sheet: the game's losses, and the lines of the file left out.
void ReviewWindow::showSummary()
{
    const GameReview *review = shownReview();
    QString summary;
    if (review) {
        const QString second = opponentOf(*m_game).columnHeader().trimmed();
        int judged = 0, best = 0;
        for (const Turn &turn : review->turns)
            for (const Play &play : turn.plays)
                for (const Decision &d : play.decisions)
                    if (d.judged && !d.takenBack && play.seat == game::kPlayerSeat) {
                        ++judged;
                        best += d.matches() ? 1 : 0;
                    }
        const game::Roster seats = rosterOf(*m_game);
        const bool friendGame = seats.sharesTheKeys();
        if (friendGame && seats.atTable()) {
            // Each person's loss, in playing order; a computer loses nothing, it is not judged.
            QStringList heads, lost;
            for (Seat seat = 0; seat < seats.count(); ++seat)
                if (!seats.isComputer(seat)) {
                    heads << seats.header(seat).trimmed();
                    lost << decimal(review->lossOf(seat));
                }
            //: The top of the review of a game at a table of several people: %1 each person's heading
            //: and the expected points lost against perfect play ("MOI 3,2, J2 5,1").
            summary = QCoreApplication::translate("Review", "Points d'espérance perdus : %1").arg(seatFigures(heads, lost));
        } else if (friendGame)
            //: The top of a friend's game's review: %1 and %3 the columns (MOI, AMI), %2 and %4 the expected
            //: points each lost against perfect play, already formatted.
            summary = QCoreApplication::translate("Review", "Points d'espérance perdus : %1 %2, %3 %4")
                          .arg(playerHeading(), decimal(review->lossOf(game::kPlayerSeat)), second, decimal(review->lossOf(game::kSecondSeat)));
        else
            //: The top of a game's review: %1 the expected points the player lost against perfect play
            //: (formatted), %2 the player's decisions that matched it, %3 all the player's decisions.
            summary = QCoreApplication::translate("Review", "Points d'espérance perdus : %1    Meilleurs coups : %2 sur %3")
                          .arg(decimal(review->totalLoss))
                          .arg(best)
                          .arg(judged);
    }
    if (skippedLines() > 0)
        //: Under the review's summary: %1 lines of the file of games could not be read and were left out.
        summary += (summary.isEmpty() ? QString() : QStringLiteral("\n")) + QCoreApplication::translate("Review", "Lignes illisibles ignorées : %1").arg(skippedLines());
    m_summary->setText(summary);
    m_summary->setVisible(!summary.isEmpty());
}

void ReviewWindow::showCurrent()
{
    const std::optional<Step> step = currentStep();
    if (step) {
        m_current = int(steps().indexOf(*step));
        const QRect row = m_sheet->select(step->turn, step->play, step->decision);
        // The turn's head in view with its decision when they fit together.
        const int top = m_sheet->turnTop(step->turn);
        // The columns' heads cover the view's top: what must show stays below them.
        m_scroll->ensureVisible(0, row.bottom(), 0, 8);
        if (row.bottom() - top < m_scroll->viewport()->height() - 16 - kHeadHeight)
            m_scroll->ensureVisible(0, top - kHeadHeight, 0, 4);
        m_scroll->ensureVisible(0, row.center().y() - kHeadHeight / 2, 0, row.height() / 2 + kHeadHeight / 2 + 4);
    }
    const QString now = sentence();
    m_sheet->setAccessibleName(now);
    if (isVisible() && now != std::exchange(m_said, now))
        m_notice->say(now);
}

void ReviewWindow::stepDecision(int by)
{
    const int count = int(steps().size());
    if (count == 0)
        return;
    const int next = std::clamp(m_current + by, 0, count - 1);
    if (next == m_current) {
        sayEdge(by < 0 ? Edge::FirstDecision : Edge::LastDecision);
        return;
    }
    m_current = next;
    showCurrent();
}

void ReviewWindow::toDecision(int index)
{
    const int count = int(steps().size());
    if (count == 0)
        return;
    const int next = std::clamp(index, 0, count - 1);
    if (next == m_current) {
        sayEdge(next == 0 ? Edge::FirstDecision : Edge::LastDecision);
        return;
    }
    m_current = next;
    showCurrent();
}

void ReviewWindow::sayEdge(Edge edge)
{
    if (!isVisible())
        return;
    const char *text = nullptr;
    switch (edge) {
    case Edge::FirstDecision:
        //: Said in the review when Left or Home finds the first decision of the game already in view.
        text = QT_TRANSLATE_NOOP("Review", "Première décision de la partie");
        break;
    case Edge::LastDecision:
        //: Said in the review when Right or End finds the last decision of the game already in view.
        text = QT_TRANSLATE_NOOP("Review", "Dernière décision de la partie");
        break;
    case Edge::FirstTurn:
        //: Said in the review when Up finds no turn before the one in view.
        text = QT_TRANSLATE_NOOP("Review", "Premier tour de la partie");
        break;
    case Edge::LastTurn:
        //: Said in the review when Down finds no turn after the one in view.
        text = QT_TRANSLATE_NOOP("Review", "Dernier tour de la partie");
        break;
    case Edge::OldestGame:
        //: Said in the review when Page Up finds no older game in the file.
        text = QT_TRANSLATE_NOOP("Review", "Partie la plus ancienne du fichier");
        break;
    case Edge::LatestGame:
        //: Said in the review when Page Down finds no later game in the file.
        text = QT_TRANSLATE_NOOP("Review", "Dernière partie du fichier");
        break;
    case Edge::OnlyGame:
        //: Said in the review when Page Up or Page Down finds the file holding this game alone.
        text = QT_TRANSLATE_NOOP("Review", "Seule partie du fichier");
        break;
    }
    m_notice->say(QCoreApplication::translate("Review", text));
}

void ReviewWindow::stepTurn(int by)
{
    const std::optional<Step> now = currentStep();
    const GameReview *review = shownReview();
    if (!now || !review)
        return;
    const QList<Step> all = steps();
    // To the first decision of the next turn that has one, either way.
    for (int turn = now->turn + by; turn >= 0 && turn < review->turns.size(); turn += by)
        for (int i = 0; i < all.size(); ++i)
            if (all[i].turn == turn) {
                m_current = i;
                showCurrent();
                return;
            }
    sayEdge(by < 0 ? Edge::FirstTurn : Edge::LastTurn);
}

void ReviewWindow::stepGame(int by)
{
    if (m_age < 0)
        return;
    // Back past the earliest game read so far: the file is read on back to the one asked for.
    const qsizetype wanted = m_age - by;
    while (wanted >= m_index->count() && !m_index->complete())
        m_index->readBack(wanted - m_index->count() + 1, 0);
    const qsizetype age = std::clamp<qsizetype>(wanted, 0, m_index->count() - 1);
    if (age == m_age) {
        sayEdge(m_index->count() == 1 ? Edge::OnlyGame : by < 0 ? Edge::OldestGame : Edge::LatestGame);
        return;
    }
    showAge(age);
}

void ReviewWindow::showGame(int index)
{
    showAge(qsizetype(gameCount()) - 1 - index);
}

void ReviewWindow::showAge(qsizetype age)
{
    if (!m_index || age < 0 || age >= m_index->count() || age == m_age)
        return;
    m_age = age;
    m_current = 0;
    m_wantedTurn = 0;
    loadGame();
    if (age >= m_pageFirst && age < m_pageFirst + m_pageSize)
        m_chooser->setCurrentIndex(int(m_pageFirst + m_pageSize - 1 - age));
    else
        fillChooser();
    m_scroll->verticalScrollBar()->setValue(0);
    refresh();
}

bool ReviewWindow::handleKey(const QKeyEvent *e)
{
    if (e->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_Left: stepDecision(-1); return true;
    case Qt::Key_Right: stepDecision(1); return true;
    case Qt::Key_Up: stepTurn(-1); return true;
    case Qt::Key_Down: stepTurn(1); return true;
    case Qt::Key_PageUp: stepGame(-1); return true;
    case Qt::Key_PageDown: stepGame(1); return true;
    case Qt::Key_Home: toDecision(0); return true;
    case Qt::Key_End: toDecision(int(steps().size()) - 1); return true;
    default: return false;
    }
}

bool ReviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The sheet's keys before the scroll area's own: the arrows step, they do not scroll.
    if (watched == m_sheet && event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void ReviewWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    readLater();
}

void ReviewWindow::hideEvent(QHideEvent *e)
{
    // Closed (or minimised), it reads no further; it goes on when shown again.
    m_reading->stop();
    QDialog::hideEvent(e);
}

void ReviewWindow::keyPressEvent(QKeyEvent *e)
{
    // Games are changed from anywhere in the window; the arrows belong to whatever has the focus.
    if ((e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) && handleKey(e))
        return;
    QDialog::keyPressEvent(e);
}

} // namespace review

#include "ReviewWindow.moc"
