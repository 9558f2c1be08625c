/*
 * Turns the game's widgets and objects into the plain values that a player decides on. Everything
 * is looked up afresh at each call, by path, tag or component, and nothing is kept between calls,
 * so a Camp describes only the moment when it was read. ReadCamp first makes sure that the shop is
 * seen, then fills one Camp from the shop's labels and from the board. Numbers are parsed out of
 * the label texts, and one that is missing but needed ends in Unreadable.
 */
#include "autoplay/screen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/board/random_resources_controller.h"
#include "battle/rules.h"
#include "battle/units/character_data.h"
#include "core/data_manager.h"
#include "host/camera.h"
#include "host/canvas.h"
#include "host/controls.h"
#include "host/scene.h"

namespace autoplay::screen {
namespace {

using host::Object;

constexpr std::string_view kShop = "P_Ready/P_商店";
constexpr std::string_view kVeil = "CardList/Veil";

// Being shown is not enough: the widget's centre must lie on the screen, and its own visuals must
// not style it invisible.
bool IsSeen(const Object& widget) {
  if (!host::IsShown(widget) || !host::kScreen.Contains(host::ScreenBoxOf(widget).centre())) {
    return false;
  }
  host::Look look;
  for (const host::Visual* visual : widget.GetAll<host::Visual>()) {
    if (&visual->object() == &widget) visual->Style(look);
  }
  return look.visible;
}

const Object* FindSeen(std::string_view path) {
  const Object* widget = host::FindObject(path);
  return widget && IsSeen(*widget) ? widget : nullptr;
}

// The numbers that a label shows, such as 3 and 4 in "人口(3/4)".
std::vector<int> NumbersOn(const Object& parent, std::string_view label) {
  const std::string& text = parent.At<host::Label>(label).text;
  std::vector<int> numbers;
  // On a byte that starts no number, from_chars stays where it is, so max moves on by one byte and
  // the loop always ends. In "人口(3/4)" it steps over the characters and the bracket, takes 3,
  // steps over the slash and takes 4. A number too large for int is skipped whole.
  for (const char *next = text.data(), *end = next + text.size(); next != end;) {
    int number = 0;
    const auto [rest, error] = std::from_chars(next, end, number);
    if (error == std::errc()) numbers.push_back(number);
    next = std::max(rest, next + 1);
  }
  return numbers;
}

// The number that a label must show, counted from 0 among those it shows.
int NumberOn(const Object& parent, std::string_view label, std::size_t index = 0) {
  const std::vector<int> numbers = NumbersOn(parent, label);
  if (index >= numbers.size()) {
    throw Unreadable(host::Format("{}/{} shows \"{}\", without the number a player reads there",
                                  parent.name, label, parent.At<host::Label>(label).text));
  }
  return numbers[index];
}

// All that a row holds for a player is printed on the card's details.
const CardData* CardNamed(std::string_view name) {
  return DataManager::Instance()->SOData_Card->FindByName(name);
}

Cell CellUnder(const Object& object) {
  // Rounds instead of cutting off, so that a figure at 1.98 counts as on cell 2. For one between
  // cells this gives the nearest.
  const host::Vec3 position = object.position();
  return {static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.z))};
}

Offer ReadOffer(const Object& card) {
  return {.card = CardNamed(card.At<host::Label>("Text/T_名字").text),
          .price = NumberOn(card, "Text/T_价格"),
          .point = host::ScreenBoxOf(card).centre()};
}

Figure ReadFigure(const Object& hero) {
  // Each card has a look of its own, so the figure gives its name away.
  return {.card = CardNamed(hero.Get<CharacterData>().CharacterName),
          .cell = CellUnder(hero),
          .level = NumberOn(hero, "Canvas/Level/Sart/Text"),
          .health = hero.At<host::Image>("Canvas/HealthImage").fill(),
          .has_prop = std::ranges::any_of(hero.At("Props").children(), &Object::active)};
}

void ReadShop(const Object& shop, Camp& camp) {
  camp.coins = NumberOn(shop, "Text/T_当前金币/Image/Text");

  // One label holds both numbers: "3/4" means 3 fielded under a cap of 4.
  camp.fielded = NumberOn(shop, "Text/Text_HeroCount", 0);
  camp.cap = NumberOn(shop, "Text/Text_HeroCount", 1);

  // Uses NumbersOn because this label may lack a number without harm: upgrade_price then stays
  // empty and nothing is thrown.
  const std::vector<int> price = NumbersOn(shop.At(widget::kUpgrade), "T_商店当前等级");
  if (!price.empty()) camp.upgrade_price = price.front();

  for (const Object* card : shop.At("CardList/List").children()) {
    if (card->active()) camp.offers.push_back(ReadOffer(*card));
  }
}

void ReadBoard(Camp& camp) {
  // Must be complete before the cells are sorted below, or an occupied cell would be offered as
  // free.
  std::vector<Cell> taken;
  for (const Object* hero : host::FindWithTag(kHeroTag)) {
    taken.push_back(camp.figures.emplace_back(ReadFigure(*hero)).cell);
  }
  for (const Object* top : host::TopLevelObjects()) {
    if (IsResourceTile(*top)) taken.push_back(CellUnder(*top));
  }

  for (const Object* each : host::FindObject("PlacementManager/Cells")->children()) {
    const Cell cell = CellUnder(*each);
    // Leaves out the cells beyond the player's side and those under a figure or a tile. The rest
    // are split by on_field: x of 0 or more is the field, a negative x the bench.
    if (each->position().x > kHeroSideMaxX || std::ranges::count(taken, cell) > 0) continue;
    (cell.on_field() ? camp.free_field : camp.free_bench).push_back(cell);
  }
}

}  // namespace

std::optional<host::Box> Find(std::string_view widget) {
  const Object* found = FindSeen(widget);
  return found ? std::optional(host::ScreenBoxOf(*found)) : std::nullopt;
}

std::vector<host::Vec2> Buttons() {
  std::vector<host::Vec2> points;
  for (const host::Button* button : host::FindComponents<host::Button>()) {
    const host::Vec2 centre = host::ScreenBoxOf(button->object()).centre();
    // Keeps a button only if it is what a tap on its centre would hit, so one that is covered by a
    // panel drops out.
    if (host::Surface::At(centre) == button) points.push_back(centre);
  }
  return points;
}

std::optional<host::Vec2> CloseButton() {
  for (const host::Vec2 point : Buttons()) {
    // Buttons has just found a button at this point, so At has an object to name.
    if (host::Surface::At(point)->object().name.ends_with("Close")) return point;
  }
  return std::nullopt;
}

bool IsShopOpen() {
  const Object* shop = FindSeen(kShop);
  // The veil is looked up below the shop, so the shop must be found first. ReadCamp does not ask
  // about the veil and can read a shop that is still veiled.
  return shop && !IsSeen(shop->At(kVeil));
}

bool IsBattleRefused() {
  const Object* banner = FindSeen("Level_Update/Scroll/Text");
  // Only the ending is compared, so the text before it may vary.
  return banner && banner->Get<host::Label>().text.ends_with("无法开战");
}

std::optional<Camp> ReadCamp() {
  const Object* shop = FindSeen(kShop);
  if (!shop) return std::nullopt;

  Camp camp;
  // May throw Unreadable, in which case the caller gets no half-filled Camp.
  ReadShop(*shop, camp);
  ReadBoard(camp);
  return camp;
}

// Cells lie on the ground plane, at a height of 0.
host::Vec2 PointOf(Cell cell) { return host::Camera::Main().WorldToScreen({cell.x, 0, cell.z}); }

host::Vec2 SellPoint() {
  // It slides in sideways, to where the shop is now.
  return {host::ScreenBoxOf(*host::FindObject(kShop)).centre().x,
          host::ScreenBoxOf(*host::FindObject("P_Ready/P_出售")).centre().y};
}

}  // namespace autoplay::screen
