// Holds the content together. Assets are found by name at run time, so a misspelt or missing one
// would otherwise show only when a player reaches it. The names are read from the code and tables.

#include "content/content.h"

#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <iomanip>
#include <set>
#include <sstream>

#include "battle/flow/enemy_level_manager.h"
#include "battle/name_rule.h"
#include "battle/states/animations.h"
#include "battle/template_paths.h"
#include "battle/units/character_spine.h"
#include "battle/units/props.h"
#include "core/data_manager.h"
#include "desktop/font.h"
#include "desktop/mixer.h"
#include "desktop/text_layout.h"
#include "host/files.h"
#include "host/text.h"
#include "support/game.h"

namespace {

namespace fs = std::filesystem;
using Camp = CardType_Camp;
using host::Format;
using host::SkeletonData;
using testing::Contains;
using testing::HasSubstr;
using Texts = std::set<std::string>;

// Built files and their sources are looked up apart: pictures, clips and fonts under the first
// path, the portraits' SVG files and the data tables under the second. The folder that holds the
// second also holds src, which AuthoredLines relies on.
const fs::path kBuilt = FENGHUO_BUILT_ASSETS;
const fs::path kSources = FENGHUO_ASSET_SOURCES;

// The lines of all code and tables, but for those that are comments.
std::vector<std::string> AuthoredLines() {
  std::vector<std::string> lines;
  for (const fs::path& folder : {kSources.parent_path() / "src", kSources / "Data/SOData"}) {
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
      if (!file.is_regular_file()) continue;
      std::istringstream text(TextOf(file));
      // std::ws drops the indentation and blank lines before each line is read, so the test for a
      // comment can look at the first characters alone. At the end of the file it leaves the
      // stream at its end, and std::getline then fails and ends the loop.
      for (std::string line; std::getline(text >> std::ws, line);) {
        // Only a line that begins as a comment is dropped. Quoted words in a comment behind code
        // still count as authored texts.
        if (!line.starts_with("//")) lines.push_back(line);
      }
    }
  }
  return lines;
}

// Gives the double-quoted texts of one line in order, without their quotes: f("a", 1, "b") gives a
// and b. A line without quotes gives none, because the first std::getline then runs to the end.
std::vector<std::string> QuotedIn(const std::string& line) {
  std::vector<std::string> texts;
  std::istringstream rest(line);
  for (std::string text; std::getline(rest, text, '"') && !rest.eof();) {
    // The opening quote was already taken by std::getline, and std::quoted needs to see it, so it
    // is put back first. std::quoted only strips the backslash of an escape: \" becomes a quote,
    // but \n becomes the letter n.
    rest.unget() >> std::quoted(text);
    texts.push_back(text);
  }
  return texts;
}

Texts AuthoredTexts() {
  Texts texts;
  for (const std::string& line : AuthoredLines()) {
    for (const std::string& text : QuotedIn(line)) texts.insert(text);
  }
  return texts;
}

// For each such call, the quoted texts from there to the end of the line.
std::vector<std::vector<std::string>> ArgumentsOf(std::string_view call) {
  // Kept for the whole run, as the tests ask for several calls and each reading walks both
  // folders.
  static const std::vector<std::string> kLines = AuthoredLines();
  std::vector<std::vector<std::string>> calls;
  for (const std::string& line : kLines) {
    const std::size_t at = line.find(call);
    // A line with "void " before the name declares or defines the function and is no call. Where
    // "void " is absent, find gives npos, which is larger than any position, so the line stays.
    if (at == std::string::npos || line.find("void ") < at) continue;
    // A call that passes only variables has no quoted text to check and is left out.
    if (auto texts = QuotedIn(line.substr(at)); !texts.empty()) calls.push_back(std::move(texts));
  }
  // Without this, renaming the function would leave the callers' loops with nothing to check, and
  // they would pass.
  EXPECT_FALSE(calls.empty()) << "nothing calls " << call << " any more";
  return calls;
}

// Those that the code completes at run time are left out; they are met in what it builds.
Texts AuthoredPaths(std::string_view folder) {
  Texts paths = AuthoredTexts();
  // A brace marks a format pattern, and a slash or underscore at the end marks a beginning to
  // which more is added. Neither is a whole path, so neither could be found as a file.
  std::erase_if(paths, [folder](const std::string& text) {
    return !text.starts_with(folder) || text.find('{') != std::string::npos ||
           text.ends_with('/') || text.ends_with('_');
  });
  return paths;
}

// The sprites that a scene, a template or a skeleton shows.
struct Shown {
  Texts sprites;

  void Add(const host::Object& root) {
    for (const auto* image : root.GetAll<host::Image>()) sprites.insert(image->sprite.path);
    // An effect needs both a skeleton that loads and an animation named "play" in it; a null from
    // the other Add fails the same expectation.
    for (const auto* effect : root.GetAll<host::Effect>()) {
      const SkeletonData* data = Add(effect->asset());
      EXPECT_TRUE(data && data->FindAnimation("play")) << effect->asset().path;
    }
  }

  const SkeletonData* Add(const host::SkeletonAsset& asset) {
    const SkeletonData* data = SkeletonData::Load(asset);  // Logs an error if it cannot.
    if (!data) return nullptr;
    // Both the pictures that the slots hold from the start and those of each skin are taken, so a
    // skin that no unit in the test wears is still checked.
    for (const auto& slot : data->slots) sprites.insert(slot.attachment.sprite.path);
    for (const auto& skin : data->skins) {
      for (const auto& attachment : skin.attachments) sprites.insert(attachment.sprite.path);
    }
    return data;
  }
};

// A picture whose pixels are all fully transparent counts as missing. The file is looked for
// first, so that ReadPng is not asked for one that does not exist.
bool IsDrawn(const std::string& sprite) {
  const fs::path file = kBuilt / (sprite + ".png");
  return fs::exists(file) && std::ranges::any_of(desktop::Bitmap::ReadPng(file).pixels,
                                                 [](SDL_Color pixel) { return pixel.a > 0; });
}

// In dB below full scale. A clip that cannot be read is silent.
float PeakOf(const host::Clip& clip) {
  constexpr int kSamplesAtOnce = 4096;
  float peak = 0;
  OggVorbis_File stream;
  if (ov_fopen(desktop::FileOf(clip, kBuilt).c_str(), &stream) == 0) {
    float** channels = nullptr;
    // ov_read_float gives the samples read for each channel, 0 at the end and a negative number on
    // an error. The last two both end the loop, and the peak is then that of what was read so far.
    for (long count; (count = ov_read_float(&stream, &channels, kSamplesAtOnce, nullptr)) > 0;) {
      for (const float* samples : std::span(channels, ov_info(&stream, -1)->channels)) {
        for (long i = 0; i < count; ++i) peak = std::max(peak, std::abs(samples[i]));
      }
    }
    // ov_clear also closes the file, and is due only where ov_fopen succeeded.
    ov_clear(&stream);
  }
  // Full scale is 1, so a peak of 0.1 gives -20 dB. A peak of 0 gives minus infinity, which lies
  // below whatever floor the caller sets.
  return 20 * std::log10(peak);
}

// Checks that the animation exists and strikes exactly as often as told. The ASSERT leaves only
// this function, so the caller goes on to the next animation.
void ExpectAnimation(const host::Skeleton& figure, std::string_view name, int blows) {
  const SkeletonData::Animation* animation = figure.data()->FindAnimation(name);
  ASSERT_TRUE(animation) << "no animation \"" << name << '"';
  const auto is_blow = [&](const SkeletonData::Event& event) {
    // An attack event placed after the animation's end is not counted as a blow.
    return event.name == CharacterSpine::EVENT_NAME_ATTACK && event.time <= animation->duration;
  };
  EXPECT_EQ(std::ranges::count_if(animation->events, is_blow), blows) << name;
}

class Content : public testing::Test {
 protected:
  static Game::Options WithBuiltAssets() {
    Game::Options options{.frame_seconds = 0.1f};
    options.settings.asset_dir = kBuilt;
    return options;
  }

  // Members are made in the order they are declared: the game must come before the tables that are
  // read from DataManager, and those before the cards. Each test has its own fixture, and so its
  // own game.
  Game game = Game::InPreparation(WithBuiltAssets());
  const DataManager& tables = *DataManager::Instance();
  const std::vector<CardData>& cards = tables.SOData_Card->CardDataList;
};

TEST_F(Content, EveryUnitLooksLikeItsPortraitAndHasItsAnimations) {
  for (const CardData& card : cards) {
    if (card.Camp == Camp::器) continue;
    const std::string& name = card.Name;
    SCOPED_TRACE(name);
    // Each unit is put on the same spot, so the one before must be gone.
    game.ClearField();
    const host::Object& unit = game.Spawn(name, {5, 5}).object();
    const auto& figure = unit.At<host::Skeleton>(kMainSkeletonPath);
    const auto& machine = unit.At<host::Skeleton>(kMachineSkeletonPath);
    ASSERT_TRUE(figure.data());

    // A card that no rule gives a skin would silently wear the default one.
    const std::string portrait = TextOf(kSources / (card.Image.path + ".svg"));
    // The portrait's SVG refers to the skin it is drawn from by file name. It must therefore name
    // the very skin that the spawned figure wears.
    EXPECT_THAT(portrait, HasSubstr(Format("Skins/{}.svg", figure.skin())));
    if (HasMachine(name)) {
      EXPECT_THAT(portrait, HasSubstr(Format("Skins/{}.svg", machine.skin())));
    }

    // None of these may carry a blow, or a unit would strike while it stands, walks or dies.
    for (const std::string_view peaceful :
         {animation::Ready(name, HasMachine(name)), animation::Idle(name), animation::Walk(name),
          animation::Death(name)}) {
      ExpectAnimation(figure, peaceful, 0);
    }
    // With a catapult the blow is in the machine's throw, not in its crew's animation. The figures
    // of units with a machine are therefore not asked for an attack.
    if (IsOneOf(name, kCatapults)) ExpectAnimation(machine, animation::Throw(name), 1);
    if (!HasMachine(name)) ExpectAnimation(figure, animation::Attack(name), 1);
    if (IsOneOf(name, kBosses)) ExpectAnimation(figure, animation::Skill(name), 1);
  }
}

TEST_F(Content, EverySpriteThatIsNamedIsDrawn) {
  // The set starts with the paths written out in code and tables; scenes, templates and skeletons
  // then add those they hold.
  Shown shown{AuthoredPaths("Art/")};
  const host::Library library = content::BuildLibrary();
  // Each authored text is tried as the name of a scene and of a template. Most are neither and add
  // nothing.
  for (const std::string& text : AuthoredTexts()) {
    if (const auto* scene = library.FindScene(text))
      shown.Add(*host::Template(text, *scene).Build());
    if (const auto* source = library.FindTemplate(text)) shown.Add(*source->Build());
  }
  for (const std::string& skeleton : AuthoredPaths("Skeletons/")) shown.Add(skeleton);
  for (const CardData& card : cards) {
    EXPECT_TRUE(card.Icon && card.Image && card.ImageBackground) << card.Name;
  }

  for (const std::string& sprite : shown.sprites) {
    // A text may name a folder of pictures without a slash at its end, so it passes as a folder of
    // the sources. An empty path is an image without a picture and passes too.
    const bool is_folder = fs::is_directory(kSources / sprite);
    EXPECT_TRUE(sprite.empty() || is_folder || IsDrawn(sprite)) << sprite;
  }
}

TEST_F(Content, EverySkillHasItsEffectAndEveryCommanderHisAura) {
  // Their rules show nothing, or only arrows or an aura.
  constexpr NameList kWithoutEffect = {"典韦", "司马懿", "太史慈", "袁绍"};
  const auto effects = host::FindTemplate(template_path::kEffect)->Build();
  const auto hero = host::FindTemplate(template_path::kHero)->Build();

  for (const CardData& card : cards) {
    const bool is_hero = card.Camp != Camp::兵 && card.Camp != Camp::器 && card.Camp != Camp::敌人;
    // Bosses belong to the enemy camp, which is_hero leaves out, so they are named on their own.
    if ((is_hero || IsOneOf(card.Name, kBosses)) && !IsOneOf(card.Name, kWithoutEffect)) {
      EXPECT_TRUE(effects->Find("Skill_" + card.Name)) << card.Name;
    }
    if (is_hero && card.Role == CardType_Role::统帅) {
      EXPECT_TRUE(hero->Find("Skill/Skill_" + card.Name)) << card.Name;
    }
  }
  for (const auto& flash : ArgumentsOf("Flash(")) {
    EXPECT_TRUE(effects->Find("Skill_" + flash[0])) << flash[0];
  }
}

TEST_F(Content, EveryClipThatIsNamedIsAudibleAndUnclipped) {
  Texts listed;
  for (const auto& lists : {tables.SOData_Audio->bgmDataLists, tables.SOData_Audio->sfxDataLists}) {
    for (const AudioDataList& list : lists) {
      for (const AudioData& entry : list.audioDataList) {
        // An entry without a clip is not listed, so a call that names it fails below as if the
        // entry were absent.
        if (entry.audioClip) listed.insert(list.audioListName + "/" + entry.audioCliName);
      }
    }
  }

  struct Call {
    std::string_view text;
    std::string_view list;  // Empty where the first argument names it.
    bool has_variants;
  };
  for (const Call& call : {Call{"PlayBGM(", "", false},
                           {"PlaySFX(", "", false},
                           {"PlayUISound(", "UI", false},
                           {"Play_Random_Audio(", "", true},
                           {"PlayWeapon(", "武器", true},
                           {"Strike(blow", "武器", true}}) {
    // Taken by value, as the list's name may be put in front. PlayUISound("x") becomes UI, x and
    // is looked up as UI/x.
    for (std::vector<std::string> names : ArgumentsOf(call.text)) {
      if (!call.list.empty()) names.emplace(names.begin(), call.list);
      // The first text is the list; each later one on the line is taken for a clip, as where a
      // condition chooses between two.
      for (const std::string& name : std::span(names).subspan(1)) {
        // A call with variants needs three entries, such as x, x_2 and x_3. The others stop after
        // the bare name.
        for (const std::string_view suffix : {"", "_2", "_3"}) {
          const std::string clip = Format("{}/{}{}", names[0], name, suffix);
          EXPECT_TRUE(listed.contains(clip)) << "the audio table lacks " << clip;
          if (!call.has_variants) break;
        }
      }
    }
  }

  constexpr float kFaintest = -30;
  constexpr float kLoudest = -1;
  for (const std::string& clip : AuthoredPaths("Sound/")) {
    EXPECT_THAT(PeakOf(clip), testing::AllOf(testing::Gt(kFaintest), testing::Lt(kLoudest)))
        << clip;
  }
}

TEST_F(Content, BothWeightsOfTheFontHaveEveryLetter) {
  FT_Library opened = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&opened), 0);
  // Takes over the library at once, so that a failed ASSERT below still frees it.
  const desktop::Owned<FT_LibraryRec_, FT_Done_FreeType> library(opened);  // Owns the faces too.

  const Texts texts = AuthoredTexts();
  for (const char* file : {"Fonts/text.ttf", "Fonts/bold.ttf"}) {
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(opened, (kBuilt / file).c_str(), 0, &face), 0) << file;
    // FreeType gives index 0 for a letter that the face lacks.
    const auto has = [face](char32_t letter) { return FT_Get_Char_Index(face, letter) != 0; };
    for (const std::string& text : texts) {
      EXPECT_TRUE(std::ranges::all_of(host::DecodeUtf8(text), has)) << file << ": " << text;
    }
  }
}

TEST_F(Content, TheCardsHaveTheIdsThatTheShopDraws) {
  ASSERT_EQ(cards.size(), 45u);
  Texts names;
  // With 45 cards in the table, 45 ids that are found and no name met twice, no card can lie
  // outside this range. The ids fall into 10001 to 10005, the heroes up to 10025, the props from
  // 10026 to 10033, and the enemies from 10034.
  for (int id = 10001; id <= 10045; ++id) {
    const CardData* card = tables.SOData_Card->FindById(id);
    ASSERT_TRUE(card) << id;
    SCOPED_TRACE(card->Name);
    EXPECT_TRUE(names.insert(card->Name).second);
    EXPECT_EQ(card->Camp == Camp::兵, id <= 10005);
    EXPECT_EQ(card->Camp == Camp::器, id >= 10026 && id <= 10033);
    EXPECT_EQ(card->Camp == Camp::器, IsPropCard(card->Name));
    EXPECT_EQ(card->Camp == Camp::敌人, id > 10033);
    // Holds in both directions: the listed bosses are exactly the enemies with this role.
    EXPECT_EQ(card->Camp == Camp::敌人 && card->Role == CardType_Role::统帅,
              IsOneOf(card->Name, kBosses));
  }
  // The shop never draws the last prop.
  EXPECT_THAT((Texts{"拒马", "木流牛马", "传国玉玺", "太平要术"}),
              testing::Not(Contains(tables.SOData_Card->FindById(10033)->Name)));
}

TEST_F(Content, EveryLevelRaisesAWaveAndEachEraEndsWithItsBoss) {
  for (int level = 1; level <= kLastLevel; ++level) {
    SCOPED_TRACE(level);
    // The level is set by hand and must be in place before the manager is told to update. One game
    // runs through the levels, so the count of 0 below also fails if a boss stays on from the
    // level before.
    Game::Battle().CurrentGameLevel = level;
    EnemyLevelManager::Instance()->UpdateEnemyLevel();
    game.Step(2);

    std::vector<std::string> wave;
    for (CharacterData* enemy : Game::Enemies()) wave.push_back(enemy->Card().Name);
    EXPECT_FALSE(wave.empty());
    EXPECT_THAT(wave, Contains("BOSS张角").Times(level == kFirstLevelOfSecondEra - 1 ? 1 : 0));
    EXPECT_THAT(wave, Contains("BOSS董卓").Times(level == kLastLevel ? 1 : 0));
  }
}

}  // namespace
