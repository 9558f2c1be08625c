/*
 * Fills one shop offer from a row of the card table, and hands that card to PlacementManager when
 * the player selects it.
 */
#include "ui/hud/card_information.h"

#include "battle/flow/game_play_manager.h"
#include "battle/rules.h"
#include "core/messages.h"
#include "host/image.h"
#include "host/label.h"
#include "host/log.h"

// Keeps a pointer to `cardData`, not a copy, so the row has to outlive the offer.
void CardInformation::InitializeCardData(const CardData& cardData, int level) {
  _cardData = &cardData;

  const host::Object& card = object();
  card.Get<host::Image>().sprite = cardData.ImageBackground;
  card.At<host::Image>("Icon").sprite = cardData.Icon;
  card.At<host::Label>("Text/T_阵营").text = host::NameOf(cardData.Camp);
  card.At<host::Label>("Text/T_职业").text = host::NameOf(cardData.Role);
  card.At<host::Label>("Text/T_名字").text = cardData.Name;
  card.At<host::Label>("Text/T_价格").text = std::to_string(CardPrice(cardData.Camp));

  // Lights the first `level` stars and turns none off: level 1 lights child 0 alone. "Image" needs
  // at least `level` children.
  for (int i = 0; i < level; ++i) {
    host::Object& star = card.At("Image").child(static_cast<std::size_t>(i));
    star.SetActive(true);
    star.Get<host::Image>().sprite = cardData.ImageOther_Star;
  }
}

void CardInformation::SelectCard() {
  if (GamePlayManager::Instance()->IsInStart) return;
  if (!_cardData) {
    host::log::Error("Card data 未初始化！");
    return;
  }

  // The selection goes in before the message, because the HUD answers ReadyState_HeroUp by reading
  // it back from PlacementManager.
  PlacementManager::Instance()->SetData_Select(_cardData->Name, _cardData->SummonsCost,
                                               _cardData->Icon, this);
  VeskEGamePlay::ReadyState_HeroUp::SendEventMessage();
}
