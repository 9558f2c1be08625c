/*
 * Describes one card in the details panel of the HUD. InitializeDetails looks the widgets up once
 * and keeps pointers to them; ShowHeldCard later chooses the card, and SetCardInfoPanel writes its
 * values into those widgets. InitializeShop has to run first, since the panel is looked up under
 * the _readyPanel that it sets.
 */
#include <string>

#include "battle/board/placement_manager.h"
#include "battle/flow/game_play_manager.h"
#include "battle/units/character_data.h"
#include "core/data_manager.h"
#include "ui/hud/play_state_main_play.h"

namespace {

// Level 2 with 1 experience gives 2 - 1 = 1, and level 3 with 1 gives 4 - 1 = 3. Level 1 is a
// fixed 1, and a level outside 1 to 3 gives 0.
int ExperienceToNextLevel(const CardData& card) {
  switch (card.CurrentLevel) {
    case 1: return 1;
    case 2: return 2 - card.CurrentLevelExperience;
    case 3: return 4 - card.CurrentLevelExperience;
    default: return 0;
  }
}

// Six digits hide the float noise of a cooldown that a bond has cut.
std::string Number(double value) { return host::Format("{:g}", value); }

}  // namespace

void PlayState_MainPlay::InitializeDetails() {
  p_详细信息 = &_readyPanel->At("P_详细信息");
  sOData_Card = DataManager::Instance()->SOData_Card;
  image_CharacterIcon = &p_详细信息->At<host::Image>("CharacterImage");

  const auto label = [this](std::string_view path) { return &p_详细信息->At<host::Label>(path); };
  t_名字 = label("Text_名字");
  t_等级 = label("Text/Text_等级");
  t_经验 = label("Text/Text_经验");
  t_描述 = label("Text_描述");
  t_生命 = label("Text/Text_生命值");
  t_攻击 = label("Text/Text_攻击");
  t_攻击速度 = label("Text/Text_攻速");
  t_技能CD = label("Text/Text_技能CD");
  t_技能伤害 = label("Text/Text_技能伤害");
  t_技能描述 = label("Text_技能描述");
  t_特殊羁绊 = label("Text_特殊羁绊");
  t_阵营羁绊 = label("Text_阵营羁绊");
  FindRoleImages(p_详细信息->At("Image_Role"), "I_");
}

// A card selected in the shop wins over a hero being moved; with neither, the row named "弓兵" is
// shown.
void PlayState_MainPlay::ShowHeldCard() {
  const std::string& selected = PlacementManager::Instance()->SelectCardName;
  const CardData* card = nullptr;
  if (selected != kNoCard) {
    heroName = selected;
    card = sOData_Card->FindByName(heroName);
  } else if (const auto& hero = GamePlayManager::Instance()->CurrentSelectMoveingHero) {
    card = hero->Get<CharacterData>().GetAndSetCardData();
  } else {
    card = sOData_Card->FindByName("弓兵");
  }
  // With no card found, the panel keeps what it showed before.
  if (card) SetCardInfoPanel(*card);
}

void PlayState_MainPlay::SetCardInfoPanel(const CardData& cardData) {
  levelUpEx = ExperienceToNextLevel(cardData);

  image_CharacterIcon->sprite = cardData.Icon;
  t_名字->text = cardData.Name;
  t_等级->text = host::Format("等级：{}", cardData.CurrentLevel);
  t_经验->text = host::Format("距离升级所需经验：{}", levelUpEx);
  t_描述->text = cardData.CardDescribe;
  // Number keeps six significant digits: 0.30000001 reads 0.3, but 1234567 would read 1.23457e+06.
  t_生命->text = "生命值：" + Number(cardData.Health);
  t_攻击->text = "攻击力：" + Number(cardData.Attack);
  t_攻击速度->text = "攻击速度：" + Number(cardData.AttackSpeed);
  t_技能CD->text = "技能冷却时间：" + Number(cardData.ActiveSkillCd);
  t_技能伤害->text = "技能伤害：" + Number(cardData.ActiveSkillAttack);
  t_技能描述->text = cardData.SkillDescribe;
  t_特殊羁绊->text = cardData.T_特殊羁绊;
  t_阵营羁绊->text = cardData.T_阵营羁绊;
  SetCardRoleImage(cardData.Role);
}
