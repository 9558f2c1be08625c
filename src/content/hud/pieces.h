// The pieces that the battle canvas is put together from. Each parent covers the screen.
#pragma once

#include "host/draw_list.h"
#include "host/object.h"
#include "ui/hud/ui_animation_move.h"

namespace content::hud {

// The shop and the card details take turns here.
inline constexpr host::Box kSidePanel{830, 96, 432, 608};
inline constexpr float kBoardCentreX = 484;

void AddTopBar(host::Object& main_play);

void AddShop(host::Object& ready_panel);
void BuildOffer(host::Object& offer);

void AddCardDetails(host::Object& ready_panel);
void AddSellZone(host::Object& ready_panel);

// What only speaks to the player, and takes no input.
void AddHints(host::Object& ready_panel);
void AddWarnings(host::Object& main_play);
void AddLevelBanner(host::Object& main_play);

void AddPausePanel(host::Object& canvas);
void AddWinPanel(host::Object& canvas);
void AddLosePanel(host::Object& canvas);

// Both move a widget out of view from the place where it is seen, and let it slide back in there.
UIAnimation_Move& SlideInFromRight(host::Object& widget);
UIAnimation_Move& SlideInFromTop(host::Object& widget);

}  // namespace content::hud
