/*
 * Finds the role icons under a panel and switches them so that the one for a given role shows. One
 * table drives every operation; FindRoleImages must run before any icon is shown or hidden,
 * because the pointers start null.
 */
#include "ui/role_icons.h"

#include "host/text.h"

// Pairs each role with the member that holds its icon. A new icon needs an entry here as well as
// its member.
constexpr RoleIcons::Icon RoleIcons::kIcons[] = {
    {CardType_Role::统帅, &RoleIcons::t_统帅}, {CardType_Role::乐师, &RoleIcons::t_乐师},
    {CardType_Role::护卫, &RoleIcons::t_护卫}, {CardType_Role::特殊, &RoleIcons::t_特殊},
    {CardType_Role::猛将, &RoleIcons::t_猛将}, {CardType_Role::神射, &RoleIcons::t_神射},
    {CardType_Role::谋士, &RoleIcons::t_谋士}, {CardType_Role::道具, &RoleIcons::t_道具},
};

std::vector<std::string_view> RoleIcons::RoleNames() {
  std::vector<std::string_view> names;
  for (const Icon& icon : kIcons) names.push_back(host::NameOf(icon.role));
  return names;
}

void RoleIcons::FindRoleImages(const host::Object& parent, std::string_view prefix) {
  for (const Icon& icon : kIcons) {
    // With the prefix "T_", the icon for 统帅 is looked up as "T_统帅".
    this->*icon.object = &parent.At(host::Format("{}{}", prefix, host::NameOf(icon.role)));
  }
}

void RoleIcons::InitializeRoleImage() const {
  for (const Icon& icon : kIcons) (this->*icon.object)->SetActive(false);
}

void RoleIcons::SetCardRoleImage(CardType_Role role) const {
  // A role without an entry in the table hides every icon.
  for (const Icon& icon : kIcons) (this->*icon.object)->SetActive(icon.role == role);
}
