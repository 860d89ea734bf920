#include "menu/popups/popup_manager.h"

#include <algorithm>

#include "engine/world/lifecycle.h"
#include "engine/world/resettable_static.h"

EventExtensions::EventDelegate<engine::GameObject*> PopupManager::PopupClosedEvent;

namespace {

struct State {
  bool initialised = false;
  std::vector<engine::Ref<engine::GameObject>> stack;
  engine::Subscription closed;
};

State& S() {
  static const bool resetRegistered =
      (engine::Lifecycle::AddResetHandler([] { PopupManager::PopupClosedEvent.Clear(); }), true);
  (void)resetRegistered;
  return engine::ResettableStatic<PopupManager, State>();
}

void DropDead() {
  std::erase_if(S().stack, [](const engine::Ref<engine::GameObject>& popup) { return !popup; });
}

}  // namespace

void PopupManager::Init() {
  State& state = S();
  if (state.initialised) return;
  state.initialised = true;
  state.closed = PopupClosedEvent.Subscribe([](engine::GameObject* popup) {
    std::erase_if(S().stack, [popup](const engine::Ref<engine::GameObject>& open) { return open.Get() == popup; });
  });
}

void PopupManager::Push(engine::GameObject& popup) { S().stack.emplace_back(popup); }

int PopupManager::Count() {
  DropDead();
  return static_cast<int>(S().stack.size());
}

void PopupManager::ClearAll() {
  for (engine::Ref<engine::GameObject>& popup : S().stack)
    if (popup) engine::Destroy(popup.Get());
  S().stack.clear();
}
