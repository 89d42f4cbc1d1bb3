// The opponent switch: its setting, its caption and name, and the expert's table.
#include "opponent/OpponentSwitch.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <optional>

#include "game/Settings.h"
#include "opponent/OpponentInfo.h"
#include "widgets/controls.h"

namespace opponent {

using game::Adversary;

namespace {

const QString kChoiceKey = QStringLiteral("adversaire/choix");
const QString kComputerValue = QStringLiteral("ordinateur");
const QString kExpertValue = QStringLiteral("expert");
const QString kFriendValue = QStringLiteral("ami");
const QString kTableValue = QStringLiteral("table");
// The table's seats, in words (game::tableText): kept once set, whatever is chosen after.
const QString kSeatsKey = QStringLiteral("table/sieges");

// The settings' word for each opponent, in the switch's order.
const std::array<std::pair<Adversary, QString>, 6> kValues = {{
    {Adversary::Computer, kComputerValue},
    {Adversary::Expert, kExpertValue},
    {Adversary::Friend, kFriendValue},
    {Adversary::Beginner, QStringLiteral("debutant")},
    {Adversary::Average, QStringLiteral("moyen")},
    {Adversary::Strong, QStringLiteral("fort")},
}};

QString valueOf(Adversary adversary)
{
    for (const auto &[a, value] : kValues)
        if (a == adversary)
            return value;
    return kComputerValue;
}

// The solved tables a game's computers play by: the expert's, Fort's.
QList<advisor::Rules> tablesOf(const game::Roster &roster)
{
    QList<advisor::Rules> rules;
    if (roster.has(game::Brain::Expert))
        rules << advisor::Rules::Computer;
    if (roster.has(game::Brain::Strong))
        rules << advisor::Rules::Player;
    return rules;
}

} // namespace

OpponentSwitch::OpponentSwitch(TSpeedButton *Adversaire, Files files, QObject *parent)
    : QObject(parent), m_button(Adversaire), m_files(std::move(files)),
      m_loader(new advisor::TableLoader(m_files.cache, advisor::Rules::Computer, this)),
      m_playerLoader(new advisor::TableLoader(m_files.playerCache, advisor::Rules::Player, this))
{
    // Any other word is the original computer: an old or odd file changes nothing.
    const QString saved = game::Settings(m_files.settings).value(kChoiceKey, kComputerValue).toString();
    m_chosen = m_current = Adversary::Computer;
    for (const auto &[a, value] : kValues)
        if (saved == value)
            m_chosen = m_current = a;
    if (saved == kTableValue)
        m_chosenTable = m_currentTable = rememberedTable();
    m_button->setCheckable(true);
    for (advisor::TableLoader *l : {m_loader, m_playerLoader}) {
        connect(l, &advisor::TableLoader::progress, this, [this, l](int percent) {
            m_progress[l] = percent;
            show();
        });
        connect(l, &advisor::TableLoader::loaded, this, [this, l] {
            m_progress.remove(l);
            show();
            emit expertTableReady(l->shared());
        });
    }
    show();
}

QList<advisor::TableLoader *> OpponentSwitch::loadersWanted() const
{
    QList<advisor::TableLoader *> wanted;
    const auto add = [&](Adversary a, const std::optional<game::Roster> &table) {
        for (advisor::Rules rules : tablesOf(table ? *table : opponentFor(a).roster()))
            if (!wanted.contains(loader(rules)))
                wanted << loader(rules);
    };
    add(m_chosen, m_chosenTable);
    add(m_current, m_currentTable);
    return wanted;
}

bool OpponentSwitch::tableReady() const
{
    const QList<advisor::TableLoader *> wanted = loadersWanted();
    if (wanted.isEmpty())
        return m_loader->ready();
    return std::all_of(wanted.begin(), wanted.end(), [](const advisor::TableLoader *l) { return l->ready(); });
}

void OpponentSwitch::choose(Adversary adversary)
{
    if (adversary != m_chosen || m_chosenTable) {
        m_chosen = adversary;
        m_chosenTable.reset();
        // Not remembered when it cannot be saved: the choice holds for this run all the same.
        game::Settings(m_files.settings).setValue(kChoiceKey, valueOf(adversary));
    }
    restore();
    show();
    if (m_chosen != m_current || m_currentTable)
        emit chosenChanged(m_chosen);
}

void OpponentSwitch::next()
{
    // The levels come after the three the switch first had: once or twice, A chooses as it did.
    // After Fort comes the table, which its window sets; after the table, the computer again.
    if (m_chosenTable) {
        choose(Adversary::Computer);
        return;
    }
    if (m_chosen == kValues.back().first) {
        emit tableAsked();
        return;
    }
    for (size_t i = 0; i + 1 < kValues.size(); ++i)
        if (kValues[i].first == m_chosen) {
            choose(kValues[i + 1].first);
            return;
        }
    choose(Adversary::Computer);
}

void OpponentSwitch::gameStarts()
{
    m_current = m_chosen;
    m_currentTable = m_chosenTable;
    show();
}

void OpponentSwitch::restore()
{
    for (advisor::TableLoader *l : loadersWanted())
        l->start();   // nothing while it loads or once it is there
}

void OpponentSwitch::chooseTable(const game::Roster &table, bool remember)
{
    m_chosenTable = table;
    if (remember) {
        game::Settings settings(m_files.settings);
        settings.setValue(kSeatsKey, game::tableText(table));
        settings.setValue(kChoiceKey, kTableValue);
    }
    restore();
    show();
    if (m_chosenTable != m_currentTable)
        emit chosenChanged(m_chosen);
}

std::optional<game::Roster> OpponentSwitch::rememberedTable() const
{
    // QSettings may hand words with commas back as a list.
    const QVariant saved = game::Settings(m_files.settings).value(kSeatsKey);
    const QString text = saved.typeId() == QMetaType::QStringList ? saved.toStringList().join(QLatin1Char(',')) : saved.toString();
    return text.isEmpty() ? std::nullopt : game::readTable(text).table;
}

namespace {

// A table is named by its seats' number: "À plusieurs (4)"; an opponent of two by its name, or
// its short name where the switch's second line has less room.
QString nameOf(Adversary adversary, const std::optional<game::Roster> &table, bool shortForm = false)
{
    if (table)
        //: The opponent switch's name for a table of several: %1 its number of seats, the player's included.
        return QCoreApplication::translate("Table", "À plusieurs (%1)").arg(table->count());
    return shortForm ? opponentFor(adversary).shortName() : opponentFor(adversary).name();
}

} // namespace

QString OpponentSwitch::chosenName() const
{
    return nameOf(m_chosen, m_chosenTable);
}

// The caption names the opponent of the game being played; under it, the next game's when it
// differs, and how far the table they play by has got while it loads for a game against them.
void OpponentSwitch::show()
{
    // The least advanced of the tables wanted that load and have said how far they are.
    int percent = -1;
    for (advisor::TableLoader *l : loadersWanted())
        if (const int p = m_progress.value(l, -1); l->loading() && p >= 0)
            percent = percent < 0 ? p : std::min(percent, p);
    const bool loading = percent >= 0;
    const bool differs = waiting();
    //: The opponent switch's first line: %1 is the opponent of the game being played.
    QString caption = QCoreApplication::translate("Computer", "Adversaire : %1").arg(nameOf(m_current, m_currentTable));
    QString detail;
    if (differs && loading)
        //: The opponent switch's second line: %1 plays from the next game on; its table is %2 percent ready.
        detail = QCoreApplication::translate("Computer", "Prochaine partie : %1 (%2 %)")
                     .arg(nameOf(m_chosen, m_chosenTable, true))
                     .arg(percent);
    else if (differs)
        //: The opponent switch's second line: %1 plays from the next game on.
        detail = QCoreApplication::translate("Computer", "Prochaine partie : %1").arg(nameOf(m_chosen, m_chosenTable, true));
    else if (loading)
        //: The opponent switch's second line while the table the computer plays by is being made: %1 percent done.
        detail = QCoreApplication::translate("Computer", "Préparation : %1 %").arg(percent);
    m_button->setText(detail.isEmpty() ? caption : caption + QLatin1Char('\n') + detail);
    m_button->setChecked(m_chosen != Adversary::Computer || m_chosenTable);
    // A screen reader reads the same, on one line, and the state of the switch: on for any opponent
    // but the original computer.
    m_button->setAccessibleName(detail.isEmpty() ? caption : caption + QStringLiteral(", ") + detail);
    announceChange(m_button);
}

} // namespace opponent
