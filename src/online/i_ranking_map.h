#pragma once
// The race map as online play redraws it: the ranking badges of every tier,
// and the loading spinners of one tier's pins once its boards are loaded.
// The map registers it while it exists; without a map nothing is redrawn.

#include <cstdint>

#include "core/registered_service.h"

class IRankingMap : public RegisteredService<IRankingMap> {
 public:
  virtual ~IRankingMap() = default;

  // Each tier's ranking look applied again, tier 1 first.
  virtual void RefreshMultiplayerStatus() = 0;
  // The pins of that tier (1-based) check whether their boards are loaded.
  virtual void CheckMultiplayerLoadStatus(int32_t tier) = 0;
};
