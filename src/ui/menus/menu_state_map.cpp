/*
 * Fills the map entries already present in the panel instead of creating rows. Each entry's object
 * name is read as a map id, which selects the saved record to show. The record then decides the
 * entry's state images, its texts and whether it can be entered.
 */
#include "ui/menus/menu_state_map.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "host/label.h"

namespace {

// Flag("LockedState", true) gives "LockedState:True".
std::string Flag(std::string_view name, bool value) {
  return host::Format("{}:{}", name, value ? "True" : "False");
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  const char* separator = "";
  // The exchange yields the empty separator for the first name and ", " from then on: A and B
  // become "A, B", and an empty list gives an empty text.
  for (const std::string& name : names) text += std::exchange(separator, ", ") + name;
  return text;
}

}  // namespace

void MenuState_Map::InitializeState() {
  MenuPage::InitializeState();
  LoadMapData();
}

void MenuState_Map::LoadMapData() {
  _mapSaveManager = SaveManager::Instance()->Map;
  for (host::Object* entry : Panel().At("MapList").children()) {
    const std::optional<int> id = host::ParseInt(entry->name);
    // Children whose names are not numbers are passed over, so the list may also hold other
    // objects.
    if (!id) continue;
    // An entry without a saved record keeps its authored content.
    if (const auto saved = _mapSaveManager->GetData_MapDataByID(*id)) SetData(*entry, *saved);
  }
}

void MenuState_Map::SetData(host::Object& panel, const GameMapData& data) {
  panel.At("Image/Locked").SetActive(data.IsLocked);
  panel.At("Image/Unlock").SetActive(data.IsUnlock);
  panel.At("Image/Complete").SetActive(data.IsComplete);

  const auto label = [&](std::string_view path) -> std::string& {
    return panel.At<host::Label>(path).text;
  };
  label("Text/ID") = std::to_string(data.Id);
  label("Text/Name") = data.MapName;
  label("Text/LockedState") = Flag("LockedState", data.IsLocked);
  label("Text/UnlockState") = Flag("UnlockState", data.IsUnlock);
  label("Text/CompleteState") = Flag("CompleteState", data.IsComplete);
  label("Text/NextMap") = "NextMap: " + Joined(data.NextMaps);
  label("Text/Score") = host::Format("HighestScore:{}", data.HighestScore);
  label("Text/GetBountyState") = Flag("GetBountyState", data.IsGetBounty);

  auto& enter = panel.At<host::Button>("Button/Enter");
  // A locked map cannot be entered, because its button is hidden.
  enter.object().SetActive(!data.IsLocked);
  // Clearing first keeps a single handler on the button, so that filling the same entry again does
  // not make one click send the message twice.
  enter.on_click.Clear();
  enter.on_click.Add(*this, [] { VeskEGameManager::ChangeToPlayState::SendEventMessage(); });
}
