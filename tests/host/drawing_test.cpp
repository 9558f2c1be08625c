/*
 * Builds small scenes and inspects the draw items that the engine makes from them, without showing
 * a picture. AddPicture names an object and its sprite alike, so the order of drawing can be read
 * as a list of names, and BoxOf turns a sprite's transform back into a screen box. The expected
 * boxes follow from a canvas whose centre lies at (640, 360) on the screen.
 */
#include <gmock/gmock.h>

#include "host/camera.h"
#include "host/canvas.h"
#include "host/image.h"
#include "host/label.h"
#include "host/scene.h"
#include "support/session.h"

namespace {

using namespace host;
using testing::ElementsAre;

class Drawing : public testing::Test {
 protected:
  Drawing() { canvas.Add<Canvas>(); }

  static Image& AddPicture(Object& parent, const std::string& name, Vec2 size = {1, 1}) {
    Object& object = parent.AddChild(name);
    object.size = size;
    return object.Add<Image>(name);
  }

  // Fits scenes of pictures only: std::get throws on an item of another shape.
  std::vector<SpriteDraw> Sprites() {
    std::vector<SpriteDraw> sprites;
    for (const DrawItem& item : session.engine().Draw()) {
      sprites.push_back(std::get<SpriteDraw>(item.shape));
    }
    return sprites;
  }

  // The third column holds the corner and the diagonal the size, which is true only while nothing
  // is rotated.
  static Box BoxOf(const SpriteDraw& sprite) {
    const Affine& t = sprite.transform;
    return {t[2].x, t[2].y, t[0].x, t[1].y};
  }

  Session session;
  Object& canvas = CreateObject("Canvas");
};

TEST_F(Drawing, GoesByLayerThenDownTheScreenThenByOrderWithinAFigure) {
  AddPicture(canvas, "panel");
  Object& camera = CreateObject("Camera");
  camera.local_euler.x = 45;
  camera.Add<Camera>(50.f);
  // The camera looks down at 45 degrees, so the figure at z = 3 stands higher on the screen and is
  // drawn first, behind the near one.
  for (const auto& [name, z] : {std::pair<std::string, float>("near", 0), {"far", 3}}) {
    Object& figure = CreateObject(name);
    figure.local_position.z = z;
    figure.Add<SortingGroup>(SortingLayer::Figures);
    AddPicture(figure, name + " bar").sorting_layer = SortingLayer::Badges;
    // Added before the body but drawn after it, because order 1 beats the default.
    AddPicture(figure, name + " blade").sorting_order = 1;
    AddPicture(figure, name + " body");
  }
  AddPicture(CreateObject("World"), "backdrop");

  std::vector<std::string_view> names;
  for (const SpriteDraw& each : Sprites()) names.push_back(each.sprite);
  // Layers come first: both bars lie above both figures, and the backdrop lies at the bottom
  // though it was created last.
  EXPECT_THAT(names, ElementsAre("backdrop", "far body", "far blade", "near body", "near blade",
                                 "far bar", "near bar", "panel"));
}

TEST_F(Drawing, LeavesOutWhatIsInactiveHiddenOrClippedAway) {
  const auto add_text = [this](const std::string& text) -> Object& {
    Object& holder = canvas.AddChild(text);
    holder.AddChild("Text").Add<Label>(text);
    return holder;
  };
  add_text("seen");
  add_text("inactive").SetActive(false);
  add_text("hidden").Add<Canvas>().enabled = false;
  // The clip is a 10 by 10 corner of the screen, far from the canvas centre where this label sits.
  add_text("clipped").Add<ScreenClip>(Box{0, 0, 10, 10});
  EXPECT_THAT(session.TextsOnScreen(), ElementsAre("seen"));
}

TEST_F(Drawing, AWidgetIsDrawnWhereItIsPointedAtAndFillsFromTheLeft) {
  Object& panel = canvas.AddChild("Panel");
  panel.local_position = {100, 50, 0};
  panel.local_scale = Vec3(2);
  Image& bar = AddPicture(panel, "bar", {100, 10});
  // Doubled, the bar is 200 by 20 around (640 + 100, 360 - 50) = (740, 310), so its corner is
  // (640, 300). Up is positive on the canvas but negative on the screen.
  EXPECT_EQ(BoxOf(Sprites().at(0)), (Box{640, 300, 200, 20}));
  EXPECT_EQ(BoxOf(Sprites().at(0)), ScreenBoxOf(bar.object()));

  bar.SetFill(0.25f);
  EXPECT_EQ(BoxOf(Sprites().at(0)), (Box{640, 300, 50, 20}));
  // The source shrinks with the box, so the picture is cut off and not squeezed.
  EXPECT_EQ(Sprites().at(0).source.width, 0.25f);

  // A fill that is not a number draws nothing.
  bar.SetFill(std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(Sprites().empty());
}

TEST_F(Drawing, AFrameKeepsItsCornersAndStretchesItsMiddle) {
  AddPicture(canvas, "frame", {200, 100}).border = 10;
  const std::vector<SpriteDraw> pieces = Sprites();
  // Nine pieces, row by row: index 4 is the middle, 200 - 2 * 10 = 180 wide and 80 high, and index
  // 8 the bottom right corner.
  ASSERT_EQ(pieces.size(), 9U);
  EXPECT_EQ(BoxOf(pieces[4]), (Box{550, 320, 180, 80}));
  EXPECT_EQ(BoxOf(pieces[8]), (Box{730, 400, 10, 10}));
}

TEST_F(Drawing, TheCameraFindsAgainTheGroundPointThatItShows) {
  Object& object = CreateObject("Camera");
  object.local_position = {3, 12, -8};
  object.local_euler.x = 50;
  const Camera& camera = object.Add<Camera>(70.f);
  // The point must lie at height 0, as the ray is followed down to that height.
  const Vec3 point(6, 0, 2);
  EXPECT_LT(Distance(camera.RayThrough(camera.WorldToScreen(point)).AtHeight(0).value(), point),
            1e-4);
}

}  // namespace
