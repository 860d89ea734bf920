#pragma once
// The menus' action for free premium currency: offline it says so; once
// the offerwall's service is connected it opens the offerwall; otherwise it
// connects first and runs again when the connection is made. While a
// connection is on its way a press asks again but does not wait twice, and
// the wait ends whatever the answer, so presses never stack up placements.

#include "engine/world/event.h"

class OfferwallOpener {
 public:
  void Open();
  bool WaitingForConnection() const { return connected.IsActive(); }

 private:
  void StopWaiting();
  engine::Subscription connected;
  engine::Subscription failed;
};
