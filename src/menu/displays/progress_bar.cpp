/*
 * Scales x from the value Init stored once, so setting 0.5 twice still gives half, not a quarter.
 */
#include "menu/displays/progress_bar.h"

#include "engine/world/game_object.h"

void ProgressBar::Init() {
  if (initialised || !mainBar) return;
  initialScale = mainBar->localScale();
  initialised = true;
}

void ProgressBar::Set(float fraction) {
  Init();
  if (engine::Transform* bar = mainBar.Get()) bar->SetLocalScale({initialScale.x * fraction, initialScale.y, initialScale.z});
}
