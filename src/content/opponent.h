#pragma once
// The other car of a race: a car configuration, the strength it is meant to
// have, a factor on its catalogue car's base power, and the name, paint and
// decal it shows in the current race.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/car_color_preset.h"
#include "content/car_params.h"
#include "content/stat_group.h"
#include "content/upgrade_vals.h"
#include "content/xml_field.h"

// The target time and engine multiplier an opponent has against one player car.
struct OpponentTimeVariant {
  static constexpr std::string_view xmlTypeName = "OpponentTimeVariant";

  std::string forCar;
  int32_t time = 0;
  float engineMult = 1;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("forCar", self.forCar);
    v.Element("time", self.time);
    v.Element("engineMult", self.engineMult);
  }
};

// The names that opponents without a name of their own draw from.
struct OpponentNames {
  static constexpr std::string_view xmlTypeName = "OpponentNames";

  // A uniformly random name; none for an empty list.
  std::optional<std::string> GetRandom() const;

  std::vector<std::string> names;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Array("names", self.names, "string");
  }
};

class Opponent {
 public:
  static constexpr std::string_view xmlTypeName = "Opponent";

  // The fixed name, else the one drawn for the current race.
  std::string Name() const;
  // The draws for the current race: a name from the game data's list, the
  // configuration's paint (a random paint is fixed by the first draw) and its
  // decal (a random decal is drawn anew each time).
  void RefreshName();
  void RefreshColor();
  void RefreshDecal();

  // 1 - (1 - rating / car rating) / 5: the engine as a whole scaled by a fifth
  // of how far the intended strength lies from the car's rating.
  float GetPowerMultiplier();
  int32_t GetCarTier() const;
  // The configuration's figures with the power lowered by the catalogue car's
  // base power times (1 - baseEngineMultiplier), truncated.
  StatGroup GetStats();
  // The same correction on the catalogue car's figures at other stages.
  StatGroup GetStats(const UpgradeVals& upgrades) const;
  StatGroup GetStatsAgainstCar(const std::string& carId);
  // The first time variant for that car; null when there is none.
  const OpponentTimeVariant* GetVariantForCar(std::string_view carId) const;

  // Field by field, with a copy of the configuration of its own.
  Opponent Clone() const { return *this; }
  std::string ToString() const;

  // Strength on the car-rating scale; below 1 means none.
  int32_t rating = 0;
  std::optional<CarParams> carParams;
  float baseEngineMultiplier = 1;
  // Empty: the opponent draws a random name.
  std::string name;
  // Drawn for the current race; not part of the document.
  std::optional<CarColorPreset> currentColor;
  std::optional<std::string> currentDecal;
  std::optional<std::string> currentName;
  // The online player this opponent stands for; not part of the document.
  std::optional<std::string> multiPlayerId;
  std::vector<OpponentTimeVariant> timeVariants;
  std::optional<std::string> multiplayerAvatarUrl;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("rating", self.rating);
    v.Element("carParams", self.carParams);
    v.Element("baseEngineMultiplier", self.baseEngineMultiplier);
    v.Element("name", self.name, XmlWrite::UnlessEmpty);
    v.Array("timeVariants", self.timeVariants, "OpponentTimeVariant");
    v.Element("multiplayerAvatarUrl", self.multiplayerAvatarUrl);
  }

 private:
  StatGroup WithPowerCorrection(const StatGroup& stats) const;
};
