#pragma once
// The device's on-screen keyboard. A screen opens it with a text and reads
// back what the player made of it: the text, whether the keyboard is still
// up, and whether the player finished (done) or backed out (cancelled).
//
// There is no keyboard of a phone here: the stand-in holds the text and is
// typed into by a test (Type, Backspace, Submit, Cancel) or, in the desktop
// window, by the window's keyboard while it is open (engine::Input's text
// entry, taken at step 0 of each frame). One keyboard is open at a time;
// opening another closes the first. Every reset closes it.

#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

class OnScreenKeyboard {
 public:
  // The keyboard, open with `text`.
  static std::shared_ptr<OnScreenKeyboard> Open(std::string text);
  // The open keyboard, or null.
  static std::shared_ptr<OnScreenKeyboard> Current();
  // The keyboard's own input line is hidden (only the game shows the text).
  static bool hideInput();
  static void SetHideInput(bool hide);
  // Keyboards opened in this process.
  static int openCount();

  const std::string& text() const { return value; }
  // A screen cutting the text down (a length limit) writes it back.
  void SetText(std::string text) { value = std::move(text); }
  // Up on the screen: from Open until Close or Cancel. Done leaves it up
  // until its screen closes it, so the screen can act on the done.
  bool active() const { return isActive; }
  KeyboardStatus status() const { return state; }
  bool done() const { return state == KeyboardStatus::Done; }
  bool wasCanceled() const { return state == KeyboardStatus::Canceled; }
  void Close();

  // What the player does while it is up; nothing once it is down.
  void Type(std::string_view characters);
  // Removes the last character (a whole UTF-8 character).
  void Backspace();
  void Submit();
  void Cancel();

 private:
  std::string value;
  bool isActive = true;
  KeyboardStatus state = KeyboardStatus::Visible;
};

}  // namespace platform
