/*
 * Takes a tier's two times as finished text; SetTimes writes them to the labels, and formatting
 * and the mark for a missing time stay with the caller.
 */
#pragma once
// One row of the profile's best times per tier.

#include <string>

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/object_copy.h"

namespace engine {
class TextLabel;
}

class ProfileTierItem : public engine::Behaviour {
  COPYABLE_COMPONENT_WITH_REFS(ProfileTierItem, engine::Behaviour, quarterTimeDisplay, halfTimeDisplay)

 public:
  engine::Ref<engine::TextLabel> quarterTimeDisplay, halfTimeDisplay;

  void SetTimes(const std::string& quarter, const std::string& half);
};
