// The ways in which skills choose their targets. "Within" is strictly nearer than the radius.
#pragma once

#include <string_view>
#include <vector>

#include "host/math.h"

class CharacterData;

using Units = std::vector<CharacterData*>;

// By the registry's sides, in list order. The dead are included unless the name says otherwise.
Units EnemySide();
Units HeroSide();
Units Within(Units units, host::Vec3 centre, float radius);
Units LivingEnemiesWithin(host::Vec3 centre, float radius);

// By army, whatever side a charm has put them on; the bench is included.
Units Tagged(std::string_view tag);
