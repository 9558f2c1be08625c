#include "desktop/stage.h"

#include "core/paths.h"
#include "host/log.h"
#include "host/scene.h"

namespace desktop {

void Stage::Show(host::Engine& engine) {
  const host::DrawList& picture = engine.Draw();
  if (!renderer_ || scene_ != host::scenes::CurrentName()) ChangeScenery(picture);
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
  scene_ = host::scenes::CurrentName();
  if (scene_ == kPlayScene) {
    pictures_.PreloadBattle();
  } else {
    pictures_.Preload(first_picture);
  }
  // The last scene's textures go with its renderer, and make room for this one's.
  renderer_.emplace(window_, pictures_);
}

void Stage::Play(std::span<const host::SoundCommand> sounds) {
  mixer_->Play(sounds);
  for (const host::SoundCommand& sound : sounds) {
    if (sound.clip) host::log::Info("playing {} at volume {:.1f}", sound.clip.path, sound.gain);
  }
}

}  // namespace desktop
