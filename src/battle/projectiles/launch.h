// Creates a projectile at its shooter's position.
#pragma once

#include <stdexcept>
#include <string_view>

#include "host/scene.h"
#include "host/text.h"

// Not through the resource manager, which would write a log line for every arrow.
template <class Projectile>
Projectile& Launch(std::string_view templatePath, host::Vec3 position) {
  const host::Template* source = host::FindTemplate(templatePath);
  if (!source) throw std::logic_error(host::Format("there is no template {}", templatePath));

  host::Object& projectile = host::Instantiate(*source);
  projectile.SetPosition(position);
  return projectile.Get<Projectile>();
}
