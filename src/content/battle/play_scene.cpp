/*
 * Builds the play scene and the resource tile's template, and registers both builders with the
 * library. BuildScene lays down the camera, landscape, river, board and managers, with the
 * weathers under GamePlayManager. The range picture and the screen sheets take world points from
 * GroundAt as local positions, so the scene's root and their parents must stay at the origin,
 * unturned and unscaled. The weathers and the Select and Remove markers start inactive.
 */
#include "content/battle/play_scene.h"

#include "battle/board/camera_controller.h"
#include "battle/board/placement_grid_cel_controller.h"
#include "battle/board/placement_manager.h"
#include "battle/board/random_resources_controller.h"
#include "battle/board/river_controller.h"
#include "battle/flow/enemy_level_manager.h"
#include "battle/flow/game_play_manager.h"
#include "battle/movement/attack_point_unified_manager.h"
#include "battle/pathfinding/asart_map_manager.h"
#include "battle/template_paths.h"
#include "content/battle/stage.h"
#include "core/paths.h"
#include "host/particles.h"

namespace content {
namespace {

using host::Color;
using host::Object;
using host::SortingLayer;

// Column -1 stays empty as a gap beside the board. On the screen the bench's middle shows at 484 -
// 5.5 * 76 = 66.
constexpr float kBenchX = -2;
// Spans the bench and columns 0 to 3 with 8 units to spare at each side: the bench's left edge
// shows at 66 - 38 = 28, and column 3's right edge at 484.
constexpr host::Box kRangeOnScreen{20, 130, 472, 576};

// Darkens the ground in bad weather. Unlike a veil over the screen, a tint costs nothing to draw.
class Daylight final : public host::Visual {
 public:
  // Keeps no state, so the tint follows the weather flags at each call. GamePlayManager must exist
  // before the first one, though BuildScene adds it after the landscape. With both flags set the
  // tints multiply, red falling to 0.71 * 0.86 = 0.61.
  void Style(host::Look& look) const override {
    constexpr Color kOvercast{0.71f, 0.8f, 0.92f};
    constexpr Color kMisty{0.86f, 0.9f, 0.95f};
    const GamePlayManager& battle = *GamePlayManager::Instance();
    if (battle.IsWeather_暴雨) look.tint = look.tint * kOvercast;
    if (battle.IsWeather_大雾) look.tint = look.tint * kMisty;
  }
};

void AddCamera(Object& scene) {
  constexpr float kDistance = 20;
  Object& camera = AddUpright(scene, "Main Camera");
  // Steps back along the camera's own z axis from the ground at the screen's middle, which so
  // stays in the centre of the view. AddUpright must have set the pitch before rotation() is read.
  camera.local_position =
      GroundAt(host::kScreen.centre()) - camera.rotation() * host::Vec3(0, 0, kDistance);
  camera.Add<host::Camera>(kCellWidth);
  camera.Add<CameraController>();
}

// The landscape has the cells painted in, so a cell's own background is empty.
Object& AddCell(Object& cells, float x, float z) {
  Object& cell = cells.AddChild(host::Format("Cell({}, {})", x, z));
  cell.local_position = {x, 0, z};
  cell.AddChild("Image").AddChild("bk");
  AddHitArea(cell, kCellHeight);
  cell.Add<PlacementGridCelController>();
  return cell;
}

void AddBoard(Object& scene) {
  Object& board = scene.AddChild("PlacementManager");
  board.Add<PlacementManager>();

  Object& cells = board.AddChild("Cells");
  for (int row = 0; row < kBoardCells; ++row) {
    const auto z = static_cast<float>(row);
    AddCell(cells, kBenchX, z);
    // Board cells alone get an ASartCell; the bench cell of the row goes without.
    for (int x = 0; x < kBoardCells; ++x) AddCell(cells, static_cast<float>(x), z).Add<ASartCell>();
  }

  Object& range = AddSheet(board, "Plance_Range");
  range.local_position = GroundAt(kRangeOnScreen.centre());
  ShowPicture(range, "Art/World/range", kRangeOnScreen.size()).sorting_order = 1;

  Object& other = board.AddChild("Other");
  other.Add<host::SortingGroup>(SortingLayer::Badges).sorting_order = 1;
  Object& select = AddSheet(other, "Select");
  ShowPicture(select, {}, {72, 72}).color = Color().Faded(0.85f);
  // A plain child, as Select already scales down what it holds; a second AddSheet would shrink the
  // ring 76 times more. Its order of -1 puts it behind Select's own picture.
  ShowPicture(select.AddChild("Ring"), "Art/World/select_ring", {76, 69}).sorting_order = -1;
  select.SetActive(false);
  Object& remove = AddSheet(other, "Remove");
  ShowPicture(remove, "Art/World/remove", {48, 48});
  remove.SetActive(false);
}

void AddRiver(Object& scene) {
  Object& river = scene.AddChild("River");
  // Lies flat on the ground, where a sheet would tilt towards the camera.
  river.local_euler.x = 90;
  river.layer = kTileLayer;
  river.SetTag(kRiverTag);
  river.Add<host::ScreenClip>(kFieldOnScreen);
  river.Add<host::MeshCollider>().trigger_layers = host::MaskOf(0);
  river.Add<RiverController>();
  river.Add<Daylight>();

  auto& line = river.AddChild("Line").Add<host::LineRenderer>();
  // Runs from the middle of the water out to the bank. Two stops of one colour, as at 0.33 and
  // 0.36, keep a band even.
  line.profile = {
      {0.00f, Color::Hex(0xa3cfd2)},  {0.14f, Color::Hex(0x93c4cb)},     // Open water.
      {0.33f, Color::Hex(0x6ba4b6)},  {0.36f, Color::Hex(0x6ba4b6)},     // Deep under the bank.
      {0.375f, Color::Hex(0xf4f3e2)}, {0.39f, Color::Hex(0xf4f3e2)},     // Foam.
      {0.405f, Color::Hex(0x7d7350)}, {0.425f, Color::Hex(0xe6d7a6)},    // The waterline.
      {0.49f, Color::Hex(0xe0cd98)},  {0.53f, Color::Hex(0xb5a672, 0)},  // Sand.
  };
  line.overhang = 0.3f;
  // Sized in cells, since the river is not scaled as a sheet is: 28 / 76 is about 0.37 of a cell.
  line.drift = {.sprite = "Art/World/ripple",
                .size = host::Vec2(28, 10) / kCellWidth,
                .count = 16,
                .spread = 0.22f,
                .seconds = 26};
}

// Adds one particle component for each recipe. Their areas are measured in logical units from the
// sheet's middle, with y growing downwards.
void AddWeather(Object& environment, std::string name,
                std::initializer_list<host::Particles::Recipe> recipes) {
  Object& weather = AddScreenSheet(environment, std::move(name));
  weather.Add<host::SortingGroup>(SortingLayer::Weather);
  for (const auto& recipe : recipes) weather.Add<host::Particles>(recipe);
  weather.SetActive(false);
}

void AddWeathers(Object& environment) {
  constexpr host::Box kSky{-640, -360, 1280, 720};
  constexpr host::Box kBattlefield{-560, -260, 900, 600};
  // Starts 130 units lower than kSky, which keeps the splashes out of the strip at the top.
  constexpr host::Box kLand{-640, -230, 1280, 590};
  // A drop moves 80 left and 380 down in its half second; a splash has no velocity and stays where
  // it appears.
  AddWeather(environment, "VFX_暴雨",
             {{.sprite = "Art/World/rain_drop",
               .size = {14, 56},
               .count = 260,
               .area = kSky,
               .seconds = 0.5f,
               .velocity = {-160, 760},
               .opacity = 0.8f},
              {.sprite = "Art/World/rain_splash",
               .size = {24, 12},
               .count = 44,
               .area = kLand,
               .seconds = 0.35f,
               .opacity = 0.8f}});
  AddWeather(environment, "VFX_大雾",
             {{.sprite = "Art/World/fog",
               .size = {320, 140},
               .count = 12,
               .area = kBattlefield,
               .seconds = 14,
               .velocity = {14, 0},
               .sway = 6,
               .opacity = 0.5f}});
  AddWeather(environment, "VFX_晴天",
             {{.sprite = "Art/World/sun_ray",
               .size = {200, 520},
               .count = 3,
               .area = {-520, -150, 1040, 20},
               .seconds = 9,
               .velocity = {5, 0},
               .opacity = 0.35f,
               .additive = true},
              {.sprite = "Art/World/mote",
               .size = {10, 10},
               .count = 26,
               .area = kSky,
               .seconds = 6,
               .velocity = {8, -10},
               .sway = 6}});
  AddWeather(environment, "VFX_大风",
             {{.sprite = "Art/World/gust",
               .size = {160, 24},
               .count = 12,
               .area = kSky,
               .seconds = 1.3f,
               .velocity = {420, -10},
               .opacity = 0.85f},
              {.sprite = "Art/World/leaf",
               .size = {20, 15},
               .count = 36,
               .area = kSky,
               .seconds = 2.6f,
               .velocity = {300, 30},
               .sway = 16,
               .spin = 260}});
}

void BuildScene(Object& scene) {
  AddCamera(scene);
  Object& landscape = AddScreenSheet(scene, "Landscape");
  // Needs no ShowPicture, as AddScreenSheet has already set the size.
  landscape.Add<host::Image>("Art/World/landscape");
  landscape.Add<Daylight>();
  AddRiver(scene);
  AddBoard(scene);
  scene.AddChild("ASartMapManager").Add<ASartMapManager>();
  scene.AddChild("AttackPointUnifiedManager").Add<AttackPointUnifiedManager>();

  Object& battle = scene.AddChild("GamePlayManager");
  battle.Add<GamePlayManager>();
  battle.AddChild("EnemyLevelManager").Add<EnemyLevelManager>();
  AddWeathers(battle.AddChild("Environment"));
}

void BuildTile(Object& tile) {
  tile.layer = kTileLayer;
  AddHitArea(tile, kTileHeight);
  tile.Add<host::SortingGroup>(SortingLayer::Ground);
  tile.Add<RandomResourcesController>();
  tile.Add<Daylight>();

  // Each tile carries the looks of all three kinds, under children named by kind; none is chosen
  // or hidden here.
  for (const auto& [kind, sprite] :
       {std::pair(kForestTile, "Art/World/forest"), std::pair(kCampTile, "Art/World/camp"),
        std::pair(kVillageTile, "Art/World/village")}) {
    Object& look = tile.AddChild(std::string(kind.child));
    ShowPicture(AddSheet(look, "Islet", {0, 16}), "Art/World/islet", {76, 44});
    ShowPicture(AddSheet(look, "ICON"), sprite, {76, 76});
  }
}

}  // namespace

void AddPlayScene(host::Library& library) {
  library.AddScene(kPlayScene, BuildScene);
  library.AddTemplate(template_path::kTile, BuildTile);
}

}  // namespace content
