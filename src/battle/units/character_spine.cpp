/*
 * Picks a unit's look by its working name and turns its attack event into a blow and perhaps a
 * skill. Awake only gathers pointers to the figures and the machine. Start shows the squad, gives
 * the machine its data and then runs the base Start, which binds the other figures and calls back
 * into InitializeAnimationData for the skins. The squad figures are not listened to, so a squad of
 * several figures still strikes once per event of the main skeleton.
 */
#include "battle/units/character_spine.h"

#include "battle/name_rule.h"
#include "battle/skills/character_attack.h"
#include "battle/skills/character_skill.h"
#include "battle/units/character_data.h"

namespace {

struct SkinRule {
  std::string_view card;
  std::string_view skin;
  std::string_view machineSkin;
};

// Matched on the whole working name. An entry with two strings leaves machineSkin empty, and the
// machine's skin is then not touched.
constexpr SkinRule kSkins[] = {
    {"BOSS张角", "大剑类_张角"},
    {"BOSS董卓", "大剑类_董卓"},
    {"刘备", "双剑_刘备"},
    {"关羽", "长戟类_关羽"},
    {"张飞", "长戟类_张飞"},
    {"赵云", "长戟类_赵云"},
    {"诸葛亮", "扇子类_诸葛亮"},
    {"黄月英", "扇子类_黄月英"},
    {"曹操", "单剑类_曹操"},
    {"典韦", "双剑类_典韦"},
    {"司马懿", "单剑类_司马懿"},
    {"甄洛", "扇子类_甄洛"},
    {"郭嘉", "扇子类_郭嘉"},
    {"孙权", "单剑类_孙权"},
    {"太史慈", "弓类_太史慈"},
    {"孙尚香", "弓类_孙尚香"},
    {"周瑜", "扇子类_周瑜"},
    {"孙策", "长戟类_孙策"},
    {"吕布", "长戟类_吕布"},
    {"袁绍", "单剑类_袁绍"},
    {"貂蝉", "琴类_貂蝉"},
    {"王昭君", "琴类_王昭君"},
    {"弓兵", "弓类_弓兵"},
    {"盾兵", "盾类_盾兵"},
    {"粮草车", "粮草车"},
    {"长枪兵", "长戟类_长枪兵_投石兵"},
    {"投石兵", "长戟类_长枪兵_投石兵", "投石车"},
    {"后勤兵", "长戟类_长枪兵_投石兵", "粮草车"},
    {"西凉_弓兵", "弓类_董卓弓兵"},
    {"西凉_死士", "弓类_董卓蒙面兵"},
    {"西凉_投石兵", "长戟类_董卓_长枪兵_投石兵", "投石车"},
    {"西凉_长枪兵", "长戟类_董卓_长枪兵_投石兵"},
    {"西凉_盾兵", "盾类_董卓盾兵"},
    {"黄巾_长枪兵_锄头", "单剑类_黄巾锄头兵"},
    {"黄巾_弓兵", "弓类_黄巾弓兵"},
    {"黄巾_盾兵", "盾类_黄巾盾兵"},
    {"黄巾_长枪兵", "长戟类_黄巾_长枪兵_投石兵"},
    {"黄巾_投石兵", "长戟类_黄巾_长枪兵_投石兵", "投石车"},
};

constexpr NameList kSquads = {"弓兵",        "盾兵",      "长枪兵",    "黄巾_长枪兵_锄头",
                              "黄巾_长枪兵", "黄巾_弓兵", "黄巾_盾兵", "西凉_长枪兵",
                              "西凉_弓兵",   "西凉_死士", "西凉_盾兵"};

constexpr int kMachineSortingOrder = 6;
constexpr float kHeroScale = 0.12f;

}  // namespace

bool IsBoss(const CharacterData& unit) { return IsOneOf(unit.WorkingName(), kBosses); }

// A boss passes even if his camp is 敌人, and a unit without card data counts as no single figure.
bool IsSingleFigure(const CharacterData& unit) {
  if (!unit._currentCardData) return false;
  const CardType_Camp camp = unit._currentCardData->Camp;
  return (camp != CardType_Camp::兵 && camp != CardType_Camp::敌人) || IsBoss(unit);
}

void CharacterSpine::Awake() {
  _characterData = &object().Get<CharacterData>();
  _skeletonAnimationCe = &object().At<host::Skeleton>(kMachineSkeletonPath);
  for (const std::string_view path : kSquadSkeletonPaths) {
    SpineSkeletonDataList.push_back(&object().At<host::Skeleton>(path));
  }
}

void CharacterSpine::Start() {
  const CardData& card = _characterData->Card();
  UpdateSpineCount();
  // The machine gets its data before the base Start, because that call sets the machine's skin
  // from kSkins.
  if (HasMachine(card.Name)) {
    _skeletonAnimationCe->SetData(host::SkeletonData::Load(SpineSkeletonData));
    _skeletonAnimationCe->object().SetActive(true);
    _skeletonAnimationCe->sorting_order = kMachineSortingOrder;
    ListenTo(*_skeletonAnimationCe);
  }
  SpineAnimationSystem::Start();

  // Must follow the base Start, which is where MainSkeleton is found.
  if (IsSingleFigure(*_characterData)) MainSkeleton->object().local_scale = host::Vec3(kHeroScale);
}

void CharacterSpine::OnDisable() { _skeletonAnimationCe->on_event.Remove(*this); }

void CharacterSpine::InitializeAnimationData() {
  const SkinRule* rule = std::ranges::find(kSkins, _characterData->WorkingName(), &SkinRule::card);
  if (rule == std::end(kSkins)) return;

  SetData_Skin(rule->skin);
  if (!rule->machineSkin.empty()) _skeletonAnimationCe->SetSkin(rule->machineSkin);
}

void CharacterSpine::UpdateSpineCount() {
  if (!IsOneOf(_characterData->WorkingName(), kSquads)) return;

  int figure = 0;
  for (const host::Skeleton* skeleton : SpineSkeletonDataList) {
    // Counting from zero with <= gives level 1 two squad figures and level 3 all four. Figures are
    // only switched on here, so a call after a rise in level adds to those already shown.
    if (figure++ <= _characterData->Card().CurrentLevel) skeleton->object().SetActive(true);
  }
}

// Without a living target neither the blow nor the skill happens, and IsSkillOK stays as it was.
void CharacterSpine::EventAttack() {
  const CharacterData* target = _characterData->LivingTarget();
  if (!target) return;

  _characterData->AttackController->SpineEvent_ActivationAttack(target->object());
  CharacterSkill& skill = *_characterData->SkillController;
  if (skill.IsSkillOK) skill.SpineEvent_ActivationSkill();
}
