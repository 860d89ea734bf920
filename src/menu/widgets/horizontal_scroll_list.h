#pragma once
// A horizontal strip of spawned entries (filters, cars, decals, colours, the
// daily chain). Entries fill one column across the slots, then the next
// column to the right; the strip keeps a current entry, says when a drag has
// brought another one nearer the origin and, once let go and slow, eases
// onto the current entry.

#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "menu/widgets/button_list_item_type.h"
#include "menu/widgets/horizontal_roller.h"

class HorizontalScrollList : public HorizontalRoller {
 public:
  using ElementChange = std::function<void(ButtonListItemType, const std::string&)>;
  using Match = std::function<bool(const engine::Transform&)>;

  // Set in the scene: one placement cursor per row.
  std::vector<engine::Ref<engine::Transform>> slots;
  std::vector<engine::Vector3> initialSlotPositions;
  // An entry's extent and the gap between entries, along x.
  float elementLength = 0;
  float offset = 0;
  std::vector<engine::Ref<engine::Transform>> items;
  int currentElement = 0;
  // Told the kind and id of the entry a drag made current.
  ElementChange onElementChange;
  bool snapToElement = true;
  // Below this speed (per frame) a released strip eases onto its entry.
  float snapSpeedThreshold = 100;

  int Count() const { return static_cast<int>(items.size()); }
  int ColumnCount() const;

  void InternalInit() override;
  void ApplyMove() override;
  virtual void AutoChangeCurrentElement(int index);
  // Where the slot that placed an entry at pos places the next one.
  virtual engine::Vector3 ChangedPos(engine::Vector3 pos) const;
  virtual void AddElement(engine::Transform& element);

  float GetLength() const;
  void RefreshEnd();
  void MoveBoundsBack();
  void FitBoundsToLength();
  // The scroll position that puts the entry at the list's origin.
  float GetElementCoord(int index) const;
  void FocusElement(int index);
  void ChangeCurrentElement(int index) { currentElement = index; }
  void ForceCurrentElement(const Match& match, bool focus);
  void ForceCurrentElement(int index, bool focus);
  void ForceCurrentElement(const engine::Transform& element);
  void RefreshCurrentElement();
  void SnapToCurrentElement();
  void Clear();

  static constexpr const char* GetTag() { return "[HorizontalScrollList] "; }

 protected:
  // The slot the next entry goes to; null without slots.
  engine::Transform* SlotFor(int entryIndex) const;
};
