// The eight props: cards that are dropped on a hero instead of a cell.
#pragma once

#include <algorithm>
#include <string_view>

#include "battle/units/character_data.h"

// Members are named by pointer, so one table serves every unit and a new prop needs only its flag,
// its picture and a row.
struct Prop {
  std::string_view name;
  bool CharacterData::*held;
  host::Object* CharacterData::*picture;
};

inline constexpr Prop kProps[] = {
    {"诸葛连弩", &CharacterData::Have_诸葛连弩, &CharacterData::prop_诸葛连弩},
    {"空城计", &CharacterData::Have_空城计, &CharacterData::prop_空城计},
    {"传国玉玺", &CharacterData::Have_传国玉玺, &CharacterData::prop_传国玉玺},
    {"太平要术", &CharacterData::Have_太平要术, &CharacterData::prop_太平要术},
    {"木流牛马", &CharacterData::Have_木流牛马, &CharacterData::prop_木流牛马},
    {"赤兔马", &CharacterData::Have_赤兔马, &CharacterData::prop_赤兔马},
    {"青囊书", &CharacterData::Have_青囊书, &CharacterData::prop_青囊书},
    {"拒马", &CharacterData::Have_拒马, &CharacterData::prop_拒马},
};

// Added to the unit's reflection, not set: with the 0.6 of a last stand it makes 0.9.
inline constexpr float kReflectOf拒马 = 0.3f;

// Returns null for a name that is no prop, so callers test the result before using it.
inline const Prop* FindProp(std::string_view cardName) {
  const Prop* found = std::ranges::find(kProps, cardName, &Prop::name);
  return found == std::end(kProps) ? nullptr : found;
}

inline bool IsPropCard(std::string_view cardName) { return FindProp(cardName) != nullptr; }
