// Rules that the battle offers, but that no card or scene sets off at present.

#include "battle/arena.h"
#include "battle/bezier_curve_system.h"
#include "battle/board/river_controller.h"
#include "battle/skills/character_skill.h"

using testing::Contains;

using SpareRules = Arena;

TEST_F(SpareRules, ABossCanSummonFiveSpearmenOfHisOwnArmy) {
  for (const auto& [boss, spearman] :
       {std::pair("BOSS张角", "黄巾_长枪兵"), std::pair("BOSS董卓", "西凉_长枪兵")}) {
    // Called directly, without a fight. The count goes by the full name, so the first boss's
    // spearmen do not add to the second's.
    Enemy(boss, {7, 7}).SkillController->Skill_1_董卓_张角();
    game.Step();

    EXPECT_EQ(std::ranges::count(Game::Enemies(), spearman, &CharacterData::CharacterName), 5);
  }
}

TEST_F(SpareRules, AUnitCanTurnItsWholeBodyTowardItsTarget) {
  CharacterData& hero = Hero("关羽", {3, 3});
  CharacterData& enemy = Dummy({1, 3});
  // No fight is running to choose targets, so they are set by hand.
  hero.CurrentAttackObject = &enemy;
  enemy.CurrentAttackObject = &hero;

  hero.SetFangzhaung();
  enemy.SetFangzhaung();

  // Each has its opponent at its back.
  EXPECT_EQ(hero.object().local_scale.x, -1);
  EXPECT_EQ(enemy.object().local_scale.x, -1);
}

TEST_F(SpareRules, TheRiverNoticesAPlayerWadingIn) {
  Bystander({0, 7});
  Dummy({7, 7});
  const host::Object& river = host::FindComponents<RiverController>().at(0)->object();
  host::Object& player = host::CreateObject("Wader");
  player.SetTag("Player");
  // The line's points are relative to the river, so one is turned into a world position to put the
  // wader right in it.
  player.SetPosition(river.ToWorld(river.At<host::LineRenderer>("Line").points.at(30)));
  player.Add<host::BoxCollider>(host::Vec3(0), host::Vec3(0.1f));

  game.StartFight();
  game.Wait(1);

  // He stands in the water for the whole second but is reported once.
  EXPECT_THAT(game.TakeInfos(), Contains("玩家进入了河流！").Times(1));
}

TEST(Curves, TheShortOnesTakeTheirEndBeforeTheirControlPoints) {
  const host::Vec3 start(0, 0, 0);
  const host::Vec3 end(8, 0, 0);

  // The weights at 0.5 are 1/4, 1/2 and 1/4: x is 8/4 and y is 4/2.
  EXPECT_EQ(BezierCurveSystem::QuadraticPoint(start, end, {0, 4, 0}, 0.5f), host::Vec3(2, 2, 0));
  // At 0.25 the control points weigh 27/64 and 9/64 and the end 1/64, giving 27, 9 and 0.125.
  EXPECT_EQ(BezierCurveSystem::CubicPoint(start, end, {0, 64, 0}, {0, 0, 64}, 0.25f),
            host::Vec3(0.125f, 27, 9));
  // A parameter above 1 stops at the end of the curve.
  EXPECT_EQ(BezierCurveSystem::CubicPoint(start, end, start, start, 2), end);
}
