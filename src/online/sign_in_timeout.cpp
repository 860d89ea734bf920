/*
 * Polls from Update until the start-up wait is over, then reports that and destroys its own
 * object.
 */
#include "online/sign_in_timeout.h"

#include "engine/world/game_object.h"
#include "online/game_services.h"

void SignInTimeout::Update() {
  if (!GameServices::StartupWaitOver()) return;
  GameServices::StartupTimedOut();
  engine::Destroy(&gameObject());
}
