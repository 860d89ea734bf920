/*
 * Guards the named call: without a live target or a method, nothing happens.
 */
#include "menu/widgets/button.h"

#include "core/behaviour_extensions.h"

void Button::CallAction() {
  engine::Behaviour* target = control.Get();
  if (!target || !methodToCall) return;
  BehaviourExtensions::Invoke(*target, *methodToCall, 0);
}
