// Drives a main skeleton and its squad figures as one, and turns animation events into calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/skeleton.h"

inline constexpr std::string_view kMainSkeletonPath = "Modle/SkeletonAnimation";

class SpineAnimationSystem : public host::Component {
 public:
  static constexpr std::string_view EVENT_NAME_ATTACK = "Event_Attack";
  static constexpr std::string_view EVENT_NAME_SKILL = "Event_Skill";

  host::SkeletonAsset SpineSkeletonData;
  std::vector<host::Skeleton*> SpineSkeletonDataList;  // The squad figures.

  void Start() override;
  void OnDestroy() override;

  // The states ask every frame; an animation that is already playing runs on.
  void PlayAnimation(std::string_view name, float speed, bool isLoop);
  bool SpineAnimationIsComplete() const { return MainSkeleton && MainSkeleton->IsComplete(); }

  void SetData_Skin(std::string_view skinName);
  void SetData_SortingLayer(host::SortingLayer sortingLayer, int sortingOrder);

  void HandleSpineEvent(std::string_view name);
  virtual void EventAttack() {}
  void EventSkill() {}

 protected:
  virtual void InitializeAnimationData() {}
  void ListenTo(host::Skeleton& skeleton);

  host::Skeleton* MainSkeleton = nullptr;
  std::string SKELETON_DATA_NAME = "Prefabs/Logic/Character/Hero/Animation/Morvane_SkeletonData";

 private:
  void BindSkeletons(const host::SkeletonData& data);

  template <class Function>
  void ForEachFigure(Function function);
};
