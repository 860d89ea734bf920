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
// nothing; the shift history is sized at set-up, and what the step needs of
// each gear and of the figures is worked out there too, once.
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
#include "engine/world/transform.h"
#include "race/physics/car_gear.h"

class AI;
class ICarModel;
class ICarSound;
class INitroFlame;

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
  // The player's own text on the model's plate.
  void SetupModelPlateText(const std::optional<std::string>& text);
  void SetupAudio(int32_t nitroLevel);
  // Adds the AI driver and starts it. A car set up again keeps its driver,
  // who starts over with the shift speeds of the gears as they are now.
  void SetupForAI();
  void SetupForPolice();
  void SpawnModel(const std::string& modelId);

  // Driving.
  void SetThrottle(bool value) { run.throttle = value; }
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
  // Back on the start line for another drive with the same figures and gears
  // (the headless simulator reuses one car for all its runs): speed, engine
  // speed, gear, grades, gear change, fade, wheelspin, throttle and launch as
  // after set-up, the nitro full again. The driver, model and sound stay.
  void ReturnToStart();
  // One step of dt seconds; `time` drives the wheelspin wobble.
  void Tick(float dt, float time);
  // The same step inline, for a caller that steps a car in a loop of its own
  // (race/physics/car_step.h holds it).
  [[gnu::always_inline]] inline void Step(float dt, float time);
  // With the engine's game time.
  void Tick(float dt);
  void SetPosition(float z);
  void Init();

  // Queries.
  float Speed() const { return run.speed; }
  void SetSpeed(float value) { run.speed = value; }
  float RPM() const { return run.rpm; }
  int32_t GearNum() const { return run.gearIndex; }
  int32_t DisplaySpeed() const { return static_cast<int32_t>(run.speed); }
  int32_t MaxGear() const { return static_cast<int32_t>(gears.size()) - 1; }
  const CarGear& GetCurrentGearData() const { return gears[static_cast<size_t>(run.gearIndex)]; }
  int32_t MaxRPM() const { return GetCurrentGearData().maxRPM; }
  ShiftType CurrentPotentialShiftType() const { return run.potentialShiftType; }
  // The grade of the engine speed as it is now in the current gear, as the
  // shift light shows it (VeryEarly in the top gear, where there is no shift).
  // CurrentPotentialShiftType is refreshed only by the next step: right after
  // a shift it still holds the grade of the shift just made.
  ShiftType ShiftLightGrade() const {
    return run.gearIndex >= MaxGear() ? ShiftType::VeryEarly : GetCurrentGearData().GetShiftType(run.rpm);
  }
  bool IsShifting() const { return run.isShifting; }
  bool HasWheelspin() const { return run.wheelspinTime > 0; }
  bool HasNitro() const { return nitroMaxTime > 0; }
  bool NitroOn() const { return run.nitroOn; }
  void SetNitroOn(bool value) { run.nitroOn = value; }
  float NitroMaxTime() const { return nitroMaxTime; }
  void SetNitroMaxTime(float value) { nitroMaxTime = value; }
  float NitroCurrentTime() const { return run.nitroCurrentTime; }
  void SetNitroCurrentTime(float value) { run.nitroCurrentTime = value; }
  // Per gear, 90 % into its perfect window, rounded half to even.
  std::vector<int32_t> GetPerfectShiftRPMs() const;
  // The same into `rpms`, reusing its room.
  void GetPerfectShiftRPMs(std::vector<int32_t>& rpms) const;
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
  bool Throttle() const { return run.throttle; }
  bool IsRaceStarted() const { return run.raceStarted; }
  bool LaunchPending() const { return run.launchPending; }
  float WheelspinTime() const { return run.wheelspinTime; }
  float WheelspinFactor() const { return run.wheelspinFactor; }
  float CurrentPower() const { return run.currentPower; }
  float ShiftTimeLeft() const { return run.shiftTimeLeft; }
  float ShiftFactor() const { return run.shiftFactor; }
  float ShiftFactorStart() const { return run.shiftFactorStart; }
  float ShiftFactorDuration() const { return run.shiftFactorDuration; }
  float ShiftFactorTimeLeft() const { return run.shiftFactorTimeLeft; }
  float PowerMultiplier() const { return powerMultiplier; }
  float RevPower() const { return revPower; }
  float AccelFactorLateStart() const { return accelFactorLateStart; }
  const RevPowerCompression& GetRevPowerCompression() const { return revPowerCompression; }

  // Developer tools.
  void DebugSetPerfectStartRPM();
  void DebugSetGearToMax() { run.gearIndex = MaxGear(); }
  std::string GetTag() const;

  // Set by the scene.
  bool isPlayer = false;
  engine::Ref<ICarSound> carAudio;
  engine::Ref<INitroFlame> nitroFlame;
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
  // Everything one drive changes, as a car has it after set-up.
  struct RunState {
    float speed = 0;
    float rpm = 0;
    int32_t gearIndex = 0;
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
    bool nitroOn = false;
    float nitroCurrentTime = 0;
  };

  // A band lo..hi of speeds or engine speeds, with its width hi - lo taken
  // once; `empty` when hi equals lo, where the position in it is 0.
  struct Band {
    static Band Between(float lo, float hi);

    float lo = 0;
    float hi = 0;
    float width = 0;
    bool empty = true;
  };

  // What the step needs of one gear: its integer thresholds as floats and the
  // differences and weights the step would otherwise work out every time,
  // computed with the very same operations, so the results stay bit for bit.
  struct GearConstants {
    Band speedBand;  // minSpeed..maxSpeed
    float minRPM = 0;
    float rpmWidth = 0;  // maxRPM - minRPM
    Band lowBand;        // minRPM..goodRPM: the rev factor climbs to 1
    Band overBand;       // perfectMaxRPM..maxRPM: the rev factor falls away
    float overRevWeight = 0;
    float gearFactor = 0;
    bool scalesByGear = false;  // gearFactor is not exactly 1
    // Grading: the lower bound of each window from Early1 up.
    float early1 = 0;
    float early2 = 0;
    float early3 = 0;
    float good = 0;
    float perfect = 0;
    float late = 0;
  };

  void RevUp(float dt);
  void RevDown(float dt);
  // Engine speed over the gear's limiter, for the model's rev animation.
  float RevRatio() const;
  void RefreshPotentialShiftType();
  void Record(int32_t gear, ShiftType grade);
  // Per grade, the factor a shift leaves and how long it fades; false for a
  // grade that leaves the running fade alone.
  static bool ShiftFactorOf(ShiftType grade, float& factor, float& seconds);
  // What the step needs of the gears (again whenever they or the late-start
  // factor change) and of the figures (whenever they change).
  void PrepareGears();
  void PrepareFigures();
  static float Progress(float x, const Band& band);
  const GearConstants& CurrentGear() const { return gearConstants[static_cast<size_t>(run.gearIndex)]; }
  float RPMFromSpeed(const GearConstants& g) const;
  float AccelerationFactor(const GearConstants& g) const;
  // With whether the shift factor and the wheelspin factor can differ from 1.
  float Acceleration(const GearConstants& g, bool shiftScales, bool spinScales);

  RunState run;
  StatGroup stats{215, 2679, 3174, 510, 3, 100};
  std::vector<CarGear> gears;
  std::vector<GearConstants> gearConstants;
  // Per gear index, the grade of leaving that gear (index 0: the start).
  std::vector<std::optional<ShiftType>> shiftHistory;
  bool initialized = false;
  float powerMultiplier = 1;
  RevPowerCompression revPowerCompression{450, 1300, 700};
  float revPower = 0;
  float accelFactorLateStart = 0.5f;
  engine::Ref<engine::Transform> carTransform;
  float nitroMaxTime = 0;
  // The power without and with nitro, and each per unit of weight.
  float power = 0;
  float powerWithNitro = 0;
  float powerPerWeight = 0;
  float powerWithNitroPerWeight = 0;
  bool scalesByMultiplier = false;  // powerMultiplier is not exactly 1
};
