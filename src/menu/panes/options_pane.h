#pragma once
// The options: music, sound effects and notifications on or off, the game in
// the device's language or in English, the way to the mechanic's fuel and
// the credits. Every refresh reads the options afresh; the pane keeps no
// state. Changing the language reloads the menu scene, so every text of it
// comes back in the new language at once.

#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/pane.h"

namespace engine {
class GameObject;
class SpriteDisplay;
class TextLabel;
}  // namespace engine
class HudText;

class OptionsPane : public Pane {
  CALLABLE_METHODS(OptionsPane, Pane, MusicAction, SoundAction, NotificationAction, LanguageAction,
                   GetFreeFuelAction, CreditsAction)

 public:
  OptionsPane() {
    type = PaneType::Options;
    hasTopBar = true;
    hasBackOnTopBar = true;
  }

  engine::Ref<engine::SpriteDisplay> musicIcon, soundIcon, notificationIcon, freeFuelIcon;
  engine::Ref<HudText> musicLabel, soundLabel, notificationLabel;
  // May be absent.
  engine::Ref<engine::GameObject> freeFuelButton;
  engine::Ref<engine::GameObject> languageButton;
  // Names the language the switch leads to.
  engine::Ref<engine::TextLabel> languageLabel;

  void MusicAction();
  void SoundAction();
  void NotificationAction();
  // Flips forced English, drops the open popups and loads the scene again.
  void LanguageAction();
  void GetFreeFuelAction();
  void CreditsAction();

  void WillShow() override;
  void WillHide() override;
  void Refresh() override;
};
