/*
 * Copies an on-screen keyboard's text into a label, frame by frame. A non-null `keyboard` is the
 * one sign that typing is on: Show draws the caret and frame by it, Update returns without it, and
 * CloseKeyboard clears it. The static helpers touch no field state, so they also serve a screen
 * that holds a keyboard of its own.
 */
#include "menu/windows/on_screen_keyboard_field.h"

#include <algorithm>
#include <utility>

#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/utf8.h"
#include "platform/on_screen_keyboard.h"

// Counts characters, not bytes: "Zoë!" cut to 3 gives "Zoë", which is four bytes long.
std::string OnScreenKeyboardField::FirstCharacters(std::string_view value, int count) {
  if (count <= 0) return std::string(value);
  return std::string(engine::utf8::Prefix(value, static_cast<size_t>(count)));
}

std::shared_ptr<platform::OnScreenKeyboard> OnScreenKeyboardField::OpenKeyboard(const std::string& value) {
  platform::OnScreenKeyboard::SetHideInput(true);
  return platform::OnScreenKeyboard::Open(value);
}

std::string OnScreenKeyboardField::TrimmedText(platform::OnScreenKeyboard& keyboard, int count) {
  const std::string cut = FirstCharacters(keyboard.text(), count);
  // The cut goes back into the keyboard, so that it and the field agree. With a limit of 16, a
  // 17th character vanishes from both.
  if (cut.size() < keyboard.text().size()) keyboard.SetText(cut);
  return keyboard.text();
}

OnScreenKeyboardField::KeyboardState OnScreenKeyboardField::StateOf(const platform::OnScreenKeyboard& keyboard) {
  // Tested before done(), so a cancelled keyboard never counts as Done and the done callbacks do
  // not run for it.
  if (!keyboard.active() || keyboard.wasCanceled()) return KeyboardState::Closed;
  return keyboard.done() ? KeyboardState::Done : KeyboardState::Typing;
}

void OnScreenKeyboardField::Show(const std::string& value) {
  const bool typing = keyboard != nullptr;
  if (engine::TextLabel* label = display.Get()) {
    label->SetRichText(false);
    label->SetText(typing ? value + std::string(kCaret) : value);
  }
  if (engine::GameObject* look = typingLook.Get()) look->SetActive(typing);
}

void OnScreenKeyboardField::SetText(std::string value) {
  text = std::move(value);
  Show(text);
}

void OnScreenKeyboardField::ToggleKeyboard(bool open) {
  if (open) {
    keyboard = OpenKeyboard(text);
    // Update has to run while typing lasts. If no keyboard came up, the enabled state is left
    // alone.
    if (keyboard) SetEnabled(true);
    TrimInputAndDisplay();
    return;
  }
  CloseKeyboard();
  SetEnabled(false);
}

void OnScreenKeyboardField::CloseKeyboard() {
  // Makes a second call harmless, as when ToggleKeyboard(false) closes the keyboard and OnDisable
  // then follows.
  if (!keyboard) return;
  // What was typed up to now stays.
  text = TrimmedText(*keyboard, maxLength);
  keyboard->Close();
  // Dropped before the redraw below, since Show would otherwise still add the caret and light the
  // frame.
  keyboard.reset();
  TrimInputAndDisplay();
}

// Hidden with its screen, or switched off: typing ends here, what was typed
// stays in `text`.
void OnScreenKeyboardField::OnDisable() { CloseKeyboard(); }

void OnScreenKeyboardField::TrimInputAndDisplay() {
  if (keyboard) text = TrimmedText(*keyboard, maxLength);
  Show(displayMaxLength > 0 ? FirstCharacters(text, displayMaxLength) : text);
}

void OnScreenKeyboardField::AddDoneCallback(int id, DoneCallback callback) {
  doneCallback.emplace_back(id, std::move(callback));
}

void OnScreenKeyboardField::RemoveDoneCallback(int id) {
  std::erase_if(doneCallback, [id](const auto& entry) { return entry.first == id; });
}

void OnScreenKeyboardField::InputDone() {
  // A callback may remove itself.
  const auto callbacks = doneCallback;
  for (const auto& [id, callback] : callbacks)
    if (callback) callback();
}

// A keyboard opened before Start keeps the field running; otherwise it idles until
// ToggleKeyboard(true).
void OnScreenKeyboardField::Start() { SetEnabled(keyboard != nullptr); }

void OnScreenKeyboardField::Update() {
  if (!keyboard) return;
  TrimInputAndDisplay();
  switch (StateOf(*keyboard)) {
    case KeyboardState::Closed:
      ToggleKeyboard(false);
      break;
    case KeyboardState::Done:
      InputDone();
      // The keyboard goes down once the player is done, as a phone's does;
      // a callback may have opened a fresh one.
      if (keyboard && keyboard->done()) ToggleKeyboard(false);
      break;
    case KeyboardState::Typing:
      break;
  }
}
