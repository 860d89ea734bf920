/*
 * Keeps the open popups in one stack of weak references and switches objects on and off so that
 * the top one shows. Spawned creates a popup from its template and pushes it; a closing popup
 * fires PopupClosedEvent, which Init has tied to PopupClosed, and that wakes the popup below. Init
 * must therefore run before closes can be followed. PopupService offers the same calls through an
 * interface for code that does not know the menus.
 */
#include "menu/popups/popup_manager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/i_popup_service.h"
#include "engine/world/lifecycle.h"
#include "engine/world/resettable_static.h"
#include "menu/popups/character_popup.h"
#include "menu/popups/popup.h"

EventExtensions::EventDelegate<engine::GameObject*> PopupManager::PopupClosedEvent;

namespace {

// The popups as the folders below the menus open them.
class PopupService final : public IPopupService {
 public:
  IPopup* GetCleanPopup() override { return PopupManager::GetCleanPopup(); }
  void CreateNoNetPopup() override { PopupManager::CreateNoNetPopup(); }
  void CreateInsufficientFundsPopup(CurrencyType currency, std::function<void()> followUp) override {
    PopupManager::CreateInsufficientFundsPopup(currency, std::move(followUp));
  }
  void CreateIAPSuccessPopup(CurrencyType currency, int32_t amount) override {
    PopupManager::CreateIAPSuccessPopup(currency, amount);
  }
  bool HasActivePopups() override { return PopupManager::HasActivePopups(); }
  void ClearAll() override { PopupManager::ClearAll(); }
};

// The initialised flag lives beside the subscription it guards, so fresh state lets Init subscribe
// again. Init hands out the address of the service, which is therefore kept here and not in a
// local.
struct State {
  bool initialised = false;
  PopupService service;
  PseudoStack<engine::Ref<engine::GameObject>> stack;
  engine::Subscription closed;
};

State& S() {
  // The event is a plain static outside the resettable state, so it needs its own reset handler.
  // The static local registers that handler once, on the first use of the state.
  static const bool resetRegistered =
      (engine::Lifecycle::AddResetHandler([] { PopupManager::PopupClosedEvent.Clear(); }), true);
  (void)resetRegistered;
  return engine::ResettableStatic<PopupManager, State>();
}

// Popups destroyed without closing (a scene change) are no longer open.
void DropDead() {
  S().stack.RemoveAll([](const engine::Ref<engine::GameObject>& popup) { return !popup; });
}

template <class T>
T* Spawned(std::string_view path) {
  T* popup = CreationHelper::Spawn<T>(path, PopupManager::popupSpawnPosition);
  if (!popup) {
    Debug::LogError(PopupManager::GetTag() + "no popup template at " + std::string(path));
    return nullptr;
  }
  PopupManager::PushPopup(*popup);
  return popup;
}

}  // namespace

void PopupManager::Init() {
  State& state = S();
  if (state.initialised) return;
  state.initialised = true;
  state.closed = PopupClosedEvent.Subscribe([](engine::GameObject* popup) { PopupClosed(popup); });
  IPopupService::SetCurrent(&state.service);
}

void PopupManager::Push(engine::GameObject& popup) {
  // Dead entries go first; with one on top, Peek would give null and the live popup under it would
  // stay active.
  DropDead();
  PseudoStack<engine::Ref<engine::GameObject>>& stack = S().stack;
  if (engine::GameObject* top = stack.Peek().Get()) top->SetActive(false);
  popup.SetActive(true);
  stack.Push(engine::Ref<engine::GameObject>(&popup));
}

void PopupManager::PushPopup(Popup& popup) { Push(popup.gameObject()); }

int PopupManager::Count() {
  DropDead();
  return S().stack.Count();
}

engine::GameObject* PopupManager::Top() {
  DropDead();
  return S().stack.Peek().Get();
}

void PopupManager::ClearAll() {
  for (engine::Ref<engine::GameObject>& popup : S().stack)
    if (popup) engine::Destroy(popup.Get());
  S().stack.clear();
}

void PopupManager::PopupClosed(engine::GameObject* popup) {
  PseudoStack<engine::Ref<engine::GameObject>>& stack = S().stack;
  // After ClearAll the stack is empty, so a late close has nothing to remove or wake.
  if (stack.empty()) return;
  stack.RemoveFromEnd(engine::Ref<engine::GameObject>(popup));
  DropDead();
  // With A below B, closing B leaves A on top and switches it back on.
  if (engine::GameObject* top = stack.Peek().Get()) top->SetActive(true);
}

void PopupManager::BringToTop(Popup& popup) {
  DropDead();
  PseudoStack<engine::Ref<engine::GameObject>>& stack = S().stack;
  const engine::Ref<engine::GameObject> object(&popup.gameObject());
  if (stack.Peek() == object) return;
  if (engine::GameObject* top = stack.Peek().Get()) top->SetActive(false);
  if (!stack.Contains(object)) {
    stack.Push(object);
    return;
  }
  // Moves the entry instead of adding a second one: with A, B, C open, raising A gives B, C, A,
  // with C inactive and A active.
  stack.RemoveFromEnd(object);
  stack.Push(object);
  popup.gameObject().SetActive(true);
}

Popup* PopupManager::GetCleanPopup() { return Spawned<Popup>(NormalPopupPath); }

CharacterPopup* PopupManager::GetCleanCharPopup() { return Spawned<CharacterPopup>(CharacterPopupPath); }

CharacterPopup* PopupManager::GetCleanBigCharPopup() { return Spawned<CharacterPopup>(CharacterBigPopupPath); }

std::string_view PopupManager::GetPopupPath(PopupType type) {
  switch (type) {
    case PopupType::Character:
      return CharacterPopupPath;
    case PopupType::CharacterBig:
      return CharacterBigPopupPath;
    case PopupType::Normal:
    case PopupType::Custom:
      break;
  }
  // Normal and Custom end here, as would a value outside the enum.
  return NormalPopupPath;
}

std::string PopupManager::CurrencyTag(CurrencyType currency) {
  return currency == CurrencyType::Cash ? "[cash]" : "[gold]";
}
