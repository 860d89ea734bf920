#pragma once
// The menu's 3D stage that shows one car. Screens that show a car ask for
// the stage while they are up; it is on exactly while at least one request
// remains. The car stands on a spawn point in the dealer's or the
// customisation's pose, is repainted and redressed live, and is filmed by
// one of two camera rigs that a swipe turns and that drift into a slow spin
// once left alone.

#include <optional>
#include <string>

#include "content/car_color_preset.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class CarModel;

class CarShowcase : public engine::Behaviour {
  CALLABLE_METHODS(CarShowcase, engine::Behaviour, Pressed, Released, Focus, Unfocus)

 public:
  // The model that is drawn smaller, and how much.
  static constexpr const char* kSmallModelId = "Car_02";
  static constexpr float kSmallModelScale = 0.85f;
  // Per-frame keep factor of the spin while a finger holds the stage.
  static constexpr float kHeldKeep = 0.8f;
  // The idle spin, degrees a second, and how fast a dying swipe reaches it.
  static constexpr float kIdleSpin = 5;
  static constexpr float kIdleCatchUp = 0.06f;

  bool isFocused = false;
  // The customisation's and the dealer's rigs, each with a camera below it.
  engine::Ref<engine::Transform> cameraPivot;
  engine::Ref<engine::Transform> cameraPivot2;
  engine::Ref<engine::Transform> currentCameraPivot;
  // Limits of the rig's local z angle, degrees.
  float minCameraXRot = -15;
  float maxCameraXRot = 15;
  // Limits of the rig's yaw, kept only when yRotClamped.
  bool yRotClamped = false;
  float minCameraYRot = -15;
  float maxCameraYRot = 15;
  // Degrees a second: x turns the yaw, y the z angle.
  engine::Vector2 rotationSpeed;
  float rotationSpeedFactor = 1;
  // Per-frame keep factor of the spin once let go.
  float rotationDrag = 0.99f;
  bool isPressed = false;
  engine::Ref<engine::Transform> spawnPoint;
  engine::Ref<CarModel> currentModel;
  std::string currentCarId;
  // The stage effect, placed by the car's length.
  engine::Ref<engine::Transform> particleAnchor;
  engine::Vector3 dealerSpawnPosition;
  engine::Vector3 dealerSpawnEulers;
  engine::Vector3 customizeSpawnPosition;
  engine::Vector3 customizeSpawnEulers;
  int activeRequests = 0;
  // What the requests switch on and off: the rigs, the car and its touch area.
  engine::Ref<engine::GameObject> stage;

  // True adds a request, false removes one (never below none).
  void SetActive(bool active);
  void SetForDealer();
  void SetForCustomize();
  // The camera of the current rig, or null without one.
  engine::Camera* GetCurrentCamera() const;

  void ShowCar(const std::string& carId, int colorId, const std::string& decalId);
  void ShowCurrentPlayerCar();
  void ClearModel();

  // Each does nothing while no car is shown.
  void SetCurrentCarColor(const CarColorPreset& preset);
  void SetCurrentCarColorId(int colorId);
  // An index into the shown car's own list of colours.
  void SetCurrentCarColorIndex(int colorIndex);
  void SetCurrentCarDecal(const std::string& decalId);
  void SetCurrentCarDecalToDefault();
  void SetCurrentCarDecalColor(const engine::Color& color);
  void SetCurrentCarDecalColorId(int decalColorId);
  void SetCurrentCarPartGroupId(const std::string& carId, const std::string& partGroupId);
  // An owned car is shown with its own plate text; this changes the shown one.
  void SetCurrentCarPlateText(const std::optional<std::string>& text);

  // A swipe's move, in reference pixels.
  void Dragged(engine::Vector2 delta);
  void Pressed() { isPressed = true; }
  void Released() { isPressed = false; }
  void Focus() { isFocused = true; }
  void Unfocus() { isFocused = false; }

  // Degrees, the result in 0 up to 360: an angle half a turn or more above
  // the minimum becomes the minimum, then one half a turn or more below the
  // maximum becomes the maximum.
  static float ClampAngle(float angle, float min, float max);
  static constexpr const char* GetTag() { return "[CarShowcase] "; }

 protected:
  void Update() override;

 private:
  void UseRig(engine::Transform* rig);

  CarColorPreset shownColor;
  std::string shownDecalId;
};
