// The timed opening of each level: the last result, the new wave, the weather and the title. And
// the banner of a campaign that cannot be played.

#include <stdexcept>
#include <utility>

#include "battle/flow/game_play_manager.h"
#include "battle/movement/attack_point_unified_manager.h"
#include "core/audio_manager.h"
#include "core/messages.h"
#include "host/label.h"
#include "host/random.h"
#include "host/tween.h"

namespace {

// Holds only a handle to the scene's one banner object, so copies all move the same label. A
// missing object throws here, at construction, before any text is set or wait begun.
class Banner {
 public:
  Banner() : object_(host::FindObject(kPath)) {
    if (!object_) throw std::logic_error(host::Format("there is no banner at {}", kPath));
  }

  void Show(std::string text, float seconds) const {
    object_->GetAll<host::Label>().at(0)->text = std::move(text);
    host::TweenLocalPosition(*object_, {0, 0, 0}, seconds);
  }
  void Hide(float seconds) const { host::TweenLocalPosition(*object_, {0, 1920, 0}, seconds); }

 private:
  static constexpr std::string_view kPath = "Canvas_Play(Clone)/MainPlay/Level_Update";

  host::Handle<host::Object> object_;
};

// The slide in takes 1 of the 3 seconds, so the text rests for 2. The last wait matches the slide
// out: the next Show then starts with no tween still pulling the banner away.
host::Routine ShowResult(Banner banner, bool won) {
  PlayUISound(won ? "游戏胜利" : "游戏失败");
  banner.Show(won ? "胜  利" : "败  北", 1);
  co_await host::Seconds(3);
  banner.Hide(1);
  co_await host::Seconds(1);
}

// The gong sounds halfway through the 2 second slide in, and at 3 seconds the banner starts to
// leave. The routine ends at 4, while the slide out still has a second to run.
host::Routine ShowTitle(Banner banner, int level) {
  const std::string_view era = level < kFirstLevelOfSecondEra ? "黄巾之乱" : "群雄讨董";
  banner.Show(host::Format("{}\n第{}关", era, level), 2);
  co_await host::Seconds(1);
  PlayUISound("铜锣");
  co_await host::Seconds(2);
  banner.Hide(2);
  co_await host::Seconds(1);
}

struct Weather {
  bool GamePlayManager::*flag;
  std::string_view effect;
};

constexpr Weather kRain{&GamePlayManager::IsWeather_暴雨, "Environment/VFX_暴雨"};
constexpr Weather kFog{&GamePlayManager::IsWeather_大雾, "Environment/VFX_大雾"};
constexpr Weather kSun{&GamePlayManager::IsWeather_晴天, "Environment/VFX_晴天"};
constexpr Weather kWind{&GamePlayManager::IsWeather_大风, "Environment/VFX_大风"};
// Sun has two of the five faces, each other weather one.
constexpr Weather kWeatherDie[] = {kRain, kFog, kSun, kWind, kSun};

}  // namespace

// The first intro has no result to show and takes about 4 seconds; later ones take about 8. Shop
// cards stay unselectable throughout.
host::Routine GamePlayManager::Level_Tip(bool is_wine) {
  IsInStart = true;
  const Banner banner;
  if (!std::exchange(fist_level, false)) co_await ShowResult(banner, is_wine);
  BeginPreparation();
  co_await ShowTitle(banner, CurrentGameLevel);
  IsInStart = false;
}

// The old enemy list goes and the board opens before the ready message is sent, so whoever handles
// it finds both done.
void GamePlayManager::BeginPreparation() {
  AttackPointUnifiedManager::Instance()->Clear_Move_list();
  _readyAnnounced = true;
  VeskEGamePlay::ChangeToReadyState::SendEventMessage();
  InitializeWeather();
}

// Stays up: all that is left to do is to leave, through the pause panel.
void GamePlayManager::ShowUnplayable(std::string_view missing) {
  Banner().Show(host::Format("缺少{}\n无法开战", missing), 2);
}

void GamePlayManager::InitializeWeather() {
  const Weather& rolled = kWeatherDie[host::random::Rules().Index(std::size(kWeatherDie))];
  for (const Weather& weather : kWeatherDie) {
    // Compares flags, not entries, because sun is listed twice. If entry 2 is rolled, entry 4 must
    // also yield true, or it would switch the sun off again.
    this->*weather.flag = weather.flag == rolled.flag;
    object().At(weather.effect).SetActive(this->*weather.flag);
  }
}
