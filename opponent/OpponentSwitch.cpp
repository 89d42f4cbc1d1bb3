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
    if (adversary != m_chosen) {
        m_chosen = adversary;
        // Not remembered when it cannot be saved: the choice holds for this run all the same.
        game::Settings(m_files.settings).setValue(kChoiceKey, valueOf(adversary));
    }
    restore();
    show(m_percent);
    if (m_chosen != m_current)
        emit chosenChanged(m_chosen);
}

void OpponentSwitch::next()
{
    choose(m_chosen == Adversary::Computer ? Adversary::Expert
           : m_chosen == Adversary::Expert ? Adversary::Friend
                                           : Adversary::Computer);
}

void OpponentSwitch::gameStarts()
{
    m_current = m_chosen;
    show(m_percent);
}

void OpponentSwitch::restore()
{
    if (playsTheExpert(m_chosen) || playsTheExpert(m_current))
        m_loader->start();   // nothing while it loads or once it is there
}

// The caption names the opponent of the game being played; under it, the next game's when it
// differs, and how far the expert's table has got while it loads for a game against it.
void OpponentSwitch::show(int percent)
{
    m_percent = m_loader->loading() ? percent : -1;
    const bool expertAhead = playsTheExpert(m_chosen) || playsTheExpert(m_current);
    const bool loading = m_percent >= 0 && expertAhead;
    //: The opponent switch's first line: %1 is the opponent of the game being played.
    QString caption = QCoreApplication::translate("Computer", "Adversaire : %1").arg(opponentFor(m_current).name());
    QString detail;
    if (m_chosen != m_current && loading)
        //: The opponent switch's second line: %1 plays from the next game on; its table is %2 percent ready.
        detail = QCoreApplication::translate("Computer", "Prochaine partie : %1 (%2 %)")
                     .arg(opponentFor(m_chosen).name())
                     .arg(m_percent);
    else if (m_chosen != m_current)
        //: The opponent switch's second line: %1 plays from the next game on.
        detail = QCoreApplication::translate("Computer", "Prochaine partie : %1").arg(opponentFor(m_chosen).name());
    else if (loading)
        //: The opponent switch's second line while the expert's table is being made: %1 percent done.
        detail = QCoreApplication::translate("Computer", "Préparation : %1 %").arg(m_percent);
    m_button->setText(detail.isEmpty() ? caption : caption + QLatin1Char('\n') + detail);
    m_button->setChecked(m_chosen != Adversary::Computer);
    // A screen reader reads the same, on one line, and the state of the switch: on for any opponent
    // but the original computer.
    m_button->setAccessibleName(detail.isEmpty() ? caption : caption + QStringLiteral(", ") + detail);
    announceChange(m_button);
}

} // namespace opponent
