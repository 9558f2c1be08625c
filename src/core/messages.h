// Every message that travels on the event bus.
#pragma once

#include "framework/vesk_event.h"

// The game flow, and the end of a campaign.
struct VeskEGameManager {
  struct ChangeToMenuState : PlainMessage<ChangeToMenuState> {};
  struct ChangeToPlayState : PlainMessage<ChangeToPlayState> {};
  struct ChangeToRestartState : PlainMessage<ChangeToRestartState> {};
  struct ChangeToExitState : PlainMessage<ChangeToExitState> {};
  struct ChangeToWinState : PlainMessage<ChangeToWinState> {};
  struct ChangeToOverState : PlainMessage<ChangeToOverState> {};
};

// The phases of a level, and what the player does while preparing.
struct VeskEGamePlay {
  struct ChangeToReadyState : PlainMessage<ChangeToReadyState> {};
  struct ChangeToFightingState : PlainMessage<ChangeToFightingState> {};
  struct ChangeToOverState : PlainMessage<ChangeToOverState> {};
  // A card or a hero was picked up; put down; a hero was dropped on something.
  struct ReadyState_HeroUp : PlainMessage<ReadyState_HeroUp> {};
  struct ReadyState_HeroDown : PlainMessage<ReadyState_HeroDown> {};
  struct ReadyState_HaveHero : PlainMessage<ReadyState_HaveHero> {};
  // A bond holds.
  struct ReadyState_Havejb : PlainMessage<ReadyState_Havejb> {};
  // A placement was refused for want of coins; of room.
  struct ReadyState_Card_金币不够 : PlainMessage<ReadyState_Card_金币不够> {};
  struct ReadyState_Card_超出人口 : PlainMessage<ReadyState_Card_超出人口> {};
};

// Sound settings.
struct VeskEAudioMnager {
  template <class Self>
  struct VolumeMessage : IEventMessage {
    float Volume = 0;

    static void SendEventMessage(float volume) {
      Self message;
      message.Volume = volume;
      VeskEvent::SendMessage(message);
    }
  };

  struct SetBGMVolume : VolumeMessage<SetBGMVolume> {
    void SetData(float volume) { Volume = volume; }
  };
  struct SetSFXVolume : VolumeMessage<SetSFXVolume> {};
  struct SetBGMMute : PlainMessage<SetBGMMute> {};
  struct SetSFXMute : PlainMessage<SetSFXMute> {};
};
