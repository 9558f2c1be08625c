#include "content/battle/unit_looks.h"

#include <algorithm>

#include "battle/name_rule.h"
#include "host/time.h"

namespace content {
namespace {

struct StatusLook {
  bool CharacterData::*on;
  host::Sprite icon;
  host::Color tint;
};

const StatusLook kStatusLooks[] = {
    {&CharacterData::Is_寒冷, "Art/World/status_寒冷", {0.65f, 0.85f, 1}},
    {&CharacterData::Is_点燃, "Art/World/status_点燃", {1, 0.75f, 0.55f}},
    {&CharacterData::Is_眩晕, "Art/World/status_眩晕", {}},
    {&CharacterData::Is_魅惑, "Art/World/status_魅惑", {1, 0.7f, 0.88f}},
    {&CharacterData::Is_隐匿, "Art/World/status_隐匿", {1, 1, 1, 0.55f}},
};

}  // namespace

void FigureLook::LateUpdate() {
  constexpr float kFlashSeconds = 0.1f;
  const float health = unit_.MyImageHeath->fill();
  flash_seconds_ = health < health_shown_ ? kFlashSeconds : flash_seconds_ - host::time::Delta();
  health_shown_ = health;
}

void FigureLook::Style(host::Look& look) const {
  constexpr host::Color kHurt{1, 0.55f, 0.5f};
  if (flash_seconds_ > 0) look.tint = look.tint * kHurt;
  for (const StatusLook& status : kStatusLooks) {
    if (unit_.*status.on) look.tint = look.tint * status.tint;
  }
  // It is the machine, and not its crewman, that belongs in the middle of the cell.
  if (HasMachine(unit_.WorkingName())) look.nudge.x -= kCrewOffset * object().local_scale.x;
}

void StatusIcons::Draw(host::Painter& painter) const {
  constexpr float kSize = 20;
  constexpr float kHeight = 92;
  const auto count = std::ranges::count_if(
      kStatusLooks, [this](const StatusLook& status) { return unit_.*status.on; });

  float left = -kSize * static_cast<float>(count) / 2;
  for (const StatusLook& status : kStatusLooks) {
    if (!(unit_.*status.on)) continue;
    painter.Draw(status.icon, {.box = {left, -kHeight, kSize, kSize}});
    left += kSize;
  }
}

void PropRack::LateUpdate() {
  constexpr float kSpacing = 16;
  float height = 0;
  for (std::size_t i = 0; i < object().child_count(); ++i) {
    host::Object& prop = object().child(i);
    prop.local_position.y = height;
    if (prop.active_self()) height += kSpacing;
  }
}

}  // namespace content
