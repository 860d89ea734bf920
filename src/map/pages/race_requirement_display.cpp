/*
 * Shows or hides the badge by switching its whole game object.
 */
#include "map/pages/race_requirement_display.h"

#include "engine/world/game_object.h"

void RaceRequirementDisplay::SetActive(bool active) { gameObject().SetActive(active); }
