// The map page: one entry for each chapter of the campaign.
#include "content/menus/page.h"

namespace content::menus {
namespace {

using namespace kit;
using host::Box;
using host::Object;

// Two entries and the gap of 24 fill the list in AddMapPage exactly: 520 + 24 + 520 = 1064. A
// wider entry or a third chapter would run past it.
constexpr host::Vec2 kEntrySize{520, 518};
constexpr Box kScene{20, 20, 480, 270};

// The names under boss and guards are card names, which AddFigure turns into portraits.
struct Chapter {
  const char* id;  // Of its row in the map table.
  const char* ground;
  const char* boss;
  const char* guards[2];
  const char* story;
};

constexpr Chapter kChapters[] = {
    {"1",
     "Art/UI/chapter/camp",
     "BOSS张角",
     {"黄巾_长枪兵", "黄巾_盾兵"},
     "第一至八关\n张角聚众起事，烽烟四起。招募义军，平定黄巾。"},
    {"2",
     "Art/UI/chapter/pass",
     "BOSS董卓",
     {"西凉_长枪兵", "西凉_死士"},
     "第九至十六关\n董卓挟天子据洛阳，十八路诸侯会盟共讨。"},
};

// BuildMapEntry has to come first, because the lookups of "Story" and "Scene" find the children
// that it makes. The figures are children of the scene, so their feet are measured from its corner
// and not the entry's.
void AddChapter(Object& list, const Chapter& chapter, float left) {
  Object& entry = Group(list, chapter.id, {left, 0, kEntrySize.x, kEntrySize.y});
  BuildMapEntry(entry);
  entry.At<host::Label>("Story").text = chapter.story;

  Object& scene = entry.At("Scene");
  scene.Get<host::Image>().sprite = chapter.ground;
  AddFigure(scene, chapter.guards[0], {104, 250}, 124);
  // Turns the second guard to face the first. The portrait is centred on the figure's origin, so
  // the mirroring does not shift it.
  AddFigure(scene, chapter.guards[1], {376, 250}, 124).local_scale.x = -1;
  AddFigure(scene, chapter.boss, {240, 256}, 200);
}

// A plaque in the scene's top right corner.
void AddStatus(Object& images, const char* name, const char* caption) {
  Object& status = Plate(images, name, {390, 28, 102, 44}, Material::Lacquer);
  Text(status, "Text", {0, 0, 102, 41}, caption, Centred(18, kPaleGold));
  status.SetActive(false);
}

// What the save holds, in three rows along the entry's foot.
void AddSmallPrint(Object& text) {
  constexpr const char* kLabels[] = {"LockedState", "UnlockState", "CompleteState",
                                     "NextMap",     "Score",       "GetBountyState"};
  constexpr int kColumns = 2;
  constexpr host::Vec2 kCell{234, 19};

  int index = 0;
  for (const char* name : kLabels) {
    // Fills row by row: "NextMap" has index 3, so it takes column 1 of row 1, at (260, 463).
    const host::Vec2 corner =
        host::Vec2(26, 444) + kCell * host::Vec2(index % kColumns, index / kColumns);
    Text(text, name, {corner.x, corner.y, kCell.x, kCell.y}, "",
         Left(kSmallestText, kFadedInk.Faded(0.75f)));
    ++index;
  }
}

}  // namespace

void AddMapPage(Object& canvas) {
  Object& page = AddPage(canvas, "Map", "战役");
  Object& list = Group(page, "MapList", {108, 116, 1064, kEntrySize.y});
  float left = 0;
  for (const Chapter& chapter : kChapters) {
    AddChapter(list, chapter, left);
    left += kEntrySize.x + 24;
  }
  AddFootnote(page, "每次出征都从第一关打起，两章连续进行");
}

void BuildMapEntry(Object& entry) {
  entry.size = kEntrySize;
  Plate(entry, "Slip", Whole(entry), Material::Card);
  // Comes before the scene so as to lie behind it, showing 4 units at the top and sides and 7 at
  // the bottom.
  Plate(entry, "Frame", {kScene.x - 4, kScene.y - 4, kScene.width + 8, kScene.height + 11},
        Material::Lacquer);
  Picture(entry, "Scene", kScene, {});
  Plate(entry, "Badge", {24, 312, 52, 54}, Material::Lacquer);
  Text(entry, "Story", {26, 374, 468, 50}, "", Paragraph(20));
  Picture(entry, "Rule", {26, 428, 468, 10}, "Art/UI/rule");

  Object& images = Group(entry, "Image");
  // "Locked" and the "Enter" button take up the same place, and both start hidden. Showing both at
  // once would draw one over the other.
  Object& locked = Group(images, "Locked", {316, 308, 184, 60});
  Picture(locked, "Lock", {0, 8, 44, 44}, "Art/UI/lock");
  Text(locked, "Text", {52, 0, 132, 60}, "不能单独进入", Left(20, kFadedInk));
  locked.SetActive(false);
  AddStatus(images, "Unlock", "可出征");
  AddStatus(images, "Complete", "已平定");

  // Made after the plates, so that "ID" is drawn on top of "Badge", which has the same corner.
  Object& text = Group(entry, "Text");
  Text(text, "ID", {24, 312, 52, 50}, "", Centred(26, kPaleGold));
  Text(text, "Name", {90, 312, 220, 50}, "", Bold(Left(36)));
  AddSmallPrint(text);

  // Hidden until the save says that the map is open.
  TextButton(Group(entry, "Button"), "Enter", {330, 308, 170, 62}, "出征", Tone::Red, 28)
      .object()
      .SetActive(false);
}

}  // namespace content::menus
