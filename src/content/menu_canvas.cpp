#include "content/menu_canvas.h"

#include "content/menus/page.h"
#include "ui/ui_manager.h"

namespace content {
namespace {

void BuildLaunchCanvas(host::Object& canvas) {
  kit::MakeCanvas(canvas);
  menus::AddBackdrop(canvas);
  kit::Text(canvas, "Loading", {0, 644, canvas.size.x, 60}, "加载中……", kit::Outlined(28));
}

}  // namespace

void BuildMenuCanvas(host::Object& canvas) {
  kit::MakeCanvas(canvas);
  auto& manager = canvas.Add<UIManager>();
  manager._isMenu = true;

  menus::AddBackdrop(canvas);
  menus::AddMainPanel(canvas, manager);
  menus::AddShopPage(canvas);
  menus::AddSettingPage(canvas);
  menus::AddInstructionPage(canvas);
  menus::AddLeaderboardPage(canvas);
  menus::AddAchievementPage(canvas);
  menus::AddMapPage(canvas);
  manager.Error_Text =
      &kit::Text(canvas, "Error_Text", {0, 0, canvas.size.x, 28}, "", kit::Outlined(16));
}

void AddMenuCanvas(host::Library& library) {
  library.AddTemplate("Prefabs/UI/Canvas_Launch", BuildLaunchCanvas);
  library.AddTemplate("Prefabs/UI/Canvas_Menu", BuildMenuCanvas);
  library.AddTemplate("Prefabs/UI/Menu/InfoPanel_Achievement", menus::BuildAchievement);
  library.AddTemplate("Prefabs/UI/Menu/InfoPanel_Map", menus::BuildMapEntry);
  library.AddTemplate("Prefabs/UI/Menu/InfoPanel_Ranking", menus::BuildRanking);
  library.AddTemplate("Prefabs/UI/Menu/InfoPanel_Shop", menus::BuildShopItem);
  library.AddTemplate("Prefabs/UI/Menu/CardOption", menus::BuildCardOption);
}

}  // namespace content
