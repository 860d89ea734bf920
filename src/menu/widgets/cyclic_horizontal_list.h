#pragma once
// A horizontal list that runs round as a ring: as the strip scrolls, the
// entry at the far end moves over to the near end, so there is always an
// entry on either side and the strip has no bounds. A ring needs three
// entries; with fewer the list scrolls as a plain one within its bounds.

#include "menu/widgets/horizontal_scroll_list.h"

class CyclicHorizontalList : public HorizontalScrollList {
 public:
  static constexpr int kMinimumRing = 3;
  static constexpr float kHeldKeep = 0.7f;
  static constexpr float kCoastKeep = 0.9f;
  // Scrolling past this share of a step moves an end entry over.
  static constexpr float kImbalanceShare = 0.75f;

  // Indices into items of the entries at the two ends of the ring.
  int rightmostIndex = 0;
  int leftmostIndex = 0;
  // Scrolling not yet made up for by moving an entry over.
  float drift = 0;
  float lastPosition = 0;

  bool IsRing() const { return Count() >= kMinimumRing; }

  // After filling: the entries past the middle go round to the left.
  void BalanceList();
  void MoveItemBy(engine::Transform& item, float dx);
  void MoveLeftmostItemToRightEnd();
  void MoveRightmostItemToLeftEnd();
  void CheckForImbalance();

  static constexpr const char* GetTag() { return "[CyclicHorizontalList] "; }

 protected:
  void Update() override;

 private:
  void MoveItemAt(int index, float dx);
};
