#pragma once
// The component at the root of every car model: it paints the body with a
// colour preset, puts the decal and its colour on the paint, fits a body kit,
// shows the tier's plate, turns the wheels and fades the blurred rims, scrolls
// the paint's reflections in the race, plays the nitro flames with a white
// flash, and hands the race's revving, launch, gear changes and nitro to the
// body animation. The menus dress it with SetForMenu, the race with
// SetForRace; the two looks are exclusive.
//
// By convention the paint renderers are named with "Body_", the front wheels
// are "Wheel_L" and "Wheel_R", and all that is not a wheel hangs under
// "BodyGroup" (see Prepare).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/material.h"
#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "race/effects/particle_life_time.h"
#include "race/effects/particle_life_time_wheel.h"
#include "race/physics/i_car_model.h"

class CarModelAnimation;

class CarModel : public ICarModel {
 public:
  static constexpr std::string_view kPartGroupsPath = "PartGroups/";
  static constexpr std::string_view kNitroFlamePath = "NitroFlame";
  static constexpr std::string_view kRaceGlassMaterialPath = "CarWindowsRace";
  static constexpr std::string_view kGarageShader = "pallow407/Car/Paint/Garage";
  static constexpr std::string_view kIngameShader = "pallow407/Car/Paint/Ingame";
  // The finish line's z, from which the dust measures its distance to go.
  static constexpr float kFinishZ = 68.75f;
  // Front wheels turned for the showroom.
  static constexpr float kMenuSteer = 30;
  // Wheel turn per update while the wheels spin freely, per second.
  static constexpr float kWheelspinTurn = 2777;

  // The object template "Prefabs/" + model id at the origin, and its model;
  // null when there is no such template.
  static CarModel* Spawn(std::string_view modelId);

  // What the authoring tool does when the component is attached: finds the
  // paint renderers, the front wheels, the body group (made when missing,
  // everything but the wheels moved under it) and its interior and glass.
  void Prepare();

  // Creation and set-up.
  void Setup(const CarColorPreset& colorPreset, const std::string& decalId, bool withAnimation) override;
  void Setup() override;
  void SetupAnims();
  void SetForMenu();
  // The race look; the same for every tier.
  void SetForRace(int32_t tier) override;
  // The plate texture holds the five tiers as rows a fifth apart.
  void SetPlate(int32_t tier) override;
  // Written on the plate's outer face, dark on its colour.
  void SetPlateText(const std::optional<std::string>& text) override;
  float GetLength() const override;
  void StopOwnAnimation() override;

  // Paint and parts.
  void SetColor(const CarColorPreset& colorPreset);
  void SetDecal(const std::string& decalId);
  void SetDecalColor(const engine::Color& color) override;
  void SetExtraPartGroup(const std::string& carId, const std::string& partGroupId) override;
  void DisconnectFlares();

  // Race hooks.
  void RotateWheels(float spin, bool automatic) override;
  void SetEnvSpeed(float speed) override;
  void AnimateForRevUp(float amount) override;
  void AnimateForRevDown(float amount) override;
  void AnimateForGearShift() override;
  void AnimateForStart() override;
  void AnimateForNitro();
  void EnableBodyBobbing();
  void NitroEnabled() override;
  void NitroDisabled() override;
  void TiltBody(engine::Vector3 eulers);
  void TiltBody();
  void MoveBodyTo(float height);
  void EnableDriver();
  // The paint, and the decal's colour, flash white and back.
  void Flash();
  // The race's dust under the dust slots.
  void SetParticles();
  // The scene's shader settings, for each of them the material carries.
  static void SetShaderAtributes(engine::Material& material);

  static std::string GetTag() { return "[CarModel] "; }
  static std::string GetTag(const std::string& what) { return "[CarModel/" + what + "] "; }

  // Set in the template.
  std::vector<engine::Ref<engine::Renderer>> colorableRenderers;
  engine::Ref<engine::Transform> frontWheelR;
  engine::Ref<engine::Transform> frontWheelL;
  std::vector<engine::Ref<engine::Transform>> backWheelR;
  std::vector<engine::Ref<engine::Transform>> backWheelL;
  engine::Ref<engine::Transform> bodyGroup;
  engine::Ref<engine::GameObject> interior;
  engine::Ref<engine::GameObject> glass;
  float wheelRotation = 0;
  engine::Vector3 bodyTilt;
  engine::Ref<engine::Renderer> blurRimR;
  engine::Ref<engine::Renderer> blurRimB;
  engine::Ref<engine::Transform> frontWheelGroupR;
  engine::Ref<engine::Transform> frontWheelGroupL;
  engine::Ref<CarModelAnimation> animData;
  std::vector<engine::Ref<engine::Renderer>> flares;
  engine::Ref<engine::Transform> driver;
  engine::Ref<engine::Renderer> licenseRenderer;
  // The plate's text, made the first time there is one.
  engine::Ref<engine::TextLabel> plateText;
  engine::Ref<engine::Renderer> flareR;
  engine::Ref<engine::Renderer> flareL;
  float flareGameRotationR = 0;
  float flareGameRotationL = 0;
  std::vector<engine::Ref<engine::GameObject>> nitroEffectSlots;
  std::vector<engine::Ref<engine::GameObject>> fxDustWheelGameplay;
  engine::Ref<engine::GameObject> fxDustMainGameplay;
  engine::Ref<engine::Transform> currentPartGroup;
  bool unchangeableDecal = false;
  // The model's length when above 0.
  float length = -1;
  engine::Ref<engine::Renderer> matteRenderer;
  std::vector<engine::Ref<engine::Renderer>> wheelRenderers;

  // Kept at run time.
  std::shared_ptr<engine::Material> paintMaterial;
  std::shared_ptr<engine::Material> blurRimMaterial;
  std::shared_ptr<engine::Material> glassMaterial;
  std::shared_ptr<engine::Material> wheelMaterial;
  float envSpeed = 0;
  float envTimer = 0;
  bool isRaceMode = false;
  std::vector<engine::Ref<engine::ParticleSystem>> nitroParticles;
  std::vector<engine::Ref<ParticleLifeTimeWheel>> wheelDust;
  engine::Ref<ParticleLifeTime> mainDust;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The materials a change of paint goes to: the shared paint, else each
  // paint renderer's own.
  std::vector<std::shared_ptr<engine::Material>> PaintTargets();
  void SpawnFlames(const std::vector<engine::Ref<engine::GameObject>>& slots);
};
