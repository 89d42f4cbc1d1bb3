// The tray: the five dice pictures, their "GARDER" marks, the keys shown on them and the hidden
// throw index. The widgets hold the state (a die is kept while its mark lies on the window, the
// kept face is the die's Tag, the throw's first entry is Mem's text); this is the one place that
// reads it from them.
#pragma once

#include <QPoint>
#include <array>

class QImage;
class QWidget;
class TImage;
class TLabel;

namespace widgets {

class KeyCap;

class Tray
{
public:
    // Dice and marks count from 1 (element 0 unused). The key caps are made here, beside the dice.
    Tray(const std::array<TImage *, 6> &dice, const std::array<TLabel *, 6> &marks, TLabel *Mem);

    TImage *die(int i) const { return m_dice[i]; }
    TLabel *mark(int i) const { return m_marks[i]; }

    // ---- Keeping
    bool isKept(int i) const;
    // The face kept under the mark; 0 while the die is free.
    int keptFace(int i) const;
    // Sets the mark over a die landed at (left, top), keeping its face.
    void keep(int i, int left, int top, int face);
    void release(int i);
    // Whether a keep mark lies off the window: the one rule for "kept", also for screen readers.
    static bool isParkedMark(const QWidget *mark);

    // ---- The dice on the tray
    // The face a die shows, 1..6; 0 while it tumbles or shows nothing.
    int shownFace(int i) const;
    // Off the window: not thrown yet this turn, or gone with the computer's turn.
    bool isParked(int i) const;
    static bool isParkedDie(const QWidget *die);
    // Lies on the window, where a click can reach it.
    bool isOnWindow(int i) const;
    // What the "Conseil" plate on die i says (set by the advisor's marks).
    enum class Advice { None, Keep, ThrowAgain };
    Advice advice(int i) const;
    // Where die i lies now.
    QPoint position(int i) const;
    // One tick of a die sliding in from the left to (left, top): true once it has landed there.
    bool slideTowards(int i, int left, int top);
    // Shows a tumbling frame on die i.
    void showFrame(int i, const QImage &frame);
    void parkDie(int i);
    void parkDice();
    void parkMarks();

    // ---- The key that keeps or releases die i (1..5), as a key cap on the die's side. It goes
    // with the die: a die that moves or leaves the tray drops it.
    void showKey(int i);
    bool isKeyShown(int i) const;

    // ---- The throw's first entry in the turn's lists (0, 5, 10), kept as Mem's text.
    int throwIndex() const;
    void setThrowIndex(int index);

private:
    void hideKey(int i);

    std::array<TImage *, 6> m_dice;
    std::array<TLabel *, 6> m_marks;
    std::array<KeyCap *, 6> m_keys{};
    TLabel *m_mem;
};

} // namespace widgets
