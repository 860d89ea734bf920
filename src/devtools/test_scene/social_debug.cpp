/*
 * Draws a sender id and lists it among the received keys unless already there; the update call
 * runs either way, and without SocialMedia the result is empty.
 */
#include "devtools/test_scene/social_debug.h"

#include <algorithm>

#include "engine/world/random.h"
#include "social/social_media.h"

std::string SocialDebug::AddKeyDebug() {
  SocialMedia* social = SocialMedia::Instance();
  if (!social) return {};
  const std::string id = std::to_string(engine::Random::Range(1000000, 4000000));
  if (std::find(social->receivedKeys.begin(), social->receivedKeys.end(), id) == social->receivedKeys.end())
    social->receivedKeys.push_back(id);
  social->UpdateSavedKeyCodes();
  return id;
}
