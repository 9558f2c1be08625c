// One offer of the shop: shows a card, and selects it on the board when it is tapped.
#pragma once

#include "battle/board/placement_manager.h"
#include "core/card_data.h"

class CardInformation final : public ShopCard {
 public:
  void InitializeCardData(const CardData& cardData, int level);
  void SelectCard();
  void UseCard_InGame() override { object().SetActive(false); }
  // Null until the offer is filled.
  const CardData* card() const { return _cardData; }

  void OnPointerDown() override { _isPlaySFX = false; }

 private:
  const CardData* _cardData = nullptr;  // A row of the card table.
  bool _isPlaySFX = false;
};
