/*
 * Deactivates its own object on waking, with no platform check at run time.
 */
#include "core/disable_on_android.h"

#include "engine/world/game_object.h"

void DisableOnAndroid::Awake() { gameObject().SetActive(false); }
