/*
 * Plays music and effects in a launched small game and checks what reaches the engine. The fixture
 * writes the audio table first, because a launch reads it; a second launch in a test then shows
 * what was saved. Tests change volumes and mutes by event message or direct call, then take the
 * queued sounds. Taking empties the queue, so each check sees what was played since the last one.
 */
#include "core/audio_manager.h"
#include "core/messages.h"
#include "host/random.h"
#include "small_game.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;
using testing::SizeIs;

class Audio : public SmallGame {
 protected:
  Audio() {
    // The list 武器 stands here twice: its rows are merged, and for the repeated 刀 the first row
    // wins, so "shadowed" must not be heard.
    WriteTable("Audio", R"({
      "bgmDataLists": [{"audioListName": "BGM", "audioDataList": [
        {"audioCliName": "曲", "audioClip": "tune"}]}],
      "sfxDataLists": [
        {"audioListName": "UI", "audioDataList": [{"audioCliName": "单击", "audioClip": "click"}]},
        {"audioListName": "武器", "audioDataList": [{"audioCliName": "刀", "audioClip": "cut"}]},
        {"audioListName": "武器", "audioDataList": [
          {"audioCliName": "刀", "audioClip": "shadowed"},
          {"audioCliName": "刀_3", "audioClip": "cut_3"}]}]})");
  }

  static AudioManager& Manager() { return *AudioManager::Instance(); }

  // How loud the music and an effect are heard.
  std::vector<float> Levels() {
    // Music goes first, so element 0 of the result is its level and element 1 that of the effect.
    Manager().PlayBGM("BGM", "曲");
    PlayUISound("单击");
    std::vector<float> levels;
    for (const host::SoundCommand& sound : game->engine().TakeSounds()) {
      if (sound.clip) levels.push_back(sound.gain * sound.scale);
    }
    return levels;
  }
};

TEST_F(Audio, VolumesApplyAtOnceAndSurviveARestartWithTheEffectsVolumeCountedTwice) {
  Launch();
  VeskEAudioMnager::SetBGMVolume::SendEventMessage(0.75f);
  VeskEAudioMnager::SetSFXVolume::SendEventMessage(0.5f);
  EXPECT_EQ(Session::Widget("[Audio_BGM]").Get<host::AudioSource>().volume(), 0.75f);
  // The effects volume enters both gain and scale: 0.5 * 0.5 = 0.25, while the music stays at
  // 0.75.
  EXPECT_THAT(Levels(), ElementsAre(0.75f, 0.25f));

  Launch();
  EXPECT_THAT(Levels(), ElementsAre(0.75f, 0.25f));
}

TEST_F(Audio, EachMuteTogglesIsSavedAndIgnoresTheVolume) {
  Launch();
  VeskEAudioMnager::SetBGMMute::SendEventMessage();
  Launch();
  // A volume set while muted stays unheard but is kept: the next toggle brings the music back at
  // 0.5.
  Manager().SetBGMVolume(0.5f);
  EXPECT_THAT(Levels(), ElementsAre(0, 1));

  VeskEAudioMnager::SetBGMMute::SendEventMessage();
  VeskEAudioMnager::SetSFXMute::SendEventMessage();
  EXPECT_THAT(Levels(), ElementsAre(0.5f, 0));
  Launch();
  EXPECT_THAT(Levels(), ElementsAre(0.5f, 0));
}

TEST_F(Audio, AnAbsurdSavedVolumeIsHeardAsFullOrSilent) {
  WriteSave("Other", R"({"MusicVolume_BGM":1e30,"MusicVolume_SFX":-3})");
  Launch();

  EXPECT_THAT(Levels(), ElementsAre(1, 0));
}

TEST_F(Audio, MusicLoopsAndEffectsDoNot) {
  Launch();
  Manager().PlayBGM("BGM", "曲");
  EXPECT_TRUE(game->engine().TakeSounds().back().loop);
  PlayUISound("单击");
  EXPECT_FALSE(game->engine().TakeSounds().back().loop);
}

TEST_F(Audio, AnUnknownSoundOnlyWarns) {
  Launch();
  // Both names are in the table, but under other lists, so the lookup must respect the list name.
  Manager().PlaySFX("UI", "刀");
  Manager().PlayBGM("UI", "单击");

  EXPECT_THAT(game->TakeSounds(), IsEmpty());
  EXPECT_THAT(game->TakeWarnings(), ElementsAre("No AudioData found with name: 刀",
                                                "No AudioData found with name: 单击"));
}

TEST_F(Audio, VariantsAreEquallyLikelyAMissingOneIsSilentAndTheRulesAreNotDisturbed) {
  Launch();
  // A copy of the generator: if the picks below drew from the shared one, the two would differ at
  // the end.
  host::Random untouched = host::random::Rules();

  for (int i = 0; i < 900; ++i) Manager().Play_Random_Audio("武器", "刀");

  // 900 picks among three outcomes give about 300 each; the one without a row plays nothing,
  // leaving about 600 sounds.
  const auto a_third = AllOf(Gt(240), Lt(360));
  EXPECT_THAT(game->TakeSounds(), AllOf(Contains("cut").Times(a_third),
                                        Contains("cut_3").Times(a_third), SizeIs(Lt(660))));
  EXPECT_THAT(game->TakeWarnings(), IsEmpty());
  EXPECT_EQ(host::random::Rules().Float(0, 1), untouched.Float(0, 1));
}

TEST_F(Audio, TheRotationNeverRepeatsAClipUnlessItIsAloneAndYieldsToNewMusic) {
  // Static, since the fixture's game outlives the test body and still holds the pointer.
  static struct : host::Platform {
    float ClipSeconds(const host::Clip&) override { return 1; }
  } one_second_clips;
  options.platform = &one_second_clips;
  Launch();

  Manager().PlayRandomBGM({{.audioClip = "a"}, {.audioClip = "b"}, {.audioClip = "c"}});
  // With clips of one second, starts fall at 0, 1, ... 19, which makes 20 within 19.5 seconds.
  game->Wait(19.5f);
  const std::vector<std::string> played = game->TakeSounds();
  EXPECT_THAT(played, SizeIs(20));
  EXPECT_EQ(std::ranges::adjacent_find(played), played.end());

  Manager().PlayRandomBGM({{.audioClip = "solo"}});
  game->Wait(1.9f);
  EXPECT_THAT(game->TakeSounds(), ElementsAre("solo", "solo"));

  Manager().PlayBGM("BGM", "曲");
  // Two seconds would be enough for "solo" to start again if the rotation were still running.
  game->Wait(2);
  Manager().PlayRandomBGM({});
  EXPECT_THAT(game->TakeSounds(), ElementsAre("tune"));
}

}  // namespace
