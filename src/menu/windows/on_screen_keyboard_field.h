#pragma once
// A text field typed through the on-screen keyboard. The field takes whatever
// the keyboard gives (there is no character filter), cut to maxLength
// characters; the display shows at most displayMaxLength of them, as plain
// text: a typed name is never read as markup or as a currency token.
//
// The field runs each frame only while its keyboard is open. While it takes
// text the display ends in a caret and `typingLook` shows; both go the moment
// typing stops (done, cancelled, or the field's screen hidden), so a player
// sees that what is typed next goes nowhere. A field that goes out of sight
// closes its keyboard itself: no screen can leave one open behind it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class TextLabel;
}
namespace platform {
class OnScreenKeyboard;
}

class OnScreenKeyboardField : public engine::Behaviour {
 public:
  using DoneCallback = std::function<void()>;

  std::string text;
  // 0 or less: no limit.
  int maxLength = 0;
  int displayMaxLength = 0;
  std::shared_ptr<platform::OnScreenKeyboard> keyboard;
  engine::Ref<engine::TextLabel> display;
  // Shown exactly while the keyboard is open (a lit frame round the field).
  engine::Ref<engine::GameObject> typingLook;

  static constexpr std::string_view kCaret = "|";

  void SetText(std::string value);
  // True opens the keyboard with the field's text; false closes it.
  void ToggleKeyboard(bool open);
  void TrimInputAndDisplay();
  // A callback is told apart by the id it was added with.
  void AddDoneCallback(int id, DoneCallback callback);
  void RemoveDoneCallback(int id);
  void InputDone();

  // The first `count` UTF-8 characters of `value` (all of it when count <= 0).
  static std::string FirstCharacters(std::string_view value, int count);

  // What every screen typed into does with its keyboard: opens it over the
  // text with its own input line hidden (the screen shows the text), cuts
  // what was typed to `count` characters, and reads where it stands.
  enum class KeyboardState { Typing, Closed, Done };
  static std::shared_ptr<platform::OnScreenKeyboard> OpenKeyboard(const std::string& value);
  static std::string TrimmedText(platform::OnScreenKeyboard& keyboard, int count);
  static KeyboardState StateOf(const platform::OnScreenKeyboard& keyboard);

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Update() override;
  void Show(const std::string& value);
  void CloseKeyboard();

  std::vector<std::pair<int, DoneCallback>> doneCallback;
};
