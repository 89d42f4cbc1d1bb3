// What follows the turn without changing it: "Conseil" and what a screen reader hears.
#include "app/Unit1.h"

#include "advisor/Coach.h"
#include "app/Conductor.h"
#include "match/Match.h"
#include "scoring/PlayerScoring.h"
#include "speech/Announcer.h"
#include "turn/TurnDriver.h"
#include "stats/StatisticsWindow.h"

// Connected after the turn cycle, so that each hears a step once the others have made it.
void TForm1::connectFollowers()
{
    using app::Conductor;
    using match::Match;
    using turn::TurnDriver;

    // "Conseil" follows the turn and weighs each decision before it is carried out; it never
    // changes what a click does.
    connect(m_match, &Match::aboutToThrow, m_coach, &advisor::Coach::throwing);
    connect(m_turns, &TurnDriver::diceChanged, m_coach, &advisor::Coach::refresh);
    connect(m_match, &Match::stoppingEarly, m_coach, &advisor::Coach::stoppingEarly);
    connect(m_match, &Match::handAnnounced, m_coach, &advisor::Coach::refresh);
    connect(m_match, &Match::aboutToPlace, m_coach, [this](game::Seat, game::Category c) { m_coach->placing(c); });
    connect(m_match, &Match::takenBack, m_coach, &advisor::Coach::takenBack);
    connect(m_coach, &advisor::Coach::becameReady, this, [this] {
        if (m_statistics && m_statistics->isVisible())
            showLostExpectation();
    });

    // What a screen reader hears follows every step. Connected last, it hears each step once the
    // others have made it: the line, the marks and the totals are up to date.
    connect(m_conductor, &Conductor::lineChanged, m_announcer, &speech::Announcer::lineChanged);
    connect(m_turns, &TurnDriver::thrown, m_announcer, &speech::Announcer::thrown);
    connect(m_turns, &TurnDriver::diceStill, m_announcer, &speech::Announcer::diceStill);
    connect(m_turns, &TurnDriver::keptChanged, m_announcer, [this](int die) { m_announcer->keptChanged(die); });
    connect(m_match, &Match::handAnnounced, m_announcer, &speech::Announcer::evaluated);
    connect(m_match, &Match::aboutToPlace, m_announcer, &speech::Announcer::aboutToPlace);
    connect(m_match, &Match::placed, m_announcer, &speech::Announcer::placed);
    connect(m_match, &Match::takenBack, m_announcer, &speech::Announcer::takenBack);
    connect(m_turns, &TurnDriver::rolling, m_announcer, &speech::Announcer::computerRolling);
    connect(m_turns, &TurnDriver::expertRolling, m_announcer, &speech::Announcer::computerRolling);
    connect(m_turns, &TurnDriver::expertKept, m_announcer, &speech::Announcer::expertKept);
    // Between the computers' turns at a table, as between the expert's throws, the window runs on:
    // each move is said by its computer's name before the next one rolls.
    connect(m_turns, &TurnDriver::moveShown, m_announcer, &speech::Announcer::moveShown);
    connect(m_match, &Match::cpuMoved, m_announcer, &speech::Announcer::computerMoved);
    connect(m_turns, &TurnDriver::turnPlayed, m_announcer, &speech::Announcer::turnPlayed);
    connect(m_match, &Match::gameEnded, m_announcer, &speech::Announcer::gameEnded);
    connect(m_scoring, &scoring::PlayerScoring::cursorOn, m_announcer, &speech::Announcer::cursorOn);

}
