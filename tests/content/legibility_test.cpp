// Every text of every screen, in every state that changes what it says, is large enough to read
// and lies inside its box, measured with the game's own type face.
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "content/content.h"
#include "content/ui_kit.h"
#include "core/data_manager.h"
#include "core/messages.h"
#include "desktop/font.h"
#include "desktop/text_layout.h"
#include "host/canvas.h"
#include "host/scene.h"
#include "host/text.h"
#include "publisher/screens.h"
#include "publisher/show_ad.h"
#include "support/game.h"
#include "ui/hud/card_information.h"

namespace {

namespace fs = std::filesystem;
// Each fault once, with the first moment that shows it.
using Faults = std::map<std::string, std::string>;

const fs::path kBuilt = FENGHUO_BUILT_ASSETS;

// The letters' widths, as the window measures them: by the regular face, in ems.
class TypeFace {
 public:
  TypeFace() {
    FT_Library opened = nullptr;
    FT_Init_FreeType(&opened);
    library_.reset(opened);
    FT_New_Face(opened, (kBuilt / "Fonts/text.ttf").c_str(), 0, &face_);
  }

  float WidthOf(char32_t letter) const {
    if (!face_ || FT_Load_Char(face_, letter, FT_LOAD_NO_SCALE) != 0) return 0;
    return static_cast<float>(face_->glyph->advance.x) / static_cast<float>(face_->units_per_EM);
  }

  bool is_open() const { return face_ != nullptr; }

 private:
  desktop::Owned<FT_LibraryRec_, FT_Done_FreeType> library_;  // Owns the face too.
  FT_Face face_ = nullptr;
};

// Lines break and letters stand in logical units, alike in every window; only each letter's picture
// is rounded to whole pixels, which moves its far edge by half a pixel at most.
void FindFaults(const host::DrawList& drawn, const TypeFace& face, std::string_view moment,
                Faults& faults) {
  constexpr float kSlack = 0.5f;
  const desktop::WidthOf width_of = [&face](char32_t letter) { return face.WidthOf(letter); };

  // A drawn text points into its label. The figures' badges belong to the field, not the screen.
  std::set<const char*> on_the_field;
  for (const host::Label* label : host::FindComponents<host::Label>()) {
    const host::Object* top = &label->object();
    while (top->parent()) top = top->parent();
    if (!top->TryGet<host::Canvas>()) on_the_field.insert(label->text.data());
  }

  for (const host::DrawItem& item : drawn) {
    const auto* text = std::get_if<host::TextDraw>(&item.shape);
    if (!text || text->style.color.a <= 0 || on_the_field.contains(text->text.data())) continue;
    // Hidden rows of a list, and panels that wait beyond the screen's edge.
    if (!item.clip.Contains(text->box.centre())) continue;
    if (host::kScreen.Intersection(text->box).width <= 0) continue;

    const host::TextStyle& style = text->style;
    const std::string quoted = host::Format("\"{}\"", text->text);
    if (style.size < content::kit::kSmallestText) {
      faults.try_emplace(host::Format("{} is {} units", quoted, style.size), moment);
    }

    const std::u32string letters = host::DecodeUtf8(text->text);
    const float ems = style.wrap ? text->box.width / style.size : INFINITY;
    const auto lines = desktop::BreakLines(letters, ems, width_of);
    float widest = 0;
    for (const std::u32string_view line : lines) {
      float width = 0;
      for (const char32_t letter : line) width += width_of(letter) * style.size;
      widest = std::max(widest, width);
    }
    // The last line needs only its letters' own height, not the gap below them.
    const float height =
        (desktop::kLineHeight * static_cast<float>(lines.size() - 1) + 1) * style.size;
    if (widest > text->box.width + kSlack || height > text->box.height + kSlack) {
      faults.try_emplace(host::Format("{} needs {:.0f} × {:.0f} in {:.0f} × {:.0f}", quoted, widest,
                                      height, text->box.width, text->box.height),
                         moment);
    }
  }
}

class Legibility : public testing::Test {
 protected:
  static Game::Options Options() {
    Game::Options options{.frame_seconds = 0.05f};
    options.settings.debug = true;  // Its buttons too.
    options.settings.video_url = "https://example.com/";
    return options;
  }

  void Check(Session& session, std::string_view moment) {
    FindFaults(session.engine().Draw(), face, moment, faults);
  }

  void TearDown() override {
    for (const auto& [fault, moment] : faults) ADD_FAILURE() << moment << ": " << fault;
  }

  static std::vector<const CardData*> Cards(bool (*wanted)(const CardData&)) {
    std::vector<const CardData*> cards;
    for (const CardData& card : DataManager::Instance()->SOData_Card->CardDataList) {
      if (wanted(card)) cards.push_back(&card);
    }
    return cards;
  }

  TypeFace face;
  Faults faults;
};

TEST_F(Legibility, EveryTextOfTheMenus) {
  ASSERT_TRUE(face.is_open());
  Game game = Game::InMenu(Options());
  Check(game, "main menu");

  for (const char* page : {"Map", "Shop", "Achievement", "Leaderboard", "Setting", "Instruction"}) {
    game.Click(host::Format("Main/Button/{}", page));
    game.Wait(0.2f);
    Check(game, page);
    if (page != std::string_view("Instruction"))
      game.Click(host::Format("{}/Button/Button_Close", page));
  }

  // Each card's details in turn; the list scrolls each one into view.
  host::Object& list =
      Session::Widget("Instruction/CardList/Info/List/ScrollView/Viewport/Content");
  for (const host::Object* option : list.children()) {
    option->Get<host::Button>().on_click();
    game.Step();
    Check(game, host::Format("the details of {}", option->At<host::Label>("T_名称").text));
  }
}

TEST_F(Legibility, EveryTextOfTheBattle) {
  ASSERT_TRUE(face.is_open());
  Game game = Game::InPreparation(Options());
  game.ClearField();
  game.Wait(0.5f);
  Check(game, "preparation");

  host::Object& offer = Session::Widget("P_商店/CardList/List").child(0);
  for (const CardData* card :
       Cards([](const CardData& card) { return card.Camp != CardType_Camp::敌人; })) {
    offer.SetActive(true);
    offer.Get<CardInformation>().InitializeCardData(*card, 1);
    game.Step();
    Check(game, host::Format("the offer of {}", card->Name));
    game.Click(offer);
    game.Wait(0.4f);
    Check(game, host::Format("{} chosen", card->Name));
    game.Tap({640, 110});
    game.Wait(0.4f);
  }

  game.Place("关羽", {1, 1});
  game.Press(Game::PointOf({1, 1}));
  game.Wait(0.4f);
  Check(game, "a hero held");
  game.MoveTo(host::ScreenBoxOf(Session::Widget("P_Ready/P_出售")).centre());
  Check(game, "a hero held over the sell zone");
  game.Release();

  Game::Battle().CurrentStoreLevel = 4;
  game.Step();
  Check(game, "the largest store");

  VeskEGamePlay::ReadyState_Card_超出人口::SendEventMessage();
  VeskEGamePlay::ReadyState_Card_金币不够::SendEventMessage();
  game.Wait(0.3f);
  Check(game, "warnings");

  host::Object& banner = Session::Widget("MainPlay/Level_Update");
  banner.GetAll<host::Label>().at(0)->text = "群雄讨董\n第16关";
  banner.local_position = {0, 0, 0};
  game.Step();
  Check(game, "the level's banner");
  banner.local_position = {0, 1920, 0};

  game.Click("Button/Button_Paue");
  Check(game, "paused");
  VeskEGameManager::ChangeToWinState::SendEventMessage();
  game.Step();
  Check(game, "won");
  VeskEGameManager::ChangeToOverState::SendEventMessage();
  game.Step();
  Check(game, "lost");
}

TEST_F(Legibility, EveryTextOfThePublishersScreens) {
  ASSERT_TRUE(face.is_open());
  Session session(content::BuildLibrary(), Options());
  content::Launch("Splash");
  session.Step();
  Check(session, "splash");
  session.Wait(3.2f);
  Check(session, "the splash's policy");
  session.Click("Splash/policy/Dialog/Agree");
  Check(session, "welcome");
  session.Click(host::Format("{}/Page/Policy", ShowYs::kWelcomeScreen));
  Check(session, "the welcome's policy");

  host::scenes::Load(std::string(kHomeScene));
  session.Step(2);
  Session::Widget("Page").At("Services").SetActive(true);  // As the publisher's application would.
  Check(session, "home");
  session.Click("Page/Rest");
  Check(session, "eye care");
}

}  // namespace
