#include "menu/windows/on_screen_keyboard_field.h"

#include <algorithm>
#include <utility>

#include "engine/render/text_label.h"
#include "engine/world/utf8.h"
#include "platform/on_screen_keyboard.h"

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
  if (cut.size() < keyboard.text().size()) keyboard.SetText(cut);
  return keyboard.text();
}

OnScreenKeyboardField::KeyboardState OnScreenKeyboardField::StateOf(const platform::OnScreenKeyboard& keyboard) {
  if (!keyboard.active() || keyboard.wasCanceled()) return KeyboardState::Closed;
  return keyboard.done() ? KeyboardState::Done : KeyboardState::Typing;
}

void OnScreenKeyboardField::Show(const std::string& value) {
  if (engine::TextLabel* label = display.Get()) {
    label->SetRichText(false);
    label->SetText(value);
  }
}

void OnScreenKeyboardField::SetText(std::string value) {
  text = std::move(value);
  Show(text);
}

void OnScreenKeyboardField::ToggleKeyboard(bool open) {
  if (open) {
    keyboard = OpenKeyboard(text);
    if (keyboard) SetEnabled(true);
    TrimInputAndDisplay();
    return;
  }
  if (keyboard) keyboard->Close();
  SetEnabled(false);
  keyboard.reset();
}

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
      break;
    case KeyboardState::Typing:
      break;
  }
}
