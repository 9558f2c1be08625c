// The card encyclopaedia: the cards on the left, and the chosen one's details on the right.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/menus/page.h"
#include "core/data_manager.h"
#include "host/per_run.h"
#include "host/time.h"
#include "ui/role_icons.h"

namespace content::menus {
namespace {

using namespace kit;
using host::Box;
using host::Object;

constexpr Box kPage{30, 50, 1220, 658};
constexpr host::Vec2 kOptionSize{134, 184};
constexpr float kDetailsWidth = 580;
constexpr float kBodySize = 20;

// The first card of each name, as the table's own search finds it, gathered once for all the
// options that start in a frame: there is one for each card of the table.
struct FirstCards {
  std::int64_t frame = -1;
  std::unordered_map<std::string_view, const CardData*> of_name;
};

const CardData* FirstCardNamed(std::string_view name) {
  FirstCards& cards = host::PerRun<FirstCards>();
  if (cards.frame != host::time::Frame()) {
    cards = {.frame = host::time::Frame(), .of_name = {}};
    for (const CardData& card : DataManager::Instance()->SOData_Card->CardDataList) {
      cards.of_name.try_emplace(card.Name, &card);
    }
  }
  const auto found = cards.of_name.find(name);
  return found == cards.of_name.end() ? nullptr : found->second;
}

// The menu gives an option only its three texts; this adds the pictures of the card they name.
class CardOptionPictures final : public host::Component {
 public:
  void Start() override {
    const CardData* card = FirstCardNamed(object().At<host::Label>("T_名称").text);
    if (!card) return;
    object().At<host::Image>("Ground").sprite = card->ImageBackground;
    object().At<host::Image>("Portrait").sprite = card->Icon;
  }
};

// Says "无" in place of a text that the card does not have.
class NoneWhenEmpty final : public host::Visual {
 public:
  void Draw(host::Painter& painter) const override {
    if (!object().Get<host::Label>().text.empty()) return;
    painter.Draw("无", Box::Around({0, 0}, object().size), Paragraph(kBodySize, kFadedInk));
  }
};

void AddPortrait(Object& details) {
  Object& window =
      Picture(Group(details, "Iamge"), "bk", {0, 0, 236, 236}, "Art/UI/moon_gate").object();
  Picture(window, "Image_CharacterIcon_B", {32, 19, 186, 186}, {}).color = kInk.Faded(0.18f);
  Picture(window, "Image_CharacterIcon_F", {25, 17, 186, 186}, {});

  Object& tags = Group(window, "Image_角色", {470, 14, 110, 40});
  for (const std::string_view role : RoleIcons::RoleNames()) {
    Object& tag = Group(tags, host::Format("T_{}", role));
    Picture(tag, "Icon", {0, 0, 40, 40}, RoleIcon(role));
    Text(tag, "Text", {48, 0, 60, 40}, std::string(role), Left(24));
  }
}

void AddStat(Object& text, const char* name, const char* icon, float left) {
  Plate(text, "Slot", {left, 190, 106, 38}, Material::Inset);
  Picture(text, "Mark", {left + 6, 199, 20, 20}, icon);
  Text(text, name, {left + 28, 190, 78, 38}, "", Left(16));
}

void AddSection(Object& text, const char* name, const char* heading, float top, float height) {
  Picture(text, "Heading", {0, top, kDetailsWidth, 30}, "Art/HUD/heading");
  Text(text, "Caption", {0, top, 96, 30}, heading, Centred(18, kPaper));
  Text(text, name, {4, top + 36, kDetailsWidth - 8, height}, "", Paragraph(kBodySize))
      .object()
      .Add<NoneWhenEmpty>();
}

void AddDetails(Object& details) {
  AddPortrait(details);

  Object& text = Group(details, "Text");
  Text(text, "T名称", {254, 8, 210, 52}, "", Bold(Left(42)));
  Picture(text, "Rule", {252, 66, 328, 10}, "Art/UI/rule");
  Text(text, "T职业介绍", {254, 86, 326, 96}, "", Paragraph(kBodySize, kFadedInk));
  AddStat(text, "T血量", "Art/HUD/stat/health", 252);
  AddStat(text, "T攻击", "Art/HUD/stat/attack", 363);
  AddStat(text, "T攻速", "Art/HUD/stat/speed", 474);

  AddSection(text, "T技能介绍", "技能", 250, 80);
  AddSection(text, "T阵营羁绊", "阵营羁绊", 372, 54);
  AddSection(text, "T特殊羁绊", "特殊羁绊", 470, 54);
  // It is filled with the skill text once more, and so stays hidden.
  Text(text, "T技能附加效果", {}, "", {}).object().SetActive(false);
}

}  // namespace

void AddInstructionPage(Object& canvas) {
  Object& page = AddPage(canvas, "Instruction", "卡牌图鉴", kPage);
  Object& info = Group(Group(page, "CardList"), "Info");

  Object& list = Plate(info, "List", {58, 104, 566, 574}, Material::Inset);
  ScrollView(list, {6, 6, 554, 562}, {4, kOptionSize, {1, 5}});
  AddDetails(Group(Group(info, "Describe"), "CardInfoPanel", {642, 108, kDetailsWidth, 566}));
}

void BuildCardOption(Object& option) {
  option.size = kOptionSize;
  host::Button& button = option.Add<host::Button>();
  option.Add<CardOptionPictures>();

  host::Image& glow = Picture(option, "ButtonImage", {0, 2, 134, 180}, "Art/UI/chosen");
  glow.border = 18;
  glow.object().SetActive(false);
  Picture(option, "Ground", {5, 6, 124, 176}, {});
  Picture(option, "Portrait", {13, 33, 108, 108}, {});
  Text(option, "T_阵营", {13, 13, 26, 26}, "", Outlined(20, kPaleGold));
  Text(option, "T_角色", {80, 14, 42, 22}, "", Outlined(16));
  Plate(option, "Slip", {9, 141, 116, 35}, Material::Card);
  Text(option, "T_名称", {9, 142, 116, 30}, "", Centred(20));
  // Round the card itself, within the narrow gaps of the list.
  LightUnderPointer(button, {kSquareRing.sprite, -1, kSquareRing.border});
}

}  // namespace content::menus
