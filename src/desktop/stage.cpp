#include "desktop/stage.h"

#include <utility>

#include "core/paths.h"
#include "host/log.h"
#include "host/scene.h"

namespace desktop {

void Stage::Show(host::Engine& engine) {
  const host::DrawList& picture = engine.Draw();
  const bool was_in_battle = std::exchange(in_battle_, host::scenes::CurrentName() == kPlayScene);
  if (!renderer_ || in_battle_ != was_in_battle) ChangeScenery(picture);
  renderer_->Draw(picture);
  window_.Present();

  // A sound card can be slow to open, so the first picture does not wait for it.
  if (!mixer_) {
    host::log::Info("the first picture is shown");
    mixer_.emplace(pictures_.asset_dir());
  }
  Play(engine.TakeSounds());
}

void Stage::ChangeScenery(const host::DrawList& first_picture) {
  if (in_battle_) {
    pictures_.PreloadBattle();
  } else {
    pictures_.Preload(first_picture);
  }
  // The menu and the battle share few pictures. The textures of one make room for the other's.
  renderer_.emplace(window_, pictures_);
}

void Stage::Play(std::span<const host::SoundCommand> sounds) {
  mixer_->Play(sounds);
  for (const host::SoundCommand& sound : sounds) {
    if (sound.clip) host::log::Info("playing {} at volume {:.1f}", sound.clip.path, sound.gain);
  }
}

}  // namespace desktop
