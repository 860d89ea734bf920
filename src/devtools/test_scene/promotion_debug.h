#pragma once
// The developer's shortcut through the key-collection promotion.

class PromotionDebug {
 public:
  // One made-up friend's key (a number from 1000000 up to, not including,
  // 4000000) in the stored keys, unless that number is there already; saved.
  static void AddKey();
};
