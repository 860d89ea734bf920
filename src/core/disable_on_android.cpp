#include "core/disable_on_android.h"

#include "engine/game_object.h"

void DisableOnAndroid::Awake() { gameObject().SetActive(false); }
