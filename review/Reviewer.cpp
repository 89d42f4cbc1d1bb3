// The table behind the reviews, got once, and the reviews it made.
#include "review/Reviewer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QDir>

#include "game/SafeFile.h"
#include "history/GamesIndex.h"

namespace review {

Reviewer::Reviewer(Sources sources, QObject *parent) : QObject(parent), m_sources(std::move(sources)) {}

void Reviewer::setSolver(advisor::TableLoader::Solver solver)
{
    m_solver = std::move(solver);
    if (m_loader)
        m_loader->setSolver(m_solver);
}

void Reviewer::requestTable()
{
    if (m_table)
        return;
    if (m_sources.heldTable)
        if (const advisor::Strategy *held = m_sources.heldTable();
            held && held->coversWholeGame() && held->rules() == advisor::Rules::Player) {
            m_table = std::make_shared<const advisor::Strategy>(*held);
            emit ready();
            return;
        }
    if (!m_loader) {
        m_loader = new advisor::TableLoader(m_sources.cache, advisor::Rules::Player, this);
        if (m_solver)
            m_loader->setSolver(m_solver);
        connect(m_loader, &advisor::TableLoader::progress, this, [this](int percent) {
            m_progress = percent;
            emit progress(percent);
        });
        connect(m_loader, &advisor::TableLoader::loaded, this, [this] {
            if (m_table)
                return;   // the advice's came first
            m_table = m_loader->shared();
            emit ready();
        });
    }
    m_loader->start();
}

bool Reviewer::solving() const
{
    return !m_table && m_loader && m_loader->loading();
}

const GameReview *Reviewer::reviewOf(const match::GameRecord &game)
{
    for (qsizetype i = m_made.size() - 1; i >= 0; --i)
        if (m_made[i].first == game) {
            if (i != m_made.size() - 1)
                m_made.move(i, m_made.size() - 1);
            return &m_made.constLast().second;
        }
    if (!m_table)
        return nullptr;
    if (m_made.size() >= kKept)
        m_made.removeFirst();
    m_made.append({game, analyse(game, *m_table)});
    return &m_made.constLast().second;
}

namespace {

// The losses' cache: a few lines of text, the game's line's digest first.
//   yams-pertes-1
//   <SHA-256 of the game's line, hex>
//   <a perfect player's average>
//   <turn 1> ... <turn 14>, each a figure or "-" for a turn with none
constexpr char kLossesMagic[] = "yams-pertes-1";
constexpr qint64 kMostLossesBytes = 4096;

QByteArray digestOf(const match::GameRecord &game)
{
    return QCryptographicHash::hash(match::toLine(game), QCryptographicHash::Sha256).toHex();
}

QByteArray textOf(const QByteArray &digest, const Reviewer::Losses &losses)
{
    QByteArray text = QByteArray(kLossesMagic) + '\n' + digest + '\n' + QByteArray::number(losses.perfectAverage, 'g', 17) + '\n';
    for (int t = 1; t <= game::kCategoryCount; ++t)
        text += (t > 1 ? " " : "") + (losses.perTurn[size_t(t)] ? QByteArray::number(*losses.perTurn[size_t(t)], 'g', 17) : QByteArray("-"));
    return text + '\n';
}

// What the cache holds, if it reads whole; anything else is no cache of ours and is passed over.
std::optional<std::pair<QByteArray, Reviewer::Losses>> readLosses(const QString &path)
{
    // Only a regular file is opened: a FIFO would hold the window.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > kMostLossesBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.read(kMostLossesBytes).split('\n');
    if (lines.size() != 5 || lines[0] != kLossesMagic || lines[1].size() != 64 || !lines[4].isEmpty())
        return std::nullopt;
    Reviewer::Losses losses;
    bool ok = false;
    losses.perfectAverage = lines[2].toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const QList<QByteArray> turns = lines[3].split(' ');
    if (turns.size() != game::kCategoryCount)
        return std::nullopt;
    for (int t = 1; t <= game::kCategoryCount; ++t) {
        if (turns[t - 1] == "-")
            continue;
        const double lost = turns[t - 1].toDouble(&ok);
        if (!ok || !(lost >= 0) || lost > 1000)
            return std::nullopt;
        losses.perTurn[size_t(t)] = lost;
    }
    return std::pair{lines[1], losses};
}

} // namespace

std::optional<Reviewer::Losses> Reviewer::playersLosses(const match::GameRecord &game)
{
    const QByteArray digest = digestOf(game);
    if (!m_kept || m_kept->first != digest)
        if (std::optional<std::pair<QByteArray, Losses>> read = readLosses(m_sources.lossesCache); read && read->first == digest)
            m_kept = std::move(read);
    if (m_kept && m_kept->first == digest)
        return m_kept->second;
    const GameReview *review = reviewOf(game);
    if (!review)
        return std::nullopt;
    m_kept = std::pair{digest, Losses{review->lostPerTurn(game::kPlayerSeat), m_table->optimum()}};
    // Kept for the next start; a cache that cannot be written costs a table's load then, no more.
    // Through no link another user could have put there, and never a cut file.
    if (!m_sources.lossesCache.isEmpty()) {
        QDir().mkpath(QFileInfo(m_sources.lossesCache).absolutePath());
        game::replaceWholeFile(m_sources.lossesCache, textOf(digest, m_kept->second));
    }
    return m_kept->second;
}

std::optional<match::GameRecord> Reviewer::lastGame(QString *failure) const
{
    // A table's games among the others: the review opens on the file's last, whichever it is.
    history::GamesIndex index(m_sources.gamesFile, history::GamesIndex::Kind::Every);
    index.readBack(1, 0);
    if (failure)
        *failure = index.failure();
    if (!index.failure().isEmpty() || index.count() == 0)
        return std::nullopt;
    return index.game(0);
}

} // namespace review
