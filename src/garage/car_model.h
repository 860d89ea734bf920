#pragma once
// The visual model of a car: paint, decal, plate, body kit and the body and
// wheel animations of a race. For now it keeps what it was asked to show; the
// materials, flames and dust attach with the car models themselves.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "race/physics/i_car_model.h"

class CarModel : public ICarModel {
 public:
  // The object template "Prefabs/" + model id at the origin, and its model;
  // null when there is no such template.
  static CarModel* Spawn(std::string_view modelId);

  // The authored length when above 0; 4 otherwise.
  float GetLength() const override;
  void StopOwnAnimation() override;
  void SetForRace(int32_t mapTier) override;
  void Setup(const CarColorPreset& colorPreset, const std::string& decalId, bool setupAnimations) override;
  void Setup() override;
  // Moves the plate texture to row (1 - tier) x 0.2.
  void SetPlate(int32_t tier) override;
  void SetDecalColor(const engine::Color& color) override;
  void SetExtraPartGroup(const std::string& carId, const std::string& partGroupId) override;
  void AnimateForRevUp(float ratio) override;
  void AnimateForRevDown(float ratio) override;
  void AnimateForStart() override;
  void AnimateForGearShift() override;
  void NitroEnabled() override;
  void NitroDisabled() override;
  // The blurred rims show clamp(amount, 0, 70) / 100.
  void RotateWheels(float amount, bool wheelspin) override;
  void SetEnvSpeed(float speed) override;

  // Authored with the model.
  float length = 0;

  bool isRaceMode = false;
  int32_t mapTier = 0;
  std::optional<CarColorPreset> colorPreset;
  std::string decalId;
  bool animationsSetUp = false;
  float plateRowOffset = 0;
  engine::Color decalColor = engine::Color::White();
  std::string partGroupCarId;
  std::string partGroupId;
  float revRatio = 0;
  bool nitroOn = false;
  float wheelTurn = 0;
  bool wheelspin = false;
  float rimBlur = 0;
  float envSpeed = 0;

  // How often each animation was asked for.
  int32_t revUpCount = 0;
  int32_t revDownCount = 0;
  int32_t startCount = 0;
  int32_t gearShiftCount = 0;
  int32_t nitroEnabledCount = 0;
  int32_t nitroDisabledCount = 0;
  int32_t rotateWheelsCount = 0;
};
