#include "race/camera/flash_on_enable.h"

#include "engine/world/game_object.h"
#include "race/control/race_ui.h"

void FlashOnEnable::OnEnable() {
  if (RaceUI* hud = engine::FindFirstComponent<RaceUI>()) hud->Flash(time);
}
