#pragma once
// One concrete car configuration: which catalogue car, which stage of each
// upgrade kind, which paint, decal, decal colour and body kit. The player's car
// and every opponent enter a race as one of these. The figures and rating are
// worked out lazily and cached; the simulated quarter-mile time is cached for
// the figures it was simulated with.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/car_color_preset.h"
#include "content/stat_group.h"
#include "content/upgrade_vals.h"
#include "content/xml_field.h"
#include "engine/math/color.h"

class CarData;
struct CarDecalData;
struct CarPartGroupData;

class CarParams {
 public:
  static constexpr std::string_view xmlTypeName = "CarParams";
  static constexpr int32_t RandomColorId = -1;
  static constexpr std::string_view RandomDecalId = "random";
  // What a run that cannot be simulated counts as: the time of a car that
  // never finishes.
  static constexpr int32_t NoSimTime = 30000;

  // Filled by the folders above the content: the race folder runs the headless
  // quarter mile (0.25 miles, no rating cap, the given boost); the player
  // folder says whether mechanic races are left, which boost every run.
  struct SimHooks {
    std::function<int32_t(CarParams& params, bool boosted)> simulate;
    std::function<bool()> mechanicBoostActive;
  };
  static SimHooks& Hooks();

  // Recomputed on the first read after construction or SetUpgrades.
  StatGroup Stats();
  int32_t Rating();
  // Recomputes figures and rating and settles an empty or "0" decal on the
  // car's first one. Callers that change fields directly call it.
  void Refresh();

  // Also drops a cached simulated time when the stages change.
  void SetUpgrades(const UpgradeVals& vals);
  void SetColorId(int32_t value) { colorId = value; }
  bool IsColorRandom() const { return colorId == RandomColorId; }
  bool IsDecalRandom() const { return decalId == RandomDecalId; }

  // A random colour id is replaced, once, by one of the car's own colours.
  CarColorPreset GetColor();
  engine::Color GetDecalColor() const;
  // "random" gives one of the car's decals, drawn anew on every call.
  std::string GetDecalId() const;
  const CarDecalData* GetCarDecal() const;
  // Null without a kit id; the car collection is not asked then.
  const CarPartGroupData* GetCarPartGroup() const;

  // The quarter-mile time in milliseconds. Without `force` a time cached for
  // the same car, stages and boost is returned.
  int32_t GetSimTime(bool force, bool boosted);
  std::optional<int32_t> CachedSimTime() const { return simdPlayerTime; }
  bool IsDirty() const { return dirty; }

  // Field by field, caches included.
  CarParams Clone() const { return *this; }
  std::string ToString() const;

  std::string id = "1";
  // "random" = a random decal of the car; empty or "0" = the car's default one.
  std::string decalId = "1";
  UpgradeVals upgradeLevels;
  int32_t colorId = RandomColorId;
  int32_t decalColorId = 0;
  std::optional<std::string> partGroupId;

  // The cached fields are not part of the document: a configuration read from
  // it starts dirty with no time.
  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("id", self.id);
    v.Element("decalId", self.decalId);
    v.Element("upgradeLevels", self.upgradeLevels);
    v.Element("colorId", self.colorId);
    v.Element("decalColorId", self.decalColorId);
    v.Element("partGroupId", self.partGroupId);
  }

 private:
  struct SimKey {
    std::string id;
    UpgradeVals upgrades;
    bool boosted = false;
    friend bool operator==(const SimKey&, const SimKey&) = default;
  };
  // The catalogue car, or null with one error line naming the caller.
  const CarData* FindCar(const char* caller) const;

  bool dirty = true;
  StatGroup stats;
  int32_t rating = 0;
  std::optional<int32_t> simdPlayerTime;
  std::optional<SimKey> simdFor;
};
