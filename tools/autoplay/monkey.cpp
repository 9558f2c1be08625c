// The player who tries everything, at any moment.

#include <algorithm>
#include <optional>
#include <vector>

#include "autoplay/campaign.h"
#include "battle/rules.h"

namespace autoplay {
namespace {

using host::Vec2;

constexpr double kSecondsOfPlay = 5 * 60;
constexpr float kGestureSeconds[] = {0, 0.02f, 0.1f, 0.5f};
constexpr float kPauseSeconds[] = {0, 0, 0.1f, 0.4f, 0.4f, 1};
constexpr float kReactionSeconds = 0.1f;
constexpr float kWidestSlip = 30;

class Monkey {
 public:
  Monkey(Hand& hand, host::Random& whim) : hand_(hand), whim_(whim) {}

  void Act() {
    // An antic is listed as often as it takes for fights to start, and to last.
    static constexpr void (Monkey::*kAntics[])() = {
        &Monkey::TapAnywhere, &Monkey::DragAnywhere, &Monkey::TapButton,    &Monkey::PressOn,
        &Monkey::PlayCard,    &Monkey::PlayCard,     &Monkey::PlayCard,     &Monkey::DragFigure,
        &Monkey::DragFigure,  &Monkey::DragOnBoard,  &Monkey::DragOntoTwin,
    };
    (this->*AnyOf(kAntics, whim_))();
  }

 private:
  void TapAnywhere() { Tap(AnyPoint()); }

  void DragAnywhere() {
    const Vec2 from = AnyPoint();
    Drag(from, AnyPoint());
  }

  // A fight shows little but the pause button, which would leave few fights unbroken.
  void TapButton() {
    constexpr std::size_t kFewestChoices = 12;
    const std::vector<Vec2> buttons = screen::Buttons();
    const std::size_t choice = whim_.Index(std::max(buttons.size(), kFewestChoices));
    if (choice < buttons.size()) Tap(buttons[choice]);
  }

  void PressOn() {
    for (const std::string_view onward : {widget::kPlay, widget::kStart}) {
      if (const auto button = screen::Find(onward)) return Tap(button->centre());
    }
    // A page of the menu can have so many buttons that chance alone seldom closes it.
    if (const auto close = screen::CloseButton()) Tap(*close);
  }

  void PlayCard() {
    const std::optional<Camp> camp = screen::ReadCamp();
    if (!camp || camp->offers.empty()) return;

    const Vec2 target = AnyTarget(*camp);
    Tap(AnyOf(camp->offers, whim_).point);
    Tap(target);
  }

  void DragFigure() {
    const std::optional<Camp> camp = screen::ReadCamp();
    if (!camp || camp->figures.empty()) return;

    const Vec2 from = Near(AnyOf(camp->figures, whim_).cell);
    Drag(from, AnyTarget(*camp));
  }

  void DragOntoTwin() {
    const std::optional<Camp> camp = screen::ReadCamp();
    if (!camp || camp->figures.empty()) return;

    const Figure& figure = AnyOf(camp->figures, whim_);
    const auto twin = std::ranges::find(camp->figures, figure.card, &Figure::card);
    Drag(screen::PointOf(figure.cell), Near(twin->cell));
  }

  // Also where there is no shop: in a fight, on an enemy, or behind a panel.
  void DragOnBoard() {
    if (!screen::Find(widget::kPause)) return TapAnywhere();

    const Vec2 from = Near(AnyCell());
    Drag(from, Near(AnyCell()));
  }

  Vec2 AnyTarget(const Camp& camp) {
    switch (whim_.Int(0, 8)) {
      case 0: return AnyPoint();
      case 1: return screen::SellPoint();
      case 2: return Near(AnyCell());
      case 3:
      case 4: return Near(camp.figures.empty() ? AnyCell() : AnyOf(camp.figures, whim_).cell);
      default: return Near(AnyOf(camp.free_field, whim_));
    }
  }

  Vec2 AnyPoint() {
    return Vec2{whim_.Float(0, host::kScreen.width), whim_.Float(0, host::kScreen.height)};
  }

  Cell AnyCell() { return {whim_.Int(-2, kBoardCells), whim_.Int(0, kBoardCells)}; }

  Vec2 Near(Cell cell) {
    return screen::PointOf(cell) +
           Vec2{whim_.Float(-kWidestSlip, kWidestSlip), whim_.Float(-kWidestSlip, kWidestSlip)};
  }

  void Tap(Vec2 point) { Drag(point, point); }

  void Drag(Vec2 from, Vec2 to) {
    const auto quit = screen::Find(widget::kQuit);
    if (quit && quit->Contains(from)) return;

    hand_.Drag(from, to, AnyOf(kGestureSeconds, whim_));
    if (whim_.Int(0, 2) == 0) hand_.Lift();
    hand_.Wait(AnyOf(kPauseSeconds, whim_));
  }

  Hand& hand_;
  host::Random& whim_;
};

}  // namespace

Outcome PlayLikeAMonkey(Hand& hand, host::Random& whim) {
  Monkey monkey(hand, whim);
  while (hand.seconds_played() < kSecondsOfPlay) {
    // What no antic can change gets the verdict that any player would give.
    if (screen::IsBattleRefused()) return LeaveUnplayableBattle(hand);
    monkey.Act();
    hand.Wait(kReactionSeconds);
  }
  return Outcome::Survived;
}

}  // namespace autoplay
