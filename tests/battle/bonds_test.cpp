/*
 * Checks the bonds that hold while particular heroes are in play together, and what they do to
 * cooldowns, attack and charms. A table pairs each bond with its flag in the battle manager, its
 * members and the cooldown expected under it. One test walks the whole table, while the others
 * play single bonds through joining, death and fighting.
 */
#include "battle/arena.h"
#include "battle/skills/character_skill.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Bond {
  std::string name;
  // A pointer to member, so that one loop can read any bond's flag from the battle object.
  bool GamePlayManager::*flag;
  std::vector<std::string> members;
  float cooldown;  // Of a member whose row says 10.
};

// Just two bonds shorten the cooldown, from 10 to 8 and to 7. Two heroes appear in two bonds each,
// so the test expects exactly one bond to hold.
const Bond kBonds[] = {
    {"三国鼎立", &GamePlayManager::IsPartner_三国鼎立, {"曹操", "刘备", "孙权"}, 8},
    {"红颜劫", &GamePlayManager::IsPartner_红颜劫, {"貂蝉", "甄洛", "王昭君"}, 10},
    {"江东双壁", &GamePlayManager::IsPartner_江东双壁, {"孙策", "周瑜"}, 10},
    {"宿命对决", &GamePlayManager::IsPartner_宿命对决, {"诸葛亮", "司马懿"}, 7},
    {"官渡双雄", &GamePlayManager::IsPartner_官渡双雄, {"曹操", "袁绍"}, 10},
    {"桃园结义", &GamePlayManager::IsPartner_桃园结义, {"刘备", "关羽", "张飞"}, 10},
};

class Bonds : public ArenaWithLongFrames {
 protected:
  std::vector<std::string> Holding() const {
    std::vector<std::string> names;
    for (const Bond& bond : kBonds) {
      if (battle.*bond.flag) names.push_back(bond.name);
    }
    return names;
  }
};

TEST_F(Bonds, EachHoldsFromItsLastMembersArrivalUntilOneLeaves) {
  for (const Bond& bond : kBonds) {
    SCOPED_TRACE(bond.name);
    float seat = 0;
    // The check comes before each arrival, so an incomplete set must hold nothing. All members sit
    // on the bench, which is enough for a bond.
    for (const std::string& member : bond.members) {
      EXPECT_THAT(Holding(), IsEmpty());
      Hero(member, {-2, seat++}, {.cooldown = 10});
    }
    const Heard<VeskEGamePlay::ReadyState_Havejb> announced;
    // The listener starts after the bond has formed, so the one event it counts comes from this
    // call.
    battle.CheckUsedCardList();

    EXPECT_THAT(Holding(), ElementsAre(bond.name));
    EXPECT_EQ(announced.count, 1);
    // The first removal ends the bond, yet the members checked after it still have the shortened
    // cooldown.
    for (CharacterData* hero : Game::Heroes()) {
      EXPECT_FLOAT_EQ(hero->Card().ActiveSkillCd, bond.cooldown);
      host::Destroy(hero->object());
      game.Step();
      EXPECT_THAT(Holding(), IsEmpty());
    }
  }
}

TEST_F(Bonds, TheShorterCooldownServesWhoeverJoinsUnderTheBond) {
  const CharacterData& early = Hero("诸葛亮", {0, 0}, {.cooldown = 10});
  Hero("司马懿", {-2, 0});
  const CharacterData& late = Hero("诸葛亮", {0, 7}, {.cooldown = 10});
  Dummy({7, 3});
  game.StartFight();

  EXPECT_NEAR(SecondsUntil([&] { return late.SkillController->IsSkillOK; }), 7, 0.25);
  // Counted from the moment the late one was ready: 7 + 3 makes the full 10 seconds for the hero
  // placed before the bond.
  EXPECT_NEAR(SecondsUntil([&] { return early.SkillController->IsSkillOK; }), 3, 0.25);
}

TEST_F(Bonds, ADeathEnragesTheFriendAndEndsTheRivalsHaste) {
  CharacterData& lord = Hero("孙策", {0, 0});
  CharacterData& friend_of_lord = Hero("周瑜", {0, 2});
  CharacterData& rival = Hero("诸葛亮", {0, 4}, {.cooldown = 10});
  CharacterData& other_rival = Hero("司马懿", {0, 6});

  Kill(friend_of_lord);
  // The survivor's attack rises from 10 to 15. The rival below loses its partner too, but stays at
  // 10 and merely gets its cooldown back.
  EXPECT_EQ(lord.Card().Attack, 15);
  EXPECT_FLOAT_EQ(rival.Card().ActiveSkillCd, 7);

  Kill(other_rival);
  EXPECT_EQ(rival.Card().ActiveSkillCd, 10);
  EXPECT_EQ(rival.Card().Attack, 10);
}

TEST_F(Bonds, TheBeautiesCharmOnlyWhenAllThreeAreInPlay) {
  Hero("貂蝉", {3, 3}, {.attack = 1, .speed = 2});
  Hero("甄洛", {3, 4}, {.attack = 1, .speed = 2});
  const CharacterData& target = Dummy({4, 3});
  game.StartFight();
  EXPECT_FALSE(game.WaitUntil([&] { return target.Is_魅惑; }, 20));

  battle.SetGamePlayState(GamePlayState::Ready, false);
  ASSERT_TRUE(game.AwaitPreparation());
  game.ClearField();
  // The third joins on the bench and never fights, but completes the set.
  Hero("王昭君", {-2, 0});
  const CharacterData& next_target = Dummy({4, 3});
  game.StartFight();
  ASSERT_TRUE(game.WaitUntil([&] { return next_target.Is_魅惑; }, 20));
  EXPECT_NEAR(SecondsUntil([&] { return !next_target.Is_魅惑; }), 3, 0.15);
}

}  // namespace
