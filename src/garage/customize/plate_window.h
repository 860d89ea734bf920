#pragma once
// The custom plate: a text of at most eight characters typed on the
// on-screen keyboard and bought for premium currency. Whatever the keyboard
// gives is kept as typed; the car stores it beside its record. The buy
// question shows once a text is finished, and only until the window closes
// or the keyboard opens again: one click never buys a second plate.

#include <memory>
#include <optional>
#include <string>

#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/component.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine
namespace platform {
class OnScreenKeyboard;
}
class CustomizeCarPane;

class PlateWindow : public engine::Behaviour {
  CALLABLE_METHODS(PlateWindow, engine::Behaviour, InputAction, ConfirmAction, BackAction, CloseAction, BuyAction)

 public:
  static constexpr int MaxPlateLength = 8;

  engine::Ref<CustomizeCarPane> control;
  std::shared_ptr<platform::OnScreenKeyboard> keyboard;
  // Empty until opened.
  std::string plateText;
  engine::Ref<engine::TextLabel> plateTextDisplay;
  engine::Ref<engine::GameObject> confirmationWindow;
  // The price on the buy button, in premium currency.
  engine::Ref<engine::TextLabel> priceDisplay;

  // What the plate costs: the buy button shows it and charges it.
  static int32_t Price();

  void OpenWithText(const std::optional<std::string>& text);
  void Toggle(bool on);
  void ToggleKeyboard(bool on);
  void TrimInputAndDisplay();
  void PlateTextInputFinished();
  void HideQuestion();

  void InputAction();
  void ConfirmAction() { PlateTextInputFinished(); }
  void BackAction() { Toggle(false); }
  void CloseAction();
  void BuyAction();

 private:
  void Update() override;
};
