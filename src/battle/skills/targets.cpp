/*
 * Builds the unit lists that skills work through, either from the registry by side or from the
 * host's tags. Each list is a new vector of pointers that the caller may filter freely; the units
 * belong to others.
 */
#include "battle/skills/targets.h"

#include "battle/movement/attack_point_unified_manager.h"
#include "battle/units/character_data.h"

Units EnemySide() { return AttackPointUnifiedManager::Instance()->UnitsOf(true); }

Units HeroSide() { return AttackPointUnifiedManager::Instance()->UnitsOf(false); }

Units Within(Units units, host::Vec3 centre, float radius) {
  // The remaining units keep their order.
  std::erase_if(units, [&](const CharacterData* unit) {
    return host::Distance(unit->position(), centre) >= radius;
  });
  return units;
}

Units LivingEnemiesWithin(host::Vec3 centre, float radius) {
  Units enemies = Within(EnemySide(), centre, radius);
  std::erase_if(enemies, [](const CharacterData* enemy) { return enemy->IsDie; });
  return enemies;
}

Units Tagged(std::string_view tag) {
  Units units;
  for (const host::Object* object : host::FindWithTag(tag)) {
    // Tagged objects without a CharacterData are left out.
    if (auto* unit = object->TryGet<CharacterData>()) units.push_back(unit);
  }
  return units;
}
