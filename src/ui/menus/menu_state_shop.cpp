/*
 * Builds a row for each item of the shop table and lets its button buy the item. The save is the
 * authority on coins and purchases: after each click the row reads both back from it, without
 * keeping a purchase state of its own. Item names link the table to the save.
 */
#include "ui/menus/menu_state_shop.h"

#include <string>

#include "core/data_manager.h"
#include "core/resource_manager.h"
#include "host/image.h"

void MenuState_Shop::InitializeState() {
  MenuPage::InitializeState();
  LoadItem();
}

void MenuState_Shop::LoadItem() {
  _itemListTransform = &Panel().At("ShopItemList/ScrollView/Viewport/Content");
  _itemInfoPanel = ResourceManager::Instance()->GO_UI_Shop_InfoPanel;
  _shopCoin = &Panel().At<host::Label>("Text/Coin");
  _shopSaveManager = SaveManager::Instance()->Shop;

  const auto& table = DataManager::Instance()->SOData_Shop;
  // Returning here leaves the list empty and the coin label as authored, since the balance is
  // written only while a row is updated.
  if (!table) {
    host::log::Warning("商店数据未分配！");
    return;
  }
  _shopItemList = table->ShopItems;
  for (const ShopItemData& item : _shopItemList) {
    CreatItemData(
        ResourceManager::Instance()->InstantiateObject(_itemInfoPanel, _itemListTransform), item);
  }
}

void MenuState_Shop::CreatItemData(host::Object& panel, const ShopItemData& data) {
  panel.At<host::Image>("Image/Icon").sprite = data.Image;
  panel.At<host::Label>("Text/Name").text = data.Name;
  panel.At<host::Label>("Text/Price").text = std::to_string(data.Price);
  panel.At<host::Label>("Text/Description").text = data.Description;

  auto& buy = panel.At<host::Button>("Button/Button_Buy");
  host::Object& sold_out = panel.At("Button/Image_SoldOut");
  UpdatePurchaseStatus(buy, sold_out, data);
  // Drops handlers already on the button, so one click makes one purchase request.
  buy.on_click.Clear();
  // `data` refers to an entry of the shop table, not to a copy, so the table must outlive the
  // button's handler.
  buy.on_click.Add(*this, [this, &buy, &sold_out, &data] {
    HandlePurchase(data);
    UpdatePurchaseStatus(buy, sold_out, data);
  });
}

void MenuState_Shop::UpdatePurchaseStatus(host::Button& buyButton, host::Object& soldOutImage,
                                          const ShopItemData& data) {
  // The coin label is shared by all rows and rewritten on each update, which is how a purchase in
  // one row refreshes the balance.
  _shopCoin->text = std::to_string(_shopSaveManager->GetData_CurrentCoins());

  const auto saved = _shopSaveManager->GetData_StroeItemData(data.Name);
  // An item without a saved record counts as not purchased, so its buy button shows.
  const bool purchased = saved && saved->IsPurchased;
  buyButton.object().SetActive(!purchased);
  soldOutImage.SetActive(purchased);
}

void MenuState_Shop::HandlePurchase(const ShopItemData& data) {
  _shopSaveManager->SetData_PurchaseShopItem(data.Name);
}
