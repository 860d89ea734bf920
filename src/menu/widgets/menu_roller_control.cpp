/*
 * Asks the menus' input gate once, as the finger lands, and keeps the answer in touchAccepted for
 * that touch's drags and release.
 */
#include "menu/widgets/menu_roller_control.h"

#include "menu/control/menu_control.h"

void MenuRollerControl::OnTouchDown() {
  touchAccepted = MenuControl::InputEnabled();
  if (touchAccepted) RollerControl::OnTouchDown();
}

void MenuRollerControl::OnTouchDrag() {
  if (touchAccepted) RollerControl::OnTouchDrag();
}

void MenuRollerControl::OnTouchUp() {
  if (!touchAccepted) return;
  RollerControl::OnTouchUp();
  touchAccepted = false;
}
