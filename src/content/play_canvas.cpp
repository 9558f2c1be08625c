/*
 * Registers the builders of the battle canvas and of a shop offer under their template paths. The
 * canvas gets its UIManager first, then the main play panel, and last the pause, win and lose
 * panels, which therefore lie over the play. With the debug setting on, a column of tools is added
 * that drives the UIManager and an error overlay.
 */
#include "content/play_canvas.h"

#include "battle/flow/game_play_manager.h"
#include "content/hud/pieces.h"
#include "content/ui_kit.h"
#include "core/exception_handle.h"
#include "core/paths.h"
#include "host/settings.h"
#include "ui/ui_manager.h"

namespace content {
namespace {

using host::Object;

// In the lane between the bench and the board.
host::Button& DebugButton(Object& tools, const char* name, const char* caption, float row) {
  // Rows 0, 1 and 2 start at 142, 196 and 250, with gaps of 4 between the buttons.
  return kit::TextButton(tools, name, {113, 142 + 54 * row, 56, 50}, caption, kit::Tone::Lacquer,
                         kit::kSmallestText);
}

void AddDebugTools(Object& main_play, UIManager& ui) {
  Object& tools = kit::Group(main_play, "Debug");
  auto& overlay = tools.Add<Exception_handle>();
  overlay.IsHandler = true;

  host::TextStyle error_style = kit::Paragraph(16, kit::kPaleGold);
  error_style.outline = kit::kInk;
  overlay.exepat_txt = &kit::Text(tools, "Error", {190, 560, 588, 130}, "", error_style);

  DebugButton(tools, "Skip", "跳关", 0).on_click.Add(ui, [&ui] { ui.SKIP_STATE(); });
  DebugButton(tools, "Speed", "加速", 1).on_click.Add(overlay, [&overlay] { overlay.GameSpeed(); });
  DebugButton(tools, "Heal", "恢复", 2).on_click.Add(overlay, [&overlay] { overlay.SSS(); });
  // Needs the "Heal" button made above, whose caption it looks up. The callback flips the flag and
  // returns its new value, and it asks for the manager only when it runs, not while the canvas is
  // being built.
  overlay.WireHealToggle(tools.At<host::Label>("Heal/Text"), [] {
    bool& heals = GamePlayManager::Instance()->Is下一轮恢复;
    return heals = !heals;
  });
}

void BuildCanvas(Object& canvas) {
  kit::MakeCanvas(canvas);
  auto& ui = canvas.Add<UIManager>();
  ui._isPlay = true;

  Object& main_play = kit::PanelCanvas(canvas, "MainPlay");
  Object& ready_panel = kit::Group(main_play, "P_Ready");
  hud::AddHints(ready_panel);
  hud::AddShop(ready_panel);
  hud::AddCardDetails(ready_panel);
  hud::AddSellZone(ready_panel);
  hud::AddTopBar(main_play);
  // The order of these calls is the drawing order: the tools lie over the top bar but under the
  // banner and the warnings.
  if (host::settings().debug) AddDebugTools(main_play, ui);
  hud::AddLevelBanner(main_play);
  hud::AddWarnings(main_play);

  hud::AddPausePanel(canvas);
  hud::AddWinPanel(canvas);
  hud::AddLosePanel(canvas);
}

}  // namespace

void AddPlayCanvas(host::Library& library) {
  library.AddTemplate(template_path::kPlayCanvas, BuildCanvas);
  library.AddTemplate(template_path::kOffer, hud::BuildOffer);
}

}  // namespace content
