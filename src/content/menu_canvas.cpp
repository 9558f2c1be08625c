/*
 * Builds the launch canvas and the menu canvas, and registers both along with the builders of the
 * rows and card options that other lists are filled with. The menu's pages all hang from one
 * canvas, next to the manager that runs them.
 */
#include "content/menu_canvas.h"

#include "content/menus/page.h"
#include "core/paths.h"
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
  // Added before the pages because the main panel is handed a reference to it.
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
  // Made last, so that messages are drawn over the pages. The manager keeps a pointer to this
  // label, which lives on the same canvas.
  manager.Error_Text =
      &kit::Text(canvas, "Error_Text", {0, 0, canvas.size.x, 28}, "", kit::Outlined(16));
}

void AddMenuCanvas(host::Library& library) {
  library.AddTemplate(template_path::kLaunchCanvas, BuildLaunchCanvas);
  library.AddTemplate(template_path::kMenuCanvas, BuildMenuCanvas);
  library.AddTemplate(template_path::kAchievementRow, menus::BuildAchievement);
  library.AddTemplate(template_path::kMapRow, menus::BuildMapEntry);
  library.AddTemplate(template_path::kRankingRow, menus::BuildRanking);
  library.AddTemplate(template_path::kShopRow, menus::BuildShopItem);
  library.AddTemplate(template_path::kCardOption, menus::BuildCardOption);
}

}  // namespace content
