// The opponent switch: its setting, its caption and name, and the expert's table.
#include "opponent/OpponentSwitch.h"

#include <QCoreApplication>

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

QString valueOf(Adversary adversary)
{
    return adversary == Adversary::Expert   ? kExpertValue
           : adversary == Adversary::Friend ? kFriendValue
                                            : kComputerValue;
}

// The expert sits at that opponent's table: its games need the expert's table.
bool playsTheExpert(Adversary adversary)
{
    return opponentFor(adversary).roster().has(game::Brain::Expert);
}

} // namespace

OpponentSwitch::OpponentSwitch(TSpeedButton *Adversaire, Files files, QObject *parent)
    : QObject(parent), m_button(Adversaire), m_files(std::move(files)),
      m_loader(new advisor::TableLoader(m_files.cache, advisor::Rules::Computer, this))
{
    // Anything but "expert" or "ami" is the original computer: an old or odd file changes nothing.
    const QString saved = game::Settings(m_files.settings).value(kChoiceKey, kComputerValue).toString();
    m_chosen = m_current = saved == kExpertValue   ? Adversary::Expert
                           : saved == kFriendValue ? Adversary::Friend
                                                   : Adversary::Computer;
    if (saved == kTableValue)
        m_chosenTable = m_currentTable = rememberedTable();
    m_button->setCheckable(true);
    connect(m_loader, &advisor::TableLoader::progress, this, [this](int percent) { show(percent); });
    connect(m_loader, &advisor::TableLoader::loaded, this, [this] {
        show();
        emit expertTableReady(m_loader->shared());
    });
    show();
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
    show(m_percent);
    if (m_chosen != m_current || m_currentTable)
        emit chosenChanged(m_chosen);
}

void OpponentSwitch::next()
{
    // After the friend comes the table, which its window sets; after the table, the computer again.
    if (!m_chosenTable && m_chosen == Adversary::Friend) {
        emit tableAsked();
        return;
    }
    choose(m_chosenTable                      ? Adversary::Computer
           : m_chosen == Adversary::Computer ? Adversary::Expert
                                              : Adversary::Friend);
}

void OpponentSwitch::gameStarts()
{
    m_current = m_chosen;
    m_currentTable = m_chosenTable;
    show(m_percent);
}

bool OpponentSwitch::expertAhead() const
{
    const auto plays = [](Adversary adversary, const std::optional<game::Roster> &table) {
        return table ? table->has(game::Brain::Expert) : playsTheExpert(adversary);
    };
    return plays(m_chosen, m_chosenTable) || plays(m_current, m_currentTable);
}

void OpponentSwitch::restore()
{
    if (expertAhead())
        m_loader->start();   // nothing while it loads or once it is there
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
    show(m_percent);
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

// A table is named by its seats' number: "À plusieurs (4)".
QString nameOf(Adversary adversary, const std::optional<game::Roster> &table)
{
    //: The opponent switch's name for a table of several: %1 its number of seats, the player's included.
    return table ? QCoreApplication::translate("Table", "À plusieurs (%1)").arg(table->count()) : opponentFor(adversary).name();
}

} // namespace

QString OpponentSwitch::chosenName() const
{
    return nameOf(m_chosen, m_chosenTable);
}

// The caption names the opponent of the game being played; under it, the next game's when it
// differs, and how far the expert's table has got while it loads for a game against it.
void OpponentSwitch::show(int percent)
{
    m_percent = m_loader->loading() ? percent : -1;
    const bool loading = m_percent >= 0 && expertAhead();
    const bool differs = waiting();
    //: The opponent switch's first line: %1 is the opponent of the game being played.
    QString caption = QCoreApplication::translate("Computer", "Adversaire : %1").arg(nameOf(m_current, m_currentTable));
    QString detail;
    if (differs && loading)
        //: The opponent switch's second line: %1 plays from the next game on; its table is %2 percent ready.
        detail = QCoreApplication::translate("Computer", "Prochaine partie : %1 (%2 %)")
                     .arg(nameOf(m_chosen, m_chosenTable))
                     .arg(m_percent);
    else if (differs)
        //: The opponent switch's second line: %1 plays from the next game on.
        detail = QCoreApplication::translate("Computer", "Prochaine partie : %1").arg(nameOf(m_chosen, m_chosenTable));
    else if (loading)
        //: The opponent switch's second line while the expert's table is being made: %1 percent done.
        detail = QCoreApplication::translate("Computer", "Préparation : %1 %").arg(m_percent);
    m_button->setText(detail.isEmpty() ? caption : caption + QLatin1Char('\n') + detail);
    m_button->setChecked(m_chosen != Adversary::Computer || m_chosenTable);
    // A screen reader reads the same, on one line, and the state of the switch: on for any opponent
    // but the original computer.
    m_button->setAccessibleName(detail.isEmpty() ? caption : caption + QStringLiteral(", ") + detail);
    announceChange(m_button);
}

} // namespace opponent
