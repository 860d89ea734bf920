/*
 * Carries out the taps on the options screen and redraws it from the current settings. The switch
 * actions flip a setting held by Options or StringManager and end in Refresh, which reads the
 * settings back and passes the music and sound switches through ShowSwitch. Widgets are reached
 * through references that may be empty, and an empty one is passed over.
 */
#include "menu/panes/options_pane.h"

#include <string>

#include "core/mechanic_pane_mode.h"
#include "core/options.h"
#include "core/device/renderer_extensions.h"
#include "engine/assets/scene_manager.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "menu/control/menu_control.h"
#include "menu/windows/credits_window.h"
#include "menu/popups/popup_manager.h"
#include "platform/device_facts.h"
#include "player/player_data.h"
#include "race/hud/hud_text.h"
#include "text/debug_lang_buttons.h"
#include "text/string_manager.h"

namespace {

constexpr float kOffAlpha = 0.4f;

// Icon and label are handled apart, so a switch that has just one of them still shows its state.
void ShowSwitch(engine::Ref<engine::SpriteDisplay>& icon, engine::Ref<HudText>& label, bool on, const char* onId,
          const char* offId) {
  if (engine::SpriteDisplay* sprite = icon.Get()) RendererExtensions::SetSpriteAlpha(*sprite, on ? 1 : kOffAlpha);
  if (HudText* text = label.Get()) {
    text->id = on ? onId : offId;
    text->Refresh();
  }
}

}  // namespace

void OptionsPane::MusicAction() {
  Options::SetMusicEnabled(!Options::MusicEnabled());
  Refresh();
}

void OptionsPane::SoundAction() {
  Options::SetSoundEnabled(!Options::SoundEnabled());
  Refresh();
}

void OptionsPane::NotificationAction() {
  Options::SetNotificationsEnabled(!Options::NotificationsEnabled());
  Refresh();
}

void OptionsPane::LanguageAction() {
  // The flip comes before the reload, so that the scene's texts are built under the new setting.
  StringManager::SetForceEnglish(!StringManager::ForceEnglish());
  PopupManager::ClearAll();
  engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
  Refresh();
}

void OptionsPane::GetFreeFuelAction() {
  if (MenuControl* control = MenuControl::instance.Get()) control->ShowMechanic(MechanicPaneMode::Fuel);
}

void OptionsPane::CreditsAction() {
  MenuControl* control = MenuControl::instance.Get();
  // Without a menu control or a credits window the tap does nothing.
  if (Window* credits = control ? control->creditsWindow.Get() : nullptr) credits->Show();
}

void OptionsPane::WillShow() {
  Pane::WillShow();
  Refresh();
  // The debug language buttons are put away while this pane is up; WillHide brings them back.
  DebugLangButtons::show() = false;
}

void OptionsPane::WillHide() {
  Pane::WillHide();
  DebugLangButtons::show() = true;
}

void OptionsPane::Refresh() {
  ShowSwitch(musicIcon, musicLabel, Options::MusicEnabled(), "options_music_on", "options_music_off");
  ShowSwitch(soundIcon, soundLabel, Options::SoundEnabled(), "options_sound_on", "options_sound_off");
  if (engine::GameObject* button = freeFuelButton.Get()) button->SetActive(!PlayerData::UnlimitedFuel());
  // On a device already in English the switch would lead nowhere, so it is hidden.
  if (engine::GameObject* button = languageButton.Get()) button->SetActive(StringManager::SystemLang() != "en");
  // The language the switch leads to, by the name the device gives it.
  if (engine::TextLabel* label = languageLabel.Get())
    label->SetText(StringManager::ForceEnglish() ? platform::DeviceFacts::Current().DeviceLanguage() : "English");
}
