// The tray: the five dice pictures, their "GARDER" marks, the keys shown on them and the hidden
// throw index. It only draws: what a die shows and whether it is kept are the match's, and
// nothing here is read back as a fact of the game.
#pragma once

#include <QPoint>
#include <QRect>
#include <array>
#include <vector>

class QImage;
class QWidget;
class TBankImg;
class TImage;
class TLabel;

namespace game {
struct Spot;
}

namespace widgets {

class KeyCap;

class Tray
{
public:
    // Dice and marks count from 1 (element 0 unused). The key caps are made here, beside the dice.
    Tray(const std::array<TImage *, 6> &dice, const std::array<TLabel *, 6> &marks, TLabel *Mem);

    TImage *die(int i) const { return m_dice[i]; }
    TLabel *mark(int i) const { return m_marks[i]; }

    // ---- Keeping: the mark over a die landed at (left, top), its face on the die's Tag.
    void keep(int i, int left, int top, int face);
    void release(int i);

    // ---- The dice on the tray
    // Lies on the window, where a click can reach it.
    bool isOnWindow(int i) const;
    // Where die i lies now.
    QPoint position(int i) const;
    // One tick of a die sliding in from the left to (left, top): true once it has landed there.
    bool slideTowards(int i, int left, int top);
    // Die i lies at (left, top) at once: a hand taken back to the tray.
    void place(int i, int left, int top);
    // Shows a tumbling frame on die i.
    void showFrame(int i, const QImage &frame);
    // One tick of die i rolling in, the player's or the computer's: a step of its slide towards
    // (left, top) showing the next tumbling frame of bank, or its landing there. True once landed.
    bool roll(int i, int left, int top, TBankImg &bank);
    // Die i's next tumbling frame: a throw starts it afresh, a landing moves it on one, and the
    // computer's dice tumble on from where the player's stopped.
    int frame(int i) const { return m_frames[i]; }
    void setFrame(int i, int frame) { m_frames[i] = frame; }
    void parkDie(int i);
    void parkDice();
    void parkMarks();

    // ---- The key that keeps or releases die i (1..5), as a key cap on the die's side. It goes
    // with the die: a die that moves or leaves the tray drops it.
    void showKey(int i);
    bool isKeyShown(int i) const;

    // ---- Where the advice's plate goes on die i as it lies: clear of the dice around it.
    QRect advicePlate(int i) const;

    // ---- The throw's first entry in the turn's lists (0, 5, 10), shown as Mem's text.
    void setThrowIndex(int index);

private:
    void hideKey(int i);
    // Key i, or every key shown, clear of the dice lying around its die now.
    void placeKey(int i);
    void placeKeys();
    // Where the dice other than i lie on the window.
    std::vector<game::Spot> othersOnWindow(int i) const;

    std::array<TImage *, 6> m_dice;
    std::array<TLabel *, 6> m_marks;
    std::array<KeyCap *, 6> m_keys{};
    std::array<int, 6> m_frames{};
    TLabel *m_mem;
};

} // namespace widgets
