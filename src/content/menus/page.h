// The parts of the menu canvas, and the frame that its pages share.
#pragma once

#include <string>

#include "content/ui_kit.h"
#include "host/library.h"

class UIManager;

namespace content::menus {

inline constexpr host::Box kWidePage{70, 56, 1140, 644};

// Adds the panel `name`: a titled dialog "Panel" over a shade, and "Button/Button_Close". What is
// added to the panel itself is measured from the screen's corner.
host::Object& AddPage(host::Object& canvas, std::string name, std::string title,
                      host::Box box = kWidePage);

// A line of small print along the foot of a wide page.
void AddFootnote(host::Object& page, std::string text);

// A portrait `size` high that stands with its feet at `feet`, which is the new object's origin.
host::Object& AddFigure(host::Object& parent, const std::string& card, host::Vec2 feet, float size);

// Each adds its layer or panel to the canvas.
void AddBackdrop(host::Object& canvas);
void AddMainPanel(host::Object& canvas, UIManager& manager);
void AddSettingPage(host::Object& canvas);
void AddShopPage(host::Object& canvas);
void AddAchievementPage(host::Object& canvas);
void AddLeaderboardPage(host::Object& canvas);
void AddMapPage(host::Object& canvas);
void AddInstructionPage(host::Object& canvas);

// Each builds one entry of a page's list.
void BuildShopItem(host::Object& item);
void BuildAchievement(host::Object& row);
void BuildRanking(host::Object& row);
void BuildMapEntry(host::Object& entry);
void BuildCardOption(host::Object& option);

}  // namespace content::menus
