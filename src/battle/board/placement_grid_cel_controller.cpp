/*
 * Turns a pointer release over a hovered cell into a purchase or a move, and does so only while
 * the battle is in its Ready state. With a selection on the board the cell tries to place the
 * selected card, otherwise it tries to take the hero held in CurrentSelectMoveingHero. The
 * selection and the coins belong to PlacementManager, and the dragged hero and the store level to
 * GamePlayManager. Refusals play a sound, send a message or do both, and then reset the board's
 * selection.
 */
#include "battle/board/placement_grid_cel_controller.h"

#include "battle/board/placement_manager.h"
#include "battle/flow/game_play_manager.h"
#include "battle/states/character_controller.h"
#include "battle/template_paths.h"
#include "battle/units/props.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/messages.h"
#include "core/resource_manager.h"
#include "framework/event_manager.h"
#include "host/pointer.h"

void PlacementGridCelController::Awake() {
  _spriteRenderer = &object().At("Image/bk");
  MyBoxCollider = &object().Get<host::BoxCollider>();
}

void PlacementGridCelController::Start() { sOData_Card = DataManager::Instance()->SOData_Card; }

void PlacementGridCelController::Update() {
  if (!IsMouseEnter || GamePlayManager::Instance()->GetGamePlayState() != GamePlayState::Ready) {
    return;
  }

  PlacementManager& board = *PlacementManager::Instance();
  if (host::pointer::WasReleased()) {
    if (board.HasSelection()) {
      PlacementHero();
    } else {
      MoveHero();
    }
  }
  // Runs after the release is handled, so a selection that was just used up or cancelled leaves no
  // icon to move.
  board.Set_Cur_Tile_Pos(object().position());
}

void PlacementGridCelController::PlacementHero() {
  PlacementManager& board = *PlacementManager::Instance();
  // The row has to be found before the coins are checked, because the price lookup throws for a
  // card that has no row.
  cardData = sOData_Card->FindByName(board.SelectCardName);
  if (!cardData) {
    // Remove mode selects no card, so there is nobody to place.
    board.SetData_NotPlacedCard();
    return;
  }
  if (board.RefuseIfShortOfCoins() || RefusePlacement()) return;

  ResourceManager& resources = *ResourceManager::Instance();
  const auto* heroTemplate = resources.LoadResourceSync<host::Template>(template_path::kHero);
  auto& hero = resources.InstantiateObject(heroTemplate, object().position(), host::kNoRotation)
                   .Get<CharacterData>();
  // The name must be copied before SetData_UseCard, which resets SelectCardName to kNoCard.
  hero.CharacterName = board.SelectCardName;
  hero.InitializeCardData();
  hero.SetPlacementGridCellDataController(this, true, true);
  board.SetData_UseCard();
  PlayUISound("摆放");
}

// Checks a purchase against the cell it was dropped on, and cancels the selection when it refuses.
// Props and cells beyond kHeroSideMaxX fail first, then a full field, then a full bench. The new
// hero does not exist yet, so a count equal to the limit is already too many: with a cap of 3 and
// 3 heroes fielded, a fourth is refused.
bool PlacementGridCelController::RefusePlacement() {
  PlacementManager& board = *PlacementManager::Instance();
  maxHeroCount = PopulationCap(GamePlayManager::Instance()->CurrentStoreLevel);

  if (object().position().x > kHeroSideMaxX || IsPropCard(board.SelectCardName)) {
    PlayUISound("购买失败");
  } else if (IsOnField(object()) && CountFieldedHeroes() >= maxHeroCount) {
    VeskEGamePlay::ReadyState_Card_超出人口::SendEventMessage();
  } else if (IsOnBench(object()) && CountBenchedHeroes() >= kBenchSize) {
    VeskEGamePlay::ReadyState_Card_超出人口::SendEventMessage();
    PlayUISound("冻结");
  } else {
    return false;
  }
  board.SetData_NotPlacedCard();
  return true;
}

void PlacementGridCelController::MoveHero() {
  GamePlayManager& battle = *GamePlayManager::Instance();
  maxHeroCount = PopulationCap(battle.CurrentStoreLevel);

  // More than the cap, because the dragged hero hangs over the field and is counted already.
  if (CountFieldedHeroes() > maxHeroCount && !IsZDHero()) {
    VeskEGamePlay::ReadyState_Card_超出人口::SendEventMessage();
    PlayUISound("冻结");
    PlacementManager::Instance()->SetData_NotPlacedCard();
    return;
  }

  // Without a dragged hero, or beyond the hero side, nothing changes and a held hero stays in
  // CurrentSelectMoveingHero.
  host::Object* hero = battle.CurrentSelectMoveingHero.get();
  if (!hero || object().position().x > kHeroSideMaxX) return;

  hero->SetPosition(object().position());
  hero->Get<CharacterData>().SetPlacementGridCellDataController(this, true, true);
  battle.CurrentSelectMoveingHero = nullptr;
  PlayUISound("摆放");
}

// Lets MoveHero pass over the cap for a hero that came from the field, since moving it to another
// cell adds nobody. Empty handles in the list are skipped.
bool PlacementGridCelController::IsZDHero() {
  return std::ranges::any_of(GamePlayManager::Instance()->UsedCardList, [](const auto& hero) {
    return hero && hero->Controller->isMouseIn && hero->LastGridCell &&
           IsOnField(hero->LastGridCell->object());
  });
}

void PlacementGridCelController::RegisterEvent() {
  EventManager::Instance()
      ->AddListener<VeskEGamePlay::ChangeToReadyState, VeskEGamePlay::ChangeToFightingState>(this);
}

void PlacementGridCelController::OnHandleEventMessage(const IEventMessage& message) {
  _spriteRenderer->SetActive(message.Is<VeskEGamePlay::ChangeToReadyState>());
}
