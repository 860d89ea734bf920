/*
 * Keeps at most one car model on the menu stage and turns the camera rig that films it. ShowCar
 * replaces the model, dresses it and notes its id; the setters then change that same model and do
 * nothing without one. Choosing the dealer's or the customisation's setup moves the spawn point
 * and switches rigs, which decides what Update turns and which camera is returned. Swipes only add
 * to rotationSpeed; Update applies it to the rig and then lets it decay.
 */
#include "garage/car_showcase.h"

#include <cmath>
#include <string>

#include "core/debug.h"
#include "engine/assets/scene_manager.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "garage/car_manager.h"
#include "garage/car_model.h"
#include "player/player_car.h"

namespace math = engine::math;

namespace {

// The particle anchor sits this far behind half the car's length.
constexpr float kAnchorBehindHalfLength = 2.32f - 0.3f;

// Brings an angle into 0 up to but not including 360: -15 becomes 345. Rounding can turn a tiny
// negative angle into 360 itself, which is the same direction as 0.
float Turn(float degrees) {
  const float wrapped = math::Wrap(degrees, 360);
  return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace

// Requests are counted, not remembered by caller, so each true needs its own false: after two
// screens ask and one leaves, the count is 1 and the stage stays on.
void CarShowcase::SetActive(bool active) {
  if (active)
    ++activeRequests;
  else if (activeRequests > 0)
    --activeRequests;
  if (stage) stage->SetActive(activeRequests > 0);
}

void CarShowcase::UseRig(engine::Transform* rig) {
  // The old rig goes off before the new one goes on. Choosing the current rig again therefore
  // leaves it on; the other order would switch it off.
  if (engine::Transform* old = currentCameraPivot.Get()) old->gameObject().SetActive(false);
  currentCameraPivot = rig;
  if (rig) rig->gameObject().SetActive(true);
}

// The shown car is a child of the spawn point, so it moves along, and this may be called before or
// after ShowCar.
void CarShowcase::SetForDealer() {
  if (engine::Transform* point = spawnPoint.Get()) {
    point->SetLocalPosition(dealerSpawnPosition);
    point->SetLocalEulerAngles(dealerSpawnEulers);
  }
  UseRig(cameraPivot2.Get());
}

void CarShowcase::SetForCustomize() {
  if (engine::Transform* point = spawnPoint.Get()) {
    point->SetLocalPosition(customizeSpawnPosition);
    point->SetLocalEulerAngles(customizeSpawnEulers);
  }
  UseRig(cameraPivot.Get());
}

engine::Camera* CarShowcase::GetCurrentCamera() const {
  const engine::Transform* rig = currentCameraPivot.Get();
  return rig ? rig->gameObject().GetComponentInChildren<engine::Camera>(true) : nullptr;
}

// The old model goes first, so a failed lookup leaves the stage empty. carId must not refer to
// currentCarId itself, which ClearModel empties before the lookup.
void CarShowcase::ShowCar(const std::string& carId, int colorId, const std::string& decalId) {
  ClearModel();
  CarManager& cars = CarManager::Instance();
  const CarData* car = cars.GetCar(carId);
  if (!car || car->modelId.empty()) {
    Debug::LogWarning(std::string(GetTag()) + "no model to show for car \"" + carId + "\"");
    return;
  }
  CarModel* model = CarModel::Spawn(car->modelId);
  if (!model) {
    Debug::LogWarning(std::string(GetTag()) + "car \"" + carId + "\" has no model template \"" + car->modelId + "\"");
    return;
  }
  currentModel = model;
  shownColor = cars.GetColor(colorId);
  shownDecalId = decalId;
  model->SetForMenu();
  model->SetColor(shownColor);
  model->SetDecal(shownDecalId);
  model->DisconnectFlares();

  engine::Transform& body = model->transform();
  // With the local values reset below, the car's pose comes from the spawn point alone. The small
  // model's scale has to be set after that reset.
  body.SetParent(spawnPoint.Get(), false);
  body.SetLocalPosition(engine::Vector3::Zero());
  body.SetLocalRotation(engine::Quaternion::Identity());
  body.SetLocalScale(engine::Vector3::One());
  model->SetPlate(car->tier);
  if (const PlayerCar* owned = cars.GetPlayerCar(carId)) model->SetPlateText(owned->customPlateText);
  if (car->modelId == kSmallModelId) {
    body.SetLocalScale({kSmallModelScale, kSmallModelScale, kSmallModelScale});
    model->StopOwnAnimation();
  }
  if (engine::Transform* anchor = particleAnchor.Get()) {
    engine::Vector3 local = anchor->localPosition();
    // Only z follows the car: a length of 5 gives 2.5 - 2.02 = 0.48.
    local.z = model->GetLength() * 0.5f - kAnchorBehindHalfLength;
    anchor->SetLocalPosition(local);
  }
  currentCarId = carId;
}

void CarShowcase::ShowCurrentPlayerCar() {
  const PlayerCar* car = CarManager::Instance().CurrentPlayerCar();
  if (!car) return;
  // The decal colour is no part of ShowCar, so it follows once the new model is there. A car
  // without a decal passes "0".
  ShowCar(car->carId, car->currentColorId, car->GetCurrentDecalId().value_or("0"));
  SetCurrentCarDecalColorId(car->currentDecalColorId);
}

// ShowCar runs this too, so each change of car also frees the assets no longer used.
void CarShowcase::ClearModel() {
  CarModel* model = currentModel.Get();
  if (!model) return;
  engine::Destroy(&model->gameObject());
  currentModel.Reset();
  currentCarId.clear();
  engine::SceneManager::FreeUnusedAssets();
}

// The id and index variants end here, which keeps shownColor in step with the model.
void CarShowcase::SetCurrentCarColor(const CarColorPreset& preset) {
  if (!currentModel) return;
  shownColor = preset;
  currentModel->SetColor(preset);
}

void CarShowcase::SetCurrentCarColorId(int colorId) {
  if (!currentModel) return;
  SetCurrentCarColor(CarManager::Instance().GetColor(colorId));
}

void CarShowcase::SetCurrentCarColorIndex(int colorIndex) {
  if (!currentModel) return;
  SetCurrentCarColor(CarManager::Instance().GetColor(currentCarId, colorIndex));
}

void CarShowcase::SetCurrentCarDecal(const std::string& decalId) {
  if (!currentModel) return;
  shownDecalId = decalId;
  currentModel->SetDecal(decalId);
}

// The first decal in the car's list counts as the default; with an empty list the decal stays as
// it is.
void CarShowcase::SetCurrentCarDecalToDefault() {
  if (!currentModel) return;
  const CarData* car = CarManager::Instance().GetCar(currentCarId);
  if (car && !car->decals.empty()) SetCurrentCarDecal(car->decals.front().decalId);
}

void CarShowcase::SetCurrentCarDecalColor(const engine::Color& color) {
  if (CarModel* model = currentModel.Get()) model->SetDecalColor(color);
}

void CarShowcase::SetCurrentCarDecalColorId(int decalColorId) {
  if (!currentModel) return;
  SetCurrentCarDecalColor(CarManager::Instance().GetDecalColor(decalColorId));
}

void CarShowcase::SetCurrentCarPlateText(const std::optional<std::string>& text) {
  if (CarModel* model = currentModel.Get()) model->SetPlateText(text);
}

void CarShowcase::SetCurrentCarPartGroupId(const std::string& carId, const std::string& partGroupId) {
  if (CarModel* model = currentModel.Get()) model->SetExtraPartGroup(carId, partGroupId);
}

// Adds to the spin, so several moves in a frame add up: 100 pixels at factor 1 and a 1/60 s frame
// give about 1.7 degrees a second more.
void CarShowcase::Dragged(engine::Vector2 delta) {
  rotationSpeed = rotationSpeed + delta * (rotationSpeedFactor * engine::Time::deltaTime());
}

// With limits -15 and 15, which become 345 and 15, an angle of 20 gives 15 and 340 gives 345.
// Results are never negative, so -15 comes back as 345.
float CarShowcase::ClampAngle(float angle, float min, float max) {
  angle = Turn(angle);
  min = Turn(min);
  max = Turn(max);
  if (Turn(angle - min) >= 180) angle = min;
  if (Turn(max - angle) >= 180) angle = max;
  return angle;
}

void CarShowcase::Update() {
  // Off while no screen asks for the stage.
  if (stage && !stage->activeInHierarchy()) return;
  const float dt = engine::Time::deltaTime();
  if (engine::Transform* rig = currentCameraPivot.Get()) {
    const engine::Vector3 angles = rig->localEulerAngles();
    float yaw = angles.y + rotationSpeed.x * dt;
    if (yRotClamped) yaw = ClampAngle(yaw, minCameraYRot, maxCameraYRot);
    const float tilt = ClampAngle(angles.z + rotationSpeed.y * dt, minCameraXRot, maxCameraXRot);
    rig->SetLocalEulerAngles({angles.x, yaw, tilt});
  }
  // Once a frame, whatever its length.
  rotationSpeed = rotationSpeed * (isPressed ? kHeldKeep : rotationDrag);
  // A slow backward spin is drawn through zero to the positive direction: -4 becomes -3.46 in one
  // step. As the drag still takes its share each frame, the default values settle near 4.3, not at
  // 5.
  if (!isPressed && std::abs(rotationSpeed.x) < kIdleSpin)
    rotationSpeed.x = math::Lerp(rotationSpeed.x, kIdleSpin, kIdleCatchUp);
}
