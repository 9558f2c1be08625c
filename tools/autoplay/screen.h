// A player's one way to know the game: the widgets and figures that can be seen, and the cards.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/card_data.h"
#include "host/math.h"

namespace autoplay {

namespace widget {

inline constexpr std::string_view kPlay = "Main/Button/Play";
inline constexpr std::string_view kQuit = "Main/Button/Quit";
inline constexpr std::string_view kRefresh = "Button/B_刷新";
inline constexpr std::string_view kUpgrade = "Button/B_升级";
inline constexpr std::string_view kStart = "Button/B_开始战斗";
inline constexpr std::string_view kPause = "Button/Button_Paue";
inline constexpr std::string_view kReturnToMenu = "Paue/Button/Button_ReturnMenu";
inline constexpr std::string_view kVictory = "Win/Crest";
inline constexpr std::string_view kDefeat = "Lose/Crest";

}  // namespace widget

struct Cell {
  int x = 0;
  int z = 0;

  bool on_field() const { return x >= 0; }
  bool operator==(const Cell&) const = default;
};

struct Offer {
  const CardData* card;
  int price;
  host::Vec2 point;

  bool is_prop() const { return card->Role == CardType_Role::道具; }
};

// One of the player's units.
struct Figure {
  const CardData* card;
  Cell cell;
  int level = 1;
  float health = 1;  // The share of its bar that is filled.
  bool has_prop = false;
};

// The shop and the player's half of the board, at one glance.
struct Camp {
  int coins = 0;
  int fielded = 0;
  int cap = 0;
  std::optional<int> upgrade_price;
  std::vector<Offer> offers;
  std::vector<Figure> figures;
  std::vector<Cell> free_field;  // With neither a figure nor a tile on them.
  std::vector<Cell> free_bench;

  bool has_room() const { return fielded < cap; }
};

namespace screen {

// Thrown where the game shows a player less than he needs to play on, such as a label without its
// number.
struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where a widget is, if it can be seen.
std::optional<host::Box> Find(std::string_view widget);
std::vector<host::Vec2> Buttons();
std::optional<host::Vec2> CloseButton();  // Of the open page, or of the pause panel.

// In view, and not veiled by the level's intro.
bool IsShopOpen();
// The level's banner says that the battle cannot be fought.
bool IsBattleRefused();
// Empty while the shop is out of view. Throws Unreadable.
std::optional<Camp> ReadCamp();

host::Vec2 PointOf(Cell cell);
// Where the sell zone comes to rest while a hero is held.
host::Vec2 SellPoint();

}  // namespace screen
}  // namespace autoplay
