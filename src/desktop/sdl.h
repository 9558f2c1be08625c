// SDL, with its failures as exceptions.
#pragma once

#include <SDL.h>

#include <stdexcept>

#include "desktop/owned.h"

namespace desktop {

// Passes on what SDL has made, or throws its reason for making nothing.
template <class T>
T* Checked(T* made) {
  if (!made) throw std::runtime_error(SDL_GetError());
  return made;
}

}  // namespace desktop
