// Pictures by which to judge whether a crowded fight reads at a glance: frames of the heaviest
// fight at moments drawn by chance, one of its preparation with heroes in the back rows, and a
// gallery of every hero as the board shows it, named beneath.
//
//   snapshots DIRECTORY [--size WIDTHxHEIGHT] [--frames N] [--seed N]
//
// It writes frame1.png ..., preparation.png, gallery.png and moments.txt, which says in which
// weather and how many seconds into the fight each frame was taken, and where each hero's feet
// stand in it. With a seed the same moments are drawn again, so that two builds can be compared
// pixel by pixel.
#include <png.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/heaviest_fight.h"
#include "content/battle/stage.h"
#include "core/data_manager.h"
#include "core/paths.h"
#include "desktop/renderer.h"
#include "host/camera.h"
#include "host/scene.h"

namespace bench {
namespace {

using Pixels = std::vector<SDL_Color>;

constexpr float kLongestMoment = 30;  // Seconds into the fight.
constexpr int kFramesPerSecond = 60;

// How much of the board a hero of the gallery takes, about the middle of its cell.
constexpr host::Box kPortrait{-62, -110, 124, 170};
constexpr int kPortraitsInRow = 5;
// Cells apart enough for the figure, and for the name beneath it.
constexpr Cell kSittings[] = {{0, 0}, {0, 3}, {0, 6}, {2, 0}, {2, 3}, {2, 6}};

struct Picture {
  glm::ivec2 size{0};
  Pixels pixels;

  SDL_Color& At(glm::ivec2 point) { return pixels[std::size_t(point.y) * size.x + point.x]; }
};

// Shows the picture, and keeps what the window shows.
class Camera {
 public:
  explicit Camera(glm::ivec2 size) : window_(size, /*fullscreen=*/false) {}

  Picture Take(host::Engine& engine, const host::DrawList& extra = {}) {
    host::DrawList list = engine.Draw();
    list.insert(list.end(), extra.begin(), extra.end());
    renderer().Draw(list);

    SDL_Renderer* renderer = window_.renderer();
    Picture picture;
    SDL_GetRendererOutputSize(renderer, &picture.size.x, &picture.size.y);
    picture.pixels.resize(std::size_t(picture.size.x) * picture.size.y);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                         picture.size.x * int{sizeof(SDL_Color)});
    window_.Present();
    engine.TakeSounds();
    return picture;
  }

  // Draws without keeping, so that the pictures needed later have been decoded.
  void Show(host::Engine& engine) {
    renderer().Draw(engine.Draw());
    window_.Present();
    engine.TakeSounds();
  }

  desktop::Viewport viewport() const { return window_.InPixels(); }

 private:
  desktop::Renderer& renderer() {
    const bool in_battle = host::scenes::CurrentName() == kPlayScene;
    if (!renderer_ || in_battle != in_battle_) {
      in_battle_ = in_battle;
      if (in_battle) pictures_.PreloadBattle();
      renderer_.emplace(window_, pictures_);
    }
    return *renderer_;
  }

  desktop::Window window_;
  desktop::Pictures pictures_{host::InstalledAssetDir()};
  std::optional<desktop::Renderer> renderer_;
  bool in_battle_ = false;
};

void WritePng(const Picture& picture, const std::filesystem::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  png.width = picture.size.x;
  png.height = picture.size.y;
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, file.c_str(), 0, picture.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(host::Format("cannot write {}: {}", file.string(), png.message));
  }
}

std::vector<std::string> HeroNames() {
  std::vector<std::string> names;
  for (const CardData& row : DataManager::Instance()->SOData_Card->CardDataList) {
    using enum CardType_Camp;
    if (row.Camp != 兵 && row.Camp != 器 && row.Camp != 敌人) names.push_back(row.Name);
  }
  return names;
}

// Each hero's name and the pixel of the picture where its feet stand, those on the bench last.
std::string Standings(const desktop::Viewport& viewport) {
  std::string field;
  std::string bench;
  for (const CharacterData* unit : Game::Heroes()) {
    if (unit->IsDie) continue;
    const host::Vec2 feet =
        viewport.ToWindow(host::Camera::Main().WorldToScreen(unit->position()) + content::kFeet);
    (IsOnBench(unit->object()) ? bench : field) +=
        host::Format("  {} at ({:.0f}, {:.0f})\n", unit->WorkingName(), feet.x, feet.y);
  }
  return field + "  on the bench:\n" + bench;
}

void TakeFrames(Camera& camera, int count, std::uint32_t seed,
                const std::filesystem::path& directory, std::ostream& moments) {
  std::mt19937 chance(seed);
  std::uniform_int_distribution<std::size_t> weathers(0, std::size(kWeathers) - 1);
  std::uniform_int_distribution<int> frames(1, static_cast<int>(kLongestMoment * kFramesPerSecond));

  HeaviestFight fight;
  for (int i = 1; i <= count; ++i) {
    const std::string_view weather = kWeathers[weathers(chance)];
    const int frame = frames(chance);
    fight.Begin(weather, [&] { camera.Show(fight.engine()); });
    for (int step = 1; step < frame; ++step) {
      fight.Step();
      camera.Show(fight.engine());
    }
    fight.Step();
    WritePng(camera.Take(fight.engine()), directory / host::Format("frame{}.png", i));
    moments << host::Format("frame{}.png: {}, {:.2f} s into the fight\n", i, weather,
                            static_cast<float>(frame) / kFramesPerSecond)
            << Standings(camera.viewport());
  }
}

// The same army in the back rows, before the same wave.
void TakePreparation(Camera& camera, const std::filesystem::path& directory,
                     std::ostream& moments) {
  constexpr std::string_view kWeather = kWeathers[0];
  HeaviestFight fight;
  const auto show = [&] { camera.Show(fight.engine()); };
  fight.Prepare(kWeather, show, HeaviestFight::kTopRowsFirstRow);
  for (int settle = 0; settle < kFramesPerSecond; ++settle) {
    fight.Step();
    show();
  }
  WritePng(camera.Take(fight.engine()), directory / "preparation.png");
  moments << host::Format("preparation.png: {}, before the fight\n", kWeather)
          << Standings(camera.viewport());
}

// The heroes stand on the board in a preparation, six at a time, their names drawn below them.
void TakeGallery(Camera& camera, const std::filesystem::path& directory) {
  const desktop::Viewport viewport = camera.viewport();
  const glm::ivec2 portrait = glm::ivec2(kPortrait.size() * viewport.scale);
  std::vector<Picture> portraits;

  std::vector<std::string> heroes;
  for (std::size_t first = 0; first == 0 || first < heroes.size(); first += std::size(kSittings)) {
    Game game = Game::InPreparation({.settings = {.asset_dir = host::InstalledAssetDir()}});
    if (heroes.empty()) heroes = HeroNames();
    game.ClearField();
    Game::Battle().CurrentStoreLevel = kMaxStoreLevel;

    host::DrawList names;
    std::vector<host::Vec2> middles;
    for (std::size_t i = first; i < std::min(heroes.size(), first + std::size(kSittings)); ++i) {
      const Cell cell = kSittings[i - first];
      game.Place(heroes[i], cell);
      const host::Vec2 middle = Game::PointOf(cell);
      middles.push_back(middle);
      const host::Box label{middle.x + kPortrait.x, middle.y + kPortrait.y + kPortrait.height - 26,
                            kPortrait.width, 24};
      names.push_back({host::TextDraw{heroes[i],
                                      label,
                                      {.size = 18,
                                       .color = {0.17f, 0.11f, 0.09f},
                                       .bold = true,
                                       .outline = {0.95f, 0.9f, 0.78f}}}});
    }
    for (int settle = 0; settle < kFramesPerSecond; ++settle) {
      game.Step();
      camera.Show(game.engine());
    }
    Picture board = camera.Take(game.engine(), names);
    for (const host::Vec2 middle : middles) {
      Picture& cut =
          portraits.emplace_back(Picture{portrait, Pixels(std::size_t(portrait.x) * portrait.y)});
      const glm::ivec2 corner(viewport.ToWindow(middle + host::Vec2(kPortrait.x, kPortrait.y)));
      for (int y = 0; y < portrait.y; ++y) {
        for (int x = 0; x < portrait.x; ++x) cut.At({x, y}) = board.At(corner + glm::ivec2(x, y));
      }
    }
  }

  const int rows = (static_cast<int>(portraits.size()) + kPortraitsInRow - 1) / kPortraitsInRow;
  Picture gallery{{portrait.x * kPortraitsInRow, portrait.y * rows}, {}};
  gallery.pixels.assign(std::size_t(gallery.size.x) * gallery.size.y, {243, 230, 200, 255});
  for (std::size_t i = 0; i < portraits.size(); ++i) {
    const glm::ivec2 corner(static_cast<int>(i) % kPortraitsInRow * portrait.x,
                            static_cast<int>(i) / kPortraitsInRow * portrait.y);
    for (int y = 0; y < portrait.y; ++y) {
      for (int x = 0; x < portrait.x; ++x) {
        gallery.At(corner + glm::ivec2(x, y)) = portraits[i].At({x, y});
      }
    }
  }
  WritePng(gallery, directory / "gallery.png");
}

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size;
  if (std::sscanf(text.c_str(), "%dx%d", &size.x, &size.y) != 2) {
    throw CLI::ValidationError("--size", "give it as WIDTHxHEIGHT");
  }
  return size;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  CLI::App app("Frames of the heaviest fight at moments drawn by chance, and a hero gallery.");
  std::filesystem::path directory;
  std::string size = "1280x720";
  int frames = 4;
  std::uint32_t seed = std::random_device()();  // Nobody picks the moments.
  app.add_option("directory", directory)->required();
  app.add_option("--size", size, "of the window, in pixels");
  app.add_option("--frames", frames)->check(CLI::PositiveNumber);
  app.add_option("--seed", seed, "of the moments; drawn by chance when not given");
  CLI11_PARSE(app, argc, argv);

  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  std::filesystem::create_directories(directory);
  bench::Camera camera(bench::ParseSize(size));
  std::ofstream moments(directory / "moments.txt");
  bench::TakeFrames(camera, frames, seed, directory, moments);
  bench::TakePreparation(camera, directory, moments);
  bench::TakeGallery(camera, directory);
  return EXIT_SUCCESS;
}
