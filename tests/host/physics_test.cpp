/*
 * Checks overlap queries, flat rays and triggers on small scenes whose distances can be worked out
 * by hand. Queries answer from the scene as it stands at the call, while triggers are noticed as
 * the session runs and reach the test through a Probe that writes to the journal.
 */
#include "host/physics.h"

#include <gmock/gmock.h>

#include "host/scene.h"
#include "probe.h"
#include "support/session.h"

namespace {

using namespace host;
using physics::OverlapBox;
using physics::OverlapSphere;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The box is given by its half extents, so it has sides of 1 and its faces lie 0.5 from
// `position`.
BoxCollider& AddCube(Vec3 position, int layer = 0) {
  Object& object = CreateObject("Cube");
  object.local_position = position;
  object.layer = layer;
  return object.Add<BoxCollider>(Vec3(0), Vec3(0.5f));
}

TEST(Overlaps, SeeCollidersAsTheyAreNowNearestFirst) {
  Session session;
  // Made first, so the order found below comes from distance and not from creation.
  BoxCollider& far = AddCube({2, 0, 0}, 3);
  BoxCollider& near = AddCube({1, 0, 0});
  // The far cube's face lies at 2 - 0.5 = 1.5, so merely touching the sphere counts.
  EXPECT_THAT(OverlapSphere(Vec3(0), 1.5f), ElementsAre(&near, &far));
  EXPECT_THAT(OverlapSphere(Vec3(0), 1.49f), ElementsAre(&near));
  EXPECT_THAT(OverlapSphere(Vec3(0), 5, MaskOf(3)), ElementsAre(&far));

  // No step comes between these changes and the queries that must see them.
  far.object().SetPosition(Vec3(0));
  near.enabled = false;
  EXPECT_THAT(OverlapSphere(Vec3(0), 1), ElementsAre(&far));
  far.object().SetActive(false);
  EXPECT_THAT(OverlapSphere(Vec3(0), 1), IsEmpty());

  // Enabled again, so that only its destruction can explain why it is not found.
  near.enabled = true;
  Destroy(near.object());
  session.Step();
  EXPECT_THAT(OverlapSphere(Vec3(0), 1), IsEmpty());
}

TEST(Overlaps, ATurnedBoxFindsWhatLiesAlongItAndNotWhatLiesInItsBounds) {
  Session session;
  BoxCollider& along = AddCube({2, 0, -2});
  AddCube({2, 0, 2});
  AddCube({1, 0, 1});
  // Turned by 45 degrees, the long side runs through (2, 0, -2). The other two cubes lie inside
  // the bounds of the turned box, but off to its thin side.
  EXPECT_THAT(OverlapBox({Vec3(0), {4, 0.5f, 0.2f}, RotationFromEuler({0, 45, 0})}),
              ElementsAre(&along));
}

TEST(Overlaps, AMeshLaidOnTheGroundIsFoundOnlyOnItsTriangles) {
  Session session;
  Object& river = CreateObject("River");
  river.local_position.x = 10;
  // Lays the triangle flat, with its corners at (10, 0, 0), (14, 0, 0) and (10, 0, 4). The point
  // (13, 0, 3) is thus within its bounds but past its slanted edge.
  river.local_euler.x = 90;
  river.Add<MeshCollider>().triangles = {{Vec2(0, 0), Vec2(4, 0), Vec2(0, 4)}};

  const std::pair<Vec3, bool> kCases[] = {
      {{11, 0, 1}, true},  {{9.9f, 0, 1}, true}, {{11, 0.1f, 1}, true},
      {{13, 0, 3}, false}, {{11, 0, -1}, false}, {{11, 0.5f, 1}, false},
  };
  for (const auto& [centre, found] : kCases) {
    SCOPED_TRACE(Format("{} {} {}", centre.x, centre.y, centre.z));
    EXPECT_THAT(OverlapSphere(centre, 0.2f), SizeIs(found));
    EXPECT_THAT(OverlapBox({centre, Vec3(0.2f)}), SizeIs(found));
  }
}

TEST(Rays, AFlatRayIgnoresDepthButNotLayersOrItsLength) {
  Session session;
  AddCube({-1, 0, 0}, 1);
  AddCube({1, 0, 0});
  BoxCollider& deep = AddCube({3, 0, 50}, 1);
  // The near face is at 2.5, between the two lengths tried. The length is measured in world units
  // whatever the size of the direction, and the nearer cube is passed over for its layer.
  EXPECT_EQ(physics::Raycast2D({0, 0}, {10, 0}, 2.6f, MaskOf(1)), &deep);
  EXPECT_EQ(physics::Raycast2D({0, 0}, {10, 0}, 2.4f, MaskOf(1)), nullptr);
}

TEST(Triggers, FireOnceForEachEntryOfABoxOnTheirLayers) {
  // Declared before the session so that it outlives the probes that write to it.
  Journal journal;
  Session session;
  BoxCollider& trigger = AddCube(Vec3(0));
  trigger.trigger_layers = MaskOf(1);
  trigger.object().Add<Probe>(journal, "trigger");
  AddCube(Vec3(0), 2);
  Object& visitor = AddCube({5, 0, 0}, 1).object();

  // Each pair is a position and the entries expected there: outside, entering, still inside,
  // leaving, entering again.
  for (const auto& [x, entries] : {std::pair(5.f, 0), {0.5f, 1}, {0.f, 0}, {5.f, 0}, {0.f, 1}}) {
    visitor.local_position.x = x;
    session.Wait(0.1f);
    EXPECT_THAT(journal.Take("Trigger"), SizeIs(entries)) << x;
  }

  Destroy(visitor);
  // Takes the visitor's place at the same spot before time moves on, and must count as a new
  // entry.
  AddCube(Vec3(0), 1);
  session.Wait(0.1f);
  EXPECT_THAT(journal.Take("Trigger"), SizeIs(1));
}

}  // namespace
