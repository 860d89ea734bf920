/*
 * Fills the strip, works out how far it may scroll and tracks the current entry. AddElement places
 * an entry at a slot's cursor and then moves that cursor on. InternalInit must record the slots
 * before filling starts, and the bounds must be worked out after it, as they depend on the entry
 * count. Scroll positions are negated entry positions, because the strip moves left to show what
 * lies on the right. With snapping on, ApplyMove either eases onto the current entry or looks for
 * a nearer neighbour.
 */
#include "menu/widgets/horizontal_scroll_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/debug.h"
#include "core/device/device.h"
#include "engine/world/game_object.h"
#include "menu/widgets/button_list_item.h"

// Rounds up to whole columns: seven entries over three slots give 6 / 3 + 1 = 3.
int HorizontalScrollList::ColumnCount() const {
  const int slotCount = std::max(1, static_cast<int>(slots.size()));
  // Truncated: an empty list has no column with one slot and one with more.
  return (Count() - 1) / slotCount + 1;
}

void HorizontalScrollList::InternalInit() {
  HorizontalRoller::InternalInit();
  initialSlotPositions.clear();
  for (const engine::Ref<engine::Transform>& slot : slots)
    initialSlotPositions.push_back(slot ? slot->localPosition() : engine::Vector3::Zero());
}

void HorizontalScrollList::ApplyMove() {
  // The content is placed first, so a change that snapping makes to position shows at the next
  // ApplyMove.
  HorizontalRoller::ApplyMove();
  if (!snapToElement) return;
  if (!isPressed && std::abs(velocity) < snapSpeedThreshold)
    SnapToCurrentElement();
  else
    RefreshCurrentElement();
}

// Accepts one step past either end and folds it back: with five entries, -1 becomes 4 and 5
// becomes 0. The entry becomes current even when nobody can be told of it.
void HorizontalScrollList::AutoChangeCurrentElement(int index) {
  if (Count() == 0) return;
  if (index < 0) index += Count();
  if (index >= Count()) index -= Count();
  currentElement = index;
  if (!onElementChange) return;
  engine::Transform* entry = items[static_cast<size_t>(index)].Get();
  ButtonListItem* item = entry ? entry->gameObject().GetComponent<ButtonListItem>() : nullptr;
  if (!item) {
    Debug::LogWarning(std::string(GetTag()) + "entry " + std::to_string(index) +
                      " is no list item; its change is not reported");
    return;
  }
  onElementChange(item->type, item->itemId);
}

engine::Vector3 HorizontalScrollList::ChangedPos(engine::Vector3 pos) const {
  return {pos.x + elementLength + offset, pos.y, pos.z};
}

// Slots are used in turn: with three slots, entry 4 goes to slot 1.
engine::Transform* HorizontalScrollList::SlotFor(int entryIndex) const {
  if (slots.empty()) return nullptr;
  return slots[static_cast<size_t>(entryIndex) % slots.size()].Get();
}

void HorizontalScrollList::AddElement(engine::Transform& element) {
  element.SetParent(&transform(), false);
  // Count() is still the new entry's index here, because items grows only at the end.
  if (engine::Transform* slot = SlotFor(Count())) {
    element.SetLocalPosition(slot->localPosition());
    slot->SetLocalPosition(ChangedPos(slot->localPosition()));
  } else {
    Debug::LogWarning(std::string(GetTag()) + "no slots: the entry stays at the list's origin");
    element.SetLocalPosition(engine::Vector3::Zero());
  }
  items.emplace_back(&element);
}

// Counts a gap before, between and after the columns: three columns of 100 with gaps of 10 give 10
// + 3 * 110 = 340.
float HorizontalScrollList::GetLength() const {
  return offset + static_cast<float>(ColumnCount()) * (elementLength + offset);
}

// Leaves out the last column: the same three columns give 10 + 2 * 110 = 230.
void HorizontalScrollList::RefreshEnd() {
  end = offset + static_cast<float>(std::max(ColumnCount() - 1, 0)) * (elementLength + offset);
}

// Turns the range 0 to 230 into -230 to 0. It needs a fresh RefreshEnd each time, since a second
// call in a row would shrink the range to zero.
void HorizontalScrollList::MoveBoundsBack() {
  start = -end;
  end = 0;
}

void HorizontalScrollList::FitBoundsToLength() {
  const float length = GetLength();
  // Half the screen's width in the list's own units.
  const float halfWidth = Device::UIRange() * camScale;
  // With length 340 and half width 200, the pin is 10 + 50 - 170 = -110, which centres entries
  // lying at 0, 110 and 220.
  if (length < 2 * halfWidth) {
    // Narrower than the screen: pinned, it does not scroll.
    start = end = offset + elementLength / 2 - length / 2;
  } else {
    // With length 340 and half width 100, end is 10 + 50 - 100 = -40 and start is -40 - 140 =
    // -180.
    end = offset + elementLength / 2 - halfWidth;
    start = end - (length - 2 * halfWidth);
  }
  MoveToEnd();
}

// An entry at x = 220 needs the strip at -220. A bad index or a destroyed entry yields 0, the
// list's origin.
float HorizontalScrollList::GetElementCoord(int index) const {
  if (index < 0 || index >= Count()) return 0;
  const engine::Transform* entry = items[static_cast<size_t>(index)].Get();
  return entry ? -entry->localPosition().x : 0;
}

void HorizontalScrollList::FocusElement(int index) {
  position = GetElementCoord(index);
  ApplyMove();
}

// The first match wins; without one, entry 0 becomes current and is focused if asked. Velocity is
// cleared so that an earlier fling cannot carry the strip off the entry.
void HorizontalScrollList::ForceCurrentElement(const Match& match, bool focus) {
  currentElement = 0;
  for (int i = 0; i < Count(); ++i) {
    const engine::Transform* entry = items[static_cast<size_t>(i)].Get();
    if (entry && match(*entry)) {
      currentElement = i;
      break;
    }
  }
  if (!focus) return;
  FocusElement(currentElement);
  velocity = 0;
}

// The index is stored unchecked, so it must be valid. Unlike the matching overload, this one
// leaves velocity alone.
void HorizontalScrollList::ForceCurrentElement(int index, bool focus) {
  currentElement = index;
  if (focus) FocusElement(index);
}

// Compares by identity and does not scroll; an element not in the list selects entry 0.
void HorizontalScrollList::ForceCurrentElement(const engine::Transform& element) {
  int index = 0;
  for (int i = 0; i < Count(); ++i)
    if (items[static_cast<size_t>(i)].Get() == &element) {
      index = i;
      break;
    }
  currentElement = std::clamp(index, 0, std::max(Count() - 1, 0));
}

// Compares the current entry with its two neighbours, which wrap round at the ends. With entries
// at 0, 110 and 220, entry 0 current and position -60, the distances are 60 and 50, so entry 1
// takes over.
void HorizontalScrollList::RefreshCurrentElement() {
  if (Count() <= 1) return;
  const int previous = currentElement == 0 ? Count() - 1 : currentElement - 1;
  const int next = currentElement >= Count() - 1 ? 0 : currentElement + 1;
  const float dCurrent = std::abs(position - GetElementCoord(currentElement));
  const float dPrevious = std::abs(position - GetElementCoord(previous));
  const float dNext = std::abs(position - GetElementCoord(next));
  // One step at most; a tie keeps the current entry.
  if (dPrevious < dCurrent)
    AutoChangeCurrentElement(currentElement - 1);
  else if (dNext < dCurrent)
    AutoChangeCurrentElement(currentElement + 1);
}

void HorizontalScrollList::SnapToCurrentElement() {
  // 5 % of the way a frame, on top of what is left of the fling.
  position += 0.05f * (GetElementCoord(currentElement) - position);
}

// Puts the slot cursors back where InternalInit found them; otherwise the next filling would start
// to the right of the old entries. The bounds are not worked out anew here.
void HorizontalScrollList::Clear() {
  currentElement = 0;
  for (size_t i = 0; i < slots.size() && i < initialSlotPositions.size(); ++i)
    if (engine::Transform* slot = slots[i].Get()) slot->SetLocalPosition(initialSlotPositions[i]);
  for (const engine::Ref<engine::Transform>& entry : items)
    if (entry) engine::Destroy(&entry->gameObject());
  items.clear();
  MoveToStart();
}
