// The fourteen categories of the score sheet, and the opponent choices: what the rules speak of. Where a
// category lies on the sheet is the sheet's own business (game/Sheet.h).
#pragma once

#include <array>

namespace game {

// In sheet order, numbered 1..14 like the PlayerScore slots.
enum class Category : int {
    Un = 1, Deux, Trois, Quatre, Cinq, Six,
    Plus, Moins, PetiteSuite, GrandeSuite, Brelan, Full, Carre, Yam,
};

inline constexpr int kCategoryCount = 14;
inline constexpr int kFaceCategoryCount = 6;

inline constexpr std::array<Category, kCategoryCount> kCategories = {
    Category::Un,    Category::Deux,  Category::Trois,       Category::Quatre,      Category::Cinq,
    Category::Six,   Category::Plus,  Category::Moins,       Category::PetiteSuite, Category::GrandeSuite,
    Category::Brelan, Category::Full, Category::Carre,       Category::Yam,
};

// 1..14: the category's slot in PlayerScore and its place in sheet order.
constexpr int number(Category c) { return static_cast<int>(c); }
constexpr bool isValidCategory(int n) { return n >= 1 && n <= kCategoryCount; }
// n must be 1..14.
constexpr Category categoryNumbered(int n) { return static_cast<Category>(n); }

// The six upper categories count the dice of one face; they feed the bonus.
constexpr bool isFace(Category c) { return number(c) <= kFaceCategoryCount; }
// The category of face f (1..6).
constexpr Category faceCategory(int f) { return categoryNumbered(f); }
// The face a face category counts; 0 for the others.
constexpr int faceOf(Category c) { return isFace(c) ? number(c) : 0; }

// Who plays the second column: the original computer (pre-drawn hands, choice lists), the expert,
// which throws up to three times and plays its column perfectly, a friend at the same table,
// who takes turns with the player under the player's rules, or one of the computer's levels
// between the original and the expert ("Débutant", "Moyen", "Fort"), which throw as the expert
// does and play by the player's rules.
enum class Adversary { Computer, Expert, Friend, Beginner, Average, Strong };

} // namespace game
