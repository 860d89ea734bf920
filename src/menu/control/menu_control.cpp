/*
 * Keeps the stack of panes and switches between them. A switch changes the stack first and then
 * hides the pane being left; the end of that hide shows whatever is on top by then. Menu input
 * goes off when a hide starts and comes back once a pane has finished showing. The input gates and
 * the booked race are static state, outside the controller object.
 */
#include "menu/control/menu_control.h"

#include <utility>

#include "core/debug.h"
#include "core/device/escape_button_handler.h"
#include "core/global.h"
#include "engine/world/game_object.h"
#include "engine/world/resettable_static.h"
#include "menu/control/pane.h"
#include "menu/player_info/info_bar.h"
#include "menu/tutorial/tutorial_manager.h"
#include "race/career/race.h"

namespace {

struct Gates {
  bool inputSuppressed = false;
  bool inputSuppressedByLoader = false;
  // Weak, so that remembering the booking does not keep a finished race alive.
  std::weak_ptr<Race> bookedRace;
};

Gates& G() { return engine::ResettableStatic<MenuControl, Gates>(); }

}  // namespace

bool MenuControl::InputSuppressed() { return G().inputSuppressed; }

void MenuControl::SetInputSuppressed(bool suppressed) { G().inputSuppressed = suppressed; }

bool MenuControl::InputSuppressedByLoader() { return G().inputSuppressedByLoader; }

void MenuControl::SetInputSuppressedByLoader(bool suppressed) { G().inputSuppressedByLoader = suppressed; }

bool MenuControl::WasBooked(const std::shared_ptr<Race>& race) {
  // The null test comes first: an expired booking locks to null and would otherwise match a null
  // race.
  return race && G().bookedRace.lock() == race;
}

void MenuControl::MarkBooked(const std::shared_ptr<Race>& race) { G().bookedRace = race; }

Pane* MenuControl::PaneOf(PaneType type) {
  // A type missing from the table and an entry with an empty reference both end in the log line
  // and null.
  if (const engine::Ref<Pane>* pane = panes.Find(type); pane && *pane) return pane->Get();
  Debug::LogError(GetTag() + "no pane of type " + std::to_string(static_cast<int>(type)));
  return nullptr;
}

void MenuControl::ShowPane(PaneType type, bool keepCurrent) {
  Pane* current = paneStack.Peek().Get();
  // The exchange empties forceNextPane, so the redirect is used up even if the lookup below finds
  // no pane.
  if (forceNextPane) type = *std::exchange(forceNextPane, std::nullopt);
  Pane* target = PaneOf(type);
  if (!target || target == current) return;
  // Replacing the only entry would leave no way back; Main stays the root.
  if (!keepCurrent && paneStack.Count() > 1) paneStack.Pop();
  // Avoids a double entry. With Main, Garage, Map on the stack, replacing Map by Garage pops Map
  // and finds Garage already on top.
  if (!paneStack.Peek() || paneStack.Peek()->type != type) paneStack.Push(engine::Ref<Pane>(target));
  ToggleTopBar(target->hasTopBar);
  ToggleBackButton(target->hasBackOnTopBar);
  // With a pane to leave, the target waits for the end of its hide; with an empty stack it is
  // shown right away.
  if (current)
    current->Hide();
  else
    ShowTopPane();
}

void MenuControl::GoBackTo(std::optional<PaneType> target) {
  if (paneStack.Count() < 2) {
    if (quitConfirmPopup) quitConfirmPopup->SetActive(!quitConfirmPopup->activeSelf());
    return;
  }
  Pane* top = paneStack.Peek().Get();
  // A pane that refuses stays on the stack, and forceNextPane is kept for the next attempt.
  if (!top->CanHide()) {
    top->PrepareToHide();
    return;
  }
  paneStack.Pop();
  // forceNextPane wins over the caller's target.
  std::optional<PaneType> next = forceNextPane ? std::exchange(forceNextPane, std::nullopt) : target;
  // The target in the place of the pane left; one already below stays the one entry.
  if (next && GetCurrentPaneType() != *next) {
    if (Pane* pane = PaneOf(*next)) paneStack.Push(engine::Ref<Pane>(pane));
  }
  // Comes after the stack is settled, since the end of the hide shows the top entry.
  top->Hide();
}

void MenuControl::RemovePane(PaneType type) {
  // The current pane is never removed here, so nothing has to be hidden.
  if (paneStack.Count() < 2 || GetCurrentPaneType() == type) return;
  paneStack.RemoveAll([type](const engine::Ref<Pane>& pane) { return pane && pane->type == type; });
}

void MenuControl::RefreshCurrentPane() {
  if (Pane* current = paneStack.Peek().Get()) current->Refresh();
}

void MenuControl::ShowTopPane() {
  Pane* top = paneStack.Peek().Get();
  if (!top) return;
  top->Show();
  ToggleTopBar(top->hasTopBar);
  ToggleBackButton(top->hasBackOnTopBar);
}

PaneType MenuControl::GetCurrentPaneType() const {
  const Pane* current = paneStack.Peek().Get();
  return current ? current->type : PaneType::Main;
}

void MenuControl::PaneShown(Pane& pane) {
  if (PaneLoadedEvent.HasSubscribers()) PaneLoadedEvent.Fire(pane.type);
  // Opens this gate only; the loader's gate can still hold input off.
  SetInputSuppressed(false);
}

void MenuControl::PaneWillHide(Pane& /*pane*/) { SetInputSuppressed(true); }

void MenuControl::PaneHidden(Pane& /*pane*/) { ShowTopPane(); }

void MenuControl::ToggleTopBar(bool shown) {
  if (InfoBar* bar = InfoBar::instance.Get()) bar->Toggle(shown);
}

void MenuControl::ToggleBackButton(bool shown) {
  if (InfoBar* bar = InfoBar::instance.Get()) bar->ToggleBackButton(shown);
}

void MenuControl::QuitCancelledAction() {
  if (quitConfirmPopup) quitConfirmPopup->SetActive(false);
}

void MenuControl::EscapeButtonAction() {
  if (InputEnabled() && !TutorialManager::IsActionRestricted("escape")) GoBack();
}

void MenuControl::OnApplicationPause(bool paused) {
  // Acts on the return to the game only. While either gate holds input off, the refresh is
  // skipped, not postponed.
  if (paused || Global::PauseEventSuppressed() || !InputEnabled()) return;
  RefreshCurrentPane();
}

void MenuControl::OnDestroy() {
  EscapeButtonHandler::Deregister(*this);
  // Another controller may have taken over instance already, and its reference must stay.
  if (instance.Get() == this) instance.Reset();
}
