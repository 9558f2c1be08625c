#include "content/battle/unit_looks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "content/battle/stage.h"
#include "host/scene.h"
#include "support/game.h"

namespace {

using host::Box;
using host::SpriteDraw;

constexpr std::string_view kHeroBar = "Art/World/bar_hero";

struct Drawn {
  std::size_t index;  // In the draw list, from the back.
  const SpriteDraw* sprite;
  Box clip;
};

Box BoxOf(const SpriteDraw& sprite) {
  const host::Affine& t = sprite.transform;
  return {t[2].x, t[2].y, t[0].x, t[1].y};
}

class UnitLooks : public testing::Test {
 protected:
  UnitLooks() { game.ClearField(); }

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

TEST_F(UnitLooks, KeepEverythingOfAUnitOnTheFieldOffTheBoardsFrame) {
  struct Case {
    const char* card;
    Cell cell;
    float pushed_x = 0;  // Added to where it stands.
    bool on_field = true;
  };
  const Case cases[] = {
      {.card = "关羽", .cell = {0, 7}},                      // The top left corner.
      {.card = "张飞", .cell = {0, 0}, .pushed_x = -0.45f},  // Pushed against the left edge.
      {.card = "刘备", .cell = {-2, 7}, .on_field = false},  // The bench has a frame of its own.
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.card);
    CharacterData& unit = game.Place(each.card, each.cell);
    unit.object().SetPosition(unit.position() + host::Vec3(each.pushed_x, 0, 0));

    std::vector<Drawn> drawn = Find(FigureOf(unit));
    ASSERT_FALSE(drawn.empty());
    for (const Drawn& bar : Find(kHeroBar)) {
      // Whole, and not cut away by the field's edge.
      const Box box = BoxOf(*bar.sprite);
      if (each.on_field) {
        EXPECT_EQ(box.Intersection(content::kFieldOnScreen), box);
      }
      drawn.push_back(bar);
    }
    bool crosses_the_frame = false;
    for (const Drawn& each_drawn : drawn) {
      EXPECT_EQ(each_drawn.clip, each.on_field ? content::kFieldOnScreen : host::kScreen);
      const Box box = BoxOf(*each_drawn.sprite);
      crosses_the_frame |= box.Intersection(content::kFieldOnScreen) != box;
    }
    // Else the case would show nothing.
    EXPECT_TRUE(crosses_the_frame);
    host::Destroy(unit.object());
    game.Step();
  }
}

TEST_F(UnitLooks, ShowAHerosBarOverItsHeadAndUnderTheHeroInFront) {
  const CharacterData& back = game.Place("关羽", {2, 3});
  const CharacterData& front = game.Place("张飞", {2, 2});
  ASSERT_GT(Game::PointOf({2, 2}).y, Game::PointOf({2, 3}).y);
  Fight();

  const std::vector<Drawn> back_figure = Find(FigureOf(back));
  const std::vector<Drawn> front_figure = Find(FigureOf(front));
  std::vector<Drawn> bars = Find(kHeroBar);
  ASSERT_EQ(bars.size(), 2);
  std::ranges::sort(bars, {}, [](const Drawn& bar) { return bar.sprite->transform[2].y; });
  const Drawn& back_bar = bars[0];

  EXPECT_GT(back_bar.index, back_figure.back().index);
  EXPECT_LT(back_bar.index, front_figure.front().index);
  float front_top = BoxOf(*front_figure.front().sprite).y;
  for (const Drawn& part : front_figure) front_top = std::min(front_top, BoxOf(*part.sprite).y);
  const Box bar_box = BoxOf(*back_bar.sprite);
  EXPECT_LT(bar_box.y + bar_box.height, front_top);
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

TEST_F(UnitLooks, DrawTwoHeroesOnOneSpotApart) {
  CharacterData& one = game.Place("关羽", {2, 3});
  CharacterData& other = game.Place("张飞", {3, 3});
  Fight();
  // The middle of the shadow, whichever way the figure faces.
  const auto drawn_x = [&](const CharacterData& unit) {
    const host::Affine& shadow = Find(FigureOf(unit)).front().sprite->transform;
    return shadow[2].x + (shadow[0].x + shadow[1].x) / 2;
  };
  const float apart_before = drawn_x(other) - drawn_x(one);

  for (int frame = 0; frame < 60; ++frame) {
    other.object().SetPosition(one.position());
    game.Step();
  }
  EXPECT_GT(std::abs(drawn_x(other) - drawn_x(one)), 30);
  EXPECT_LT(std::abs(drawn_x(other) - drawn_x(one)), apart_before);
}

}  // namespace
