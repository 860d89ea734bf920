/*
 * Holds the labels of a car row and takes its texts ready-made; the longer Set writes the best
 * time after handing name and rating to the shorter one.
 */
#pragma once
// One row of the profile's car list: the car's name, rating and best time.

#include <string>

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/object_copy.h"
#include "text/rich_string_label.h"

namespace engine {
class TextLabel;
}

class ProfileCarItem : public engine::Behaviour {
  COPYABLE_COMPONENT_WITH_REFS(ProfileCarItem, engine::Behaviour, nameDisplay, nameDisplayNew, ratingDisplay,
                               bestTimeDisplay)

 public:
  engine::Ref<engine::TextLabel> nameDisplay;
  // Takes the same name as nameDisplay; a row may have either label.
  engine::Ref<RichStringLabel> nameDisplayNew;
  engine::Ref<engine::TextLabel> ratingDisplay, bestTimeDisplay;

  void Set(const std::string& name, const std::string& rating);
  void Set(const std::string& name, const std::string& rating, const std::string& bestTime);
};
