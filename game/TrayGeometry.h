// The tray's geometry, in window pixels: the 29 landing spots, where dice and keep marks wait off
// the window, and the slide of a die onto its spot. The player's throw, the computer's turn and
// the tray's widgets all go by it.
#pragma once

#include <algorithm>
#include <array>
#include <span>

namespace game {

inline constexpr int kSpotCount = 29;
inline constexpr int kParkedLeft = -74;         // a die just outside the window's left edge
inline constexpr int kMarkParkedLeft = -60;     // a keep mark outside the window: the die is free
inline constexpr int kMarkAbove = 10;           // the keep mark straddles the die's top edge
inline constexpr int kStep = 58;                // pixels a sliding die moves per tick: one die width

// A place on a die's 58 x 62 picture, from its top-left corner.
struct DiePart
{
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kDieWidth = 58, kDieHeight = 62;   // a die's picture

// Where the game's own marks go on a die at rest. Dice land edge to edge, so only the die's own
// picture is free, and not all of it: its "GARDER" writes across its top 4 pixels, and the
// "GARDER" of a die landed right under it across its bottom 5.
// The key that keeps it: on its right side, under its own "GARDER", clear of the face's pips.
inline constexpr DiePart kKeyCap = {45, 9, 13, 13};
// The advice: across the die's front, under the face.
inline constexpr DiePart kAdvicePlate = {5, 46, 41, 10};
// The advice on a die whose front another die covers: small and square on its right side, under
// its key.
inline constexpr DiePart kAdviceSidePlate = {45, 25, 13, 13};

struct Spot
{
    int left;
    int top;
};

// Whether part of the die lying at `at` meets the picture of a die lying at `other`.
constexpr bool meets(DiePart part, Spot at, Spot other)
{
    const int left = at.left + part.left, top = at.top + part.top;
    return left < other.left + kDieWidth && other.left < left + part.width && top < other.top + kDieHeight
           && other.top < top + part.height;
}

// Two spots of a column lie 52 pixels apart, nearer than a die's height: the lower die covers the
// upper one's front, its "GARDER" too, and the upper one's bottom edge reaches the lower one's
// side. Our marks on a die keep clear of every other die lying on the tray (`others`): the key
// moves down the die's side below a die over it, the advice goes from the front to the side.
constexpr DiePart keyCapOn(Spot at, std::span<const Spot> others)
{
    DiePart cap = kKeyCap;
    for (const Spot &other : others)
        if (meets(cap, at, other))
            cap.top = std::max(cap.top, other.top + kDieHeight - at.top);
    return cap;
}

constexpr DiePart advicePlateOn(Spot at, std::span<const Spot> others)
{
    for (const Spot &other : others)
        if (meets(kAdvicePlate, at, other))
            return kAdviceSidePlate;
    return kAdvicePlate;
}

// Spots 1..29 (element 0 unused). Every Left is kParkedLeft + kStep * k, k = 3..9, so a sliding die
// passes exactly over its spot.
inline constexpr std::array<Spot, kSpotCount + 1> kSpots = {{
    {0, 0},
    {274, 43}, {216, 53}, {332, 53}, {158, 90}, {390, 90}, {274, 105}, {100, 115}, {216, 115},
    {332, 115}, {448, 115}, {158, 152}, {390, 152}, {274, 167}, {100, 177}, {216, 177}, {332, 177},
    {448, 177}, {158, 214}, {390, 214}, {274, 229}, {100, 239}, {216, 239}, {332, 239}, {448, 239},
    {158, 276}, {390, 276}, {274, 291}, {216, 291}, {332, 291},
}};

// The tumbling die's frames, as the tray shows them while a die rolls in.
inline constexpr int kFrameCount = 6;
constexpr int nextFrame(int frame) { return (frame + 1) % kFrameCount; }

struct SlideStep
{
    int left;       // the die's Left after the tick
    bool landed;    // snapped onto its target: show the face and stop
};

// One tick of a die sliding in from the left towards target.
constexpr SlideStep slideStep(int left, int target)
{
    if (left < target)
        return {left + kStep, false};
    return {target, true};
}

} // namespace game
