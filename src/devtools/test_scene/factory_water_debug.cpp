/*
 * Reads the object's own active flag on each pass, so the label follows changes made elsewhere
 * too.
 */
#include "devtools/test_scene/factory_water_debug.h"

#include "core/global.h"
#include "devtools/test_scene/gui_grid.h"

void FactoryWaterDebug::OnGUI() {
  if (!Global::debugGUIEnabled() || !water) return;
  const bool shown = water->activeSelf();
  if (GUIGrid::Button(0, 5, shown ? "WATER:\nON" : "WATER:\nOFF")) water->SetActive(!shown);
}
