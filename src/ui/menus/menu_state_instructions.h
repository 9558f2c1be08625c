// The card encyclopaedia: every player card by camp, and the details of the chosen one.
#pragma once

#include "core/tables.h"
#include "host/library.h"
#include "ui/menus/menu_page.h"
#include "ui/role_icons.h"

class MenuState_Instructions final : public MenuPage, private RoleIcons {
 public:
  MenuState_Instructions() : MenuPage(CloseSound::Click) {}

  void InitializeState() override;

 private:
  void InitializeCardInstruction();
  void InitializeCardOptionList();
  void Select(host::Object& row, const CardData& card);
  void SetCardInfoPanel(const CardData& cardData);
  static void DeactivateFirstChildren(const host::Object* parent);

  host::Handle<SOData_Card> _soData_Card;
  const host::Template* _cardOption = nullptr;
  host::Object* _cardOptionParent = nullptr;
  host::Object* _cardInfoPanel = nullptr;
};
