// The table behind the reviews, got once, and the reviews it made.
#include "review/Reviewer.h"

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

std::optional<match::GameRecord> Reviewer::lastGame(QString *failure) const
{
    history::GamesIndex index(m_sources.gamesFile);
    index.readBack(1, 0);
    if (failure)
        *failure = index.failure();
    if (!index.failure().isEmpty() || index.count() == 0)
        return std::nullopt;
    return index.game(0);
}

} // namespace review
