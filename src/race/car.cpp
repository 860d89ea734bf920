/*
 * Simulates one car's run in a straight line: engine speed, gears, wheelspin, nitro and the
 * grading of gear changes. Setup and SetupEngine supply the figures. Until RaceStarted, Tick only
 * revs the engine by the throttle; RaceStarted then makes the first upshift out of index 0, and
 * from there Tick derives rpm from speed and gear and adds acceleration to speed. Tick ends by
 * grading the current rpm, and the next ShiftUp() uses that grade. Position is not advanced here,
 * only set through SetPosition. Model, audio and AI are optional and are tested before use.
 */
#include "race/car.h"

#include <algorithm>
#include <cmath>

#include "content/game_data.h"
#include "core/debug.h"
#include "core/device.h"
#include "core/helper.h"
#include "engine/animation/animator.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "engine/math/vector3.h"
#include "race/ai.h"
#include "race/car_audio.h"
#include "race/i_car_model.h"
#include "race/i_race_achievements.h"

// Every formula below keeps its operands and their order exactly: float
// arithmetic is not associative, and a reordered product moves race times by
// whole milliseconds.

namespace {

// Until SetupEngine runs.
const CarGear kBuiltInGears[] = {
    {1000, 2896, 4692, 4693, 5272, 6500, 0, 29},   {1000, 2896, 4692, 4693, 5272, 6500, 0, 29},
    {1000, 2054, 4941, 4942, 5493, 6800, 12, 45},  {1000, 2116, 5224, 5225, 5844, 7000, 25, 68},
    {1000, 2529, 5742, 5743, 6325, 7500, 42, 93},  {1000, 2716, 6182, 6183, 6779, 8000, 65, 118},
    {1000, 2244, 6343, 6344, 7011, 8000, 95, 140},
};

// Per gear index; every index above 5 takes the last value.
float AccelerationGearFactor(int32_t gearIndex) {
  static constexpr float kTable[] = {1.5f, 1.3f, 1.1f, 1.0f, 0.7f, 0.5f};
  if (gearIndex < 0) return kTable[0];
  return gearIndex <= 5 ? kTable[gearIndex] : 0.3f;
}

// p(x; lo, hi) = (clamp(x, lo, hi) - lo) / (hi - lo): where x lies in the
// band, 0 to 1. An empty band is 0, never NaN: the placeholder profile has
// every engine speed at 0, and its car must still drive.
float P(float x, float lo, float hi) {
  if (hi == lo) return 0;
  return (std::min(std::max(x, lo), hi) - lo) / (hi - lo);
}

float F(int32_t value) { return static_cast<float>(value); }

// 90 % into the gear's perfect window, to the nearest integer (halves to even).
int32_t PerfectShiftRPM(const CarGear& g) {
  // A window from 5000 to 5500 gives 5450.
  return TruncateToInt(std::nearbyint(F(g.perfectRPM) + 0.9f * (F(g.perfectMaxRPM) - F(g.perfectRPM))));
}

// The gear changes graded so far that `counts`: from gear 1 (index 0 is the
// start) up to the first gear not left yet.
template <class Predicate>
int32_t CountShifts(const std::vector<std::optional<ShiftType>>& history, Predicate counts) {
  int32_t count = 0;
  // A history of Perfect, Late, Perfect and then nothing has one late and one perfect change: the
  // first Perfect is the start.
  for (size_t i = 1; i < history.size() && history[i]; ++i)
    if (counts(*history[i])) ++count;
  return count;
}

}  // namespace

// shiftHistory is sized from gears, so gears has to be declared before it in the class.
Car::Car() : gears(std::begin(kBuiltInGears), std::end(kBuiltInGears)), shiftHistory(gears.size()) {}

void Car::Awake() {
  Init();
  hideNitroParticles = !Device::IsHardwareDecent();
}

void Car::Init() {
  // Lets Init be called ahead of Awake without doing the work twice.
  if (initialized) return;
  carTransform = &transform();
  initialized = true;
}

// Clears the grades and refills the nitro, so it belongs before the race. An empty modelId leaves
// the present model in place.
void Car::Setup(const StatGroup& figures, const std::string& modelId, float multiplier) {
  stats = figures;
  shiftHistory.assign(gears.size(), std::nullopt);
  nitroMaxTime = nitroCurrentTime = F(stats.NitroTime());
  powerMultiplier = multiplier;
  if (!modelId.empty()) SpawnModel(modelId);

  const GameData& data = GameData::InstanceOrDefault();
  revPowerCompression = data.revPowerCompression;
  revPowerCompression.Refresh();
  revPower = F(stats.Power());
  // Only revPower is compressed, which RevUp and RevDown use; acceleration takes the full figure
  // from stats. With start 500, end 1000 and factor 0.2, a power of 800 becomes 560, and anything
  // from 1000 up becomes 600.
  if (compressRevPower && revPower > revPowerCompression.start) {
    const float clamped = std::min(std::max(revPower, revPowerCompression.start), revPowerCompression.end);
    revPower = revPowerCompression.start + (clamped - revPowerCompression.start) * revPowerCompression.factor;
  }
  accelFactorLateStart = data.accelFactorLateStart;
}

void Car::SetupEngine(const EngineProfile& profile) {
  // The old gears stay in this case, because RaceStarted and others read gears[0] without a test.
  if (profile.gearData.empty()) {
    Debug::LogError(GetTag() + "SetupEngine: the engine profile has no gears");
    return;
  }
  gears.resize(profile.gearData.size());
  for (size_t i = 0; i < gears.size(); ++i) gears[i].SetData(profile.gearData[i]);
  shiftHistory.assign(gears.size(), std::nullopt);
  // The new profile may have fewer gears than the current index needs.
  gearIndex = std::min(gearIndex, MaxGear());
}

void Car::SetupModel(const CarColorPreset& colorPreset, const std::string& decalId, int32_t mapTier,
                     int32_t plateTier, const engine::Color& decalColor) {
  // Without a model the look is dropped silently, so the model has to be spawned first.
  ICarModel* carModel = model.Get();
  if (!carModel) return;
  carModel->SetForRace(mapTier);
  carModel->Setup(colorPreset, decalId, true);
  carModel->SetPlate(plateTier);
  carModel->SetDecalColor(decalColor);
}

void Car::SetupModel(int32_t mapTier, int32_t plateTier) {
  ICarModel* carModel = model.Get();
  if (!carModel) return;
  carModel->SetForRace(mapTier);
  carModel->Setup();
  carModel->SetPlate(plateTier);
}

void Car::SetupModelPartGroups(const std::string& carId, const std::string& partGroupId) {
  if (ICarModel* carModel = model.Get()) carModel->SetExtraPartGroup(carId, partGroupId);
}

void Car::SetupAudio(int32_t nitroLevel) {
  if (CarAudio* audio = carAudio.Get()) audio->Init(nitroLevel, true);
}

void Car::SetupForAI() {
  AI* driver = gameObject().AddComponent<AI>();
  ai = driver;
  if (driver) driver->Init();
}

void Car::SetupForPolice() {
  if (CarAudio* audio = carAudio.Get()) audio->SpawnSiren();
}

void Car::SpawnModel(const std::string& modelId) {
  ICarModel* spawned = ICarModel::Spawn(modelId);
  // Assigned before the test, so a failed spawn also clears the previous reference.
  model = spawned;
  if (!spawned) return;
  engine::Transform& modelTransform = spawned->transform();
  modelTransform.SetParent(&transform(), false);
  modelTransform.SetLocalPosition(engine::Vector3::Zero());
  modelTransform.SetLocalRotation(engine::Quaternion::Identity());
  modelTransform.SetLocalScale(engine::Vector3::One());
  // Moves the model back by half its length: a length of 4 gives z -2.
  modelTransform.SetLocalPosition(engine::Vector3(0, 0, -0.5f * spawned->GetLength()));
  // The race moves the car itself; the model's own animation would fight it.
  if (engine::Animator* animator = spawned->GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void Car::RevvingStarted() {
  if (AI* driver = ai.Get()) driver->StartedRevving();
}

void Car::RaceStarted() {
  raceStarted = true;
  if (AI* driver = ai.Get()) driver->RaceStarted();

  const CarGear& launchGear = gears[0];
  wheelspinTime = F(stats.Power()) / (F(stats.Weight()) * F(stats.Grip())) * 100000.0f;
  // A car without weight or grip has no wheelspin to speak of.
  if (!std::isfinite(wheelspinTime)) wheelspinTime = 0;
  // Uses the rpm reached by revving, so it has to run before ShiftUp, which replaces rpm with that
  // of the next gear. A taper of 0.5 leaves the wheelspin time unchanged; 1 doubles it.
  const float taper = Helper::GetInwardTaperedValue(rpm, F(launchGear.minRPM), F(launchGear.perfectRPM),
                                                    F(launchGear.perfectMaxRPM), F(launchGear.maxRPM), 0.5f);
  wheelspinTime *= 2.0f * taper;

  ShiftUp(potentialShiftType);
  speed = 2;
  if (CarAudio* audio = carAudio.Get()) audio->PlayWheelspin2();
  if (ICarModel* carModel = model.Get()) carModel->AnimateForStart();
}

bool Car::ShiftUp() { return ShiftUp(potentialShiftType); }

// Returns false for Good and leaves both outputs alone, so a good change lets a factor from an
// earlier one run out undisturbed. Factors below 1 slow the car and 1.2 speeds it up.
bool Car::ShiftFactorOf(ShiftType grade, float& factor, float& seconds) {
  switch (grade) {
    case ShiftType::VeryEarly:
      factor = 0.6f;
      seconds = 3.0f;
      return true;
    case ShiftType::Early1:
    case ShiftType::Early2:
    case ShiftType::Early3:
      factor = 0.8f;
      seconds = 2.0f;
      return true;
    case ShiftType::Perfect:
      factor = 1.2f;
      seconds = 2.0f;
      return true;
    case ShiftType::Late:
      factor = 0.7f;
      seconds = 2.5f;
      return true;
    case ShiftType::Good:
      break;
  }
  return false;
}

bool Car::ShiftUp(ShiftType grade) {
  // In top gear nothing changes: no grade, no shift time, no sound.
  if (gearIndex >= MaxGear()) return false;

  float factor = 1;
  float seconds = 0;
  // The launch grade is recorded below but sets no shift factor; launchPending is cleared further
  // down, so later changes do.
  if (!launchPending && ShiftFactorOf(grade, factor, seconds)) {
    shiftFactor = shiftFactorStart = factor;
    shiftFactorDuration = shiftFactorTimeLeft = seconds;
  }

  if (grade == ShiftType::Perfect && isPlayer) {
    if (IRaceAchievements* achievements = IRaceAchievements::Current()) {
      // gearIndex is still the gear being left, which is how a start is told from a later change.
      if (gearIndex > 0)
        achievements->AddIdealShift();
      else
        achievements->AddIdealStart();
    }
  }

  shiftToDisplay = grade;
  // Has to come before the increment, so that the grade is filed under the gear being left. It
  // replaces a Late noted while that gear was held.
  Record(gearIndex, grade);
  gearIndex += 1;

  // The speed is unchanged, so the new gear's speed band decides the rpm.
  rpm = GetRPMFromSpeed();
  if (rpm < idleRPM) rpm = idleRPM;

  // Gearbox is in milliseconds: 250 gives 0.25 s.
  shiftTimeLeft = F(stats.Gearbox()) / 1000.0f;
  isShifting = true;
  launchPending = false;

  if (isPlayer)
    if (CarAudio* audio = carAudio.Get()) audio->PlayGearShift();
  if (ICarModel* carModel = model.Get()) carModel->AnimateForGearShift();
  return true;
}

// Takes no shift time and records nothing; rpm follows when Tick next derives it from speed.
void Car::ShiftDown() {
  if (gearIndex > 0) gearIndex -= 1;
}

// The time left is not looked at here: with none left, the next Tick of the race ends the nitro
// before it adds power.
void Car::StartNitro() {
  nitroOn = true;
  if (CarAudio* audio = carAudio.Get()) audio->StartNitro();
  if (ICarModel* carModel = model.Get()) carModel->NitroEnabled();
  if (!hideNitroParticles)
    if (engine::ParticleSystem* particles = nitroParticles.Get()) particles->Play();
}

// Leaves nitroCurrentTime as it is, so an early end keeps the rest.
void Car::EndNitro() {
  nitroOn = false;
  if (ICarModel* carModel = model.Get()) carModel->NitroDisabled();
  if (!hideNitroParticles) {
    if (engine::ParticleSystem* particles = nitroParticles.Get()) {
      particles->settings().startColor.a = 0.12f;
    }
  }
}

void Car::SetShiftFactor(float factor, float duration) {
  // Same rule as in ShiftUp: no factor before the launch. A duration of 0 is harmless, as Tick
  // then goes straight to 1 without dividing by it.
  if (launchPending) return;
  shiftFactor = shiftFactorStart = factor;
  shiftFactorDuration = shiftFactorTimeLeft = duration;
}

void Car::SetPosition(float z) {
  if (engine::Transform* own = carTransform.Get()) {
    engine::Vector3 position = own->localPosition();
    position.z = z;
    own->SetLocalPosition(position);
  }
}

float Car::GetRPMFromSpeed() const {
  const CarGear& g = GetCurrentGearData();
  // With a band of 10 to 50 and 1000 to 7000 rpm, speed 30 gives 4000. Speeds outside the band
  // stay at its ends.
  return F(g.minRPM) + P(speed, g.minSpeed, g.maxSpeed) * (F(g.maxRPM) - F(g.minRPM));
}

float Car::GetAccelerationFactor() const {
  const CarGear& g = GetCurrentGearData();
  if (rpm < F(g.goodRPM)) {
    // The pull climbs from c to 1 at goodRPM: halfway there with c = 0.7 it is 0.85. Below the
    // gear's minimum speed it starts lower.
    const float c = speed < g.minSpeed ? 0.5f : 0.7f;
    return c + P(rpm, F(g.minRPM), F(g.goodRPM)) * (1.0f - c);
  }
  if (rpm < F(g.perfectMaxRPM)) return 1.0f;
  // Past the perfect window the pull falls to 0.1 at maxRPM. With k = 0.9 it starts from 1 and is
  // 0.55 halfway; in the last gear but one it starts from accelFactorLateStart instead.
  const float k = gearIndex == MaxGear() - 1 ? accelFactorLateStart - 0.1f : 0.9f;
  return (1.0f - P(rpm, F(g.perfectMaxRPM), F(g.maxRPM))) * k + 0.1f;
}

float Car::GetCurrentAcceleration() {
  const float gearFactor = AccelerationGearFactor(gearIndex);
  currentPower = F(stats.Power());
  if (nitroOn) currentPower += F(stats.NitroPower());
  const float revFactor = GetAccelerationFactor();
  // A car without weight does not move rather than fly off at infinity.
  if (stats.Weight() == 0) return 0;
  // With power 300, weight 1500 and the other factors at 1, q is 0.2, then 26, and 33.8 in gear
  // index 1.
  float q = currentPower / F(stats.Weight());
  q = revFactor * q;
  q = shiftFactor * q;
  q = wheelspinFactor * q;
  q = q * 130.0f;
  q = gearFactor * q;
  return powerMultiplier * q;
}

float Car::RevRatio() const {
  const float top = F(MaxRPM());
  return top == 0 ? 0.0f : rpm / top;
}

void Car::RevUp(float dt) {
  // Index 0 must not divide by zero; it revs as freely as index 1.
  const float divisor = gearIndex == 0 ? 1.0f : F(gearIndex);
  // The gain shrinks as rpm nears revLimitRPM. At half the limit, with revPower 200 in index 0, a
  // tick of 1/60 s adds 130 rpm.
  rpm += dt * 60.0f * ((revLimitRPM - rpm) / revLimitRPM * (revPower / divisor) * 1.3f);
  rpm = std::min(std::max(rpm, 0.0f), F(MaxRPM()));
  if (ICarModel* carModel = model.Get()) carModel->AnimateForRevUp(RevRatio());
}

void Car::RevDown(float dt) {
  // The fall doesn't depend on rpm: revPower 200 takes off 90 rpm in 1/60 s.
  rpm += dt * -60.0f * (revPower / 5.0f + 50.0f);
  if (rpm < 0) rpm = 0;
  if (ICarModel* carModel = model.Get()) carModel->AnimateForRevDown(RevRatio());
}

void Car::Tick(float dt) { Tick(dt, static_cast<float>(engine::Time::time())); }

// Steps the car by dt; time only drives the rpm flutter during wheelspin.
void Car::Tick(float dt, float time) {
  if (raceStarted) {
    // Nitro and wheelspin run down before the gear change is looked at, so a change uses up their
    // time as well.
    if (nitroOn) {
      nitroCurrentTime -= dt;
      if (nitroCurrentTime <= 0) EndNitro();
    }

    if (wheelspinTime > 0) {
      wheelspinTime -= dt;
      wheelspinFactor = wheelspinAccelFactor;
    } else {
      wheelspinFactor = 1;
    }

    if (shiftTimeLeft > 0) {
      // The gear change takes its time: nothing else moves.
      shiftTimeLeft -= dt;
    } else {
      if (isShifting) {
        shiftTimeLeft = 0;
        isShifting = false;
        if (CarAudio* audio = carAudio.Get()) audio->PlayExhaust();
      }
      if (shiftFactorTimeLeft > 0) {
        // Fades in a straight line back to 1: a factor of 0.6 over 3 s stands at 0.8 with 1.5 s
        // left.
        shiftFactor = 1.0f + (shiftFactorStart - 1.0f) *
                                 std::clamp(shiftFactorTimeLeft / shiftFactorDuration, 0.0f, 1.0f);
        shiftFactorTimeLeft -= dt;
      } else {
        shiftFactor = 1;
      }
      // Must precede the speed step, since the acceleration factor reads rpm. The flutter added
      // below therefore also reaches the acceleration and the grade.
      rpm = GetRPMFromSpeed();
      if (wheelspinTime > 0) rpm += std::sin(time * 20.0f) * 300.0f;
      speed += GetCurrentAcceleration() * dt;
    }

    const float maxSpeed = GetCurrentGearData().maxSpeed;
    // Eases the excess away instead of cutting it: 10 over the gear's top speed is 9 over after a
    // tick of 0.02 s.
    if (speed > maxSpeed) speed = speed + (maxSpeed - speed) * std::clamp(dt * 5.0f, 0.0f, 1.0f);

    if (ICarModel* carModel = model.Get()) carModel->RotateWheels(speed * dt * 100.0f, HasWheelspin());
  } else if (throttle) {
    RevUp(dt);
  } else {
    RevDown(dt);
  }

  // Runs before the grade is refreshed, so a ShiftUp() made from here uses the grade of the
  // previous tick.
  if (AI* driver = ai.Get()) driver->Tick();
  if (CarAudio* audio = carAudio.Get()) audio->targetRpm = rpm;
  if (ICarModel* carModel = model.Get()) carModel->SetEnvSpeed(speed);
  RefreshPotentialShiftType();
}

void Car::Record(int32_t gear, ShiftType grade) {
  if (gear >= 0 && static_cast<size_t>(gear) < shiftHistory.size())
    shiftHistory[static_cast<size_t>(gear)] = grade;
}

// ShiftUp never leaves the top gear, so Late is the one grade that gear can get.
void Car::RefreshPotentialShiftType() {
  potentialShiftType = GetCurrentGearData().GetShiftType(rpm);
  // A gear held in the over-rev zone counts as a late shift even if the car
  // never leaves it; a later shift out of it records its own grade instead.
  if (potentialShiftType == ShiftType::Late) Record(gearIndex, ShiftType::Late);
}

std::vector<int32_t> Car::GetPerfectShiftRPMs() const {
  std::vector<int32_t> rpms;
  rpms.reserve(gears.size());
  for (const CarGear& g : gears) rpms.push_back(PerfectShiftRPM(g));
  return rpms;
}

int32_t Car::GetPerfectShiftCount() const {
  return CountShifts(shiftHistory, [](ShiftType grade) { return grade == ShiftType::Perfect; });
}

// Good changes count here too: whatever is neither perfect nor late is taken as early.
int32_t Car::GetEarlyShiftCount() const {
  return CountShifts(shiftHistory,
                     [](ShiftType grade) { return grade != ShiftType::Perfect && grade != ShiftType::Late; });
}

int32_t Car::GetLateShiftCount() const {
  return CountShifts(shiftHistory, [](ShiftType grade) { return grade == ShiftType::Late; });
}

// An ungraded start compares unequal to Perfect, so this is false before the launch.
bool Car::HadPerfectStart() const { return !shiftHistory.empty() && shiftHistory[0] == ShiftType::Perfect; }

// Unlike the counts above it includes the start. With nothing graded yet it returns true.
bool Car::HadPerfectRun() const {
  for (size_t i = 0; i < shiftHistory.size() && shiftHistory[i]; ++i)
    if (*shiftHistory[i] != ShiftType::Perfect) return false;
  return true;
}

void Car::DebugSetPerfectStartRPM() {
  rpm = F(PerfectShiftRPM(gears[0]));
  // Refreshed at once, so a launch before the next Tick already uses the new grade.
  RefreshPotentialShiftType();
}

std::string Car::GetTag() const { return "[Car/" + name() + "] "; }
