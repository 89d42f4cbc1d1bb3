// What the current hand offers each category: plain data of the player's turn, filled by the
// scoring rules.
#pragma once

namespace game {

struct Offers
{
    int FacePoints[7] = {};     // faces 1..6 (element 0 unused): face x dice showing it
    int SumOffer = 0;           // for PLUS and MOINS
    int PetiteSuiteOffer = 0;
    int GrandeSuiteOffer = 0;
    int BrelanOffer = 0;        // 3 x the face shown three times or more
    int FullOffer = 0;
    int CarreOffer = 0;
    int YamOffer = 0;

    friend bool operator==(const Offers &, const Offers &) = default;
};

} // namespace game
