// A unit's figures: its skin, its squad by level, its machine, and the blow on the attack event.
#pragma once

#include <string_view>

#include "battle/units/spine_animation_system.h"

class CharacterData;

inline constexpr std::string_view kMachineSkeletonPath = "Modle/SkeletonAnimation_Ce";
inline constexpr std::string_view kSquadSkeletonPaths[] = {
    "Modle/SkeletonAnimation_1", "Modle/SkeletonAnimation_2", "Modle/SkeletonAnimation_3",
    "Modle/SkeletonAnimation_4"};

// A boss, on whichever side a charm has put him. He is drawn larger than anyone.
bool IsBoss(const CharacterData& unit);

// One figure at the heroes' size, a hero's or a boss's, and not a squad or a machine.
bool IsSingleFigure(const CharacterData& unit);

class CharacterSpine final : public SpineAnimationSystem {
 public:
  host::Skeleton* _skeletonAnimationCe = nullptr;  // The catapult or the supply cart.

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  // Shows one more figure than the level beside the main one, for the cards that are squads.
  void UpdateSpineCount();

  // The normal attack, and after it the skill if that is ready.
  void EventAttack() override;

 private:
  void InitializeAnimationData() override;

  CharacterData* _characterData = nullptr;
};
