/*
 * Keeps one instance and a visibility flag in resettable state; the first object to wake takes the
 * slot.
 */
#include "text/debug_lang_buttons.h"

#include "engine/world/game_object.h"
#include "engine/world/resettable_static.h"

namespace {

struct State {
  engine::Ref<DebugLangButtons> instance;
  bool show = true;
};

State& S() { return engine::ResettableStatic<DebugLangButtons, State>(); }

}  // namespace

engine::Ref<DebugLangButtons>& DebugLangButtons::instance() { return S().instance; }

bool& DebugLangButtons::show() { return S().show; }

void DebugLangButtons::Awake() {
  // Comparing with this spares the holder if it wakes again.
  if (S().instance && S().instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  S().instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}
