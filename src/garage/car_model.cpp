#include "garage/car_model.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/world/game_object.h"

CarModel* CarModel::Spawn(std::string_view modelId) {
  return dynamic_cast<CarModel*>(ICarModel::Spawn(modelId));
}

float CarModel::GetLength() const { return length > 0 ? length : 4.0f; }

void CarModel::StopOwnAnimation() {
  if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void CarModel::SetForRace(int32_t tier) {
  mapTier = tier;
  isRaceMode = true;
}

void CarModel::Setup(const CarColorPreset& preset, const std::string& decal, bool setupAnimations) {
  colorPreset = preset;
  decalId = decal;
  if (setupAnimations) animationsSetUp = true;
}

void CarModel::Setup() { animationsSetUp = true; }

void CarModel::SetPlate(int32_t tier) { plateRowOffset = static_cast<float>(1 - tier) * 0.2f; }

void CarModel::SetDecalColor(const engine::Color& color) { decalColor = color; }

void CarModel::SetExtraPartGroup(const std::string& carId, const std::string& groupId) {
  partGroupCarId = carId;
  partGroupId = groupId;
}

void CarModel::AnimateForRevUp(float ratio) {
  revRatio = ratio;
  ++revUpCount;
}

void CarModel::AnimateForRevDown(float ratio) {
  revRatio = ratio;
  ++revDownCount;
}

void CarModel::AnimateForStart() { ++startCount; }

void CarModel::AnimateForGearShift() { ++gearShiftCount; }

void CarModel::NitroEnabled() {
  nitroOn = true;
  ++nitroEnabledCount;
}

void CarModel::NitroDisabled() {
  nitroOn = false;
  ++nitroDisabledCount;
}

void CarModel::RotateWheels(float amount, bool spinning) {
  wheelTurn = amount;
  wheelspin = spinning;
  rimBlur = std::clamp(amount, 0.0f, 70.0f) / 100.0f;
  ++rotateWheelsCount;
}

void CarModel::SetEnvSpeed(float speed) { envSpeed = speed; }
