/*
 * Sets up a car's figures and gears, launches and shifts it, and answers questions about its
 * grades. PrepareFigures and PrepareGears turn the integer figures and thresholds into the floats
 * the step reads, so a change to stats, gears, powerMultiplier or accelFactorLateStart needs the
 * matching call. What one drive changes sits in run, shiftHistory and shiftToDisplay, and
 * ReturnToStart resets all three. The launch and the later shifts share ShiftUp, which
 * launchPending tells apart.
 */
#include "race/physics/car.h"

#include <algorithm>
#include <cmath>

#include "content/game_data.h"
#include "core/debug.h"
#include "core/helper.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "engine/math/vector3.h"
#include "race/physics/ai.h"
#include "race/physics/car_step.h"
#include "race/physics/i_car_model.h"
#include "race/physics/i_car_sound.h"
#include "race/physics/i_nitro_flame.h"
#include "race/physics/i_race_achievements.h"

// Every formula keeps its operands and their order exactly (see car_step.h).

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

float F(int32_t value) { return static_cast<float>(value); }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// 90 % into the gear's perfect window, to the nearest integer (halves to even).
int32_t PerfectShiftRPM(const CarGear& g) {
  // A window of 4000 to 5000 gives 4000 + 0.9 * 1000 = 4900.
  return TruncateToInt(std::nearbyint(F(g.perfectRPM) + 0.9f * (F(g.perfectMaxRPM) - F(g.perfectRPM))));
}

// The gear changes graded so far that `counts`: from gear 1 (index 0 is the
// start) up to the first gear not left yet.
template <class Predicate>
int32_t CountShifts(const std::vector<std::optional<ShiftType>>& history, Predicate counts) {
  // With the grades Perfect, Perfect, Late and then an empty entry, counting Perfect gives 1, as
  // the start is left out.
  int32_t count = 0;
  for (size_t i = 1; i < history.size() && history[i]; ++i)
    if (counts(*history[i])) ++count;
  return count;
}

}  // namespace

// The history takes its size from gears, which works because gears is declared, and so
// initialised, before it.
Car::Car() : gears(std::begin(kBuiltInGears), std::end(kBuiltInGears)), shiftHistory(gears.size()) {
  PrepareGears();
  PrepareFigures();
}

Car::Band Car::Band::Between(float lo, float hi) {
  Band band;
  band.lo = lo;
  band.hi = hi;
  band.width = hi - lo;
  // Dividing by a zero width would give infinity or NaN, so such a band is marked here.
  band.empty = hi == lo;
  return band;
}

void Car::PrepareGears() {
  // One entry per gear, because CurrentGear indexes this list by the gear index without a check.
  gearConstants.resize(gears.size());
  for (size_t i = 0; i < gears.size(); ++i) {
    const CarGear& gear = gears[i];
    GearConstants& g = gearConstants[i];
    const int32_t index = static_cast<int32_t>(i);
    g.speedBand = Band::Between(gear.minSpeed, gear.maxSpeed);
    g.minRPM = F(gear.minRPM);
    g.rpmWidth = F(gear.maxRPM) - F(gear.minRPM);
    g.lowBand = Band::Between(F(gear.minRPM), F(gear.goodRPM));
    g.overBand = Band::Between(F(gear.perfectMaxRPM), F(gear.maxRPM));
    // MaxGear() - 1 is the last gear that can be shifted out of. At the default late-start factor
    // of 0.5 its weight is 0.4, against 0.9 in the other gears.
    g.overRevWeight = index == MaxGear() - 1 ? accelFactorLateStart - 0.1f : 0.9f;
    g.gearFactor = AccelerationGearFactor(index);
    // Only index 3 has a factor of exactly 1, where a multiplication would change nothing.
    g.scalesByGear = g.gearFactor != 1.0f;
    const float early = F(gear.earlyRPM);
    const float good = F(gear.goodRPM);
    g.early1 = early;
    // Splits the range from early to good at 33 % and 66 %: for 2000 to 3000, Early2 begins at
    // 2330 and Early3 at 2660.
    g.early2 = Lerp(early, good, 0.33f);
    g.early3 = Lerp(early, good, 0.66f);
    g.good = good;
    g.perfect = F(gear.perfectRPM);
    g.late = F(gear.perfectMaxRPM);
  }
}

void Car::PrepareFigures() {
  power = F(stats.Power());
  powerWithNitro = power + F(stats.NitroPower());
  // A car without weight does not move (Acceleration), rather than fly off at infinity.
  const bool weightless = stats.Weight() == 0;
  powerPerWeight = weightless ? 0.0f : power / F(stats.Weight());
  powerWithNitroPerWeight = weightless ? 0.0f : powerWithNitro / F(stats.Weight());
  scalesByMultiplier = powerMultiplier != 1.0f;
}

void Car::Awake() {
  Init();
}

void Car::Init() {
  if (initialized) return;
  carTransform = &transform();
  initialized = true;
}

void Car::Setup(const StatGroup& figures, const std::string& modelId, float multiplier) {
  stats = figures;
  shiftHistory.assign(gears.size(), std::nullopt);
  // Sets the limit and the present charge together, so the car begins with full nitro;
  // ReturnToStart refills it from the limit.
  nitroMaxTime = run.nitroCurrentTime = F(stats.NitroTime());
  powerMultiplier = multiplier;
  if (!modelId.empty()) SpawnModel(modelId);

  const GameData& data = GameData::InstanceOrDefault();
  revPowerCompression = data.revPowerCompression;
  revPowerCompression.Refresh();
  revPower = F(stats.Power());
  if (compressRevPower && revPower > revPowerCompression.start) {
    const float clamped = std::min(std::max(revPower, revPowerCompression.start), revPowerCompression.end);
    // Above the start, power counts only by the factor, and beyond the end it adds nothing. With
    // start 450, end 1300 and factor 0.3, a power of 650 becomes 450 + 200 * 0.3 = 510, and 2000
    // counts as 1300 and becomes 705. Only the revving uses this value; the driving power stays
    // uncompressed.
    revPower = revPowerCompression.start + (clamped - revPowerCompression.start) * revPowerCompression.factor;
  }
  // Reads stats and powerMultiplier, so it has to follow both assignments.
  PrepareFigures();
  // The gears' over-rev weights depend on it; a car set up again with the
  // same value (every run of a search) keeps them.
  if (accelFactorLateStart != data.accelFactorLateStart) {
    // Stored before PrepareGears, which reads it for the over-rev weight.
    accelFactorLateStart = data.accelFactorLateStart;
    PrepareGears();
  }
}

void Car::SetupEngine(const EngineProfile& profile) {
  // An empty list would leave no gear 0, which RaceStarted and the current-gear queries index
  // without a check.
  if (profile.gearData.empty()) {
    Debug::LogError(GetTag() + "SetupEngine: the engine profile has no gears");
    return;
  }
  gears.resize(profile.gearData.size());
  for (size_t i = 0; i < gears.size(); ++i) gears[i].SetData(profile.gearData[i]);
  shiftHistory.assign(gears.size(), std::nullopt);
  // A shorter profile could leave the index past the end: index 6 comes down to 4 with five gears.
  run.gearIndex = std::min(run.gearIndex, MaxGear());
  PrepareGears();
}

void Car::SetupModel(const CarColorPreset& colorPreset, const std::string& decalId, int32_t mapTier,
                     int32_t plateTier, const engine::Color& decalColor) {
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

void Car::SetupModelPlateText(const std::optional<std::string>& text) {
  if (ICarModel* carModel = model.Get()) carModel->SetPlateText(text);
}

void Car::SetupModelPartGroups(const std::string& carId, const std::string& partGroupId) {
  if (ICarModel* carModel = model.Get()) carModel->SetExtraPartGroup(carId, partGroupId);
}

void Car::SetupAudio(int32_t nitroLevel) {
  if (ICarSound* audio = carAudio.Get()) audio->Init(nitroLevel, true);
}

void Car::SetupForAI() {
  // A car set up again for another drive keeps its driver, who takes the
  // shift speeds of its gears anew.
  if (AI* driver = ai.Get()) {
    driver->ReturnToStart();
    driver->TakeShiftRPMs();
    return;
  }
  AI* driver = gameObject().AddComponent<AI>();
  ai = driver;
  // Init finds this car on the shared object and takes its shift speeds at once, so the gears must
  // be set before. Once it has succeeded, the driver's own Start does nothing more.
  if (driver) driver->Init();
}

void Car::SetupForPolice() {
  if (ICarSound* audio = carAudio.Get()) audio->SpawnSiren();
}

void Car::SpawnModel(const std::string& modelId) {
  // No model built for this car yet: it races in its stand-in body, as
  // meant, so that is nothing to warn of.
  ICarModel* spawned = ICarModel::Exists(modelId) ? ICarModel::Spawn(modelId) : nullptr;
  // Assigned even when null, so a car set up anew with an id that has no model does not keep the
  // reference to its earlier one.
  model = spawned;
  if (!spawned) return;
  engine::Transform& modelTransform = spawned->transform();
  modelTransform.SetParent(&transform(), false);
  modelTransform.SetLocalPosition(engine::Vector3::Zero());
  modelTransform.SetLocalRotation(engine::Quaternion::Identity());
  modelTransform.SetLocalScale(engine::Vector3::One());
  // Moves the model back by half its length, for example to z = -2 for a length of 4, so that a
  // model centred on its origin has its front at the car's own position.
  modelTransform.SetLocalPosition(engine::Vector3{0, 0, -0.5f * spawned->GetLength()});
  spawned->StopOwnAnimation();
}

void Car::RevvingStarted() {
  if (AI* driver = ai.Get()) driver->StartedRevving();
}

void Car::RaceStarted() {
  run.raceStarted = true;
  // The driver comes first: it sets the engine speed and the grade that the taper and the launch
  // shift below read.
  if (AI* driver = ai.Get()) driver->RaceStarted();

  const CarGear& launchGear = gears[0];
  // A power of 300, a weight of 3000 and a grip of 5000 give 300 / 15000000 * 100000 = 2 seconds
  // before the taper.
  run.wheelspinTime = F(stats.Power()) / (F(stats.Weight()) * F(stats.Grip())) * 100000.0f;
  // A car without weight or grip has no wheelspin to speak of.
  if (!std::isfinite(run.wheelspinTime)) run.wheelspinTime = 0;
  const float taper = Helper::GetInwardTaperedValue(run.rpm, F(launchGear.minRPM), F(launchGear.perfectRPM),
                                                    F(launchGear.perfectMaxRPM), F(launchGear.maxRPM), 0.5f);
  // A taper of 0.5 leaves the time as it is, and a taper of 1 doubles it.
  run.wheelspinTime *= 2.0f * taper;

  // launchPending is still true here, so the launch leaves no shift factor; its grade goes into
  // history entry 0.
  ShiftUp(run.potentialShiftType);
  // Set after the shift, so the engine speed ShiftUp derives comes from the road speed before this
  // push.
  run.speed = 2;
  if (ICarSound* audio = carAudio.Get()) audio->PlayWheelspin2();
  if (ICarModel* carModel = model.Get()) carModel->AnimateForStart();
}

bool Car::ShiftUp() { return ShiftUp(run.potentialShiftType); }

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
  if (run.gearIndex >= MaxGear()) return false;

  float factor = 1;
  float seconds = 0;
  // The grade's factor replaces a fade still running; a Good shift and the launch leave it alone.
  if (!run.launchPending && ShiftFactorOf(grade, factor, seconds)) {
    run.shiftFactor = run.shiftFactorStart = factor;
    run.shiftFactorDuration = run.shiftFactorTimeLeft = seconds;
  }

  if (grade == ShiftType::Perfect && isPlayer) {
    if (IRaceAchievements* achievements = IRaceAchievements::Current()) {
      // The index is still that of the gear being left, so 0 means the launch.
      if (run.gearIndex > 0)
        achievements->AddIdealShift();
      else
        achievements->AddIdealStart();
    }
  }

  shiftToDisplay = grade;
  // Recorded before the index moves on, because the history is kept by the gear being left.
  Record(run.gearIndex, grade);
  run.gearIndex += 1;

  // Needs the new gear index: the road speed stays the same, and the engine speed is what that
  // gear gives for it, but no lower than idle.
  run.rpm = RPMFromSpeed(CurrentGear());
  if (run.rpm < idleRPM) run.rpm = idleRPM;

  // The gearbox figure is in milliseconds: 250 becomes 0.25 s.
  run.shiftTimeLeft = F(stats.Gearbox()) / 1000.0f;
  run.isShifting = true;
  // Cleared only now, as the shift-factor test above still needs it.
  run.launchPending = false;

  if (isPlayer)
    if (ICarSound* audio = carAudio.Get()) audio->PlayGearShift();
  if (ICarModel* carModel = model.Get()) carModel->AnimateForGearShift();
  return true;
}

void Car::ShiftDown() {
  // Only the index changes; engine speed, history and shift timer stay as they are.
  if (run.gearIndex > 0) run.gearIndex -= 1;
}

void Car::StartNitro() {
  run.nitroOn = true;
  if (ICarSound* audio = carAudio.Get()) audio->StartNitro();
  if (ICarModel* carModel = model.Get()) carModel->NitroEnabled();
  if (!hideNitroParticles)
    if (INitroFlame* flame = nitroFlame.Get()) flame->Ignite();
}

void Car::EndNitro() {
  // Only the switch goes off; the nitro time left is not touched.
  run.nitroOn = false;
  if (ICarModel* carModel = model.Get()) carModel->NitroDisabled();
  if (!hideNitroParticles)
    if (INitroFlame* flame = nitroFlame.Get()) flame->Fade();
}

void Car::SetShiftFactor(float factor, float duration) {
  if (run.launchPending) return;
  run.shiftFactor = run.shiftFactorStart = factor;
  run.shiftFactorDuration = run.shiftFactorTimeLeft = duration;
}

void Car::ReturnToStart() {
  run = RunState();
  // A fresh RunState has no nitro, so the refill has to come after it.
  run.nitroCurrentTime = nitroMaxTime;
  shiftToDisplay.reset();
  shiftHistory.assign(gears.size(), std::nullopt);
}

void Car::SetPosition(float z) {
  // The reference is empty until Init has taken the transform, and until then the call moves
  // nothing.
  if (engine::Transform* own = carTransform.Get()) {
    engine::Vector3 position = own->localPosition();
    position.z = z;
    own->SetLocalPosition(position);
  }
}


float Car::GetRPMFromSpeed() const { return RPMFromSpeed(CurrentGear()); }

float Car::GetAccelerationFactor() const { return AccelerationFactor(CurrentGear()); }

float Car::GetCurrentAcceleration() {
  // A factor of exactly 1 would not change the product, so the flags say whether each one has to
  // be applied.
  return Acceleration(CurrentGear(), run.shiftFactor != 1.0f, run.wheelspinFactor != 1.0f);
}

float Car::RevRatio() const {
  const float top = F(MaxRPM());
  return top == 0 ? 0.0f : run.rpm / top;
}

void Car::RevUp(float dt) {
  // Gear 0 counts as 1, which avoids a division by zero.
  const float divisor = run.gearIndex == 0 ? 1.0f : F(run.gearIndex);
  // The gain shrinks as the engine nears revLimitRPM. At 4000 of 8000, with a revPower of 300 in
  // gear 0, a step of 0.01 s adds 0.6 * 0.5 * 300 * 1.3 = 117.
  run.rpm += dt * 60.0f * ((revLimitRPM - run.rpm) / revLimitRPM * (revPower / divisor) * 1.3f);
  // The gear's own limiter can lie below revLimitRPM, so the result is held to that as well.
  run.rpm = std::min(std::max(run.rpm, 0.0f), F(MaxRPM()));
  if (ICarModel* carModel = model.Get()) carModel->AnimateForRevUp(RevRatio());
}

void Car::RevDown(float dt) {
  // The fall does not depend on the engine speed: a revPower of 300 loses 0.6 * (60 + 50) = 66 in
  // a step of 0.01 s.
  run.rpm += dt * -60.0f * (revPower / 5.0f + 50.0f);
  if (run.rpm < 0) run.rpm = 0;
  if (ICarModel* carModel = model.Get()) carModel->AnimateForRevDown(RevRatio());
}


void Car::Tick(float dt) { Tick(dt, static_cast<float>(engine::Time::time())); }

void Car::Tick(float dt, float time) { Step(dt, time); }

void Car::Record(int32_t gear, ShiftType grade) {
  // A gear outside the history is ignored, so recording never grows the list during a drive.
  if (gear >= 0 && static_cast<size_t>(gear) < shiftHistory.size())
    shiftHistory[static_cast<size_t>(gear)] = grade;
}


std::vector<int32_t> Car::GetPerfectShiftRPMs() const {
  std::vector<int32_t> rpms;
  GetPerfectShiftRPMs(rpms);
  return rpms;
}

void Car::GetPerfectShiftRPMs(std::vector<int32_t>& rpms) const {
  rpms.clear();
  rpms.reserve(gears.size());
  for (const CarGear& g : gears) rpms.push_back(PerfectShiftRPM(g));
}

int32_t Car::GetPerfectShiftCount() const {
  return CountShifts(shiftHistory, [](ShiftType grade) { return grade == ShiftType::Perfect; });
}

int32_t Car::GetEarlyShiftCount() const {
  return CountShifts(shiftHistory,
                     [](ShiftType grade) { return grade != ShiftType::Perfect && grade != ShiftType::Late; });
}

int32_t Car::GetLateShiftCount() const {
  return CountShifts(shiftHistory, [](ShiftType grade) { return grade == ShiftType::Late; });
}

// An entry not graded yet compares unequal to Perfect, so this is false before the start.
bool Car::HadPerfectStart() const { return !shiftHistory.empty() && shiftHistory[0] == ShiftType::Perfect; }

bool Car::HadPerfectRun() const {
  // Unlike the shift counts this takes in the start at index 0, and a single Good grade is enough
  // to fail it.
  for (size_t i = 0; i < shiftHistory.size() && shiftHistory[i]; ++i)
    if (*shiftHistory[i] != ShiftType::Perfect) return false;
  return true;
}

void Car::DebugSetPerfectStartRPM() {
  run.rpm = F(PerfectShiftRPM(gears[0]));
  // Without this the stored grade would still belong to the old engine speed, and the launch would
  // be graded by it.
  RefreshPotentialShiftType();
}

std::string Car::GetTag() const { return "[Car/" + name() + "] "; }
