// The real game, with its scenes and tables, and the means to set a fight up in it.
#pragma once

#include <string_view>
#include <vector>

#include "battle/board/placement_manager.h"
#include "battle/flow/game_play_manager.h"
#include "battle/units/character_data.h"
#include "support/session.h"

// A cell of the field, or with x = -2 of the bench.
struct Cell {
  float x = 0;
  float z = 0;
};

class Game : public Session {
 public:
  static Game InMenu() { return InMenu(Options()); }
  static Game InMenu(const Options& options) { return {options, Start::Menu}; }

  // Level 1 after its intro, with the wave standing ready. The resource tiles are gone and the
  // weather is fair, so that every cell is free and every blow lands.
  static Game InPreparation() { return InPreparation(Options()); }
  static Game InPreparation(const Options& options) { return {options, Start::Preparation}; }

  static GamePlayManager& Battle() { return *GamePlayManager::Instance(); }
  static PlacementManager& Board() { return *PlacementManager::Instance(); }
  static CardData& Row(std::string_view card);

  static host::Vec2 PointOf(Cell cell);
  static std::vector<CharacterData*> Heroes();
  static std::vector<CharacterData*> Enemies();

  // Selects the card on the board, as the shop would, and taps the cell. It costs nothing here.
  // Throws when the placement is refused.
  CharacterData& Place(std::string_view card, Cell cell);

  // Removes the wave and the resource tiles.
  void ClearField();
  void ClearTiles();
  CharacterData& Spawn(std::string_view card, Cell cell);

  void StartFight() { Battle().StartFight(); }
  // Until the fight and the following intro are over.
  [[nodiscard]] bool AwaitPreparation();

  void TapCell(Cell cell) { Tap(PointOf(cell)); }
  void DragHero(Cell from, Cell to) { Drag(PointOf(from), PointOf(to)); }

 protected:
  enum class Start { Menu, Preparation };

  Game(const Options& options, Start start);
};
