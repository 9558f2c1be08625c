/*
 * Checks the path search from the bottom up: the heap that orders entries, the map that says which
 * cells are open, the search itself and the mover that follows its result. The fixture shares one
 * board of 8 by 8 cells, one map and one search, and tests change the board through the cells'
 * IsWalkable, which the map goes by when asked. Random boards from a fixed seed are compared with
 * costs worked out by brute force.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "battle/pathfinding/asart_map_manager.h"
#include "battle/pathfinding/asart_move.h"
#include "host/random.h"
#include "support/session.h"

namespace Vesk::ASartPathSearch {
void PrintTo(GridPos pos, std::ostream* out) { *out << pos.ToString(); }
}  // namespace Vesk::ASartPathSearch

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Optional;
using Vesk::ASartPathSearch::AStarUtilities::ManhattanLen;
using Heap = Vesk::PathSearch::CollectionsEx::PriorityQueue<int, int>;

TEST(PriorityQueue, StaysInOrderWhicheverEntryIsRemoved) {
  host::Random random(1);
  // Sixty entries share about forty possible priorities, so the heaps are sure to hold equal ones.
  std::vector<int> priorities(60);
  std::ranges::generate(priorities, [&] { return random.Int(0, 40); });

  for (int removed = 0; removed < std::ssize(priorities); ++removed) {
    // Starts at removed + 1, the smallest heap that contains the entry; there it is the last one
    // added, and in larger heaps it sits further inside.
    for (int size = removed + 1; size <= std::ssize(priorities); ++size) {
      Heap heap{std::minus<int>()};
      for (int each = 0; each < size; ++each) heap.Enqueue(each, priorities[each]);
      ASSERT_TRUE(heap.Remove(removed));
      ASSERT_FALSE(heap.Remove(removed));
      ASSERT_EQ(heap.Size(), size - 1);

      std::vector<int> order;
      while (!heap.Empty()) order.push_back(priorities[heap.Dequeue()]);
      ASSERT_TRUE(std::ranges::is_sorted(order)) << removed << " of " << size;
    }
  }
}

TEST(PriorityQueue, NeverLetsAnEntryOvertakeAnEqualOneAndRefusesToBeReadEmpty) {
  Heap heap{std::minus<int>()};
  EXPECT_THAT([&] { heap.Dequeue(); },
              testing::ThrowsMessage<std::logic_error>(testing::StrEq("队列为空")));
  heap.Enqueue(1, 5);
  heap.Enqueue(2, 3);
  heap.Enqueue(3, 3);
  // Entries 2 and 3 tie and leave in the order they came. The braces guarantee that the three
  // calls run from left to right.
  EXPECT_THAT((std::array{heap.Dequeue(), heap.Dequeue(), heap.Dequeue()}), ElementsAre(2, 3, 1));
}

class PathSearch : public testing::Test {
 protected:
  PathSearch() {
    for (int x = 0; x < 8; ++x) {
      for (int y = 0; y < 8; ++y) cells[{x, y}] = &Add<ASartCell>(GridPos{x, y}.OnGround());
    }
    map = &Add<ASartMapManager>({});
    search.SetEnv(map);
  }

  template <class T>
  static T& Add(host::Vec3 position) {
    host::Object& object = host::CreateObject("Object");
    object.local_position = position;
    return object.Add<T>();
  }

  void Block(std::initializer_list<GridPos> places) {
    for (const GridPos place : places) cells.at(place)->IsWalkable = false;
  }

  // The cost of the cheapest way to every cell that can be reached, by brute force.
  std::map<GridPos, int> CostsFrom(GridPos start) const {
    std::map<GridPos, int> costs{{start, 0}};
    // Cells whose cost has just fallen are expanded again until no cost falls any more. A diagonal
    // step counts 2 and a straight one 1. The start is entered unchecked, so it may itself be an
    // obstacle.
    for (std::vector<GridPos> changed{start}; !changed.empty();) {
      for (const GridPos from : std::exchange(changed, {})) {
        for (const GridPos to : map->GetArroundCell(from)) {
          const int cost = costs[from] + ManhattanLen(from, to);
          if (map->IsObstacle(to) || (costs.contains(to) && costs[to] <= cost)) continue;
          costs[to] = cost;
          changed.push_back(to);
        }
      }
    }
    return costs;
  }

  Session session;
  std::map<GridPos, ASartCell*> cells;
  ASartMapManager* map = nullptr;
  AStar search;
};

TEST_F(PathSearch, KeysACellByZThenXAndTheLaterOfTwoOwnsTheKey) {
  Block({{0, 0}});
  ASartCell& later = Add<ASartCell>({2.5f, 0, 3.5f});
  const ASartMapManager& reloaded = Add<ASartMapManager>({});
  // The key is z before x, and halves go to the even number: z 3.5 becomes 4 and x 2.5 becomes 2.
  EXPECT_EQ(later.gridPos, (GridPos{4, 2}));
  // This cell was blocked before the second map was added, and adding the map has opened it again.
  EXPECT_TRUE(reloaded.IsMoveable({0, 0}));

  later.object().Notify(&host::Component::OnPointerDown);
  EXPECT_TRUE(reloaded.IsObstacle({4, 2}));
  later.object().Notify(&host::Component::OnPointerDown);
  EXPECT_TRUE(reloaded.IsMoveable({4, 2}));
}

TEST_F(PathSearch, APlaceWithoutACellIsAnObstacle) {
  host::Destroy(cells.at({3, 4})->object());
  session.Step();
  EXPECT_TRUE(map->IsObstacle({3, 4}));
  EXPECT_TRUE(map->IsObstacle({8, 0}));
  // The two refusals differ: {3, 4} is on the board but has lost its cell, while {8, 0} lies past
  // the last index, 7.
  EXPECT_THAT(session.TakeWarnings(),
              ElementsAre("目标点 (3, 4) 不存在于地图字典中", "目标点 (8, 0) 不在地图内"));
}

TEST_F(PathSearch, CutsACornerButNeverSqueezesBetweenTwoObstacles) {
  // The start is blocked too, which does not stop a search from leaving it. With {1, 0} still
  // open, the diagonal to {1, 1} passes one obstacle and is allowed.
  Block({{0, 0}, {0, 1}});
  EXPECT_THAT(search.Find({0, 0}, {0, 0}), Optional(GridPath{{0, 0}}));
  EXPECT_THAT(search.Find({0, 0}, {2, 2}), Optional(GridPath{{0, 0}, {1, 1}, {2, 2}}));

  Block({{1, 0}});
  session.TakeInfos();
  // One end for each reason to fail, in the order of the messages below: cut off, blocked, off the
  // map.
  for (const GridPos end : {GridPos{2, 2}, {0, 1}, {0, 8}}) EXPECT_FALSE(search.Find({0, 0}, end));
  EXPECT_THAT(session.TakeInfos(), ElementsAre("未找到路径或目标不可达", "终点是障碍物且不是起点",
                                               "终点不在地图范围内"));
}

TEST_F(PathSearch, FindsACheapestPathOnAnyBoard) {
  host::Random random(2);
  for (int board = 0; board < 10; ++board) {
    for (const auto& [place, cell] : cells) cell->IsWalkable = random.Int(0, 3) > 0;
    const GridPos start{random.Int(0, 8), random.Int(0, 8)};
    const std::map<GridPos, int> costs = CostsFrom(start);

    for (const auto& [end, cell] : cells) {
      const std::optional<GridPath> path = search.Find(start, end);
      ASSERT_EQ(path.has_value(), costs.contains(end));
      if (!path) continue;

      int cost = 0;
      GridPos at = start;
      // Skips the first place, which is the start; a path from a cell to itself has no steps and
      // costs 0.
      for (const GridPos next : std::span(*path).subspan(1)) {
        ASSERT_THAT(map->GetArroundCell(at), Contains(next));
        ASSERT_TRUE(map->IsMoveable(next));
        cost += ManhattanLen(std::exchange(at, next), next);
      }
      ASSERT_EQ(at, end);
      ASSERT_EQ(cost, costs.at(end));
    }
  }
}

TEST_F(PathSearch, AMoverPlansInTheMapsKeysAndKeepsItsPathWhenNoNewOneIsFound) {
  auto& mover = Add<ASartMove>({5, 0, 1});
  host::Destroy(Add<ASartMove>({}).object());
  session.Step();
  const GridPath expected{{1, 5}, {2, 5}, {3, 5}, {4, 5}};

  mover.target_point = {4, 5};
  // The body moves but the stored position does not, so the path still begins at {1, 5}, the key
  // for x 5 and z 1.
  mover.object().local_position.z = 2.5f;
  map->SetDataMoveObjectAttackPath();
  EXPECT_THAT(mover.path, Optional(expected));
  EXPECT_EQ(mover.targetIndex, 1);
  EXPECT_FALSE(mover.IsComplete);

  // With these two blocked, {0, 1} is refused as an obstacle and {0, 0} can be reached by no step,
  // not even the diagonal. Either failure must leave the old path alone.
  Block({{0, 1}, {1, 0}});
  mover.GetAndUpdateMovePath({0, 1});
  mover.GetAndUpdateMovePath({0, 0});
  EXPECT_THAT(mover.path, Optional(expected));

  mover.SetCurrentPos({4, 5});
  mover.UpdataAttackPoint();
  EXPECT_TRUE(mover.IsComplete);
  EXPECT_FALSE(mover.path);
}

}  // namespace
