#include "menu/popups/popup_level.h"

#include "engine/world/game_object.h"

void PopupLevel::Show(int32_t level, const PlayerLevelData& data) {
  shownLevel = level;
  reward = data.reward;
  ++timesShown;
  gameObject().SetActive(true);
}
