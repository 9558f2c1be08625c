// Which animation each card plays. An empty name means that the unit keeps the one it has.
#pragma once

#include <string_view>

namespace animation {

std::string_view Ready(std::string_view card, bool isStatic);
std::string_view Idle(std::string_view card);
std::string_view Walk(std::string_view card);
std::string_view Attack(std::string_view card);
std::string_view Throw(std::string_view card);  // Of a catapult's machine.
std::string_view Skill(std::string_view card);
std::string_view Death(std::string_view card);

}  // namespace animation
