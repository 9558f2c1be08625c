/*
 * Checks how objects are handed out and found: pools that reuse copies, weighted spawning, and
 * probes that look for colliders. The pool and spawn tests write their tables before the launch,
 * which builds the pools from them. A copy counts as free once it is inactive, so tests give one
 * back with SetActive(false). The last two tests need no tables and run in a bare session.
 */
#include "core/object_pool.h"
#include "core/raycast_detection_system.h"
#include "core/spawn_manager.h"
#include "small_game.h"

namespace {

using host::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;

class Pools : public SmallGame {
 protected:
  // Two copies of Spark are few enough for a third request to show whether the pool reuses or
  // grows.
  Pools() {
    WriteTable("ObjectPoolElement", R"({"ObjectPoolelEmentList": [
        {"prefab": "Spark", "initialSize": 2}, {"prefab": "Smoke", "initialSize": 1}]})");
  }

  static host::Object& Spark() {
    return ObjectPoolManager::Instance()->GetObject(host::FindTemplate("Spark"));
  }
  static std::size_t SparkCopies() { return Session::Widget("Pool: Spark").child_count(); }
};

TEST_F(Pools, ReuseTheOldestCopyWhenItIsFreeAndGrowOtherwise) {
  Launch();
  // The copies exist already but wait inactive, and the search by name does not find them.
  EXPECT_EQ(host::FindObject("Spark(Clone)"), nullptr);
  host::Object& first = Spark();
  host::Object& second = Spark();
  EXPECT_TRUE(first.active() && second.active());
  EXPECT_EQ(SparkCopies(), 2);

  second.SetActive(false);
  // Only the copy that was handed out longest ago is looked at. That is the first, still in use,
  // so the pool grows to 3 although the second is free.
  EXPECT_NE(&Spark(), &second);
  EXPECT_EQ(SparkCopies(), 3);

  first.SetActive(false);
  // The first is now the oldest and free, so it is reused and goes to the end of the order. That
  // puts the second in front, free since before, and it comes next.
  EXPECT_EQ(&Spark(), &first);
  EXPECT_EQ(&Spark(), &second);
}

TEST_F(Pools, PassOverACopyThatWasDestroyed) {
  Launch();
  // Destroys the copy that would be next in turn; the pool must skip it without failing or handing
  // it out.
  host::Destroy(Spark());
  host::Object& second = Spark();
  second.SetActive(false);
  game->Step();

  EXPECT_EQ(&Spark(), &second);
}

TEST_F(Pools, BadRowsAreReportedAndTheLaunchGoesOn) {
  // Replaces the fixture's table. Ghost has no template, and the second Spark row is refused, so
  // its size of 5 must not override the 2 of the first. Smoke has no row here, so asking for it
  // throws.
  WriteTable("ObjectPoolElement", R"({"ObjectPoolelEmentList": [{"prefab": "Ghost"},
      {"prefab": "Spark", "initialSize": 2}, {"prefab": "Spark", "initialSize": 5}]})");
  WriteTable("ObjectSpawn", R"({"ObjectSpawnDataList": [{"Name": "Weightless"}]})");
  Launch();

  // Each names the table that the row comes from.
  const std::string pools = TableFile("ObjectPoolElement").string();
  EXPECT_THAT(game->TakeErrors(),
              ElementsAre(pools + R"(: pool "": there is no template "Ghost")",
                          pools + ": Duplicate prefab in pool: Spark",
                          TableFile("ObjectSpawn").string() +
                              R"(: spawn "Weightless": there is no SpawnProbabilities[0])"));
  EXPECT_EQ(host::scenes::CurrentName(), "Menu");
  EXPECT_EQ(SparkCopies(), 2);
  EXPECT_THROW(ObjectPoolManager::Instance()->GetObject(host::FindTemplate("Smoke")),
               std::exception);
}

TEST_F(Pools, OnlyAPoolThatHasGrownIsWarnedOf) {
  Launch();
  ObjectPool pool;
  pool.prefab = host::FindTemplate("Smoke");
  pool.Initialize(host::CreateObject("Holder"));

  // The copy from the first round stays active, so the second round has to grow the pool from 1 to
  // 2. The first check must stay silent, which the single warning below proves.
  for (int i = 0; i < 2; ++i) {
    pool.PreparedObject();
    ObjectPoolManager::CheckPoolSize({&pool, 1});
  }

  EXPECT_THAT(game->TakeWarnings(),
              ElementsAre("Pool: Smoke has a runtime size 2 bigger than its initial size 1!"));
}

TEST_F(Pools, SpawningFollowsTheColumnOfWeightsInForce) {
  // The weights are read by column. Column 0 allows only Spark, column 1 only Smoke, and column 2
  // sums to zero, so nothing can be chosen and the result is null.
  WriteTable("ObjectSpawn", R"({"ObjectSpawnDataList": [
      {"ObjectPrefab": "Spark", "SpawnProbabilities": [1, 0, 0]},
      {"ObjectPrefab": "Smoke", "SpawnProbabilities": [0, 1, 0]}]})");
  Launch();
  SpawnManager& spawner = *SpawnManager::Instance();
  const Vec3 place(1, 2, 3);

  const host::Handle<host::Object> spark = spawner.SpawnObjectBasedOnProbability(place);
  EXPECT_EQ(spark->name, "Spark(Clone)");
  EXPECT_EQ(spark->position(), place);

  spawner.ModifyGenerateProbability(1);
  EXPECT_EQ(host::Handle(spawner.SpawnObjectBasedOnProbability(place))->name, "Smoke(Clone)");

  spawner.ModifyGenerateProbability(2);
  EXPECT_EQ(spawner.SpawnObjectBasedOnProbability(place), nullptr);
  EXPECT_THAT(game->TakeWarnings(), ElementsAre("总权重必须大于零！"));
}

TEST(WeightedPick, ChoosesInProportionToTheWeights) {
  Session session;
  std::array<int, 3> picks{};
  for (int i = 0; i < 4000; ++i) {
    // at() throws on an index outside the array, so a result of -1 could not slip through here.
    ++picks.at(ProbabilitySystem::WeightedRandomCalculation(std::array{1.f, 0.f, 3.f}));
  }
  // The weights sum to 4, so the first should get 4000 * 1 / 4 = 1000. The margin of 120 is more
  // than four standard deviations (about 27 each).
  EXPECT_NEAR(picks[0], 1000, 120);
  EXPECT_EQ(picks[1], 0);

  EXPECT_EQ(ProbabilitySystem::WeightedRandomCalculation({}), -1);
  EXPECT_THAT(session.TakeWarnings(), ElementsAre("权重数组为空！"));
}

TEST(Probes, FindWhatIsInReachOnTheirLayersButNeverTheIgnoredObject) {
  using Probe = RaycastDetectionSystem;
  Session session;
  host::Object& wall = host::CreateObject("Wall");
  wall.layer = 3;
  // The near face of the wall lies between 3 and 5 along x, so a ray of length 5 from the origin
  // meets it and one of length 3 does not.
  wall.Add<host::BoxCollider>(Vec3(5, 0, 0), Vec3(1));
  const host::LayerMask walls = host::MaskOf(3);

  EXPECT_EQ(Probe::LinearDetect({0, 0}, {1, 0}, 5, walls), &wall);
  EXPECT_EQ(Probe::LinearDetect({0, 0}, {1, 0}, 3, walls), nullptr);
  EXPECT_EQ(Probe::LinearDetect({0, 0}, {1, 0}, 5, walls, {}, &wall), nullptr);
  EXPECT_EQ(Probe::RangeDetect3D(Vec3(0), Vec3(5), walls), &wall);
  EXPECT_EQ(Probe::RangeDetect3D(Vec3(0), Vec3(5), ~walls), nullptr);
}

}  // namespace
