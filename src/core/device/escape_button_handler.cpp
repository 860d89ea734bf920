/*
 * Keeps a stack of elements that react to the escape button and gives a press to the live one
 * registered last. Init ties the listener's event to EscapePressed, and dead entries are dropped
 * before the stack is searched, counted or used. The stack holds plain pointers and does not own
 * the elements.
 */
#include "core/device/escape_button_handler.h"

#include <algorithm>

#include "core/device/escape_button_listener.h"
#include "engine/engine.h"

void EscapeButtonHandler::EnsureReset() {
  static const bool registered = [] {
    engine::Engine::AddResetHandler([] {
      escapeSubscription.Reset();
      backStack.clear();
    });
    return true;
  }();
  (void)registered;
}

void EscapeButtonHandler::Init() {
  EnsureReset();
  EscapeButtonListener::Create();
  // Calling Init again must not subscribe twice, or one press would run the action twice.
  if (!escapeSubscription.IsActive())
    escapeSubscription = EscapeButtonListener::EscapeEvent.Subscribe([] { EscapePressed(); });
}

void EscapeButtonHandler::Register(IEscapeBackable& element) {
  EnsureReset();
  Entry entry;
  entry.element = &element;
  entry.elementToken = element.lifeToken;
  if (auto* object = dynamic_cast<engine::Object*>(&element)) {
    entry.isObject = true;
    entry.object = object;
  }
  backStack.push_back(std::move(entry));
}

void EscapeButtonHandler::Deregister(IEscapeBackable& element) {
  // Dead entries go first, so a new element at a dead one's address cannot match it.
  DropDead();
  auto found = std::find_if(backStack.begin(), backStack.end(),
                            [&](const Entry& entry) { return entry.element == &element; });
  // An element registered twice has two entries; this removes the older one.
  if (found != backStack.end()) backStack.erase(found);
}

void EscapeButtonHandler::EscapePressed() {
  DropDead();
  if (backStack.empty()) return;
  // The element stays on the stack until it is deregistered or dies. Nothing reads the stack after
  // this call, so the action may change it.
  backStack.back().element->EscapeButtonAction();
}

void EscapeButtonHandler::Clear() { backStack.clear(); }

int EscapeButtonHandler::Count() {
  DropDead();
  return static_cast<int>(backStack.size());
}

IEscapeBackable* EscapeButtonHandler::Top() {
  DropDead();
  return backStack.empty() ? nullptr : backStack.back().element;
}

void EscapeButtonHandler::DropDead() {
  std::erase_if(backStack, [](const Entry& entry) { return !entry.Alive(); });
}
