/*
 * Runs a pane's show and hide sequences, each ending in a delayed call by method name that reports
 * to the controller. The controller can be gone by then, so its instance is tested before each
 * use.
 */
#include "menu/control/pane.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/behaviour_extensions.h"
#include "engine/world/game_object.h"
#include "menu/control/menu_control.h"

namespace {

std::string ClassName(const std::type_info& type) {
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free as the deleter; on failure the
  // raw type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

Pane::Pane() {
  hasTopBar = true;
  hasBackOnTopBar = true;
}

void Pane::EscapeButtonAction() {
  if (MenuControl::InputEnabled()) Back();
}

void Pane::HideFinished() {
  // Goes inactive before the top pane is shown: if that is this same pane, the reverse order would
  // leave it switched off.
  gameObject().SetActive(false);
  if (MenuControl* control = MenuControl::instance.Get()) control->ShowTopPane();
}

std::string Pane::GetTag() const { return "[" + ClassName(typeid(*this)) + "] "; }

void Pane::WillShow() {
  if (!initialised) Init();
  gameObject().SetActive(true);
}

void Pane::Back() {
  if (MenuControl* control = MenuControl::instance.Get()) control->GoBack();
}

void Pane::ShowFinished() {
  if (MenuControl* control = MenuControl::instance.Get()) control->PaneShown(*this);
}

void Pane::Show() {
  WillShow();
  StartShow();
  BehaviourExtensions::Invoke(*this, METHOD_NAME(Pane, ShowFinished), showTime);
}

// An override must call this, or Init runs again at every show.
void Pane::Init() { initialised = true; }

void Pane::Hide() {
  WillHide();
  StartHide();
  BehaviourExtensions::Invoke(*this, METHOD_NAME(Pane, HideFinished), hideTime);
}

void Pane::WillHide() { MenuControl::SetInputSuppressed(true); }
