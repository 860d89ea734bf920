#pragma once
// How the sweep looks on this machine, in place of a shader: a light band
// that stands across its part where "_Progress" of the part's own material
// puts it (1 at the right edge, 0 at the left) and is gone outside that.

#include <string_view>

#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class Renderer;
class SpriteDisplay;
}  // namespace engine

class ShineSweepLook : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "ShineSweepLook";

  // The part whose material is read, and the band moved across it.
  engine::Ref<engine::Renderer> part;
  engine::Ref<engine::SpriteDisplay> band;
  float width = 1;

 protected:
  void LateUpdate() override;
};
