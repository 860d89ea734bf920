#pragma once
// Car set-ups whose quarter- and half-mile times are pinned, chosen so that
// together they take every path of the car's step: power multipliers below
// and above 1 (rating handicap, the mechanic's boost, both), very low and very
// high power, no nitro, no grip, no weight, a placeholder profile, and gear
// windows that make the AI leave a gear very early, early, good and late.
// Shared by the race tests and the benchmarks, which check the same figures.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/engine_profile.h"
#include "content/stat_group.h"
#include "core/game_utils.h"

namespace pinned {

// A time for a car that does not reach the line within 50 s.
inline constexpr int32_t kNoFinish = -1;

inline GearData Gear(int32_t index, float minSpeed, float earlySpeed, float goodSpeed, float perfectSpeed,
                     float overSpeed, float maxSpeed, float minRPM, float maxRPM) {
  GearData gear(index, minSpeed, maxSpeed);
  gear.earlySpeed = earlySpeed;
  gear.goodSpeed = goodSpeed;
  gear.perfectSpeed = perfectSpeed;
  gear.overSpeed = overSpeed;
  gear.minRPM = minRPM;
  gear.maxRPM = maxRPM;
  return gear;
}

inline EngineProfile Profile(std::vector<GearData> gears) {
  EngineProfile profile;
  profile.gearData = std::move(gears);
  return profile;
}

// Seven gears with well-ordered windows: the AI leaves every gear Perfect.
inline EngineProfile StreetProfile() {
  return Profile({
      Gear(0, 0, 6, 14, 22, 27, 30, 1000, 7000),
      Gear(1, 0, 6, 14, 22, 27, 30, 1000, 7000),
      Gear(2, 14, 20, 32, 38, 44, 48, 1000, 7200),
      Gear(3, 28, 36, 52, 60, 67, 72, 1000, 7400),
      Gear(4, 46, 55, 76, 85, 93, 98, 1000, 7600),
      Gear(5, 70, 80, 100, 110, 119, 124, 1000, 8000),
      Gear(6, 98, 105, 125, 136, 145, 150, 1000, 8000),
  });
}

// Gear 2's perfect window lies below its early speed, so the AI leaves it very
// early, into a gear whose band starts above the speed the car has then.
inline EngineProfile VeryEarlyProfile() {
  EngineProfile profile = StreetProfile();
  profile.gearData[2] = Gear(2, 14, 40, 44, 20, 24, 48, 1000, 7200);
  return profile;
}

// Perfect windows inside the early span: the AI leaves gear 2 in its first
// third, gear 3 in its second and gear 4 in its last.
inline EngineProfile EarlyProfile() {
  EngineProfile profile = StreetProfile();
  profile.gearData[2] = Gear(2, 14, 20, 44, 22, 25, 48, 1000, 7200);
  profile.gearData[3] = Gear(3, 28, 36, 66, 50, 52, 72, 1000, 7400);
  profile.gearData[4] = Gear(4, 46, 55, 93, 85, 88, 98, 1000, 7600);
  return profile;
}

// Perfect windows of no width: the step that passes the shift speed comes
// from below the window, in the good span.
inline EngineProfile GoodProfile() {
  EngineProfile profile = StreetProfile();
  profile.gearData[2] = Gear(2, 14, 20, 32, 40, 40, 48, 1000, 7200);
  profile.gearData[3] = Gear(3, 28, 36, 52, 62, 62, 72, 1000, 7400);
  return profile;
}

// Five gears; gear 3, the second-to-last, ends its perfect window below the
// speed at which gear 2 is left: the car over-revs in it at once (the late
// start factor) and the AI leaves it late.
inline EngineProfile LateProfile() {
  return Profile({
      Gear(0, 0, 6, 14, 22, 27, 30, 1000, 7000),
      Gear(1, 0, 6, 14, 22, 27, 30, 1000, 7000),
      Gear(2, 14, 20, 32, 38, 44, 48, 1000, 7200),
      Gear(3, 28, 29, 30, 31, 33, 80, 1000, 7400),
      Gear(4, 60, 70, 90, 100, 115, 124, 1000, 8000),
  });
}

struct Setup {
  const char* name;
  StatGroup figures;
  float multiplier;
  // None: the car's built-in gears.
  std::optional<EngineProfile> profile;
  int32_t quarterMillis;
  int32_t halfMillis;
  // Exactly, so that a change below a millisecond shows too; 0 without a finish.
  float quarterFinishSpeed;
  // The grade each gear was left with by the quarter mile's end, by gear
  // index: digits are ShiftType values, "-" a gear not left.
  const char* quarterGrades;
};

inline const StatGroup kDefaultFigures(215, 2679, 3174, 510, 3, 100);

// A car rated 250 in a race rated 200 (0.96), and the mechanic's 1.05.
inline float RatingHandicap() { return GameUtils::GetPowerMultiplier(250, 200); }
inline constexpr float kBoost = 1.05f;

inline std::vector<Setup> Setups() {
  const StatGroup& d = kDefaultFigures;
  return {
      {"default car, built-in gears", d, 1, std::nullopt,
       14786, 22515, 0x1.a4ffcap+6f, "55555--"},
      {"street profile", d, 1, StreetProfile(),
       14118, 21405, 0x1.b8cb84p+6f, "55555--"},
      {"rating handicap", d, RatingHandicap(), StreetProfile(),
       14344, 21716, 0x1.b24786p+6f, "55555--"},
      {"tutorial opponent", d, 0.8f, StreetProfile(),
       15346, 23112, 0x1.97135ep+6f, "55555--"},
      {"mechanic's boost", d, kBoost, StreetProfile(),
       13861, 21052, 0x1.c1018p+6f, "55555--"},
      {"handicap and boost", d, RatingHandicap() * kBoost, StreetProfile(),
       14079, 21351, 0x1.ba2b2p+6f, "55555--"},
      {"multiplier well above 1", d, 1.5f, std::nullopt,
       13007, 19932, 0x1.ce81aep+6f, "555555-"},
      {"very low power, its nitro", StatGroup(5, 2679, 3174, 510, 3, 100), 1, StreetProfile(),
       41713, kNoFinish, 0x1.c3b3eep+4f, "55-----"},
      {"no power, no nitro power", StatGroup(5, 2679, 3174, 510, 3, 5), 1, StreetProfile(),
       kNoFinish, kNoFinish, 0, "5------"},
      {"weak but finishing", StatGroup(40, 2679, 3174, 510, 3, 100), 1, StreetProfile(),
       23394, 36013, 0x1.f287bep+5f, "555----"},
      {"very high power", StatGroup(3000, 2679, 3174, 510, 3, 100), 1, StreetProfile(),
       8455, 14397, 0x1.2f9c16p+7f, "5555556"},
      {"very high power, built-in gears", StatGroup(3000, 1400, 3174, 200, 3, 400), 1, std::nullopt,
       7471, 13795, 0x1.1d709p+7f, "5335556"},
      {"no nitro", StatGroup(215, 2679, 3174, 510, 0, 100), 1, StreetProfile(),
       14846, 22157, 0x1.b64862p+6f, "55555--"},
      {"no grip", StatGroup(215, 2679, 0, 510, 3, 100), 1, StreetProfile(),
       13708, 20979, 0x1.baa8f2p+6f, "55555--"},
      {"no weight", StatGroup(215, 0, 3174, 510, 3, 100), 1, StreetProfile(),
       kNoFinish, kNoFinish, 0, "5------"},
      {"placeholder profile", d, 1, EngineProfile(),
       19598, 27508, 0x1.827dcep+6f, "666666"},
      {"very early gear", d, 1, VeryEarlyProfile(),
       14949, 22303, 0x1.b1972cp+6f, "55055--"},
      {"early gears", d, 1, EarlyProfile(),
       15670, 23357, 0x1.90c3f8p+6f, "55123--"},
      {"good gears", d, 1, GoodProfile(),
       14464, 21819, 0x1.b15e16p+6f, "55445--"},
      {"late gear", d, 1, LateProfile(),
       16034, 23539, 0x1.9fd618p+6f, "5556-"},
  };
}

}  // namespace pinned
