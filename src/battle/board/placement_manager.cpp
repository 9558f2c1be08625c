/*
 * Holds the selection that the shop starts and the cells finish, and pays for it from the battle
 * coins. Selecting a card or entering remove mode switches the cells' colliders on; ResetData ends
 * both modes and switches them off again. Each frame the board moves a prop's icon with the
 * pointer and cancels the selection on a release that neither a cell nor a hero takes. Messages
 * about a hero being picked up or put down drive the same colliders and the placement overlay.
 */
#include "battle/board/placement_manager.h"

#include <stdexcept>

#include "battle/board/placement_grid_cel_controller.h"
#include "battle/board/random_resources_controller.h"
#include "battle/flow/game_play_manager.h"
#include "battle/states/character_controller.h"
#include "battle/template_paths.h"
#include "battle/tilt.h"
#include "battle/units/props.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/messages.h"
#include "core/resource_manager.h"
#include "framework/event_manager.h"
#include "host/image.h"
#include "host/pointer.h"

namespace {

constexpr int kStartingCoins = 15;
constexpr int kBonusCoins = 5;

// Where the select icon waits until the pointer reaches a cell.
constexpr host::Vec3 kOutOfSight{-100, 0, -100};

bool IsPointerOnHero() {
  return std::ranges::any_of(GamePlayManager::Instance()->UsedCardList,
                             [](const auto& hero) { return hero && hero->Controller->isMouseIn; });
}

}  // namespace

void PlacementManager::Awake() {
  Singleton::Awake();
  cam = &host::Camera::Main();
  m_Camera = &cam->object();
}

void PlacementManager::Start() {
  // Gives 15 coins, or 20 when isSL is set.
  CurrentCion = kStartingCoins + (DataManager::Instance()->isSL ? kBonusCoins : 0);
  sOData_Card = DataManager::Instance()->SOData_Card;

  _placementGridCellList = object().GetAll<PlacementGridCelController>();
  // SetHitAreas reads each cell's MyBoxCollider, which the cell fills in its Awake, so the cells
  // must have woken before this runs.
  SetHitAreas(false);

  _selectIcon = object().Find("Other/Select");
  _removeIcon = object().Find("Other/Remove");
  gameObjectPlacement = object().Find("Plance_Range");
  if (!_selectIcon) host::log::Error("_selectIcon 未赋值！");

  _randomResource = ResourceManager::Instance()->LoadResourceSync<RandomResourcesController>(
      template_path::kTile);
  // Comes last, so that the handler finds the cells and the overlay already looked up.
  RegisterEvent();
}

void PlacementManager::Update() {
  MoveIcon();
  if (host::pointer::WasReleased()) CancelOnStrayRelease();
}

void PlacementManager::RegisterEvent() {
  EventManager::Instance()
      ->AddListener<VeskEGamePlay::ReadyState_HeroUp, VeskEGamePlay::ReadyState_HeroDown,
                    VeskEGamePlay::ChangeToReadyState, VeskEGamePlay::ChangeToFightingState>(this);
}

void PlacementManager::OnHandleEventMessage(const IEventMessage& message) {
  const bool pickedUp = message.Is<VeskEGamePlay::ReadyState_HeroUp>();
  // Phase changes leave the colliders as they are; only picking up or putting down a hero switches
  // them. The overlay, in contrast, follows all four messages: it shows on a pick-up and in
  // preparation, and hides on the other two.
  if (pickedUp || message.Is<VeskEGamePlay::ReadyState_HeroDown>()) SetHitAreas(pickedUp);
  gameObjectPlacement->SetActive(pickedUp || message.Is<VeskEGamePlay::ChangeToReadyState>());
}

void PlacementManager::SetData_Select(std::string_view name, int cost, const host::Sprite& sprite,
                                      ShopCard* cardInformation) {
  // The reset has to come first, because it clears the very fields and colliders that are set
  // below.
  ResetData();
  SetHitAreas(true);
  IsPlacement = true;
  SelectCardName = name;
  SelectCardSprite = sprite;
  ProjectedCost = cost;
  _selectIcon->SetPosition(kOutOfSight);
  _selectIcon->SetActive(true);
  _selectIcon->Get<host::Image>().sprite = sprite;
  _cardInfo = cardInformation;
}

void PlacementManager::SetData_UseCard() {
  // The widget and the price are both used before ResetData, which drops the handle and the card's
  // name.
  if (_cardInfo) _cardInfo->UseCard_InGame();
  const int price = SelectedPrice();
  // The guard keeps the balance from going below zero.
  if (CurrentCion >= price) CurrentCion -= price;
  ResetData();
  PlayUISound("购买");
}

void PlacementManager::SetData_Remove() {
  ResetData();
  SetHitAreas(true);
  IsRemove = true;
  _removeIcon->SetActive(true);
}

bool PlacementManager::RefuseIfShortOfCoins() {
  // Coins equal to the price are enough: 15 coins buy a card that costs 15.
  if (CurrentCion >= SelectedPrice()) return false;

  PlayUISound("冻结");
  VeskEGamePlay::ReadyState_Card_金币不够::SendEventMessage();
  ResetData();
  return true;
}

void PlacementManager::ResetData() {
  SetHitAreas(false);
  IsPlacement = false;
  SelectCardName = kNoCard;
  SelectCardSprite = {};
  ProjectedCost = 0;
  _selectIcon->SetActive(false);
  _selectIcon->Get<host::Image>().sprite = {};
  _cardInfo = nullptr;
  IsRemove = false;
  _removeIcon->SetActive(false);
  // The board listens to this message as well; its handler switches the colliders off and hides
  // the overlay, and does not call back into ResetData.
  VeskEGamePlay::ReadyState_HeroDown::SendEventMessage();
}

void PlacementManager::SetHitAreas(bool on) {
  for (const PlacementGridCelController* cell : _placementGridCellList) {
    cell->MyBoxCollider->enabled = on;
  }
}

// Takes the price from the Camp of the card's row, not from ProjectedCost. With no card selected
// it keeps the row of the last lookup, and it throws when there is none.
int PlacementManager::SelectedPrice() {
  if (SelectCardName != kNoCard) cardData = sOData_Card->FindByName(SelectCardName);
  if (!cardData) throw std::logic_error(host::Format("there is no card \"{}\"", SelectCardName));
  return CardPrice(cardData->Camp);
}

void PlacementManager::CancelOnStrayRelease() {
  // A release over a cell is left to that cell's own Update, which needs the selection intact.
  if (std::ranges::any_of(_placementGridCellList, &PlacementGridCelController::IsMouseEnter))
    return;

  // A hero takes only a prop. Any other card would stay selected with the shop already back.
  const bool holdsUnitCard = IsPlacement && !IsPropCard(SelectCardName);
  // A release on a hero keeps a prop or remove mode alive, while a unit card dropped there falls
  // through and is cancelled.
  if (IsPointerOnHero() && !holdsUnitCard) return;

  host::log::Info("鼠标抬起且所有网格都未检测到鼠标进入，执行 SetData_NotPlacedCard()");
  ResetData();
}

void PlacementManager::MoveIcon() {
  // Shares the work with Set_Cur_Tile_Pos, which returns for props: a prop's icon follows the
  // pointer freely, while that of another card snaps to the hovered cell.
  if (!HasSelection() || !IsPropCard(SelectCardName)) return;

  _mouseWorldPos = cam->ScreenToWorld(host::pointer::Position());
  _mouseWorldPos.z = 0;
  if (_selectIcon->active_self()) {
    // Puts the icon where the pointer's ray crosses the height fixedY; a ray that yields no such
    // point leaves the icon where it was.
    const auto hit = cam->RayThrough(host::pointer::Position()).AtHeight(fixedY);
    if (hit) _selectIcon->SetPosition(*hit);
  } else if (_removeIcon->active_self()) {
    _removeIcon->SetPosition(_mouseWorldPos);
  }
}

void PlacementManager::Set_Cur_Tile_Pos(host::Vec3 pos) {
  if (!HasSelection() || IsPropCard(SelectCardName)) return;

  if (_selectIcon->active_self()) {
    _selectIcon->SetPosition(pos);
  } else if (_removeIcon->active_self()) {
    _removeIcon->SetPosition(pos);
  }
  RotationObject(*_selectIcon);
}

void PlacementManager::RotationObject(host::Object& objTranform) const {
  TiltToCamera(objTranform, *m_Camera);
}
