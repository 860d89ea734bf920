/*
 * Takes the plate text from typing to buying. While a keyboard is open, Update copies its text
 * into plateText and watches its state: a finished text closes the keyboard and brings up the buy
 * question, and a closed keyboard ends typing without it. Closing and buying go through the pane,
 * which shuts the window again with Toggle.
 */
#include "garage/customize/plate_window.h"

#include "content/game_data.h"
#include "core/currency_type.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "garage/customize/customize_car_pane.h"
#include "menu/popups/popup_manager.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "platform/on_screen_keyboard.h"
#include "player/player_data.h"
#include "text/format_helper.h"

void PlateWindow::OpenWithText(const std::optional<std::string>& text) {
  // Set before Toggle, which opens the keyboard with this text.
  plateText = text.value_or("");
  Toggle(true);
}

void PlateWindow::Toggle(bool on) {
  gameObject().SetActive(on);
  ToggleKeyboard(on);
  if (!on) HideQuestion();
}

void PlateWindow::HideQuestion() {
  if (engine::GameObject* confirmation = confirmationWindow.Get()) confirmation->SetActive(false);
}

void PlateWindow::ToggleKeyboard(bool on) {
  if (on) {
    // The buy question answers a finished text; a text being typed has none.
    HideQuestion();
    keyboard = OnScreenKeyboardField::OpenKeyboard(plateText);
    if (keyboard) SetEnabled(true);
    TrimInputAndDisplay();
    return;
  }
  if (keyboard) keyboard->Close();
  // Update has work only while a keyboard is open, so the component is disabled with it.
  SetEnabled(false);
  keyboard.reset();
}

void PlateWindow::TrimInputAndDisplay() {
  // Without a keyboard plateText stays as it is and is only drawn again.
  if (keyboard) plateText = OnScreenKeyboardField::TrimmedText(*keyboard, MaxPlateLength);
  if (engine::TextLabel* display = plateTextDisplay.Get()) {
    // Markup typed by the player shows as plain characters.
    display->SetRichText(false);
    display->SetText(plateText);
  }
}

void PlateWindow::Update() {
  if (!keyboard) return;
  TrimInputAndDisplay();
  switch (OnScreenKeyboardField::StateOf(*keyboard)) {
    case OnScreenKeyboardField::KeyboardState::Closed:
      ToggleKeyboard(false);
      break;
    case OnScreenKeyboardField::KeyboardState::Done:
      PlateTextInputFinished();
      break;
    case OnScreenKeyboardField::KeyboardState::Typing:
      break;
  }
}

void PlateWindow::PlateTextInputFinished() {
  ToggleKeyboard(false);
  // The keyboard is gone by now, so this only redraws the text copied earlier.
  TrimInputAndDisplay();
  if (engine::TextLabel* price = priceDisplay.Get()) price->SetText(FormatHelper::FormatNumber(Price()));
  if (engine::GameObject* confirmation = confirmationWindow.Get()) confirmation->SetActive(true);
}

int32_t PlateWindow::Price() {
  const GameData* data = GameData::instance().get();
  return data ? data->customPlateCost : 0;
}

void PlateWindow::InputAction() {
  if (!keyboard) ToggleKeyboard(true);
}

void PlateWindow::CloseAction() {
  if (CustomizeCarPane* pane = control.Get()) pane->GoBackFromPlate();
}

void PlateWindow::BuyAction() {
  if (!PlayerData::TrySpendingPremium(Price())) {
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Premium);
    return;
  }
  // Reached only once the premium is spent; a failed payment leaves the window and its text in
  // place.
  if (CustomizeCarPane* pane = control.Get()) pane->GoBackFromPlate(plateText);
}
