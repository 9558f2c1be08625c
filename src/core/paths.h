// The scenes that the game flow loads, and the paths of the screens' templates.
#pragma once

inline constexpr char kMenuScene[] = "Menu";
inline constexpr char kPlayScene[] = "Play";

namespace template_path {

inline constexpr char kLaunchCanvas[] = "Prefabs/UI/Canvas_Launch";
inline constexpr char kMenuCanvas[] = "Prefabs/UI/Canvas_Menu";
inline constexpr char kPlayCanvas[] = "Prefabs/UI/Canvas_Play";
inline constexpr char kAchievementRow[] = "Prefabs/UI/Menu/InfoPanel_Achievement";
inline constexpr char kMapRow[] = "Prefabs/UI/Menu/InfoPanel_Map";
inline constexpr char kRankingRow[] = "Prefabs/UI/Menu/InfoPanel_Ranking";
inline constexpr char kShopRow[] = "Prefabs/UI/Menu/InfoPanel_Shop";
inline constexpr char kCardOption[] = "Prefabs/UI/Menu/CardOption";
inline constexpr char kOffer[] = "Prefabs/UI/Play/CardInfo";

}  // namespace template_path
