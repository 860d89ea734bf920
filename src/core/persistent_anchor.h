#pragma once
// The one root object that survives every scene load. Every persistent manager
// and service object is spawned under it.

#include <string_view>

#include "engine/world/object.h"
#include "engine/world/transform.h"

class PersistentAnchor {
 public:
  static constexpr std::string_view objectName = "PersistentAnchor";

  // The anchor's transform, created on first use.
  static engine::Transform& Get();
  // Creates the anchor unless a live one exists (a reset or a Destroy leaves a
  // dead handle behind, so the flag alone is not enough).
  static void Create();

  static inline bool anchorCreated = false;
  static inline engine::Ref<engine::Transform> anchorTransform;
};
