// The icons of a details panel, of which the one for the card's role is shown.
#pragma once

#include <string_view>
#include <vector>

#include "core/card_data.h"
#include "host/object.h"

class RoleIcons {
 public:
  // The names of the roles that have an icon: all but 霸王.
  static std::vector<std::string_view> RoleNames();

  // Each icon is the child of `parent` that is named `prefix` and then its role.
  void FindRoleImages(const host::Object& parent, std::string_view prefix);

  void InitializeRoleImage() const;  // Hides them all.
  void SetCardRoleImage(CardType_Role role) const;

 private:
  struct Icon {
    CardType_Role role;
    host::Object* RoleIcons::*object;
  };
  static const Icon kIcons[];

  host::Object* t_统帅 = nullptr;
  host::Object* t_乐师 = nullptr;
  host::Object* t_护卫 = nullptr;
  host::Object* t_特殊 = nullptr;
  host::Object* t_猛将 = nullptr;
  host::Object* t_神射 = nullptr;
  host::Object* t_谋士 = nullptr;
  host::Object* t_道具 = nullptr;
};
