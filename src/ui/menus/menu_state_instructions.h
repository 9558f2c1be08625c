// The card encyclopaedia: every player card by camp, and the details of the chosen one.
#pragma once

#include <array>

#include "core/tables.h"
#include "host/library.h"
#include "ui/menus/menu_page.h"

class MenuState_Instructions final : public MenuPage {
 public:
  MenuState_Instructions() : MenuPage(CloseSound::Click) {}

  void InitializeState() override;

 private:
  void InitializeCardInstruction();
  void InitializeRoleImage();
  void InitializeCardOptionList();
  void Select(host::Object& row, const CardData& card);
  void SetCardInfoPanel(const CardData& cardData);
  void SetCardRoleImage(CardType_Role role);
  static void DeactivateFirstChildren(const host::Object* parent);

  std::array<host::Object*, 8> RoleTags() const {
    return {t_统帅, t_乐师, t_护卫, t_特殊, t_猛将, t_神射, t_谋士, t_道具};
  }

  host::Handle<SOData_Card> _soData_Card;
  const host::Template* _cardOption = nullptr;
  host::Object* _cardOptionParent = nullptr;
  host::Object* _cardInfoPanel = nullptr;
  host::Object* t_统帅 = nullptr;
  host::Object* t_乐师 = nullptr;
  host::Object* t_护卫 = nullptr;
  host::Object* t_特殊 = nullptr;
  host::Object* t_猛将 = nullptr;
  host::Object* t_神射 = nullptr;
  host::Object* t_谋士 = nullptr;
  host::Object* t_道具 = nullptr;
};
