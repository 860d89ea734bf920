/*
 * Keeps the single open keyboard in resettable state and feeds it the typing that engine::Input
 * collected. Open registers the polling step on first use, closes any earlier keyboard and turns
 * text entry on; Close turns it off again. Edits need a keyboard that is both active and Visible,
 * so after Submit it stays current but its text no longer changes through typing.
 */
#include "platform/on_screen_keyboard.h"

#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/world/lifecycle.h"
#include "engine/world/resettable_static.h"
#include "engine/world/utf8.h"

namespace platform {
namespace {

struct State {
  std::shared_ptr<OnScreenKeyboard> open;
  bool hideInput = false;
  int openCount = 0;
};

State& S() { return engine::ResettableStatic<OnScreenKeyboard, State>(); }

// What the window typed since the last frame goes to the open keyboard.
void TakeTyping() {
  // The events leave the input queue here, so those left over when no keyboard is open are
  // dropped. With "ab", Cancel, "c", the "c" reaches nobody.
  std::vector<engine::TextEntryEvent> events = engine::Input::TakeTextEntry();
  for (const engine::TextEntryEvent& event : events) {
    // Looked up again for each event because Cancel closes the keyboard midway; the shared pointer
    // also keeps it alive through its own call.
    const std::shared_ptr<OnScreenKeyboard> keyboard = OnScreenKeyboard::Current();
    if (!keyboard) return;
    switch (event.kind) {
      case engine::TextEntryEvent::Kind::Text:
        keyboard->Type(event.text);
        break;
      case engine::TextEntryEvent::Kind::Backspace:
        keyboard->Backspace();
        break;
      case engine::TextEntryEvent::Kind::Done:
        keyboard->Submit();
        break;
      case engine::TextEntryEvent::Kind::Cancel:
        keyboard->Cancel();
        break;
    }
  }
}

void Opened(bool open) { engine::Input::SetTextEntryOpen(open); }

}  // namespace

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::Open(std::string text) {
  // A function static runs its initialiser once, so TakeTyping is registered a single time however
  // many keyboards are opened.
  static const bool polled = [] {
    engine::Lifecycle::AddOutsideSource(TakeTyping);
    return true;
  }();
  (void)polled;
  // Must come before Opened(true) below, since closing the earlier keyboard turns text entry off.
  if (S().open) S().open->Close();
  auto keyboard = std::make_shared<OnScreenKeyboard>();
  keyboard->value = std::move(text);
  S().open = keyboard;
  ++S().openCount;
  Opened(true);
  return keyboard;
}

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::Current() {
  State& state = S();
  if (state.open && !state.open->isActive) state.open.reset();
  return state.open;
}

bool OnScreenKeyboard::hideInput() { return S().hideInput; }

void OnScreenKeyboard::SetHideInput(bool hide) { S().hideInput = hide; }

int OnScreenKeyboard::openCount() { return S().openCount; }

void OnScreenKeyboard::Close() {
  if (!isActive) return;
  isActive = false;
  // Only a keyboard still being edited loses focus; Done and Canceled survive the close for the
  // screen to read.
  if (state == KeyboardStatus::Visible) state = KeyboardStatus::LostFocus;
  if (S().open.get() == this) {
    // This may release the last owner and destroy the object, so nothing after it may touch a
    // member.
    S().open.reset();
    Opened(false);
  }
}

void OnScreenKeyboard::Type(std::string_view characters) {
  if (isActive && state == KeyboardStatus::Visible) value += characters;
}

void OnScreenKeyboard::Backspace() {
  // Cuts at the byte where the last character starts: "aé" is three bytes and shrinks to one.
  if (isActive && state == KeyboardStatus::Visible) value.resize(engine::utf8::LastCharacterStart(value));
}

void OnScreenKeyboard::Submit() {
  if (isActive && state == KeyboardStatus::Visible) state = KeyboardStatus::Done;
}

void OnScreenKeyboard::Cancel() {
  if (!isActive) return;
  // Set before Close, which would otherwise turn Visible into LostFocus.
  state = KeyboardStatus::Canceled;
  Close();
}

}  // namespace platform
