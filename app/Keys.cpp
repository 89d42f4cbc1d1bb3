// The window's keys: one table of what each does, looked up.
#include "app/Keys.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

#include "advisor/Coach.h"
#include "app/SizeSwitch.h"
#include "app/Unit1.h"
#include "match/Match.h"
#include "opponent/OpponentSwitch.h"
#include "scoring/PlayerScoring.h"
#include "scoring/PreviewSwitch.h"
#include "opponent/OpponentInfo.h"
#include "speech/Announcer.h"
#include "speech/Sentences.h"
#include "turn/SpeedSwitch.h"
#include "turn/TurnDriver.h"
#include "widgets/Tray.h"
#include "widgets/controls.h"

namespace app {

bool Keys::press(const QKeyEvent *e) const
{
    if (e->isAutoRepeat())
        return false;
    // The keypad's Enter and digits are the same keys as the main keyboard's.
    const QKeyCombination pressed(e->modifiers() & ~Qt::KeypadModifier, Qt::Key(e->key()));
    for (const Entry &entry : m_entries)
        if (entry.key == pressed) {
            entry.action();
            return true;
        }
    return false;
}

} // namespace app

// The window's keys: each does what a click could do at that moment, and nothing when it could
// not. No control takes the keyboard, so they all arrive here, and never from another window.
void TForm1::keyPressEvent(QKeyEvent *e)
{
    if (!m_keys->press(e))
        QWidget::keyPressEvent(e);
}

void TForm1::connectKeys()
{
    // The dice played by keys: from then on each die shows its key. The other keys leave the
    // tray as a mouse player knows it (C, S, T... are shortcuts of buttons).
    auto keepDie = [this](int i) {
        return [this, i] {
            m_turns->showKeys();
            if (m_tray->isOnWindow(i))
                m_turns->toggleKeep(i);   // what ImgNClick does
        };
    };
    // Before the turn's first throw a key of the sheet has nothing to act on: it says so, or that
    // the computer is still playing.
    auto throwFirst = [this] {
        if (m_match->sheetOpen() || m_match->state().ThrowNo != 0 || m_match->finished())
            return;
        if (Timer7->isActive())
            m_announcer->sayUnlessHeld(speech::Sentences::computerPlaying());
        else
            m_announcer->say(speech::Sentences::throwFirst());
    };
    // The announced hand names the cursor's cell: Return places it there, moved or not.
    auto placeOrValidate = [this, throwFirst] {
        if (m_match->sheetOpen() && (m_scoring->cursorMoved() || m_match->handWaiting()))
            m_scoring->placeAtCursor();
        else if (Valider->isEnabled())
            ValiderClick(Valider);
        else
            throwFirst();
    };
    auto moveCursor = [this, throwFirst](int step) {
        return [this, throwFirst, step] {
            m_scoring->moveCursor(step);
            if (!m_match->sheetOpen())
                throwFirst();
        };
    };
    auto history = [this] {
        if (Scores->isVisible())
            SpeedButton1Click(SpeedButton1);
        else
            BitBtn1Click(BitBtn1);
    };
    m_keys = std::make_unique<app::Keys>(QList<app::Keys::Entry>{
        {Qt::Key_Space, [this] {
             m_turns->showKeys();
             if (LanceD->isEnabled())
                 LanceDClick(LanceD);
             else if (m_match->sheetOpen())
                 m_announcer->say(speech::Sentences::noThrowLeft());
         }},
        {Qt::Key_1, keepDie(1)}, {Qt::Key_2, keepDie(2)}, {Qt::Key_3, keepDie(3)},
        {Qt::Key_4, keepDie(4)}, {Qt::Key_5, keepDie(5)},
        {Qt::Key_Return, placeOrValidate}, {Qt::Key_Enter, placeOrValidate},
        {Qt::Key_Up, moveCursor(-1)}, {Qt::Key_Left, moveCursor(-1)},
        {Qt::Key_Down, moveCursor(1)}, {Qt::Key_Right, moveCursor(1)},
        {Qt::Key_S, history},
        {Qt::Key_Escape, [this] {
             if (Scores->isVisible())
                 SpeedButton1Click(SpeedButton1);
         }},
        {Qt::Key_F1, [this] { BA00Click(BA00); }},
        {Qt::Key_T, [this] { showStatistics(); }},
        {Qt::Key_V, [this] { showReview(); }},
        {Qt::Key_C, [this] {
             m_coach->toggle();
             m_announcer->say(speech::Sentences::adviceSwitched(m_coach->isOn()));
         }},
        {Qt::Key_P, [this] {
             m_preview->toggle();
             m_announcer->say(speech::Sentences::previewSwitched(m_preview->isOn()));
         }},
        {Qt::Key_G, [this] {
             m_speed->toggle();
             m_announcer->say(speech::Sentences::speedSwitched(m_speed->isFast()));
         }},
        {Qt::Key_Z, [this] {
             m_size->next();
             m_announcer->say(m_size->sentence());
         }},
        {Qt::Key_A, [this] {
             m_opponentSwitch->next();   // as a click on the switch
             // Played at once, the new game says who it is against.
             const opponent::OpponentSwitch &chosen = *m_opponentSwitch;
             if (chosen.waiting() || !blankSheet())
                 m_announcer->say(speech::Sentences::opponentChosen(chosen.chosenName(), !chosen.waiting()));
         }},
        {Qt::Key_N, [this] { NewGameClick(NewGameButton); }},
        {Qt::CTRL | Qt::Key_Z, [this] {
             using Why = speech::Sentences::NoTakeBack;
             const QTimer *const timers[] = {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7};
             const bool moving = std::any_of(std::begin(timers), std::end(timers), [](const QTimer *t) { return t->isActive(); });
             if (!moving && m_match->canTakeBack()) {
                 AnnulerClick(Annuler);
                 return;
             }
             m_announcer->say(speech::Sentences::noTakeBack(moving                      ? Why::Moving
                                                            : m_match->finished()       ? Why::Over
                                                            : m_match->state().ThrowNo ? Why::Thrown
                                                                                       : Why::NothingPlaced));
         }},
        {Qt::Key_R, [this] { m_announcer->repeat(); }},
        {Qt::Key_L, [this] { m_announcer->openCells(); }},
        {Qt::Key_O, [this] { m_announcer->otherCell(); }},
        {Qt::CTRL | Qt::Key_Q, [this] { BB3Click(BB3); }},
        // No control takes the keyboard, so Tab goes round them in words: each says its name,
        // its state and its key.
        {Qt::Key_Tab, [this] { sayControl(1); }},
        {Qt::Key_Backtab, [this] { sayControl(-1); }},
        {Qt::SHIFT | Qt::Key_Backtab, [this] { sayControl(-1); }},
    });
}

void TForm1::sayControl(int step)
{
    struct Stop
    {
        QWidget *control;
        const char *key;   // none: the control's description tells how it is used
    };
    const Stop round[] = {
        {Image0, nullptr},
        {LanceD, QT_TRANSLATE_NOOP("Speech", "Espace")},
        {Valider, QT_TRANSLATE_NOOP("Speech", "Entrée")},
        {SG, nullptr},
        {Conseil, QT_TRANSLATE_NOOP("Speech", "C")},
        {Apercu, QT_TRANSLATE_NOOP("Speech", "P")},
        {Vitesse, QT_TRANSLATE_NOOP("Speech", "G")},
        {Adversaire, QT_TRANSLATE_NOOP("Speech", "A")},
        {Annuler, QT_TRANSLATE_NOOP("Speech", "Ctrl+Z")},
        {NewGameButton, QT_TRANSLATE_NOOP("Speech", "N")},
        {BitBtn1, QT_TRANSLATE_NOOP("Speech", "S")},
        {StatsButton, QT_TRANSLATE_NOOP("Speech", "T")},
        {BA00, QT_TRANSLATE_NOOP("Speech", "F1")},
        {BB3, QT_TRANSLATE_NOOP("Speech", "Ctrl+Q")},
    };
    const int count = int(std::size(round));
    m_controlAt = m_controlAt < 0 ? (step > 0 ? 0 : count - 1) : (m_controlAt + step + count) % count;
    const Stop &stop = round[m_controlAt];
    if (stop.control == Image0) {
        m_announcer->say(speech::Sentences::tableKeys());
        return;
    }
    QAccessibleInterface *about = QAccessible::queryAccessibleInterface(stop.control);
    const QString name = about ? about->text(QAccessible::Name) : stop.control->accessibleName();
    if (!stop.key) {
        //: Tab's round of the window's controls: %1 a control's name, %2 how it is used.
        m_announcer->say(QCoreApplication::translate("Speech", "%1 : %2").arg(name, stop.control->accessibleDescription()));
        return;
    }
    QString state;
    if (!stop.control->isEnabled())
        //: Tab's round of the window's controls: a control that cannot be used now.
        state = QCoreApplication::translate("Speech", "indisponible");
    // The opponent's and the speed's switches are choices, said by their names ("Adversaire : Expert",
    // "Vitesse : Rapide"), not switches on or off.
    else if (auto *button = qobject_cast<QAbstractButton *>(stop.control);
             button && button->isCheckable() && button != Adversaire && button != Vitesse)
        state = button->isChecked() ? QCoreApplication::translate("Speech", "activé")
                                    : QCoreApplication::translate("Speech", "désactivé");
    m_announcer->say(speech::Sentences::control(name, state, QCoreApplication::translate("Speech", stop.key)));
}
