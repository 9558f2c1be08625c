/*
 * Fills the card list once and shows the details of whichever card is selected. Initialization
 * finds the panel's objects first, then builds one clickable row per listed card and selects the
 * first. A click and that initial choice both go through the same selection method, which keeps
 * the details, the role icon and the row's mark in step.
 */
#include "ui/menus/menu_state_instructions.h"

#include <string>
#include <vector>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/paths.h"
#include "core/resource_manager.h"
#include "host/image.h"
#include "host/label.h"

namespace {

// Sets the order of the list. A card whose camp is missing here gets no row.
constexpr CardType_Camp kCampOrder[] = {CardType_Camp::蜀, CardType_Camp::魏, CardType_Camp::吴,
                                        CardType_Camp::汉, CardType_Camp::器, CardType_Camp::兵};

}  // namespace

void MenuState_Instructions::InitializeState() {
  MenuPage::InitializeState();
  InitializeCardInstruction();
}

void MenuState_Instructions::InitializeCardInstruction() {
  _soData_Card = DataManager::Instance()->SOData_Card;
  _cardOption =
      ResourceManager::Instance()->LoadResourceSync<host::Template>(template_path::kCardOption);
  _cardOptionParent = &Panel().At("CardList/Info/List/ScrollView/Viewport/Content");
  _cardInfoPanel = &Panel().At("CardList/Info/Describe/CardInfoPanel");
  // Must come before InitializeRoleImage, which dereferences the icon pointers that this call
  // fills.
  FindRoleImages(_cardInfoPanel->At("Iamge/bk/Image_角色"), "T_");

  InitializeRoleImage();
  InitializeCardOptionList();
}

// Scans the whole table once per camp, so cards are grouped in kCampOrder and keep their table
// order within a camp. For example, a table of 魏 A, 蜀 B, 魏 C is listed as B, A, C.
void MenuState_Instructions::InitializeCardOptionList() {
  std::vector<const CardData*> cards;
  // Without the card table, whose loss the player has been told of, the list is empty.
  for (const CardType_Camp camp : kCampOrder) {
    if (!_soData_Card) break;
    for (const CardData& card : _soData_Card->CardDataList) {
      if (card.Camp == camp) cards.push_back(&card);
    }
  }

  for (const CardData* card : cards) {
    host::Object& row =
        ResourceManager::Instance()->InstantiateObject(_cardOption, _cardOptionParent);
    row.At<host::Label>("T_阵营").text = host::NameOf(card->Camp);
    row.At<host::Label>("T_角色").text = host::NameOf(card->Role);
    row.At<host::Label>("T_名称").text = card->Name;
    // The handler keeps a reference to the row and a pointer into the card table, so both must
    // outlive it.
    row.Get<host::Button>().on_click.Add(*this, [this, &row, card] {
      Select(row, *card);
      PlayUISound("单击");
    });
  }
  // Takes the container's first child as the row of the first card, which requires the container
  // to be empty beforehand. Calling Select directly shows that card without the click sound.
  if (!cards.empty()) Select(_cardOptionParent->child(0), *cards.front());
}

void MenuState_Instructions::Select(host::Object& row, const CardData& card) {
  SetCardInfoPanel(card);
  // Clears the marks of all rows before the chosen one is marked; the other way round, a mark that
  // is its row's first child would be hidden again.
  DeactivateFirstChildren(_cardOptionParent);
  SetCardRoleImage(card.Role);
  row.At("ButtonImage").SetActive(true);
}

void MenuState_Instructions::SetCardInfoPanel(const CardData& cardData) {
  _cardInfoPanel->At<host::Image>("Iamge/bk/Image_CharacterIcon_B").sprite = cardData.Icon;
  _cardInfoPanel->At<host::Image>("Iamge/bk/Image_CharacterIcon_F").sprite = cardData.Icon;

  const auto label = [this](std::string_view path) -> std::string& {
    return _cardInfoPanel->At<host::Label>(path).text;
  };
  label("Text/T名称") = cardData.Name;
  label("Text/T职业介绍") = cardData.CardDescribe;
  label("Text/T技能介绍") = cardData.SkillDescribe;
  label("Text/T血量") = host::Format("血量{}", cardData.Health);
  label("Text/T攻击") = host::Format("攻击{}", cardData.Attack);
  label("Text/T攻速") = host::Format("攻速{}", cardData.AttackSpeed);
  label("Text/T技能附加效果") = cardData.SkillDescribe;
  label("Text/T阵营羁绊") = cardData.T_阵营羁绊;
  label("Text/T特殊羁绊") = cardData.T_特殊羁绊;
}

void MenuState_Instructions::DeactivateFirstChildren(const host::Object* parent) {
  if (!parent || parent->child_count() == 0) {
    host::log::Warning("Parent is null or has no children");
    return;
  }
  for (const host::Object* row : parent->children()) {
    // A row without children is skipped, because it has no first child to hide.
    if (row->child_count() > 0) row->child(0).SetActive(false);
  }
}
