#include "content/battle/unit_looks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "content/battle/stage.h"
#include "content/drawn.h"
#include "core/data_manager.h"
#include "host/canvas.h"
#include "host/scene.h"
#include "support/game.h"

namespace {

using drawn::DrawnBox;
using host::Box;
using host::SpriteDraw;
using host::Vec2;

constexpr std::string_view kHeroBar = "Art/World/bar_hero";
constexpr std::string_view kSkins = "Art/Units/Skins/";

Box Union(const Box& one, const Box& other) {
  if (one.width <= 0) return other;
  const Vec2 low = glm::min(Vec2(one.x, one.y), Vec2(other.x, other.y));
  const Vec2 high =
      glm::max(Vec2(one.x, one.y) + one.size(), Vec2(other.x, other.y) + other.size());
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::string_view PartOf(const SpriteDraw& sprite) {
  return sprite.sprite.substr(sprite.sprite.rfind('/') + 1);
}

float Right(const Box& box) { return box.x + box.width; }

// What a figure throws or flashes in a blow, rather than its body or what it holds.
bool IsAttackEffect(std::string_view sprite) {
  const std::string_view part = sprite.substr(sprite.rfind('/') + 1);
  return part == "slash" || part == "ripple" || part == "stone" || part == "bomb" ||
         part == "arrow";
}
float Bottom(const Box& box) { return box.y + box.height; }

// One drawn picture, found again by what it shows and where.
struct Item {
  std::string sprite;
  host::Affine transform;
  Box box;  // What can be seen of it.

  bool Is(const SpriteDraw& drawn) const {
    return drawn.sprite == sprite && drawn.transform == transform;
  }
};

// What is drawn of one unit.
struct Seen {
  std::vector<std::pair<Box, Box>> parts;  // Of its figures, each with its clip.
  std::vector<Item> own;                   // Its figures, bars and badges.
  Box body;                                // The figures without their shadows and weapons.
  Box head;                                // All heads.
  Box head_clip;
  Vec2 crown{0};  // The top middle of the highest head.
  // For each figure, its eyes, with the brows above and the nose and mouth below; or without eyes,
  // its head.
  std::vector<Box> faces;
  std::vector<Item> badges;  // The health bar's frame first, then the level badge.
};

struct Drawn {
  std::size_t index;  // In the draw list, from the back.
  const SpriteDraw* sprite;
  Box clip;
};

class UnitLooks : public testing::Test {
 protected:
  UnitLooks() {
    game.ClearField();
    Game::Battle().CurrentStoreLevel = kMaxStoreLevel;
  }

  // What is drawn of the figure of a unit, or of all bars.
  std::vector<Drawn> Find(std::string_view prefix) {
    std::vector<Drawn> found;
    const host::DrawList& list = game.engine().Draw();
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto* sprite = std::get_if<SpriteDraw>(&list[i].shape);
      if (sprite && sprite->sprite.starts_with(prefix)) found.push_back({i, sprite, list[i].clip});
    }
    return found;
  }

  // Draws the unit alone among the others.
  Seen SeenOf(const CharacterData& unit) {
    std::vector<host::Object*> hidden;
    for (CharacterData* other : host::FindComponents<CharacterData>()) {
      if (other == &unit) continue;
      for (const char* child : {"Modle", "Canvas"}) {
        host::Object& shown = other->object().At(child);
        if (shown.active_self()) hidden.push_back(&shown);
      }
    }
    for (host::Object* object : hidden) object->SetActive(false);
    const host::DrawList& list = game.engine().Draw();
    for (host::Object* object : hidden) object->SetActive(true);

    Seen seen;
    bool has_eyes = false;
    std::vector<Box> heads;
    for (const host::DrawItem& item : list) {
      const auto* sprite = std::get_if<SpriteDraw>(&item.shape);
      if (!sprite) continue;
      const Item drawn{std::string(sprite->sprite), sprite->transform, DrawnBox(*sprite)};
      if (sprite->sprite == "Art/World/bar_frame" || sprite->sprite == "Art/World/level_badge") {
        seen.badges.push_back(drawn);
      }
      // The others' are hidden.
      if (sprite->sprite.starts_with("Art/World/")) seen.own.push_back(drawn);
      if (!sprite->sprite.starts_with(kSkins)) continue;
      seen.own.push_back(drawn);
      if (drawn.box.width <= 0 || drawn.box.height <= 0) continue;
      seen.parts.emplace_back(drawn.box, item.clip);
      const std::string_view part = PartOf(*sprite);
      if (part != "shadow" && part != "weapon") seen.body = Union(seen.body, drawn.box);
      if (part == "head") {
        heads.push_back(drawn.box);
        seen.head = Union(seen.head, drawn.box);
        seen.head_clip = item.clip;
      }
      if (part == "eyes") {
        has_eyes = true;
        const Box& eyes = drawn.box;
        seen.faces.push_back({eyes.x, eyes.y - eyes.height, eyes.width, eyes.height * 4});
      }
    }
    if (!has_eyes) seen.faces = heads;
    seen.crown = {seen.head.x + seen.head.width / 2, seen.head.y};
    std::ranges::sort(seen.badges, {}, [](const Item& item) { return item.sprite; });
    return seen;
  }

  // Whether anything that is not the unit's own is drawn over a picture of it, or only another
  // figure.
  bool IsCovered(const Seen& seen, const Item& covered, bool by_figures_only = false) {
    const host::DrawList& list = game.engine().Draw();
    bool after = false;
    for (const host::DrawItem& item : list) {
      const auto* sprite = std::get_if<SpriteDraw>(&item.shape);
      if (!sprite) continue;
      if (covered.Is(*sprite)) after = true;
      if (!after || std::ranges::any_of(seen.own, [&](const Item& own) { return own.Is(*sprite); }))
        continue;
      if (by_figures_only && !sprite->sprite.starts_with(kSkins)) continue;
      if (DrawnBox(*sprite).Intersection(item.clip).Overlaps(covered.box)) return true;
    }
    return false;
  }

  drawn::OwnerOf OwnerOf() { return drawn::UnitsOf(game.engine()); }

  static float CellOnScreen() { return Game::PointOf({0, 0}).y - Game::PointOf({0, 1}).y; }

  static std::string FigureOf(const CharacterData& unit) {
    const auto& figure = unit.object().At<host::Skeleton>("Modle/SkeletonAnimation");
    return host::Format("Art/Units/Skins/{}/", figure.skin());
  }

  // Starts a fight that goes on: the enemy stands far away.
  void Fight() {
    game.Spawn("黄巾_弓兵", {7, 7});
    game.StartFight();
    game.Step();
  }

  Game game = Game::InPreparation();
};

TEST_F(UnitLooks, DrawTheFiguresAtTheBoardsScaleWithTheirBadgesAcrossTheirFeet) {
  struct Case {
    const char* card;
    float lowest;  // Of the figure's height, without its weapon, in cells of the screen.
    float highest;
    bool boss = false;
    bool charmed = false;
    bool bench = false;
    bool squad = false;  // Whose soldiers are too small for the badges under their chins.
  };
  // Bosses are drawn larger, a squad's soldiers smaller, and everyone on the bench smaller still,
  // at about 0.69 of their size on a cell, with the badges across the figure.
  const Case cases[] = {{"关羽", 1.08f, 1.16f},
                        {"诸葛亮", 1.15f, 1.23f},
                        {"典韦", 1.1f, 1.18f},
                        {"弓兵", 0.7f, 0.8f},
                        {"BOSS董卓", 1.55f, 1.65f, true},
                        {"BOSS董卓", 1.55f, 1.65f, true, true},
                        {"关羽", 0.74f, 0.8f, false, false, true},
                        {"诸葛亮", 0.79f, 0.85f, false, false, true},
                        {"弓兵", 0.45f, 0.6f, false, false, true, true},
                        {"投石兵", 0.45f, 0.8f, false, false, true, true}};
  for (const Case& each : cases) {
    SCOPED_TRACE(host::Format("{}{}{}", each.card, each.charmed ? ", charmed" : "",
                              each.bench ? ", on the bench" : ""));
    const Cell cell{each.boss ? 5.f : each.bench ? -2.f : 2.f, 3};
    CharacterData& unit = each.boss ? game.Spawn(each.card, cell) : game.Place(each.card, cell);
    if (each.charmed) unit.SetBuff_魅惑(10);
    game.Step();

    const Seen seen = SeenOf(unit);
    const float feet = Game::PointOf(cell).y + content::kFeet.y;
    const float cells = (feet - seen.body.y) / CellOnScreen();
    EXPECT_GE(cells, each.lowest);
    EXPECT_LE(cells, each.highest);
    const Box bar = seen.badges.at(0).box;
    const Box badge = seen.badges.at(1).box;
    if (each.bench) {
      // Across the figure, over the feet, in its own slot; a hero's under the face.
      if (!each.squad) {
        EXPECT_GT(badge.y, seen.faces.at(0).y + seen.faces.at(0).height);
      }
      EXPECT_LT(Bottom(badge), feet);
      EXPECT_GT(badge.y, seen.body.y);
    } else {
      // The bar's lower edge a little under the feet, and the badge's level with it.
      EXPECT_GE(Bottom(bar), feet);
      EXPECT_LE(Bottom(bar), feet + 4);
      EXPECT_NEAR(Bottom(badge), Bottom(bar), 1);
    }
    const float middle = bar.Union(badge).centre().x;
    EXPECT_GT(middle, seen.body.x);
    EXPECT_LT(middle, Right(seen.body));
    host::Destroy(unit.object());
    game.Step();
  }
}

// The bars stand over the crown that a skin's record gives, the top of its head, hair and plume, so
// a redrawn head must move it too.
TEST_F(UnitLooks, EverySkinsCrownIsTheTopOfItsHeadAsDrawn) {
  const host::SkeletonData* unit = host::SkeletonData::Load("Skeletons/unit");
  ASSERT_TRUE(unit);
  for (const host::SkeletonData::Skin& skin : unit->skins) {
    SCOPED_TRACE(skin.name);
    const std::string own = host::Format("{}{}/", kSkins, skin.name);
    const auto part = [&](std::size_t slot) {
      const std::string_view sprite = skin.attachments[slot].sprite.path;
      return sprite.starts_with(own) ? sprite.substr(own.size()) : "";
    };
    // A machine has no head, and its crown is the top of its highest part.
    bool has_head = false;
    for (std::size_t slot = 0; slot < skin.attachments.size(); ++slot)
      has_head |= part(slot) == "head";
    const auto of_the_head = [](std::string_view name) {
      return name == "head" || name == "hair" || name == "plume";
    };
    float top = INFINITY;
    for (std::size_t slot = 0; slot < skin.attachments.size(); ++slot) {
      const std::string_view name = part(slot);
      if (has_head ? !of_the_head(name) : name.empty() || name == "shadow") continue;
      const host::SkeletonData::Attachment& picture = skin.attachments[slot];
      top = std::min(top,
                     picture.box.y + drawn::SeenPart(picture.sprite.path).y * picture.box.height);
    }
    EXPECT_NEAR(skin.crown, top, 1);
    // The crown is the highest of the points that may be highest in another pose.
    float highest = INFINITY;
    for (const auto& each : skin.tops) highest = std::min(highest, each.point.y);
    EXPECT_NEAR(skin.crown, highest, 1);
  }
}

// A hero on a cell by the frame stands just on it, whole, with its badges, while the army is
// prepared; in a fight, one at the very edge is drawn whole inside the board, and one whom a skill
// carries past it keeps its badges whole inside the board.
TEST_F(UnitLooks, ShowAHeroAtAnyEdgeOfTheBoardWholeWithItsBadges) {
  struct Case {
    const char* card;
    Cell cell;
    host::Vec3 in_fight;
    bool past_the_edge = false;  // Where the figure may be cut by the frame.
  };
  const Case cases[] = {
      {"关羽", {0, 7}, {-0.5f, 0, 7.5f}},    {"张飞", {0, 0}, {-0.5f, 0, -0.5f}},
      {"王昭君", {3, 0}, {7.5f, 0, -0.5f}},  {"周瑜", {3, 7}, {7, 0, 7}},
      {"孙策", {1, 3}, {7.95f, 0, 3}, true},
  };
  const Box field = content::kFieldOnScreen;
  std::vector<CharacterData*> heroes;
  for (const Case& each : cases) heroes.push_back(&game.Place(each.card, each.cell));
  const auto inside = [&](const Box& box) {
    return box.x >= field.x && Right(box) <= Right(field) && Bottom(box) <= Bottom(field);
  };
  for (const bool fight : {false, true}) {
    SCOPED_TRACE(fight ? "in a fight" : "prepared");
    if (fight) {
      Fight();
      for (int frame = 0; frame < 30; ++frame) {
        for (std::size_t i = 0; i < heroes.size(); ++i) {
          heroes[i]->object().SetPosition(cases[i].in_fight);
        }
        game.Step();
      }
    } else {
      game.Wait(0.5f);
    }
    const host::DrawList& list = game.engine().Draw();
    const std::vector<drawn::ShownBadge> shown = drawn::ShownBadges(list, OwnerOf());
    for (std::size_t i = 0; i < heroes.size(); ++i) {
      const Case& each = cases[i];
      SCOPED_TRACE(each.card);
      const Seen seen = SeenOf(*heroes[i]);
      ASSERT_FALSE(seen.parts.empty());
      if (!fight) {
        // On its own cell, and not stepped aside.
        EXPECT_NEAR(seen.crown.x, Game::PointOf(each.cell).x, 12);
      }
      if (!fight || !each.past_the_edge) {
        for (const Item& part : seen.own) {
          // An arrow or a blow's flash flies where it will, and a weapon may swing past the
          // frame, which cuts them.
          if (!part.sprite.starts_with(kSkins) || IsAttackEffect(part.sprite)) continue;
          if (fight && part.sprite.ends_with("/weapon")) continue;
          EXPECT_TRUE(inside(part.box))
              << part.sprite << " to " << Right(part.box) << ", " << Bottom(part.box);
        }
      }
      for (const Item& badge : seen.badges) {
        EXPECT_TRUE(inside(badge.box) && badge.box.y >= field.y) << badge.sprite;
      }
      const auto own = std::ranges::count_if(shown, [&](const drawn::ShownBadge& badge) {
        return badge.owner == &heroes[i]->object() && badge.shown == 1;
      });
      EXPECT_EQ(own, 2) << "its bar and its level badge, whole";
    }
  }
}

// In every formation, each unit's badges lie across its own feet, apart from the others'; on the
// bench across its own figure, in its own slot.
TEST_F(UnitLooks, ShowEachUnitsBadgesPlainlyOnItsOwnFigure) {
  struct Standing {
    const char* card;
    Cell cell;
    bool enemy = false;
  };
  struct Case {
    const char* name;
    std::vector<Standing> units;
    bool fight = false;
    // Heroes just behind a boss are drawn over him, his squads never.
    bool boss_face_shows = false;
    bool charmed = false;  // The first, who then fights for the other side.
  };
  const std::vector<Standing> kBossAmongHisSquads = {{"BOSS董卓", {5, 4}, true},
                                                     {"西凉_弓兵", {5, 5}, true},
                                                     {"西凉_盾兵", {4, 5}, true},
                                                     {"西凉_长枪兵", {6, 5}, true},
                                                     {"西凉_弓兵", {5, 3}, true}};
  const Case cases[] = {
      {"the back rows", {{"关羽", {3, 7}}, {"张飞", {3, 6}}, {"赵云", {2, 7}}, {"刘备", {2, 6}}}},
      {"squads in the back rows",
       {{"黄巾_弓兵", {6, 7}, true}, {"黄巾_长枪兵", {6, 6}, true}, {"黄巾_盾兵", {7, 7}, true}}},
      {"a boss among heroes",
       {{"BOSS董卓", {3, 4}, true}, {"关羽", {3, 5}}, {"张飞", {3, 3}}, {"吕布", {2, 4}}},
       true},
      {"a boss among his squads", kBossAmongHisSquads, true, true},
      {"a charmed boss among his squads", kBossAmongHisSquads, true, true, true},
      {"the bench", {{"吕布", {-2, 7}}, {"司马懿", {-2, 6}}, {"弓兵", {-2, 5}}, {"关羽", {-2, 4}}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::vector<CharacterData*> units;
    for (const Standing& standing : each.units) {
      units.push_back(standing.enemy ? &game.Spawn(standing.card, standing.cell)
                                     : &game.Place(standing.card, standing.cell));
    }
    if (each.fight) {
      game.StartFight();
      if (each.charmed) units[0]->SetBuff_魅惑(10);
      game.Step();
      // Where they stand, and not where they have gone.
      for (std::size_t i = 0; i < units.size(); ++i) {
        units[i]->object().SetPosition({each.units[i].cell.x, 0, each.units[i].cell.z});
      }
    }
    game.Step();

    const host::DrawList& list = game.engine().Draw();
    const std::vector<drawn::Standing> standings = drawn::StandingsOnTheField(list, OwnerOf());
    const drawn::RuleFaults rule = drawn::FindRuleFaults(standings, content::InTheCrowd::kMakeWay);
    EXPECT_THAT(rule.off_the_feet, testing::IsEmpty());
    EXPECT_THAT(rule.off_the_figure, testing::IsEmpty());
    EXPECT_EQ(rule.making_way, 0);
    EXPECT_THAT(drawn::FindCrowdFaults(list, OwnerOf()).badges_on_badges, testing::IsEmpty());
    const bool bench = each.units[0].cell.x < kFieldMin;
    EXPECT_EQ(standings.size(), bench ? 0 : units.size());

    std::vector<Seen> seen;
    for (const CharacterData* unit : units) seen.push_back(SeenOf(*unit));
    if (bench) {
      for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(each.units[i].card);
        const float slot = Game::PointOf(each.units[i].cell).y;
        EXPECT_TRUE(seen[i].badges.at(0).box.Overlaps(seen[i].body)) << "the bar";
        for (const Item& badge : seen[i].badges) {
          EXPECT_LT(std::abs(badge.box.centre().y - slot), CellOnScreen() / 2);
        }
      }
    }
    // And nothing is drawn over a boss's bar.
    if (each.fight) {
      EXPECT_FALSE(IsCovered(seen[0], seen[0].badges.at(0)));
    }
    for (const Item& part : seen[0].own) {
      // Bars are drawn over every figure, his too, but no figure is drawn over his face.
      if (each.boss_face_shows && part.sprite.ends_with("/eyes")) {
        EXPECT_FALSE(IsCovered(seen[0], part, /*by_figures_only=*/true)) << "his face";
      }
    }
    for (CharacterData* unit : units) host::Destroy(unit->object());
    game.ClearField();
    game.Step();
  }
}

// Of two whose badges would lie on each other, the one in front shows its own a step lower, and
// both whole; of two in one row, the later.
TEST_F(UnitLooks, LowerTheBadgesOfTheOneInFrontWhereTwoWouldLieOnEachOther) {
  struct Case {
    const char* behind;
    const char* front;
    float deeper;  // In cells.
  };
  const Case cases[] = {{"关羽", "张飞", 0.1f}, {"弓兵", "吕布", 0.2f}, {"诸葛亮", "孙策", 0}};
  for (const Case& each : cases) {
    SCOPED_TRACE(host::Format("{} behind {}", each.behind, each.front));
    CharacterData& behind = game.Place(each.behind, {2, 3});
    CharacterData& front = game.Place(each.front, {1, 2});
    Fight();
    // On one spot, so that the side step cannot draw them apart in time.
    for (int frame = 0; frame < 3; ++frame) {
      behind.object().SetPosition({2, 0, 3});
      front.object().SetPosition({2, 0, 3 - each.deeper});
      game.Step();
    }
    const Seen behind_seen = SeenOf(behind);
    const Seen front_seen = SeenOf(front);
    // They walk a little in each frame. Of two in one row, either may be the later.
    const float lower = Bottom(front_seen.badges.at(0).box) - Bottom(behind_seen.badges.at(0).box);
    const float expected = content::InTheCrowd::kMakeWay + each.deeper * CellOnScreen();
    EXPECT_NEAR(each.deeper > 0 ? lower : std::abs(lower), expected, 3);
    const host::DrawList& list = game.engine().Draw();
    EXPECT_THAT(drawn::FindCrowdFaults(list, OwnerOf()).badges_on_badges, testing::IsEmpty());
    for (const drawn::ShownBadge& badge : drawn::ShownBadges(list, OwnerOf())) {
      EXPECT_EQ(badge.shown, 1) << "at " << badge.box.x << ", " << badge.box.y;
    }
    const drawn::RuleFaults rule = drawn::FindRuleFaults(
        drawn::StandingsOnTheField(list, OwnerOf()), content::InTheCrowd::kMakeWay);
    EXPECT_EQ(rule.making_way, 1);
    EXPECT_THAT(rule.off_the_feet, testing::IsEmpty());
    host::Destroy(behind.object());
    host::Destroy(front.object());
    game.ClearField();
    ASSERT_TRUE(game.AwaitPreparation());
  }
}

// He is known by his size alone, so the heroes about him are drawn over him, but not over his bars.
TEST_F(UnitLooks, DrawABossBehindAHeroJustBehindHimButNotHisBars) {
  for (const bool charmed : {false, true}) {
    SCOPED_TRACE(charmed ? "charmed" : "not charmed");
    CharacterData& boss = game.Spawn("BOSS董卓", {5, 4});
    CharacterData& hero = game.Place("关羽", {3, 4});
    Fight();
    if (charmed) boss.SetBuff_魅惑(10);
    hero.object().SetPosition(boss.position() + host::Vec3(0, 0, 0.4f));
    game.Step();

    const Seen seen = SeenOf(boss);
    const auto body = std::ranges::find_if(
        seen.own, [](const Item& item) { return item.sprite.ends_with("/body"); });
    ASSERT_NE(body, seen.own.end());
    EXPECT_TRUE(IsCovered(seen, *body));
    for (const Item& badge : seen.badges) EXPECT_FALSE(IsCovered(seen, badge)) << badge.sprite;
    game.ClearField();
    game.Step();
  }
}

// Units that stand on one spot, as enemies of two kinds may, each keep their bars whole.
TEST_F(UnitLooks, ShowTheBarsOfABossAndASquadOnOneSpotWhole) {
  CharacterData& boss = game.Spawn("BOSS董卓", {5, 4});
  CharacterData& squad = game.Spawn("西凉_死士", {5, 4});
  squad.Card().CurrentLevel = 4;
  squad.object().SetPosition(boss.position());
  game.Place("关羽", {0, 0});
  game.StartFight();
  game.Wait(0.5f);

  const host::DrawList& list = game.engine().Draw();
  const std::vector<drawn::ShownBadge> badges = drawn::ShownBadges(list, OwnerOf());
  for (const CharacterData* unit : {&boss, &squad}) {
    SCOPED_TRACE(unit->WorkingName());
    const auto own = std::ranges::count_if(badges, [&](const drawn::ShownBadge& badge) {
      return badge.owner == &unit->object() && badge.shown == 1;
    });
    EXPECT_EQ(own, 2) << "its bar and its level badge";
  }
  EXPECT_THAT(drawn::FindCrowdFaults(list, OwnerOf()).badges_on_badges, testing::IsEmpty());
}

TEST_F(UnitLooks, DrawAHeldHeroWholeOverEverythingWhereverThePointerTakesIt) {
  CharacterData& hero = game.Place("关羽", {0, 7});
  const Vec2 sell_zone = host::ScreenBoxOf(Session::Widget("P_Ready/P_出售")).centre();
  struct Case {
    const char* place;
    Vec2 point;
  };
  const Case cases[] = {
      {"over the board's upper frame", {300, 120}},
      {"in the lane to the bench", {140, 420}},
      {"right of the board", {812, 300}},
      {"over the sell zone", sell_zone},
      {"over the shop", {1040, 400}},
      {"over the bench", Game::PointOf({-2, 3})},
  };
  const float height = SeenOf(hero).body.height;
  game.Press(Game::PointOf({0, 7}));
  for (const Case& each : cases) {
    SCOPED_TRACE(each.place);
    game.MoveTo(each.point);
    game.Wait(0.6f);

    const Seen seen = SeenOf(hero);
    ASSERT_FALSE(seen.parts.empty());
    for (const auto& [box, clip] : seen.parts) EXPECT_EQ(box.Intersection(clip), box);
    EXPECT_NEAR(seen.body.centre().x, each.point.x, 20);
    const Item& lowest = *std::ranges::find_if(
        seen.own, [](const Item& item) { return item.sprite.starts_with(kSkins); });
    EXPECT_FALSE(IsCovered(seen, {lowest.sprite, lowest.transform, seen.body}));
    ASSERT_FALSE(seen.badges.empty());
    EXPECT_FALSE(IsCovered(seen, seen.badges[0]));
    // At his size on the board, with his bar just over his head, wherever he is carried.
    EXPECT_NEAR(seen.body.height, height, 1);
    const Box& bar = seen.badges[0].box;
    EXPECT_LE(Bottom(bar), seen.crown.y - 2);
    EXPECT_GE(Bottom(bar), seen.crown.y - 6);
    EXPECT_NEAR(bar.centre().x, seen.crown.x, 12);
  }
  game.Release();
}

// A prop shows in its hero's hands, and not at the feet, where it would be taken for the
// neighbour's in front.
TEST_F(UnitLooks, ShowACarriedPropOnItsOwnHero) {
  CharacterData& hero = game.Place("吕布", {2, 3});
  const CharacterData& squad = game.Place("盾兵", {2, 2});
  hero.SetBuffData_道具("拒马");
  for (const bool fight : {false, true}) {
    SCOPED_TRACE(fight ? "in a fight" : "prepared");
    if (fight) Fight();
    game.Step();
    const std::vector<Drawn> props = Find("Art/Props/拒马_carried");
    ASSERT_EQ(props.size(), 1);
    const Vec2 prop = DrawnBox(*props[0].sprite).centre();
    const Box own = SeenOf(hero).body;
    const Box other = SeenOf(squad).body;
    const auto distance = [&](const Box& body) {
      return glm::distance(
          prop, glm::clamp(prop, Vec2(body.x, body.y), Vec2(body.x, body.y) + body.size()));
    };
    EXPECT_LT(distance(own), 20);
    EXPECT_LT(distance(own), distance(other));
    EXPECT_LT(prop.y, Bottom(own) - 20) << "above the feet";
  }
}

TEST_F(UnitLooks, LightAHurtFigureInItsOwnColoursForAMoment) {
  CharacterData& unit = game.Place("关羽", {2, 3});
  const auto colours = [&] {
    std::map<std::string_view, host::Color> plain;
    int lit = 0;
    for (const Drawn& part : Find(FigureOf(unit))) {
      if (part.sprite->additive) {
        ++lit;
      } else {
        plain[part.sprite->sprite] = part.sprite->color;
      }
    }
    return std::pair(plain, lit);
  };
  const auto [unhurt, unhurt_lit] = colours();
  EXPECT_EQ(unhurt_lit, 0);

  unit.MyImageHeath->SetFill(0.5f);
  game.Step();
  const auto [hurt, hurt_lit] = colours();
  EXPECT_EQ(hurt, unhurt);
  EXPECT_EQ(hurt_lit, std::ssize(hurt));

  game.Wait(0.5f);
  EXPECT_EQ(colours().second, 0);
}

// And once they stand apart again, each is drawn just where it stands, as it is in the next
// preparation.
TEST_F(UnitLooks, DrawTwoHeroesOnOneSpotApartAndEachOnItsOwnPlaceOnceApart) {
  CharacterData& one = game.Place("关羽", {2, 3});
  CharacterData& other = game.Place("张飞", {3, 3});
  Fight();
  // The middle of the shadow, whichever way the figure faces.
  const auto drawn_x = [&](const CharacterData& unit) {
    const host::Affine& shadow = Find(FigureOf(unit)).front().sprite->transform;
    return shadow[2].x + (shadow[0].x + shadow[1].x) / 2;
  };
  const float one_alone = drawn_x(one);
  const float other_alone = drawn_x(other);
  const float apart_before = other_alone - one_alone;

  for (int frame = 0; frame < 60; ++frame) {
    other.object().SetPosition(one.position());
    game.Step();
  }
  EXPECT_GT(std::abs(drawn_x(other) - drawn_x(one)), 30);
  EXPECT_LT(std::abs(drawn_x(other) - drawn_x(one)), apart_before);

  for (int frame = 0; frame < 60; ++frame) {
    one.object().SetPosition({2, 0, 3});
    other.object().SetPosition({3, 0, 3});
    game.Step();
  }
  EXPECT_NEAR(drawn_x(one), one_alone, 2);
  EXPECT_NEAR(drawn_x(other), other_alone, 2);
}

}  // namespace
