// The values of a timed bonus. No rule of the battle reads them.
#pragma once

#include <string>

#include "host/component.h"

class Buff_Data final : public host::Component {
 public:
  std::string Buff_Name;
  float duration = 0;
  float attack_percent = 0;
  float speed_percent = 0;
  float Defend_percent = 0;
  float Attack_range_percent = 0;
  float Attack_Speed_percent = 0;
  float Skill_CD_percent = 0;

  // Counts down, and tells whether the time is up.
  bool Update_Buff_Time(float detime) {
    duration -= detime;
    return duration <= 0;
  }
};
