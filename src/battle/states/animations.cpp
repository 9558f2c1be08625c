/*
 * Translates a card's name into the name of its animation through one table for each action. Each
 * lookup passes Choose a fallback for cards that no rule lists: a general animation for idling,
 * walking and dying, and an empty name for attacks, throws and skills.
 */
#include "battle/states/animations.h"

#include "battle/name_rule.h"

namespace animation {
namespace {

constexpr NameList kFanBearers = {"周瑜", "甄洛", "诸葛亮", "郭嘉", "黄月英"};
constexpr NameList kMusicians = {"貂蝉", "王昭君"};

constexpr NameRule kIdle[] = {
    {"待机_扇子类", kFanBearers},
    {"待机_投石兵", {"投石兵"}},
    {"待机_琴类", kMusicians},
};

// 貂蝉 is in no row here and so walks with 行走_有腿, though she shares the idle and attack rules of
// 王昭君.
constexpr NameRule kWalk[] = {
    {"行走_统帅", {"孙权", "曹操", "刘备"}},
    {"行走_长衣和女性", {"袁绍", "周瑜", "甄洛", "诸葛亮", "郭嘉", "黄月英", "王昭君"}},
    {"行走_盾兵", {"盾兵", "黄巾_盾兵", "西凉_盾兵"}},
    {"行走", kBosses},
};

constexpr NameRule kAttack[] = {
    {"攻击_单剑类", {"孙权", "曹操"}},
    {"攻击_双剑类", {"刘备", "典韦"}},
    {"攻击_长戟类",
     {"关羽", "吕布", "张飞", "赵云", "孙策", "长枪兵", "西凉_长枪兵", "黄巾_长枪兵",
      "黄巾_长枪兵_锄头"}},
    {"攻击_单剑类_盾类", {"司马懿", "袁绍", "盾兵", "黄巾_盾兵", "西凉_盾兵"}},
    {"攻击_弓类_孙尚香", {"孙尚香", "太史慈", "弓兵", "西凉_弓兵", "西凉_死士", "黄巾_弓兵"}},
    {"攻击_扇子类", kFanBearers},
    {"攻击_琴类", kMusicians},
    {"攻击_董卓", kBosses},
};

constexpr NameRule kThrow[] = {
    {"攻击_投石车_石头", {"投石兵", "黄巾_投石兵"}},
    {"攻击_投石车_炸弹", {"西凉_投石兵"}},
};

constexpr NameRule kSkill[] = {{"技能_张角", {"BOSS张角"}}, {"技能_董卓", {"BOSS董卓"}}};
constexpr NameRule kDeath[] = {{"死亡_张角", {"BOSS张角"}}, {"死亡_董卓", {"BOSS董卓"}}};

}  // namespace

std::string_view Ready(std::string_view card, bool isStatic) {
  // The fan bearers keep their own idle even when static. The musicians do not: a static 貂蝉 gets
  // 待机_投石兵, a mobile one 待机_琴类.
  return isStatic && !IsOneOf(card, kFanBearers) ? "待机_投石兵" : Idle(card);
}
std::string_view Idle(std::string_view card) { return Choose(kIdle, card, "待机"); }
std::string_view Walk(std::string_view card) { return Choose(kWalk, card, "行走_有腿"); }
std::string_view Attack(std::string_view card) { return Choose(kAttack, card, ""); }
std::string_view Throw(std::string_view card) { return Choose(kThrow, card, ""); }
std::string_view Skill(std::string_view card) { return Choose(kSkill, card, ""); }
std::string_view Death(std::string_view card) { return Choose(kDeath, card, "死亡"); }

}  // namespace animation
