/*
 * Keeps the ring filled by shifting end entries while the strip scrolls. BalanceList has to run
 * once after filling, as it sets the two end indices that the later moves rely on. Update adds
 * each change of position to drift, and CheckForImbalance pays drift off one step at a time by
 * moving an end entry across.
 */
#include "menu/widgets/cyclic_horizontal_list.h"

#include <cmath>
#include <string>

#include "core/debug.h"

void CyclicHorizontalList::BalanceList() {
  if (!IsRing()) {
    // Both ends of the ring would name entries that are not there.
    Debug::LogWarning(std::string(GetTag()) + std::to_string(Count()) +
                      " entries are too few for a ring; the list scrolls as a plain one");
    return;
  }
  const float length = GetLength();
  // With five entries, 3 and 4 go to the left, leaving 2 as the right end and 3 as the left end.
  for (int i = Count() / 2 + 1; i < Count(); ++i) MoveItemAt(i, -length);
  rightmostIndex = Count() / 2;
  leftmostIndex = Count() / 2 + 1;
}

void CyclicHorizontalList::MoveItemBy(engine::Transform& item, float dx) {
  engine::Vector3 local = item.localPosition();
  local.x += dx;
  item.SetLocalPosition(local);
}

void CyclicHorizontalList::MoveItemAt(int index, float dx) {
  if (index < 0 || index >= Count()) return;
  if (engine::Transform* item = items[static_cast<size_t>(index)].Get()) MoveItemBy(*item, dx);
}

void CyclicHorizontalList::MoveLeftmostItemToRightEnd() {
  if (!IsRing()) return;
  // The entry moves before the indices advance, because it is found by the old leftmostIndex. It
  // then becomes the right end, and both indices wrap from the last entry to 0.
  MoveItemAt(leftmostIndex, GetLength());
  rightmostIndex = rightmostIndex + 1 >= Count() ? 0 : rightmostIndex + 1;
  leftmostIndex = leftmostIndex + 1 >= Count() ? 0 : leftmostIndex + 1;
}

void CyclicHorizontalList::MoveRightmostItemToLeftEnd() {
  if (!IsRing()) return;
  MoveItemAt(rightmostIndex, -GetLength());
  rightmostIndex = rightmostIndex - 1 < 0 ? Count() - 1 : rightmostIndex - 1;
  leftmostIndex = leftmostIndex - 1 < 0 ? Count() - 1 : leftmostIndex - 1;
}

// Positive drift means the strip moved right, so the left side needs an entry. With a step of 100,
// a drift of 80 exceeds 75, moves one entry and leaves -20, which is within the limit and ends the
// loop.
void CyclicHorizontalList::CheckForImbalance() {
  const float step = elementLength + offset;
  // A step of zero would never make up the drift.
  if (step <= 0) return;
  while (std::abs(drift) > kImbalanceShare * step) {
    if (drift >= 0) {
      MoveRightmostItemToLeftEnd();
      drift -= step;
    } else {
      MoveLeftmostItemToRightEnd();
      drift += step;
    }
  }
}

void CyclicHorizontalList::Update() {
  if (!IsRing()) {
    HorizontalScrollList::Update();
    return;
  }
  // No bounds: the ring goes on for ever, also while held.
  velocity *= isPressed ? kHeldKeep : kCoastKeep;
  position += velocity;
  // Measured against the last frame's position, so drags, focus jumps and snapping between updates
  // count as well as velocity.
  drift += position - lastPosition;
  lastPosition = position;
  CheckForImbalance();
  ApplyMove();
}
