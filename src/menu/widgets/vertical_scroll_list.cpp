/*
 * Stacks entries downwards using slots as moving markers: each new entry takes the next slot's
 * place and that slot steps down for its successor. Init must run before the first entry, since it
 * records where Clear returns the slots. Adding leaves the scroll range alone; RefreshEnd or
 * FitBoundsToLength sets it afterwards.
 */
#include "menu/widgets/vertical_scroll_list.h"

#include <string>

#include "core/debug.h"
#include "core/device/device.h"
#include "engine/world/game_object.h"

void VerticalScrollList::InternalInit() {
  VerticalRoller::InternalInit();
  initialSlotPositions.clear();
  for (const engine::Ref<engine::Transform>& slot : slots)
    initialSlotPositions.push_back(slot ? slot->localPosition() : engine::Vector3::Zero());
}

engine::Vector3 VerticalScrollList::ChangedPos(engine::Vector3 pos) const {
  return {pos.x, pos.y - (elementLength + offset), pos.z};
}

void VerticalScrollList::AddElement(engine::Transform& element) {
  element.SetParent(&transform(), false);
  // Slots take turns: with two, entries 0, 2 and 4 share the first.
  engine::Transform* slot = slots.empty() ? nullptr : slots[static_cast<size_t>(elementCount) % slots.size()].Get();
  if (slot) {
    element.SetLocalPosition(slot->localPosition());
    slot->SetLocalPosition(ChangedPos(slot->localPosition()));
  } else {
    Debug::LogWarning(std::string(GetTag()) + "no slots: the entry stays at the list's origin");
    element.SetLocalPosition(engine::Vector3::Zero());
  }
  items.emplace_back(&element);
  ++elementCount;
}

void VerticalScrollList::AddElement(engine::Transform& element, float length) {
  // Set first, so the slot's step already uses it; it then counts for all entries in the length
  // sums.
  elementLength = length;
  AddElement(element);
}

float VerticalScrollList::GetLength() const {
  return offset + static_cast<float>(elementCount) * (elementLength + offset);
}

void VerticalScrollList::RefreshEnd() {
  const int slotCount = slots.empty() ? 1 : static_cast<int>(slots.size());
  // Whole division gives the last entry's row: 5 entries in 2 slots make row 2.
  end = offset + (elementLength + offset) * static_cast<float>((elementCount - 1) / slotCount);
}

void VerticalScrollList::FitBoundsToLength() {
  const float length = GetLength();
  const float halfRange = Device::UIRange();
  // A list that fits gets equal bounds and cannot scroll.
  if (length < 2 * halfRange) {
    start = end = offset + elementLength / 2 - length / 2;
  } else {
    end = offset + elementLength / 2 - halfRange;
    start = end - (length - 2 * halfRange);
  }
  MoveToEnd();
}

void VerticalScrollList::Clear() {
  for (size_t i = 0; i < slots.size() && i < initialSlotPositions.size(); ++i)
    if (engine::Transform* slot = slots[i].Get()) slot->SetLocalPosition(initialSlotPositions[i]);
  for (const engine::Ref<engine::Transform>& entry : items)
    if (entry) engine::Destroy(&entry->gameObject());
  // The bounds keep their old values here.
  items.clear();
  elementCount = 0;
  MoveToStart();
}
