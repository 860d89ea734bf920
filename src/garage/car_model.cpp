/*
 * Runs the visible side of a car: it finds the model's parts, paints them, dresses the car for the
 * menu or a race, and moves wheels, body, flames and dust. Prepare collects the paint renderers
 * and the body group that the later calls build on. paintMaterial is the main shared state: once
 * SetDecal or SetForRace has set it, the paint calls change that one material instead of each
 * renderer's own. SetForRace also turns on isRaceMode, without which Update does nothing and a
 * part kit gets no flames.
 */
#include "garage/car_model.h"

#include <algorithm>
#include <string>

#include "content/decal_data.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween_sequence.h"
#include "engine/animation/tweens.h"
#include "engine/assets/resources.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/time.h"
#include "garage/car_manager.h"
#include "garage/car_model_animation.h"
#include "garage/car_model_part_group.h"
#include "race/effects/race_dust_templates.h"
#include "race/effects/shader_global_attributes.h"

namespace {

// The plate text's font size; its character size makes the line fit the plate.
constexpr int kPlateFontSize = 10;

using engine::Material;
using MaterialPtr = std::shared_ptr<Material>;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Accepts null, so Start can hand over materials that a model may not have.
void ApplySceneAttributes(const MaterialPtr& material) {
  if (material) CarModel::SetShaderAtributes(*material);
}

// The colour of `property` to white in 0.2 s and back after 0.2 s more.
void FlashProperty(const MaterialPtr& material, std::string_view property, const engine::Behaviour& owner) {
  // The tween calls these functions long after this one has returned, so they hold their own copy
  // of the name and a share of the material rather than the view.
  const std::string name(property);
  // Read before the tween begins, because the last step has to lead back to this colour when the
  // material itself shows white.
  const engine::Color before = material->GetColor(name);
  auto get = [material, name] { return material->GetColor(name); };
  auto set = [material, name](const engine::Color& value) { material->SetColor(name, value); };
  engine::Tweens::NewSequence()
      ->Append(engine::Tweens::To(get, set, engine::Color::White(), 0.2f))
      ->AppendInterval(0.2f)
      ->Append(engine::Tweens::To(get, set, before, 0.2f))
      ->SetOwner(owner);
}

}  // namespace

void CarModel::SetShaderAtributes(engine::Material& material) { ShaderGlobalAttributes::ApplyTo(material); }

// Gives null when the spawned model is of another ICarModel kind, so the result needs a check.
CarModel* CarModel::Spawn(std::string_view modelId) {
  return dynamic_cast<CarModel*>(ICarModel::Spawn(modelId));
}

// Finds the parts by their object names, so renaming an object in a model can lose it here.
// Everything directly under the root except the wheels is moved into the body group; that is what
// lets TiltBody and MoveBodyTo move the body while the wheels stay on the road. "BodyGroup" itself
// has no underscore and so does not count as a paint part.
void CarModel::Prepare() {
  colorableRenderers.clear();
  for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true))
    if (Contains(renderer->gameObject().name, "Body_")) colorableRenderers.emplace_back(renderer);
  engine::Transform& root = transform();
  frontWheelL = root.Find("Wheel_L");
  frontWheelR = root.Find("Wheel_R");
  engine::Transform* body = root.Find("BodyGroup");
  if (!body) {
    engine::GameObject* made = engine::GameObject::Create("BodyGroup");
    made->transform().SetParent(&root, false);
    made->transform().SetLocalPosition(engine::Vector3::Zero());
    body = &made->transform();
  }
  bodyGroup = body;
  // A copy of the child list, because SetParent takes children away from the root during the loop.
  const std::vector<engine::Transform*> children = root.Children();
  for (engine::Transform* child : children)
    if (child != body && !Contains(child->gameObject().name, "Wheel")) child->SetParent(body, false);
  // Searched after the move above, since only the body group's direct children are looked at. Both
  // are reset first so that a second run keeps nothing from the first. If several names match, the
  // last one wins.
  interior = nullptr;
  glass = nullptr;
  for (engine::Transform* part : body->Children()) {
    const std::string& name = part->gameObject().name;
    if (Contains(name, "Interior"))
      interior = &part->gameObject();
    else if (Contains(name, "Glass"))
      glass = &part->gameObject();
  }
}

// --- Creation and set-up ---------------------------------------------------------

void CarModel::Awake() {
  // The rims show nothing until the wheels turn; both share one material.
  if (engine::Renderer* rim = blurRimR.Get()) {
    MaterialPtr material = rim->material();
    engine::Color color = material->color();
    // Only the alpha goes to 0, the colour stays; RotateWheels raises the alpha with the spin.
    color.a = 0;
    material->SetColor(color);
    // blurRimMaterial is set only when both rims exist, and RotateWheels leaves the blur alone
    // while it is unset.
    if (engine::Renderer* other = blurRimB.Get()) {
      blurRimMaterial = material;
      other->SetMaterial(material);
    }
  }
}

// Gives all wheels one common copy of the first wheel's material, so that a change reaches them
// together and the shared original stays as it was. It relies on Awake having chosen
// blurRimMaterial.
void CarModel::Start() {
  if (!wheelRenderers.empty())
    if (engine::Renderer* first = wheelRenderers.front().Get(); first && first->sharedMaterial()) {
      wheelMaterial = std::make_shared<Material>(*first->sharedMaterial());
      for (const auto& wheel : wheelRenderers)
        if (engine::Renderer* live = wheel.Get()) live->SetMaterial(wheelMaterial);
    }
  ApplySceneAttributes(wheelMaterial);
  if (engine::Renderer* matte = matteRenderer.Get()) ApplySceneAttributes(matte->material());
  ApplySceneAttributes(blurRimMaterial);
}

// The colour has to come before the decal. On a fresh model paintMaterial is unset and SetColor
// reaches each paint renderer's material; SetDecal then picks the first renderer's, and a colour
// set after that would reach only this one.
void CarModel::Setup(const CarColorPreset& colorPreset, const std::string& decalId, bool withAnimation) {
  SetColor(colorPreset);
  SetDecal(decalId);
  if (withAnimation) SetupAnims();
  DisconnectFlares();
}

// For a model that keeps the paint and decal it already has.
void CarModel::Setup() {
  SetupAnims();
  DisconnectFlares();
}

// If the template does not spawn, animData is null and the Animate calls pass over the animation.
void CarModel::SetupAnims() {
  CarModelAnimation* animation =
      CreationHelper::SpawnLocal<CarModelAnimation>(CarModelAnimation::kTemplatePath, &transform(), engine::Vector3::Zero());
  animData = animation;
  if (animation) animation->Init(*this);
}

// Steers the front wheels to a fixed angle, hides the driver and puts the garage shader on each
// paint renderer's own material. Clearing isRaceMode stops the work in Update.
void CarModel::SetForMenu() {
  for (engine::Transform* group : {frontWheelGroupR.Get(), frontWheelGroupL.Get()})
    if (group) {
      engine::Vector3 angles = group->localEulerAngles();
      // Only the y angle is replaced; the group's other two angles stay as modelled.
      angles.y = kMenuSteer;
      group->SetLocalEulerAngles(angles);
    }
  if (engine::Transform* seat = driver.Get()) seat->gameObject().SetActive(false);
  const std::shared_ptr<engine::Shader> shader = engine::Shader::Find(kGarageShader);
  for (const auto& paint : colorableRenderers)
    if (engine::Renderer* live = paint.Get()) {
      MaterialPtr material = live->material();
      material->SetShader(shader);
      ApplySceneAttributes(material);
    }
  isRaceMode = false;
}

// Dresses the model for driving: dust, race glass, one shared paint material, flares, driver and
// flames. It needs the renderers and parts that Prepare found.
void CarModel::SetForRace(int32_t /*tier*/) {
  SetParticles();
  if (engine::GameObject* inside = interior.Get()) inside->SetActive(false);
  if (engine::GameObject* windows = glass.Get())
    if (engine::Renderer* renderer = windows->GetComponent<engine::Renderer>()) {
      // If the race glass does not load, the model's own glass stays, and glassMaterial is still
      // set so that Update can feed it.
      if (MaterialPtr race = engine::Resources::LoadMaterial(kRaceGlassMaterialPath)) renderer->SetSharedMaterial(race);
      glassMaterial = renderer->material();
    }
  if (!colorableRenderers.empty())
    if (engine::Renderer* first = colorableRenderers.front().Get()) {
      // The first paint renderer's material is handed to all the others, replacing theirs. From
      // here on a colour, a decal or the values from Update need to be written only once.
      paintMaterial = first->material();
      paintMaterial->SetShader(engine::Shader::Find(kIngameShader));
      for (const auto& paint : colorableRenderers)
        if (engine::Renderer* live = paint.Get()) live->SetMaterial(paintMaterial);
      ApplySceneAttributes(paintMaterial);
    }
  engine::Renderer* right = flareR.Get();
  engine::Renderer* left = flareL.Get();
  // The pair is turned only when both flares exist. The loop further down switches off the
  // remaining flares but spares these two, even if just one of them is there.
  if (right && left) {
    for (auto [flare, yaw] : {std::pair{right, flareGameRotationR}, std::pair{left, flareGameRotationL}}) {
      engine::Vector3 angles = flare->transform().localEulerAngles();
      angles.y = yaw;
      flare->transform().SetLocalEulerAngles(angles);
    }
  }
  EnableDriver();
  for (const auto& flare : flares)
    if (engine::Renderer* live = flare.Get(); live && live != right && live != left) live->SetEnabled(false);
  nitroParticles.clear();
  SpawnFlames(nitroEffectSlots);
  // SetExtraPartGroup looks at this flag before it spawns a kit's flames, so a kit with exhausts
  // has to be fitted after this call for them to appear.
  isRaceMode = true;
}

// Puts dust under each anchor that is set; a missing anchor or a failed spawn is skipped, so
// wheelDust can be shorter than the list of anchors. Update later hands these effects the distance
// to the finish.
void CarModel::SetParticles() {
  wheelDust.clear();
  for (const auto& anchor : fxDustWheelGameplay)
    if (engine::GameObject* slot = anchor.Get())
      if (auto* dust = CreationHelper::SpawnLocal<ParticleLifeTimeWheel>(kWheelDustTemplate, &slot->transform(),
                                                                          engine::Vector3::Zero())) {
        dust->transform().SetLocalScale(engine::Vector3::One());
        wheelDust.emplace_back(dust);
      }
  if (engine::GameObject* slot = fxDustMainGameplay.Get())
    if (auto* dust =
            CreationHelper::SpawnLocal<ParticleLifeTime>(kMainDustTemplate, &slot->transform(), engine::Vector3::Zero())) {
      dust->transform().SetLocalScale(engine::Vector3::One());
      mainDust = dust;
    }
}

// Adds to nitroParticles without clearing it. The callers decide: SetForRace empties the list
// first, while a kit's flames may join those already there.
void CarModel::SpawnFlames(const std::vector<engine::Ref<engine::GameObject>>& slots) {
  for (const auto& anchor : slots)
    if (engine::GameObject* slot = anchor.Get())
      if (auto* flame = CreationHelper::SpawnLocal<engine::ParticleSystem>(kNitroFlamePath, &slot->transform(),
                                                                           engine::Vector3::Zero())) {
        flame->transform().SetLocalRotation(engine::Quaternion::Identity());
        nitroParticles.emplace_back(flame);
      }
}

// Moves the plate texture by a fifth of its height per tier: tier 1 gives 0, tier 2 gives -0.2 and
// tier 5 gives -0.8.
void CarModel::SetPlate(int32_t tier) {
  if (engine::Renderer* plate = licenseRenderer.Get())
    plate->material()->SetMainTextureOffset({0, static_cast<float>(1 - tier) * 0.2f});
}

// The label is made at the first text that is not empty and reused afterwards, so a model that
// never gets a text carries no extra object.
void CarModel::SetPlateText(const std::optional<std::string>& text) {
  engine::Renderer* plate = licenseRenderer.Get();
  if (!plate) return;
  engine::TextLabel* label = plateText.Get();
  if (!label) {
    if (!text || text->empty()) return;
    // Stands in for the plate's size when its renderer is not a mesh renderer and has no bounds to
    // offer here.
    engine::Bounds face = engine::Bounds::FromSize(engine::Vector3::Zero(), {0.5f, 0.12f, 0.02f});
    if (const auto* mesh = dynamic_cast<const engine::MeshRenderer*>(plate)) face = mesh->LocalBounds();
    engine::GameObject* object = engine::GameObject::Create("PlateText");
    object->layer = plate->gameObject().layer;
    object->transform().SetParent(&plate->transform(), false);
    // Just outside the plate's outer face (its +z), read from outside.
    object->transform().SetLocalPosition(face.center + engine::Vector3{0, 0, face.extents.z + 0.004f});
    object->transform().SetLocalEulerAngles({0, 180, 0});
    label = object->AddComponent<engine::TextLabel>();
    label->SetOnSurface(true);
    label->SetAnchor(engine::TextPivot::Center);
    label->SetAlignment(engine::TextAlignment::Center);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetFontSize(kPlateFontSize);
    // A line three quarters of the plate's height.
    label->SetCharacterSize(1.5f * face.extents.y / (0.1f * static_cast<float>(kPlateFontSize)));
    label->SetColor({0.08f, 0.08f, 0.12f, 1});
    plateText = label;
  }
  // On an existing label a missing text blanks the line; the label itself stays for the next text.
  label->SetText(text.value_or(""));
}

// A length set on the model wins. Otherwise the first paint renderer is measured, which needs
// Prepare to have run, and 4 is the answer when there is none.
float CarModel::GetLength() const {
  if (length > 0) return length;
  if (colorableRenderers.empty()) return 4;
  const engine::Renderer* first = colorableRenderers.front().Get();
  if (!first) return 4;
  // The models are authored lying along their Y axis.
  return first->LocalBounds().size().y;
}

void CarModel::StopOwnAnimation() {
  if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

// --- Paint and parts ----------------------------------------------------------------

std::vector<MaterialPtr> CarModel::PaintTargets() {
  // Once set, paintMaterial stands for the whole body. Before that, each paint renderer still
  // alive contributes its own material.
  if (paintMaterial) return {paintMaterial};
  std::vector<MaterialPtr> own;
  for (const auto& paint : colorableRenderers)
    if (engine::Renderer* live = paint.Get()) own.push_back(live->material());
  return own;
}

void CarModel::SetColor(const CarColorPreset& colorPreset) {
  for (const MaterialPtr& material : PaintTargets()) {
    material->SetColor(colorPreset.bodyColor);
    // Shaders that have a _Color0 get the body colour there as well; the check keeps the others
    // untouched.
    if (material->HasProperty("_Color0")) material->SetColor("_Color0", colorPreset.bodyColor);
  }
}

void CarModel::SetDecal(const std::string& decalId) {
  // Done ahead of the early returns, so that paintMaterial is set even on a model whose decal
  // cannot change.
  if (!colorableRenderers.empty())
    if (engine::Renderer* first = colorableRenderers.front().Get()) paintMaterial = first->material();
  if (unchangeableDecal) return;
  const DecalData* decal = CarManager::Instance().GetDecal(decalId);
  if (!decal) return;
  const bool named = decal->textureName && !decal->textureName->empty();
  // A decal without a texture name is accepted only for NoneId. That one must go on to SetTexture,
  // or the previous decal would stay on the car.
  if (!named && decalId != DecalData::NoneId) return;
  if (!paintMaterial || !paintMaterial->HasProperty("_DecalTex")) return;
  paintMaterial->SetTexture("_DecalTex", decal->GetTexture());
  if (paintMaterial->HasProperty("_Vector")) paintMaterial->SetVector("_Vector", {decal->x, decal->y, decal->z, decal->w});
}

void CarModel::SetDecalColor(const engine::Color& color) {
  if (paintMaterial) {
    // With paintMaterial set the call ends here even if it has no _Color1, since PaintTargets
    // would return just the same material.
    if (paintMaterial->HasProperty("_Color1")) paintMaterial->SetColor("_Color1", color);
    return;
  }
  for (const MaterialPtr& material : PaintTargets())
    if (material->HasProperty("_Color1")) material->SetColor("_Color1", color);
}

// The old kit goes first, so an id that is unknown or has no path simply leaves the car without a
// kit.
void CarModel::SetExtraPartGroup(const std::string& carId, const std::string& partGroupId) {
  if (engine::Transform* kit = currentPartGroup.Get()) engine::Destroy(kit->gameObject());
  currentPartGroup = nullptr;
  const CarPartGroupData* group = CarManager::Instance().GetPartGroup(carId, partGroupId);
  if (!group || !group->path) return;
  engine::GameObject* kit =
      CreationHelper::SpawnLocal(std::string(kPartGroupsPath) + *group->path, bodyGroup.Get(), engine::Vector3::Zero());
  if (!kit) return;
  kit->transform().SetLocalPosition(engine::Vector3::Zero());
  kit->transform().SetLocalRotation(engine::Quaternion::Identity());
  kit->transform().SetLocalScale(engine::Vector3::One());
  currentPartGroup = &kit->transform();
  // In the menu the kit is only shown; flames belong to the race.
  if (!isRaceMode) return;
  const CarModelPartGroup* slots = kit->GetComponent<CarModelPartGroup>();
  // A kit without a CarModelPartGroup brings no exhausts, so the model's own flames stay in use.
  if (!slots) return;
  if (!nitroEffectSlots.empty()) {
    // The kit's exhausts replace the model's.
    for (const auto& flame : nitroParticles)
      if (engine::ParticleSystem* live = flame.Get()) engine::Destroy(live->gameObject());
    nitroParticles.clear();
  }
  SpawnFlames(slots->nitroEffectSlots);
}

// Gives each flare its own copy of its material, so that changing one flare changes neither the
// others nor the shared original.
void CarModel::DisconnectFlares() {
  for (const auto& flare : flares)
    if (engine::Renderer* live = flare.Get())
      if (MaterialPtr shared = live->sharedMaterial()) {
        auto copy = std::make_shared<Material>(*shared);
        copy->name = shared->name + "DC";
        live->SetMaterial(copy);
      }
}

// --- Race hooks -----------------------------------------------------------------------

void CarModel::RotateWheels(float spin, bool automatic) {
  // In automatic mode the given spin is ignored and the turn follows the frame time, which keeps
  // the speed the same at any frame rate.
  if (automatic) spin = engine::Time::deltaTime() * kWheelspinTurn;
  wheelRotation = spin;
  for (engine::Transform* wheel : {frontWheelR.Get(), frontWheelL.Get()})
    if (wheel) wheel->Rotate({wheelRotation, 0, 0});
  // Two models carry their rear wheels twice over.
  const std::string& name = gameObject().name;
  // With a spin of 10, each entry on these models turns by 5, so a wheel that is turned twice
  // still ends at 10.
  const float rear = Contains(name, "Car_31") || Contains(name, "Car_32") ? 0.5f : 1.0f;
  for (const auto* side : {&backWheelR, &backWheelL})
    for (const auto& wheel : *side)
      if (engine::Transform* live = wheel.Get()) live->Rotate({wheelRotation * rear, 0, 0});
  if (blurRimMaterial) {
    engine::Color color = blurRimMaterial->color();
    // The alpha follows the spin up to a limit: 35 gives 0.35, 70 and above give 0.7, and a
    // backward spin gives 0.
    color.a = engine::math::Clamp(wheelRotation, 0.0f, 70.0f) / 100;
    blurRimMaterial->SetColor(color);
  }
}

// Only stored here; the next Update in race mode uses it for the pace of envTimer and for
// _EnvSidePow.
void CarModel::SetEnvSpeed(float speed) { envSpeed = speed; }

void CarModel::AnimateForRevUp(float amount) {
  if (CarModelAnimation* animation = animData.Get()) animation->SetForRevUp(amount);
}

void CarModel::AnimateForRevDown(float amount) {
  if (CarModelAnimation* animation = animData.Get()) animation->SetForRevDown(amount);
}

void CarModel::AnimateForGearShift() {
  if (CarModelAnimation* animation = animData.Get()) animation->SetForShift();
}

void CarModel::AnimateForStart() {
  if (CarModelAnimation* animation = animData.Get()) {
    animation->SetForStart();
    animation->EnableBobbing();
  }
}

// The flash does not depend on the animation, so it also shows on a model without animData.
void CarModel::AnimateForNitro() {
  if (CarModelAnimation* animation = animData.Get()) animation->SetForNitro();
  Flash();
}

void CarModel::EnableBodyBobbing() {
  if (CarModelAnimation* animation = animData.Get()) animation->EnableBobbing();
}

// Starts the animation, the flash and the flames together. The flames are those spawned by
// SetForRace or by a kit, so before either there are none to play.
void CarModel::NitroEnabled() {
  AnimateForNitro();
  for (const auto& flame : nitroParticles)
    if (engine::ParticleSystem* live = flame.Get()) live->Play();
}

// Only the flames need stopping; the flash ends by itself after 0.2 + 0.2 + 0.2 = 0.6 seconds.
void CarModel::NitroDisabled() {
  for (const auto& flame : nitroParticles)
    if (engine::ParticleSystem* live = flame.Get()) live->Stop();
}

// Sets the angles outright rather than adding to them, so repeated calls do not build up.
void CarModel::TiltBody(engine::Vector3 eulers) {
  if (engine::Transform* body = bodyGroup.Get()) body->SetLocalEulerAngles(eulers);
}

void CarModel::TiltBody() { TiltBody(bodyTilt); }

// Replaces the height alone and keeps the body's place along the other two axes.
void CarModel::MoveBodyTo(float height) {
  if (engine::Transform* body = bodyGroup.Get()) {
    engine::Vector3 position = body->localPosition();
    position.y = height;
    body->SetLocalPosition(position);
  }
}

void CarModel::EnableDriver() {
  if (engine::Transform* seat = driver.Get()) seat->gameObject().SetActive(true);
}

void CarModel::Flash() {
  for (const MaterialPtr& material : PaintTargets()) {
    // The main colour is flashed without a check, the two others only where the shader has them.
    // Each property runs its own sequence and returns to its own colour.
    FlashProperty(material, Material::kColor, *this);
    for (std::string_view property : {"_SpecColor", "_DecalColor"})
      if (material->HasProperty(property)) FlashProperty(material, property, *this);
  }
}

void CarModel::Update() {
  if (!isRaceMode) return;
  // Signed distance along z: it is 0 at kFinishZ and changes sign there.
  const float toEnd = transform().position().z - kFinishZ;
  if (ParticleLifeTime* dust = mainDust.Get()) dust->toEndDistance = toEnd;
  for (const auto& wheel : wheelDust)
    if (ParticleLifeTimeWheel* live = wheel.Get()) live->toEndDistance = toEnd;
  // Counts down, faster at higher envSpeed, and stands still at 0. From 0, with envSpeed 25 and a
  // frame of 0.02 s, it goes to -0.5: the rotation is then -2.5 degrees about x, _EnvTimer is 0.05
  // and _EnvSidePow is 0.5, which reaches its full 1 at a speed of 50.
  envTimer -= engine::Time::deltaTime() * envSpeed;
  const engine::Matrix4x4 rotation = engine::Matrix4x4::Rotate(engine::Quaternion::FromEuler(envTimer * 5, 180, 0));
  // Either may be null, for example on a model without glass. Writing to these two is enough
  // because SetForRace gave the paint renderers one common material.
  for (const MaterialPtr& material : {paintMaterial, glassMaterial})
    if (material) {
      material->SetMatrix("_Rotation", rotation);
      material->SetFloat("_EnvTimer", envTimer / -10);
      material->SetFloat("_EnvSidePow", engine::math::Clamp01(envSpeed / 50));
    }
}
