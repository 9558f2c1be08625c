#include "battle/units/spine_animation_system.h"

#include "host/assets.h"
#include "host/log.h"
#include "host/object.h"

namespace {

// Squad figures stand behind the main figure and in front of it by turns.
constexpr int kMainSortingOrder = 3;
constexpr int kSquadSortingOrders[] = {1, 4, 2, 5};

}  // namespace

template <class Function>
void SpineAnimationSystem::ForEachFigure(Function function) {
  if (!MainSkeleton) {
    host::log::Info("{} has no main skeleton", object().name);
    return;
  }
  function(*MainSkeleton);
  for (host::Skeleton* figure : SpineSkeletonDataList) function(*figure);
}

void SpineAnimationSystem::Start() {
  MainSkeleton = &object().At<host::Skeleton>(kMainSkeletonPath);
  if (const host::SkeletonData* data = host::SkeletonData::Load(SpineSkeletonData)) {
    BindSkeletons(*data);
  } else if (SpineSkeletonData) {
    // Told as a notice of the skeleton's file, so that the fault of the file, told as it was read,
    // is all that the player hears of it.
    host::log::Notice(host::LogType::Error, host::log::FileFault::Unreadable,
                      host::assets::JsonFile(SpineSkeletonData.path).string(),
                      "从{}加载骨骼数据资源失败", SKELETON_DATA_NAME);
  } else {
    // No file is named, so none is at fault.
    host::log::Error("{}: 从{}加载骨骼数据资源失败", object().name, SKELETON_DATA_NAME);
  }
  InitializeAnimationData();
  ListenTo(*MainSkeleton);
}

void SpineAnimationSystem::OnDestroy() {
  if (MainSkeleton) MainSkeleton->on_event.Remove(*this);
}

void SpineAnimationSystem::BindSkeletons(const host::SkeletonData& data) {
  ForEachFigure([&](host::Skeleton& figure) { figure.SetData(&data); });
  MainSkeleton->sorting_order = kMainSortingOrder;
  for (std::size_t i = 0;
       i < std::min(SpineSkeletonDataList.size(), std::size(kSquadSortingOrders)); ++i) {
    SpineSkeletonDataList[i]->sorting_order = kSquadSortingOrders[i];
  }
}

void SpineAnimationSystem::PlayAnimation(std::string_view name, float speed, bool isLoop) {
  ForEachFigure([&](host::Skeleton& figure) {
    figure.Play(name, isLoop);
    figure.time_scale = speed;
  });
}

void SpineAnimationSystem::SetData_Skin(std::string_view skinName) {
  ForEachFigure([&](host::Skeleton& figure) { figure.SetSkin(skinName); });
}

void SpineAnimationSystem::SetData_SortingLayer(host::SortingLayer sortingLayer, int sortingOrder) {
  ForEachFigure([&](host::Skeleton& figure) {
    figure.sorting_layer = sortingLayer;
    figure.sorting_order = sortingOrder;
  });
}

void SpineAnimationSystem::ListenTo(host::Skeleton& skeleton) {
  skeleton.on_event.Add(*this, [this](std::string_view name) { HandleSpineEvent(name); });
}

void SpineAnimationSystem::HandleSpineEvent(std::string_view name) {
  if (name == EVENT_NAME_ATTACK) EventAttack();
}
