/*
 * Starts the real game for a test, either in the menu or on a cleared board in preparation, and
 * puts units on the field. The helpers that place, spawn or remove something step at least one
 * frame before they return, so the caller finds the change done.
 */
#include "support/game.h"

#include <stdexcept>

#include "battle/flow/enemy_level_manager.h"
#include "battle/skills/targets.h"
#include "content/content.h"
#include "core/data_manager.h"
#include "core/messages.h"

Game::Game(const Options& options, Start start) : Session(content::BuildLibrary(), options) {
  content::Launch(start == Start::Menu ? "Menu" : "Play");
  Step(3);
  if (start == Start::Menu) return;

  if (!AwaitPreparation()) throw std::runtime_error("the first intro does not end");
  ClearTiles();
  Battle().IsWeather_大雾 = false;
}

CardData& Game::Row(std::string_view card) {
  CardData* row = DataManager::Instance()->SOData_Card->FindByName(card);
  if (!row) throw std::runtime_error(host::Format("no card {}", card));
  return *row;
}

host::Vec2 Game::PointOf(Cell cell) {
  return host::Camera::Main().WorldToScreen({cell.x, 0, cell.z});
}

std::vector<CharacterData*> Game::Heroes() { return Tagged(kHeroTag); }

std::vector<CharacterData*> Game::Enemies() { return Tagged(kEnemyTag); }

CharacterData& Game::Place(std::string_view card, Cell cell) {
  const std::size_t heroes = Heroes().size();
  // Lends the board exactly the price of the card and puts the old balance back after the tap, so
  // a purse of 15 still holds 15.
  const int coins = std::exchange(Board().CurrentCion, CardPrice(Row(card).Camp));
  Board().SetData_Select(card, 0, Row(card).Icon, nullptr);
  VeskEGamePlay::ReadyState_HeroUp::SendEventMessage();
  TapCell(cell);
  Board().CurrentCion = coins;
  Step();

  // The head count is what tells a refusal. The new hero is then taken to be the last in the list.
  if (Heroes().size() == heroes) throw std::runtime_error(host::Format("{} was refused", card));
  return *Heroes().back();
}

void Game::ClearField() {
  for (const CharacterData* enemy : Enemies()) host::Destroy(enemy->object());
  // The step in here also follows the destruction of the enemies above.
  ClearTiles();
}

void Game::ClearTiles() {
  for (const auto* tile : host::FindComponents<RandomResourcesController>()) {
    host::Destroy(tile->object());
  }
  Step();
}

CharacterData& Game::Spawn(std::string_view card, Cell cell) {
  EnemyLevelManager::Instance()->Spawn_Enemy({cell.x, 0, cell.z}, card);
  Step();
  return *Enemies().back();
}

bool Game::AwaitPreparation() {
  // An open board alone is not enough, as the intro may still be running.
  return WaitUntil([] { return Battle().IsBoardOpen() && !Battle().IsInStart; });
}
