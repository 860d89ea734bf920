#pragma once
// What a racing car asks of its visual model. The model itself belongs to the
// garage (garage/car_model.h implements this); the car only needs these
// operations, so the race does not depend on the garage.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/car_color_preset.h"
#include "engine/math/color.h"
#include "engine/world/component.h"

class ICarModel : public engine::Behaviour {
 public:
  // The object template "Prefabs/" + model id made at the origin, and the model
  // on it; null (the template lookup logs it) when there is no such template.
  static ICarModel* Spawn(std::string_view modelId);
  // Whether there is a template to spawn for the model id (logs nothing).
  static bool Exists(std::string_view modelId);

  // Length in world units.
  virtual float GetLength() const = 0;
  // Once spawned for a race: the race moves the car itself, so a model that
  // animates itself stops that here.
  virtual void StopOwnAnimation() {}
  // Race look for the scenery of that map tier.
  virtual void SetForRace(int32_t mapTier) = 0;
  // Paint and decal; with `setupAnimations` also the body animations.
  virtual void Setup(const CarColorPreset& colorPreset, const std::string& decalId, bool setupAnimations) = 0;
  // Body animations only, keeping the model's own paint.
  virtual void Setup() = 0;
  virtual void SetPlate(int32_t tier) = 0;
  // The player's own text on the plate; none or empty leaves it blank.
  virtual void SetPlateText(const std::optional<std::string>& text) { (void)text; }
  virtual void SetDecalColor(const engine::Color& color) = 0;
  virtual void SetExtraPartGroup(const std::string& carId, const std::string& partGroupId) = 0;

  // Ratio: engine speed over the gear's top engine speed.
  virtual void AnimateForRevUp(float ratio) = 0;
  virtual void AnimateForRevDown(float ratio) = 0;
  virtual void AnimateForStart() = 0;
  virtual void AnimateForGearShift() = 0;
  virtual void NitroEnabled() = 0;
  virtual void NitroDisabled() = 0;
  virtual void RotateWheels(float amount, bool wheelspin) = 0;
  // Miles per hour, for the scrolling reflections.
  virtual void SetEnvSpeed(float speed) = 0;
};
