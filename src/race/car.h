#pragma once
// One car driven down the strip. Its caller steps it (the race controller in
// fixed slices, the headless simulator without any scene); before the start it
// only revs, the start is a graded launch shift out of gear 0 followed by
// wheelspin, each later shift is graded by the engine speed it happens at and
// leaves a power factor that fades back to 1, and nitro adds power for a fixed
// time. Speeds are miles per hour, times seconds, engine speeds revolutions
// per minute.
//
// The arithmetic is single precision in a fixed order of operations (see
// car.cpp): race times in whole milliseconds depend on it. A step allocates
// nothing; the shift history is sized at set-up.
//
// The car tells its model, sound, AI driver and the achievements what happens;
// it runs the same numbers without any of them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/car_color_preset.h"
#include "content/engine_profile.h"
#include "content/rev_power_compression.h"
#include "content/stat_group.h"
#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/render/particle_system.h"
#include "engine/world/transform.h"
#include "race/car_gear.h"

class AI;
class CarAudio;
class ICarModel;

class Car : public engine::Behaviour {
 public:
  Car();

  // Set-up, in this order: figures, gears, then model, sound and driver.
  void Setup(const StatGroup& figures, const std::string& modelId, float multiplier);
  void Setup(const StatGroup& figures, const std::string& modelId) { Setup(figures, modelId, 1); }
  // Gears from the profile, and an empty history of as many entries. A
  // profile without gears keeps the current ones (logged).
  void SetupEngine(const EngineProfile& profile);
  void SetupModel(const CarColorPreset& colorPreset, const std::string& decalId, int32_t mapTier,
                  int32_t plateTier, const engine::Color& decalColor);
  // The model's own look.
  void SetupModel(int32_t mapTier, int32_t plateTier);
  void SetupModelPartGroups(const std::string& carId, const std::string& partGroupId);
  void SetupAudio(int32_t nitroLevel);
  void SetupForAI();
  void SetupForPolice();
  void SpawnModel(const std::string& modelId);

  // Driving.
  void SetThrottle(bool value) { throttle = value; }
  void RevvingStarted();
  void RaceStarted();
  // With the grade the engine speed has now; true when a gear was engaged.
  bool ShiftUp();
  // False in the top gear, where nothing changes.
  bool ShiftUp(ShiftType type);
  void ShiftDown();
  // Whether nitro is left is the caller's question.
  void StartNitro();
  void EndNitro();
  // Ignored while the launch is pending.
  void SetShiftFactor(float factor, float duration);
  // One step of dt seconds; `time` drives the wheelspin wobble.
  void Tick(float dt, float time);
  // With the engine's game time.
  void Tick(float dt);
  void SetPosition(float z);
  void Init();

  // Queries.
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  float RPM() const { return rpm; }
  int32_t GearNum() const { return gearIndex; }
  int32_t DisplaySpeed() const { return static_cast<int32_t>(speed); }
  int32_t MaxGear() const { return static_cast<int32_t>(gears.size()) - 1; }
  const CarGear& GetCurrentGearData() const { return gears[static_cast<size_t>(gearIndex)]; }
  int32_t MaxRPM() const { return GetCurrentGearData().maxRPM; }
  ShiftType CurrentPotentialShiftType() const { return potentialShiftType; }
  bool IsShifting() const { return isShifting; }
  bool HasWheelspin() const { return wheelspinTime > 0; }
  bool HasNitro() const { return nitroMaxTime > 0; }
  bool NitroOn() const { return nitroOn; }
  void SetNitroOn(bool value) { nitroOn = value; }
  float NitroMaxTime() const { return nitroMaxTime; }
  void SetNitroMaxTime(float value) { nitroMaxTime = value; }
  float NitroCurrentTime() const { return nitroCurrentTime; }
  void SetNitroCurrentTime(float value) { nitroCurrentTime = value; }
  // Per gear, 90 % into its perfect window, rounded half to even.
  std::vector<int32_t> GetPerfectShiftRPMs() const;
  // Over the shifts after the start, up to the first gear not yet left.
  int32_t GetPerfectShiftCount() const;
  // Every grade below Perfect, Good included.
  int32_t GetEarlyShiftCount() const;
  int32_t GetLateShiftCount() const;
  bool HadPerfectStart() const;
  // True when nothing has been recorded.
  bool HadPerfectRun() const;

  // Engine speed of the road speed in the current gear.
  float GetRPMFromSpeed() const;
  // The factor of the current engine speed on the power in the current gear.
  float GetAccelerationFactor() const;
  // Miles per hour per second, with nitro, shift factor, wheelspin and the
  // power multiplier.
  float GetCurrentAcceleration();

  // What the step works with, for the HUD, the developer tools and tests.
  const StatGroup& Stats() const { return stats; }
  const std::vector<CarGear>& Gears() const { return gears; }
  const std::vector<std::optional<ShiftType>>& ShiftHistory() const { return shiftHistory; }
  bool Throttle() const { return throttle; }
  bool IsRaceStarted() const { return raceStarted; }
  bool LaunchPending() const { return launchPending; }
  float WheelspinTime() const { return wheelspinTime; }
  float WheelspinFactor() const { return wheelspinFactor; }
  float CurrentPower() const { return currentPower; }
  float ShiftTimeLeft() const { return shiftTimeLeft; }
  float ShiftFactor() const { return shiftFactor; }
  float ShiftFactorStart() const { return shiftFactorStart; }
  float ShiftFactorDuration() const { return shiftFactorDuration; }
  float ShiftFactorTimeLeft() const { return shiftFactorTimeLeft; }
  float PowerMultiplier() const { return powerMultiplier; }
  float RevPower() const { return revPower; }
  float AccelFactorLateStart() const { return accelFactorLateStart; }
  const RevPowerCompression& GetRevPowerCompression() const { return revPowerCompression; }

  // Developer tools.
  void DebugSetPerfectStartRPM();
  void DebugSetGearToMax() { gearIndex = MaxGear(); }
  std::string GetTag() const;

  // Set by the scene.
  bool isPlayer = false;
  engine::Ref<CarAudio> carAudio;
  engine::Ref<engine::ParticleSystem> nitroParticles;
  // Licence-plate row of the car's catalogue tier.
  int32_t tier = 1;
  // Weak devices do not play or change the car's nitro flame.
  bool hideNitroParticles = false;
  bool compressRevPower = true;

  float idleRPM = 1000;
  float revLimitRPM = 8000;
  float wheelspinAccelFactor = 0.8f;
  // The grade of the latest shift, until the tachometer takes it.
  std::optional<ShiftType> shiftToDisplay;

  engine::Ref<ICarModel> model;
  engine::Ref<AI> ai;

 protected:
  void Awake() override;

 private:
  void RevUp(float dt);
  void RevDown(float dt);
  // Engine speed over the gear's limiter, for the model's rev animation.
  float RevRatio() const;
  void RefreshPotentialShiftType();
  void Record(int32_t gear, ShiftType grade);
  // Per grade, the factor a shift leaves and how long it fades; false for a
  // grade that leaves the running fade alone.
  static bool ShiftFactorOf(ShiftType grade, float& factor, float& seconds);

  float speed = 0;
  float rpm = 0;
  StatGroup stats{215, 2679, 3174, 510, 3, 100};
  int32_t gearIndex = 0;
  std::vector<CarGear> gears;
  // Per gear index, the grade of leaving that gear (index 0: the start).
  std::vector<std::optional<ShiftType>> shiftHistory;
  bool throttle = false;
  bool raceStarted = false;
  ShiftType potentialShiftType = ShiftType::VeryEarly;
  float wheelspinFactor = 0;
  float wheelspinTime = 0;
  float currentPower = 0;
  bool isShifting = false;
  float shiftTimeLeft = 0;
  float shiftFactor = 1;
  float shiftFactorStart = 0;
  float shiftFactorDuration = 0;
  float shiftFactorTimeLeft = 0;
  bool launchPending = true;
  bool initialized = false;
  float powerMultiplier = 1;
  RevPowerCompression revPowerCompression{450, 1300, 700};
  float revPower = 0;
  float accelFactorLateStart = 0.5f;
  engine::Ref<engine::Transform> carTransform;
  bool nitroOn = false;
  float nitroMaxTime = 0;
  float nitroCurrentTime = 0;
};
