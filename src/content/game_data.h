#pragma once
// The root of the game's content. So far it holds what the race physics and
// the opponents read; the catalogue, the career and the loading from the
// packaged document join it with the content loader.

#include <memory>

#include "content/mechanic_data.h"
#include "content/opponent.h"
#include "content/rev_power_compression.h"

class GameData {
 public:
  // The loaded content; null until it has been loaded (and again after a reset).
  static const std::shared_ptr<GameData>& instance();
  static void SetInstance(std::shared_ptr<GameData> data);
  // The loaded content, or a default record while none is loaded: readers of
  // the tuning values below get the values the content ships with either way.
  static const GameData& InstanceOrDefault();

  MechanicData mechanic;
  // Names of the opponents that carry no name of their own.
  OpponentNames opponentNames;
  // Not part of the document: they always hold these values.
  RevPowerCompression revPowerCompression{450, 1300, 1300};
  float accelFactorLateStart = 0.61f;
};
