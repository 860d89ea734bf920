#include "core/global.h"

#include "engine/scene_manager.h"

bool Global::PauseEventSuppressed() { return engine::SceneManager::ActiveSceneName() == "Loader"; }
