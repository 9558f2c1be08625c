// The shop page. The table says what an item looks like, and the save whether it has been bought.
#pragma once

#include <span>

#include "core/save_manager.h"
#include "host/label.h"
#include "host/library.h"
#include "ui/menus/menu_page.h"

class MenuState_Shop final : public MenuPage {
 public:
  MenuState_Shop() : MenuPage(CloseSound::None) {}

  void InitializeState() override;

 private:
  void LoadItem();
  void CreatItemData(host::Object& panel, const ShopItemData& data);
  void UpdatePurchaseStatus(host::Button& buyButton, host::Object& soldOutImage,
                            const ShopItemData& data);
  void HandlePurchase(const ShopItemData& data);

  std::span<const ShopItemData> _shopItemList;
  host::Object* _itemListTransform = nullptr;
  const host::Template* _itemInfoPanel = nullptr;
  host::Label* _shopCoin = nullptr;
  host::Handle<SaveManager_Shop> _shopSaveManager;
};
