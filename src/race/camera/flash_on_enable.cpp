/*
 * Asks the first race screen found for a flash; without one, nothing happens.
 */
#include "race/camera/flash_on_enable.h"

#include "engine/world/game_object.h"
#include "race/camera/i_race_screen.h"

void FlashOnEnable::OnEnable() {
  if (IRaceScreen* hud = engine::FindFirstComponent<IRaceScreen>()) hud->Flash(time);
}
