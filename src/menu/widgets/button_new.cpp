/*
 * Forwards a pointer press as a delay-0 call when both target and method are set.
 */
#include "menu/widgets/button_new.h"

#include "core/behaviour_extensions.h"

void ButtonNew::OnPointerDown() {
  if (control && methodToCall) BehaviourExtensions::Invoke(*control, *methodToCall, 0);
}
