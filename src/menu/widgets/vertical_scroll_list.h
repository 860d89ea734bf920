#pragma once
// The vertical twin of the horizontal list: rows go downwards, each entry
// may have its own height, and there is no current entry and no snapping.

#include <vector>

#include "engine/math/vector3.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "menu/widgets/vertical_roller.h"

class VerticalScrollList : public VerticalRoller {
 public:
  std::vector<engine::Ref<engine::Transform>> slots;
  std::vector<engine::Vector3> initialSlotPositions;
  float elementLength = 0;
  float offset = 0;
  int elementCount = 0;
  std::vector<engine::Ref<engine::Transform>> items;

  void InternalInit() override;
  virtual engine::Vector3 ChangedPos(engine::Vector3 pos) const;
  virtual void AddElement(engine::Transform& element);
  // The entry's own height first.
  virtual void AddElement(engine::Transform& element, float length);

  float GetLength() const;
  void RefreshEnd();
  void FitBoundsToLength();
  void Clear();

  static constexpr const char* GetTag() { return "[VerticalScrollList] "; }
};
