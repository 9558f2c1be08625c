// The placement board: its cells, the battle coins, and the shop card that is selected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables.h"
#include "framework/singleton.h"
#include "framework/vesk_event.h"
#include "host/camera.h"

class PlacementGridCelController;
struct TileKind;

// What the board needs of the shop's card widget.
class ShopCard : public host::Component {
 public:
  // The card has been paid for.
  virtual void UseCard_InGame() = 0;
};

// `SelectCardName` while no card is selected.
inline constexpr std::string_view kNoCard = "XXX";

class PlacementManager final : public Singleton<PlacementManager> {
 public:
  std::vector<PlacementGridCelController*> _placementGridCellList;
  int CurrentCion = 0;  // The battle coins.
  int ProjectedCost = 0;
  bool IsPlacement = false;  // A shop card is selected.
  std::string SelectCardName{kNoCard};
  host::Sprite SelectCardSprite;
  bool IsRemove = false;
  host::Camera* cam = nullptr;
  float fixedY = 0;  // The height at which a prop's icon follows the pointer.

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnHandleEventMessage(const IEventMessage& message);

  void SetData_Select(std::string_view name, int cost, const host::Sprite& sprite,
                      ShopCard* cardInformation);
  // Pays for the selected card and ends the selection.
  void SetData_UseCard();
  void SetData_NotPlacedCard() { ResetData(); }
  void SetData_CompleteRemove() { ResetData(); }
  void SetData_Remove();

  bool HasSelection() const { return IsPlacement || IsRemove; }

  // When the coins do not reach the selected card's price, says so, cancels and returns true.
  bool RefuseIfShortOfCoins();

  // Puts the icon of a selected hero card on a hovered cell.
  void Set_Cur_Tile_Pos(host::Vec3 pos);

  // In resource_tiles.cpp.
  void UpdateRandomResources();

 private:
  void RegisterEvent();
  void ResetData();
  void SetHitAreas(bool on);
  int SelectedPrice();
  void MoveIcon();
  void CancelOnStrayRelease();
  void RotationObject(host::Object& objTranform) const;

  void ClearAndDestroyRandomResources();
  void PlaceTiles(int count, const TileKind& kind, std::vector<PlacementGridCelController*>& cells);

  host::Handle<host::Object> _selectIcon;
  host::Handle<ShopCard> _cardInfo;
  host::Handle<host::Object> _removeIcon;
  host::Vec3 _mouseWorldPos{0};
  host::Handle<host::Object> gameObjectPlacement;  // The overlay that shows where heroes may go.
  host::Object* m_Camera = nullptr;
  host::Handle<SOData_Card> sOData_Card;
  const CardData* cardData = nullptr;

  int _r_树林 = 2;
  int _r_营帐 = 3;
  int _r_村镇 = 1;
  const host::Template* _randomResource = nullptr;
  std::vector<host::Handle<host::Object>> _randomResourceList;
};
