/*
 * Assembles the library of scenes and object templates, and starts the engine in one of those
 * scenes.
 */
#include "content/content.h"

#include "content/battle/effects.h"
#include "content/battle/play_scene.h"
#include "content/battle/units.h"
#include "content/menu_canvas.h"
#include "content/play_canvas.h"
#include "content/publisher_scenes.h"
#include "core/game_manager.h"
#include "core/messages.h"
#include "core/paths.h"
#include "host/scene.h"

namespace content {

host::Library BuildLibrary() {
  host::Library library;
  library.AddScene(std::string(kFirstScene),
                   [](host::Object& scene) { scene.AddChild("GameManager").Add<GameManager>(); });
  // All that the menu shows is on its canvas, which the game flow adds.
  library.AddScene(kMenuScene, [](host::Object&) {});
  AddPlayScene(library);
  AddPublisherScenes(library);

  AddMenuCanvas(library);
  AddPlayCanvas(library);
  AddUnits(library);
  AddEffects(library);
  return library;
}

void Launch(std::string_view scene) {
  // "Menu" and "Play" both load scene "1" instead, which creates the GameManager; another name is
  // loaded as given.
  const bool needs_managers = scene == kMenuScene || scene == kPlayScene;
  host::scenes::Load(needs_managers ? kFirstScene : scene);
  if (scene != kPlayScene) return;

  // The load is completed before the message goes out, so that the first scene's GameManager can
  // be there to receive it.
  host::scenes::CompleteLoad();
  VeskEGameManager::ChangeToPlayState::SendEventMessage();
}

}  // namespace content
