#pragma once
// What the player state tells the advertising rules. The ad manager lives
// above the player state (ads/ad_manager.h implements this and registers
// itself when it is created); without one there is nothing to tell.

#include "core/registered_service.h"

class IAdvertising : public RegisteredService<IAdvertising> {
 public:
  virtual ~IAdvertising() = default;

  // The lifetime fuel used has changed: the rules are chosen again from it.
  virtual void ConfigureAdSystem() = 0;
};
