#include "core/global.h"

#include "engine/assets/scene_manager.h"

bool Global::PauseEventSuppressed() { return engine::SceneManager::ActiveSceneName() == "Loader"; }
