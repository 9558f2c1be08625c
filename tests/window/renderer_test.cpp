/*
 * Draws lists of items with the real renderer into a window on a virtual display, then reads the
 * pixels back. Boxes are given in the logical 1280x720 screen, while the window shows it at half
 * size below a bar, so a logical point (x, y) is read at (x / 2, 20 + y / 2). Most checks look at
 * the green channel alone, for which white is 255 and black 0. Test pictures are painted into a
 * temporary folder from which Pictures loads them; faults are caught from the error stream.
 */
#include "desktop/renderer.h"

#include <gmock/gmock.h>
#include <png.h>

#include "desktop/terminal.h"
#include "host/files.h"
#include "host/per_run.h"
#include "window/virtual_display.h"

namespace desktop {
namespace {

using host::Box;
using host::Color;
using testing::Each;
using testing::Ge;

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kNothing{0, 0, 0, 0};
// The green of the bars, far below the 127 above which BrightArea takes a pixel for bright.
constexpr int kInkGreen = 0x1d;

// Half the logical screen's size, with bars above and below.
constexpr glm::ivec2 kWindow{640, 400};
// Half of 1280x720 is 640x360; of the window's 400 rows 40 are left over, 20 above and 20 below.
constexpr int kBar = 20;

// The transform's columns carry the unit square to the box: its width, its height and its corner.
// An empty sprite name gives a plain rectangle in the colour.
host::DrawItem Stamp(std::string_view sprite, Box box, Color color = {},
                     Box source = host::kWholeSprite) {
  return {
      host::SpriteDraw{sprite, {{box.width, 0}, {0, box.height}, {box.x, box.y}}, source, color}};
}

host::DrawItem Backdrop(std::uint32_t rgb) { return Stamp("", host::kScreen, Color::Hex(rgb)); }

// A winding band, as the river's are drawn: a fading rim first, and then, over it, opaque bands
// from `inner` at its middle to `outer`.
host::MeshDraw Band(Color inner, Color outer, float lift = 0) {
  const Color between{(inner.r + outer.r) / 2, (inner.g + outer.g) / 2, (inner.b + outer.b) / 2};
  host::MeshDraw mesh;
  // 40 segments of 25 run from x 100 to 1100.
  constexpr int kSegments = 40;
  const auto middle = [&](int i) {
    const float x = 100 + 25.f * static_cast<float>(i);
    // The middle swings between y 260 and 460, and the rim adds 80 on either side, so the band
    // keeps within y 180 to 540, inside the clip used by the test.
    return host::Vec2(x, 360 + lift + 100 * std::sin(x / 150));
  };
  // Lays a strip on both sides of the middle line, between two distances from it, with two
  // triangles to a segment. The colour runs from near at the first distance to far at the second.
  const auto band = [&](float from, float to, Color near, Color far) {
    for (const float side : {-1.f, 1.f}) {
      for (int i = 1; i <= kSegments; ++i) {
        const auto at = [&](int j, float offset, Color color) {
          return host::MeshDraw::Vertex{middle(j) + host::Vec2(0, side * offset), color};
        };
        mesh.triangles.insert(mesh.triangles.end(),
                              {at(i - 1, from, near), at(i - 1, to, far), at(i, to, far),
                               at(i - 1, from, near), at(i, to, far), at(i, from, near)});
      }
    }
  };
  band(60, 80, outer, outer.Faded(0));
  band(30.3f, 60, between, outer);
  band(0, 30.3f, inner, between);
  return mesh;
}

// The same, drawn with a faint triangle after it, out of sight.
host::MeshDraw WithAFaintEnd(host::MeshDraw mesh) {
  // The added triangle lies left of and above the screen, so the mesh differs from the plain one
  // in its data but not in what it shows.
  const Color faint = Color().Faded(0.5f);
  mesh.triangles.insert(mesh.triangles.end(),
                        {{{-50, -50}, faint}, {{-40, -50}, faint}, {{-50, -40}, faint}});
  return mesh;
}

class Drawing : public testing::Test {
 protected:
  template <class PixelAt>
  void Paint(const std::string& name, png_uint_32 side, PixelAt pixel_at) {
    std::vector<SDL_Color> pixels;
    // Goes row by row: with a side of 200, index 405 is the pixel at x 5, y 2.
    for (unsigned i = 0; i < side * side; ++i) pixels.push_back(pixel_at(i % side, i / side));
    png_image png{
        .version = PNG_IMAGE_VERSION, .width = side, .height = side, .format = PNG_FORMAT_RGBA};
    const std::filesystem::path file = assets_.path() / (name + ".png");
    ASSERT_TRUE(png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr));
  }

  // The green of every pixel in a part of the window.
  std::vector<int> Read(SDL_Rect area) const {
    std::vector<SDL_Color> pixels(static_cast<std::size_t>(area.w) * area.h);
    // RGBA32 is four bytes in the order of SDL_Color's fields, so the pixels can be read straight
    // into the vector. The last argument is the length of a row in bytes.
    SDL_RenderReadPixels(window_.renderer(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         area.w * 4);
    std::vector<int> greens;
    for (const SDL_Color& pixel : pixels) greens.push_back(pixel.g);
    return greens;
  }

  // Every channel of every pixel in the window.
  std::vector<SDL_Color> Shown() const {
    std::vector<SDL_Color> pixels(static_cast<std::size_t>(kWindow.x) * kWindow.y);
    SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         kWindow.x * 4);
    return pixels;
  }

  // The smallest rectangle around the window's bright pixels.
  SDL_Rect BrightArea() const {
    SDL_Rect area{};
    const std::vector<int> greens = Read({0, 0, kWindow.x, kWindow.y});
    for (int i = 0; i < std::ssize(greens); ++i) {
      const SDL_Rect pixel{i % kWindow.x, i / kWindow.x, 1, 1};
      // The union with an empty rectangle is the other one, so the first bright pixel starts the
      // area. With none, it stays empty.
      if (greens[i] > 127) SDL_UnionRect(&area, &pixel, &area);
    }
    return area;
  }

  // Called while pictures_ is being initialised, so assets_ has to be declared before it.
  const std::filesystem::path& AssetsWithFonts() const {
    std::filesystem::create_directory_symlink(FENGHUO_BUILT_ASSETS "/Fonts",
                                              assets_.path() / "Fonts");
    return assets_.path();
  }

  VirtualDisplay display_;
  // Faults of files are told as the engine's notices, which the printer shows.
  host::RunStorage run_;
  LogPrinter printer_{/*verbose=*/false};
  TempDir assets_;
  // The order of these members matters: the display must be there before the window, and the
  // window and the pictures before the renderer, which uses both. They are destroyed in reverse.
  Window window_{kWindow, false};
  Pictures pictures_{AssetsWithFonts()};
  Renderer renderer_{window_, pictures_};
};

TEST_F(Drawing, StaysWithinItsClipAndOffTheBars) {
  // Reaches far beyond the window on each side, yet only the 640x360 picture between the bars may
  // turn white.
  renderer_.Draw({Stamp("", {-999, -999, 9999, 9999})});
  EXPECT_THAT(BrightArea(), testing::FieldsAre(0, kBar, 640, 360));
  EXPECT_THAT(Read({0, 0, 640, kBar}), Each(kInkGreen));

  // The same full backdrop, now clipped: {100, 200, 40, 20} is halved to {50, 100, 20, 10} and
  // moved down by the bar.
  renderer_.Draw({{Backdrop(0xffffff).shape, {100, 200, 40, 20}}});
  EXPECT_THAT(BrightArea(), testing::FieldsAre(50, 100 + kBar, 20, 10));
}

TEST_F(Drawing, APartOnAnEmptyCanvasKeepsItsPlaceAndHasNoDarkFringe) {
  // The white part covers the second fifth of the width and the last two fifths of the height.
  Paint("part", 200,
        [](int x, int y) { return x >= 40 && x < 80 && y >= 120 && y < 200 ? kWhite : kNothing; });
  for (const int side : {20, 50, 200, 300}) {
    const float logical = static_cast<float>(side) * 2;
    renderer_.Draw({Stamp("part", {0, 0, logical, logical})});
    // At a side of 50 the part begins at x 10 and y 20 + 30, and is 10 wide and 20 high.
    EXPECT_THAT(BrightArea(),
                testing::FieldsAre(side / 5, kBar + side * 3 / 5, side / 5, side * 2 / 5));

    // White on white, off the pixel grid: the clear pixels around the part are black underneath,
    // and any of that black blended into its edge would pull the green below 253.
    renderer_.Draw({Backdrop(0xffffff), Stamp("part", {0.7f, 0.7f, logical, logical})});
    EXPECT_THAT(Read({0, kBar, 310, 310}), Each(Ge(253))) << side;
  }
}

TEST_F(Drawing, FineStripesShownSmallBlendInsteadOfShimmering) {
  Paint("stripes", 256, [](int x, int) { return x % 2 ? kWhite : kBlack; });
  // 256 columns shrink to 37 pixels, about seven to a pixel, so a fair mean of 0 and 255 lies near
  // 127. Picking single columns would give pixels near either end.
  renderer_.Draw({Stamp("stripes", {0, 0, 74, 74})});
  EXPECT_THAT(Read({0, kBar, 37, 37}), Each(testing::AllOf(Ge(120), testing::Le(135))));
}

TEST_F(Drawing, PiecesOfOnePictureMeetWithoutASeam) {
  // Half clear, so that faults at the joins show: over black one layer gives 128, two overlapping
  // layers about 191, and a gap 0.
  Paint("panel", 48, [](int, int) { return SDL_Color{255, 255, 255, 128}; });
  // 180.3 is 90.15 in the window, so one join falls within a pixel.
  const float edges[] = {0, 21, 180.3f, 202};
  host::DrawList list{Backdrop(0x000000)};
  for (int piece = 0; piece < 9; ++piece) {
    // Pieces are numbered by rows: piece 5 is the last of the middle row.
    const int x = piece % 3;
    const int y = piece / 3;
    list.push_back(Stamp("panel",
                         {edges[x], edges[y], edges[x + 1] - edges[x], edges[y + 1] - edges[y]}, {},
                         {x / 3.f, y / 3.f, 1 / 3.f, 1 / 3.f}));
  }
  renderer_.Draw(list);
  EXPECT_THAT(Read({0, kBar, 101, 101}), Each(testing::AllOf(Ge(127), testing::Le(129))));
}

TEST_F(Drawing, AMeshThatStaysIsShownAsIfDrawnAnewAndAChangedOneAsChanged) {
  // Returns the pixels as whole numbers, because SDL_Color has no comparison of its own.
  const auto shown = [this](host::MeshDraw mesh) {
    renderer_.Draw({Backdrop(0x305020), {std::move(mesh), {0, 100, 1280, 520}}});
    std::vector<SDL_Color> pixels = Shown();
    return std::vector<std::uint32_t>(
        reinterpret_cast<const std::uint32_t*>(pixels.data()),
        reinterpret_cast<const std::uint32_t*>(pixels.data()) + pixels.size());
  };
  const Color water = Color::Hex(0x6ba4b6);
  const Color sand = Color::Hex(0xe0cd98);
  const std::vector<std::uint32_t> drawn_anew = shown(WithAFaintEnd(Band(water, sand)));

  // The first drawing is only there to be repeated; the next line draws the same mesh again and
  // compares that one.
  shown(Band(water, sand));
  EXPECT_EQ(shown(Band(water, sand)), drawn_anew);
  // Both have as many vertices as the mesh before. One swaps the colours, the other moves by 0.4,
  // a fifth of a pixel in the window.
  for (const host::MeshDraw& changed : {Band(sand, water), Band(water, sand, 0.4f)}) {
    const std::vector<std::uint32_t> shown_changed = shown(changed);
    EXPECT_NE(shown_changed, drawn_anew);
    EXPECT_EQ(shown_changed, shown(WithAFaintEnd(changed)));
  }
}

TEST_F(Drawing, WhatIsDrawnLaterStaysOverWhatItCovers) {
  // Plain colours, added colours and a large picture are drawn in calls of their own, and those of
  // one kind may be gathered into one call only where nothing drawn between them lies.
  Paint("wall", 600, [](int, int) { return kWhite; });
  // Reads one pixel at a logical point: (120, 20) is found at (60, 30).
  const auto at = [this](int x, int y) { return Read({x / 2, kBar + y / 2, 1, 1}).front(); };
  host::DrawItem added = Stamp("", {100, 0, 200, 200}, Color::Hex(0x00ff00));
  std::get<host::SpriteDraw>(added.shape).additive = true;
  // The second black rectangle overlaps the added green, so it must not be drawn together with the
  // first black one, which lies below that green.
  renderer_.Draw({Stamp("", {0, 0, 200, 200}, Color::Hex(0x000000)), added,
                  Stamp("", {150, 50, 100, 100}, Color::Hex(0x000000)),
                  Stamp("wall", {600, 100, 600, 600}, Color::Hex(0x00ff00)),
                  Stamp("", {650, 150, 100, 100}, Color::Hex(0xff00ff, 0.5f)),
                  Stamp("", {0, 600, 100, 100}, Color::Hex(0x00ff00))});
  EXPECT_EQ(at(120, 20), 255);    // Added over black.
  EXPECT_EQ(at(200, 100), 0);     // Black over that.
  EXPECT_EQ(at(1100, 600), 255);  // The picture.
  EXPECT_EQ(at(700, 200), 127);   // Faded magenta over it.
  EXPECT_EQ(at(50, 650), 255);    // Alone.
}

TEST_F(Drawing, ALetterIsCentredInItsBoxAndItsOutlineSurroundsItEvenly) {
  host::TextDraw text{"国", host::kScreen, {.size = 200}};
  renderer_.Draw({{text}});
  const SDL_Rect letter = BrightArea();
  // A size of 200 is 100 in the window, and the strokes fill a little less than that.
  EXPECT_NEAR(letter.h, 88, 8);
  EXPECT_NEAR(letter.x + letter.w * 0.5, kWindow.x * 0.5, 4);
  EXPECT_NEAR(letter.y + letter.h * 0.5, kWindow.y * 0.5, 4);

  text.style.outline = Color();
  renderer_.Draw({{text}});
  const SDL_Rect rim = BrightArea();
  EXPECT_GT(rim.w, letter.w + 8);
  // x * 2 + w is twice the centre, so a tolerance of 1 allows the outline to be off by half a
  // pixel.
  EXPECT_NEAR(rim.x * 2 + rim.w, letter.x * 2 + letter.w, 1);
  EXPECT_NEAR(rim.y * 2 + rim.h, letter.y * 2 + letter.h, 1);
}

TEST_F(Drawing, WithOneFontMissingOrTooLargeTheOtherWritesEveryLetterInItsPlace) {
  const std::pair<bool, const char*> kCases[] = {
      {false, "/text.ttf: No such file or directory\n"},
      // Its size alone, without the bytes on the disk.
      {true, "/text.ttf: larger than the 40 MB a type face may hold\n"},
  };
  for (const auto& [huge, told] : kCases) {
    const TempDir bold_only;
    std::filesystem::create_directory(bold_only.path() / "Fonts");
    std::filesystem::create_symlink(FENGHUO_BUILT_ASSETS "/Fonts/bold.ttf",
                                    bold_only.path() / "Fonts/bold.ttf");
    if (huge) {
      const std::filesystem::path regular = bold_only.path() / "Fonts/text.ttf";
      ASSERT_FALSE(host::files::Replace(regular, ""));
      std::filesystem::resize_file(regular, host::files::kFont.most_bytes + 1);
    }
    // The capture surrounds the construction, during which the missing or oversized font is
    // reported.
    testing::internal::CaptureStderr();
    Pictures pictures(bold_only.path());
    Renderer renderer(window_, pictures);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::EndsWith(told));

    // The regular style has lost its font and the bold one has not; both must write with bold.ttf.
    for (const bool bold : {false, true}) {
      renderer.Draw({{host::TextDraw{"国", host::kScreen, {.size = 100, .bold = bold}}}});
      const int one = BrightArea().w;
      renderer.Draw({{host::TextDraw{"国国", host::kScreen, {.size = 100, .bold = bold}}}});
      EXPECT_GT(one, 20) << bold;
      // The bright area leaves out the margins around a letter. Two letters have such a gap
      // between them, so together they are wider than twice one; drawn on top of each other they
      // would not be.
      EXPECT_GT(BrightArea().w, one * 2) << bold;
    }
  }
}

TEST_F(Drawing, AFaultyPictureIsReportedOnceAndTheRestIsDrawn) {
  // The signature of a PNG with nothing valid behind it, so the file is opened but cannot be
  // decoded.
  ASSERT_FALSE(host::files::Replace(assets_.path() / "torn.png", "\x89PNG\r\n\x1a\n...."));
  testing::internal::CaptureStderr();
  // Both names are drawn twice, at different sizes, yet each may be reported once.
  for (const float side : {10.f, 500.f}) {
    renderer_.Draw({Stamp("torn", {0, 0, side, side}), Stamp("gone", {0, 0, side, side}),
                    Stamp("", {0, 0, 2, 2})});
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("[^\n]*/torn.png: [^\n]+; not shown\n"
                                    "[^\n]*/gone.png: No such file or directory; not shown\n"));
  // The plain 2x2 square, drawn last, is one pixel in the window, and neither faulty picture
  // leaves anything bright beside it.
  EXPECT_THAT(BrightArea(), testing::FieldsAre(0, kBar, 1, 1));
}

}  // namespace
}  // namespace desktop
