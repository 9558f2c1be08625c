// What the player sees of the battle canvas, and where its widgets are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/canvas.h"
#include "host/label.h"
#include "host/scene.h"
#include "support/game.h"

namespace hud {

// Tests wait this long before they measure or click a panel that slides in or out.
inline constexpr float kSlideSeconds = 0.4f;

inline constexpr std::string_view kShop = "P_Ready/P_商店";
inline constexpr std::string_view kOffers = "P_商店/CardList/List";
inline constexpr std::string_view kRefresh = "Button/B_刷新";
inline constexpr std::string_view kUpgrade = "Button/B_升级";
inline constexpr std::string_view kStart = "Button/B_开始战斗";
inline constexpr std::string_view kDetails = "P_Ready/P_详细信息";
inline constexpr std::string_view kSellZone = "P_Ready/P_出售";
inline constexpr std::string_view kPause = "Button/Button_Paue";
inline constexpr std::string_view kResume = "Paue/Button/Button_Close";

// Judged by the centre alone: a panel that has slid out is not in view even while it is active,
// and one that is half off the screen may still count. A missing widget is simply not in view.
inline bool InView(std::string_view path) {
  const host::Object* widget = host::FindObject(path);
  if (!widget || !host::IsShown(*widget)) return false;
  return host::kScreen.Contains(host::ScreenBoxOf(*widget).centre());
}

// The centre at the moment of the call, so a sliding widget must come to rest first.
inline host::Vec2 CentreOf(std::string_view path) {
  return host::ScreenBoxOf(Session::Widget(path)).centre();
}

// Refers to the label's live text. Copy it to compare with a later state.
inline const std::string& TextAt(std::string_view path) {
  return Session::Widget(path).Get<host::Label>().text;
}

// Whether a picture is drawn anywhere on the screen.
inline bool IsDrawn(Session& session, std::string_view sprite) {
  for (const host::DrawItem& item : session.engine().Draw()) {
    // Yields null for items that are not sprites, which are passed over.
    const auto* drawn = std::get_if<host::SpriteDraw>(&item.shape);
    if (drawn && drawn->sprite == sprite) return true;
  }
  return false;
}

inline const std::string& Coins() { return TextAt("T_当前金币/Image/Text"); }
inline const std::string& Population() { return TextAt("Text/Text_HeroCount"); }

// The names on the cards that can still be bought.
inline std::vector<std::string> Offers() {
  std::vector<std::string> names;
  for (const host::Object* offer : Session::Widget(kOffers).children()) {
    // Cards no longer on offer stay in the list as inactive objects. The names are copied, so a
    // row can be kept and compared after a refresh.
    if (offer->active()) names.push_back(offer->At<host::Label>("Text/T_名字").text);
  }
  return names;
}

}  // namespace hud
