/*
 * Builds car models, body kits, the animation tuning and the nitro flame out of plain boxes and
 * registers them as templates. Register is the entry point: it declares the paint shaders, stores
 * the race glass and decal textures, then ties a builder to each path. A model's id is hashed into
 * a Shape, from which BuildModel derives the positions and sizes of its pieces while filling in
 * the references CarModel works with. Axes are shared by all the builders: the nose points to -z,
 * y is up, and negative x is the side tagged "L".
 */
#include "garage/car_model_templates.h"

#include <cstdint>
#include <memory>

#include "engine/animation/animation_curve.h"
#include "engine/assets/material.h"
#include "engine/assets/resources.h"
#include "engine/assets/texture.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/blocks.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "garage/car_model.h"
#include "garage/car_model_animation.h"
#include "garage/car_model_drive.h"
#include "garage/car_model_part_group.h"
#include "garage/decal_pictures.h"
#include "race/effects/race_dust_templates.h"

namespace car_model_templates {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Transform;
using engine::Vector3;
using MaterialPtr = std::shared_ptr<Material>;

// What the paint shaders carry, so the model's paint calls find them.
const std::vector<std::string> kPaintProperties = {
    "_Color",     "_Color0",   "_Color1",     "_DecalTex",   "_Vector",
    "_SpecColor", "_DecalColor", "_Rotation", "_EnvTimer",   "_EnvSidePow",
    "_SceneMatteBrightness", "_FakeAO", "_RimColor"};
constexpr const char* kGlassShader = "Car/Glass";
constexpr const char* kSolidShader = "Car/Solid";
constexpr const char* kLightShader = "Car/Light";
constexpr const char* kFlareShader = "Car/Flare";

// The look of one model, varied by its number so neighbouring cars differ.
struct Shape {
  // ShapeOf replaces every one of these defaults. They describe a middling car, in model units.
  float length = 4.4f;
  float width = 1.85f;
  float bodyHeight = 0.62f;
  float cabinHeight = 0.46f;
  float cabinLength = 1.9f;
  // The cabin's middle, along the car (positive towards the rear).
  float cabinShift = 0.2f;
  float wheelRadius = 0.34f;
  bool spoiler = false;
  bool scoop = false;
};

// Scatters the bits so that hashes of similar ids end up far apart. Each step can be undone (a
// shift-xor or an odd multiplier), so two different inputs never give the same output.
uint32_t Mix(uint32_t value) {
  value ^= value >> 16;
  value *= 0x7feb352du;
  value ^= value >> 15;
  value *= 0x846ca68bu;
  value ^= value >> 16;
  return value;
}

// 0..1, the `salt`-th figure of the model.
float Figure(std::string_view modelId, uint32_t salt) {
  // Unsigned arithmetic wraps, and the cast to uint8_t keeps a byte's value the same whether char
  // is signed or not, so an id gives the same figure on every run and platform.
  uint32_t hash = 2166136261u;
  for (char c : modelId) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  // The low 16 bits run from 0 to 65535, so both 0 and 1 can be reached. The salt shifts the hash
  // before mixing, which makes the traits of one car independent of each other.
  return static_cast<float>(Mix(hash + salt * 0x9e3779b9u) & 0xffff) / 65535.0f;
}

// Each trait has a salt of its own; changing one alters that trait on every car. With figures of
// 0.5 the length is 4.0 + 0.4 = 4.4 and the cabin 4.4 * 0.44 = 1.94 long.
Shape ShapeOf(std::string_view modelId) {
  Shape shape;
  shape.length = 4.0f + 0.8f * Figure(modelId, 1);
  shape.width = 1.75f + 0.2f * Figure(modelId, 2);
  shape.bodyHeight = 0.5f + 0.2f * Figure(modelId, 3);
  shape.cabinHeight = 0.36f + 0.16f * Figure(modelId, 4);
  // The cabin scales with the car, so the length has to be settled before these two lines.
  shape.cabinLength = shape.length * (0.38f + 0.12f * Figure(modelId, 5));
  shape.cabinShift = shape.length * (0.02f + 0.08f * Figure(modelId, 6));
  shape.wheelRadius = 0.32f + 0.05f * Figure(modelId, 7);
  // True for a little under half of the range of figures.
  shape.spoiler = Figure(modelId, 8) > 0.55f;
  shape.scoop = Figure(modelId, 9) > 0.6f;
  return shape;
}

MaterialPtr Paint(const std::string& name, Color color, const std::string& shader) {
  return engine::ColoredMaterial(name, color, shader);
}

constexpr auto Piece = engine::PlacedObject;
using engine::Block;

// The paint's decal colour is white until the car's own is set.
MaterialPtr BodyPaint() {
  MaterialPtr paint = Paint("CarPaint", {0.75f, 0.75f, 0.78f, 1}, std::string(CarModel::kGarageShader));
  paint->SetColor("_Color1", Color::White());
  return paint;
}

// The initialisers run for each Palette, so every BuildModel or BuildKit call asks for its own
// set. Within one model the pieces hold the same pointers: all its painted blocks share one paint
// material.
struct Palette {
  MaterialPtr paint = BodyPaint();
  MaterialPtr glass = Paint("CarWindows", {0.16f, 0.2f, 0.26f, 1}, kGlassShader);
  MaterialPtr tyre = Paint("CarTyre", {0.07f, 0.07f, 0.07f, 1}, kSolidShader);
  MaterialPtr rim = Paint("CarRim", {0.7f, 0.72f, 0.75f, 1}, kSolidShader);
  // Alpha starts at 0, so the blurred rim begins faded out.
  MaterialPtr blurRim = Paint("CarRimBlur", {0.8f, 0.82f, 0.85f, 0}, kSolidShader);
  MaterialPtr matte = Paint("CarMatte", {0.12f, 0.12f, 0.13f, 1}, kSolidShader);
  MaterialPtr interior = Paint("CarInterior", {0.2f, 0.16f, 0.14f, 1}, kSolidShader);
  MaterialPtr driver = Paint("CarDriver", {0.85f, 0.2f, 0.15f, 1}, kSolidShader);
  MaterialPtr plate = Paint("CarPlate", {0.95f, 0.85f, 0.2f, 1}, kSolidShader);
  MaterialPtr tail = Paint("CarTailLight", {1, 0.1f, 0.08f, 1}, kLightShader);
  MaterialPtr head = Paint("CarHeadLight", {1, 0.97f, 0.85f, 1}, kLightShader);
  MaterialPtr flare = Paint("CarFlare", {1, 0.6f, 0.55f, 0.55f}, kFlareShader);
};

// A wheel that turns about its X axis, its tyre and rim under it.
Transform* Wheel(Transform* parent, const std::string& name, Vector3 at, const Shape& shape, const Palette& palette,
                 CarModel& model, float side) {
  GameObject* wheel = Piece(parent, name, at);
  // Boxes take full sizes, so the radius is doubled.
  const float d = 2 * shape.wheelRadius;
  // Only the tyre is listed in wheelRenderers; the rim is left out.
  model.wheelRenderers.emplace_back(Block(&wheel->transform(), "Tyre", Vector3::Zero(), {0.28f, d, d}, palette.tyre));
  // The side's sign pushes the rim outwards. The tyre reaches 0.14 from the wheel's middle and the
  // rim, centred at 0.145, reaches 0.155, so it shows on the outer face.
  Block(&wheel->transform(), "Rim", {side * 0.145f, 0, 0}, {0.02f, d * 0.62f, d * 0.62f}, palette.rim);
  return &wheel->transform();
}

// Assembles one car with its origin on the ground, midway along its length. Wheels and dust slots
// hang on the root and the rest under the body group, so pitch and bob move only the latter.
// Returns null when the root can't be created.
GameObject* BuildModel(const std::string& modelId) {
  const Shape shape = ShapeOf(modelId);
  const Palette palette;
  GameObject* root = GameObject::Create(modelId);
  if (!root) return nullptr;
  CarModel* model = root->AddComponent<CarModel>();
  model->length = shape.length;
  Transform* at = &root->transform();
  const float half = shape.length / 2;
  const float hw = shape.width / 2;
  const float r = shape.wheelRadius;
  // A car 4.4 long has its nose at -2.2, its front axle at -1.4 and its rear axle at 1.45.
  const float frontAxle = -half + 0.8f;
  const float rearAxle = half - 0.75f;

  // Wheels, outside the body group: they keep their height while it bobs.
  for (float side : {-1.0f, 1.0f}) {
    const char* tag = side < 0 ? "L" : "R";
    // The group carries the position and the wheel sits at zero inside it, which keeps a steering
    // turn of the group apart from the wheel's own roll about X. At height r the tyre just touches
    // the ground.
    GameObject* steer = Piece(at, std::string("FrontWheelGroup_") + tag, {side * (hw - 0.14f), r, frontAxle});
    Transform* front = Wheel(&steer->transform(), std::string("Wheel_") + tag, Vector3::Zero(), shape, palette, *model, side);
    Transform* rear = Wheel(at, std::string("BackWheel_") + tag, {side * (hw - 0.14f), r, rearAxle}, shape, palette,
                            *model, side);
    // Front wheels only. The disc spans 0.155 to 0.165 from the wheel's middle, so it starts where
    // the rim's outer face ends and covers it, being wider as well (0.7 of the diameter against
    // 0.62).
    MeshRenderer* blur = Block(front, "BlurRim", {side * 0.16f, 0, 0}, {0.01f, 2 * r * 0.7f, 2 * r * 0.7f},
                               palette.blurRim);
    if (side < 0) {
      model->frontWheelL = front;
      model->frontWheelGroupL = &steer->transform();
      model->backWheelL.emplace_back(rear);
      model->blurRimB = blur;
    } else {
      model->frontWheelR = front;
      model->frontWheelGroupR = &steer->transform();
      model->backWheelR.emplace_back(rear);
      model->blurRimR = blur;
    }
  }

  GameObject* bodyObject = Piece(at, "BodyGroup", Vector3::Zero());
  Transform* body = &bodyObject->transform();
  model->bodyGroup = body;
  // The body's underside lies a little below the wheel centres. With a radius of 0.34 and a body
  // height of 0.62, the sill is at 0.306 and the top at 0.926.
  const float sill = r * 0.9f;
  const float top = sill + shape.bodyHeight;
  model->colorableRenderers.emplace_back(Block(body, "Body_Lower", {0, sill + shape.bodyHeight / 2, 0},
                                               {shape.width, shape.bodyHeight, shape.length}, palette.paint));
  const float cabinTop = top + shape.cabinHeight;
  model->colorableRenderers.emplace_back(Block(body, "Body_Cabin", {0, top + shape.cabinHeight / 2, shape.cabinShift},
                                               {shape.width - 0.3f, shape.cabinHeight, shape.cabinLength},
                                               palette.paint));
  // The windows wrap the cabin, a hair outside it.
  GameObject* glass = Piece(body, "Glass", {0, top + shape.cabinHeight * 0.55f, shape.cabinShift});
  MeshRenderer* windows = glass->AddComponent<MeshRenderer>();
  // The bounds are 0.04 wider than the cabin, so the glass stands 0.02 proud on each side and
  // isn't hidden in the paint.
  windows->SetLocalBounds(engine::Bounds::FromSize(
      Vector3::Zero(), {shape.width - 0.26f, shape.cabinHeight * 0.6f, shape.cabinLength - 0.3f}));
  windows->SetSharedMaterial(palette.glass);
  model->glass = glass;
  GameObject* inside = Piece(body, "Interior", {0, top, shape.cabinShift});
  Block(&inside->transform(), "Seats", Vector3::Zero(), {shape.width - 0.5f, 0.2f, shape.cabinLength * 0.6f},
        palette.interior);
  model->interior = inside;
  // Sits on the "L" side, 0.2 ahead of the cabin's middle. The helmet hangs under a separate
  // object so that model->driver can stand for the whole figure.
  GameObject* driver = Piece(body, "Driver", {-0.4f, top + 0.1f, shape.cabinShift - 0.2f});
  Block(&driver->transform(), "Helmet", Vector3::Zero(), {0.3f, 0.3f, 0.3f}, palette.driver);
  model->driver = &driver->transform();

  // Bumpers, the grille and the plate at the rear.
  model->matteRenderer =
      Block(body, "Bumpers", {0, sill + 0.08f, 0}, {shape.width + 0.04f, 0.16f, shape.length + 0.06f}, palette.matte);
  // The bumper box ends 0.03 behind the body and the plate starts there, clear of the paint. The
  // plate's lower edge, at sill + 0.24, is above the bumper's top at sill + 0.16.
  model->licenseRenderer = Block(body, "Plate", {0, sill + 0.3f, half + 0.04f}, {0.5f, 0.12f, 0.02f}, palette.plate);
  if (shape.scoop)
    model->colorableRenderers.emplace_back(
        Block(body, "Body_Scoop", {0, top + 0.06f, -half + 1}, {0.6f, 0.12f, 0.8f}, palette.paint));
  if (shape.spoiler) {
    // The post rises from the body's top to 0.24 above it, and the spoiler blade starts at 0.235,
    // so the two overlap slightly and leave no gap.
    Block(body, "SpoilerPost", {0, top + 0.12f, half - 0.2f}, {0.8f, 0.24f, 0.08f}, palette.matte);
    model->colorableRenderers.emplace_back(
        Block(body, "Body_Spoiler", {0, top + 0.26f, half - 0.15f}, {shape.width - 0.1f, 0.05f, 0.36f}, palette.paint));
  }
  (void)cabinTop;

  // Lights: two flares kept for the race, the rest lit only in the menu.
  for (float side : {-1.0f, 1.0f}) {
    const char* tag = side < 0 ? "L" : "R";
    const float x = side * (hw - 0.3f);
    Block(body, std::string("TailLight_") + tag, {x, top - 0.14f, half + 0.02f}, {0.36f, 0.14f, 0.04f}, palette.tail);
    Block(body, std::string("HeadLight_") + tag, {x, top - 0.16f, -half - 0.02f}, {0.36f, 0.12f, 0.04f},
          palette.head);
    // Set 0.04 further out than the lamp, which puts the flare in front of the lamp's face instead
    // of inside it.
    MeshRenderer* tailFlare =
        Block(body, std::string("Flare_") + tag, {x, top - 0.14f, half + 0.06f}, {0.7f, 0.35f, 0.01f}, palette.flare);
    MeshRenderer* headFlare = Block(body, std::string("HeadFlare_") + tag, {x, top - 0.16f, -half - 0.06f},
                                    {0.7f, 0.35f, 0.01f}, palette.flare);
    // All four flares go into the list, but only the tail pair is also kept as flareL and flareR.
    model->flares.emplace_back(tailFlare);
    model->flares.emplace_back(headFlare);
    (side < 0 ? model->flareL : model->flareR) = tailFlare;
  }
  model->flareGameRotationL = -8;
  model->flareGameRotationR = 8;

  // Where the flames and the dust come out.
  model->nitroEffectSlots.emplace_back(Piece(body, "NitroSlot", {0.5f, sill + 0.1f, half + 0.1f}));
  // These slots sit one wheel radius behind the rear axle, near the ground. They hang on the root
  // so the dust doesn't pitch with the body, whereas the nitro slot above follows it.
  for (float side : {-1.0f, 1.0f})
    model->fxDustWheelGameplay.emplace_back(
        Piece(at, side < 0 ? "DustWheel_L" : "DustWheel_R", {side * (hw - 0.14f), 0.1f, rearAxle + r}));
  model->fxDustMainGameplay = Piece(at, "DustMain", {0, 0.4f, half + 0.8f});
  // Has to come after the body group and wheels are assigned, since it reads them from the model
  // and skips what is null. The radius sets how far the wheels roll: at 0.34, the 14 units of road
  // come to 2359 degrees, rounded to 26 quarter turns, or 2340.
  car_model_drive::AddDriveStates(*model, r);
  return root;
}

// A kit: a splitter, skirts and a wing; the second of each car's two kits
// brings side exhausts of its own.
GameObject* BuildKit(const std::string& path, bool ownExhausts) {
  // Names the root after the last part of the path: "Kits/9_2" gives "9_2". Without a slash, npos
  // + 1 wraps to 0 and the whole path is used.
  GameObject* root = GameObject::Create(path.substr(path.rfind('/') + 1));
  if (!root) return nullptr;
  const Palette palette;
  const MaterialPtr carbon = Paint("KitCarbon", {0.1f, 0.1f, 0.11f, 1}, kSolidShader);
  Transform* at = &root->transform();
  // Kit pieces have fixed places, the same for every car, laid out around a length of 4.4, whose
  // nose is at -2.2.
  Block(at, "Splitter", {0, 0.3f, -2.2f}, {1.9f, 0.06f, 0.3f}, carbon);
  for (float side : {-1.0f, 1.0f})
    Block(at, side < 0 ? "Skirt_L" : "Skirt_R", {side * 0.95f, 0.32f, 0}, {0.08f, 0.14f, 2.4f}, carbon);
  Block(at, "Wing", {0, 1.3f, 2.0f}, {1.9f, 0.06f, 0.4f}, carbon);
  for (float side : {-1.0f, 1.0f})
    Block(at, side < 0 ? "WingPost_L" : "WingPost_R", {side * 0.6f, 1.1f, 2.0f}, {0.06f, 0.4f, 0.12f}, carbon);
  if (ownExhausts) {
    // Added only to kits with exhausts, so the component's presence tells that the kit brings
    // flame slots.
    CarModelPartGroup* group = root->AddComponent<CarModelPartGroup>();
    for (float side : {-1.0f, 1.0f}) {
      Block(at, side < 0 ? "Exhaust_L" : "Exhaust_R", {side * 0.7f, 0.35f, 2.25f}, {0.14f, 0.14f, 0.2f}, palette.matte);
      // The exhaust box ends at z 2.35 and the slot sits at 2.4, so flames start just behind the
      // pipe.
      group->nitroEffectSlots.emplace_back(
          Piece(at, side < 0 ? "KitNitroSlot_L" : "KitNitroSlot_R", {side * 0.7f, 0.35f, 2.4f}));
    }
  }
  return root;
}

// Tuned for a lean of a few degrees: nose up while revving and at the launch,
// a smaller kick at each gear change and at nitro, a gentle bob.
GameObject* BuildAnimData() {
  GameObject* root = GameObject::Create("ModelAnimData");
  if (!root) return nullptr;
  CarModelAnimation* animation = root->AddComponent<CarModelAnimation>();
  // Peaks a quarter of the way through and returns to 0. The return matters: a finished kick
  // leaves its last value in the tilt sum for good.
  const engine::AnimationCurve bump({{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {1, 0, 0, 0}});
  // Fields are curve, time, amplitude. The curve is linear, so half the maximum engine speed
  // targets 1.25 degrees and full speed 2.5.
  animation->rev = {engine::AnimationCurve::Linear(0, 0, 1, 1), 0.4f, 2.5f};
  // Only the time and the curve are used for the settle; it runs from the current lean to 0, so
  // the amplitude plays no part.
  animation->revInteria = {engine::AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 1};
  animation->start = {bump, 1.2f, 4};
  animation->shift = {bump, 0.5f, 1.5f};
  animation->nitro = {bump, 0.8f, 2.5f};
  // Up, down and back to the starting height, so the repeated cycle joins without a jump.
  animation->bodyBobbing = {engine::AnimationCurve({{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {0.75f, -1, 0, 0}, {1, 0, 0, 0}}),
                            0.6f, 0.015f};
  // Needed for any pitch at all, since the default of 0 would clamp the sum to 0. A full revving
  // lean of 2.5 with the launch's peak of 4 makes 6.5 and is cut to 5.
  animation->tiltMax = 5;
  return root;
}

GameObject* BuildNitroFlame() {
  GameObject* root = GameObject::Create("NitroFlame");
  if (!root) return nullptr;
  engine::ParticleSystem* system = root->AddComponent<engine::ParticleSystem>();
  auto& settings = system->settings();
  // The flame must stay silent until nitro is switched on, not burn as soon as it is spawned.
  settings.playOnAwake = false;
  settings.startColor = {0.45f, 0.6f, 1, 0.9f};
  settings.startSize = 0.45f;
  settings.startSpeed = 3;
  settings.startLifetime = 0.25f;
  settings.maxParticles = 200;
  // At 80 a second and a lifetime of 0.25 s, about 20 particles are alive at once, well below the
  // limit of 200.
  system->emission().ratePerSecond = 80;
  return root;
}

// A path that already has a template keeps it, so repeated registration changes nothing and a
// builder registered earlier wins.
void RegisterOnce(const std::string& path, engine::Resources::TemplateBuilder builder) {
  if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder));
}

}  // namespace

// Built on the first call and kept, so the returned reference stays valid. It holds 26 ids.
const std::vector<std::string>& ModelIds() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> all;
    for (int n = 1; n <= 24; ++n) all.push_back("Car_" + std::to_string(n));
    all.push_back("Car_51");
    all.push_back("Police_1");
    return all;
  }();
  return ids;
}

// Two kits for each of 17 cars, 34 paths such as "Kits/9_1". Register reads the kit number from
// the last character, so it must stay a single digit at the end.
std::vector<std::string> KitPaths() {
  std::vector<std::string> paths;
  std::vector<int> cars;
  for (int n = 9; n <= 24; ++n) cars.push_back(n);
  cars.push_back(51);
  for (int n : cars)
    for (int kit : {1, 2}) paths.push_back("Kits/" + std::to_string(n) + "_" + std::to_string(kit));
  return paths;
}

void RegisterModel(std::string_view modelId) {
  const std::string id(modelId);
  // The builder captures a string of its own, because the characters behind modelId may be gone by
  // the time it runs.
  RegisterOnce("Prefabs/" + id, [id] { return BuildModel(id); });
}

void Register() {
  RegisterRaceDustTemplates();
  // Both paint shaders declare the same properties, so the paint calls find them in the menu look
  // and the race look alike.
  engine::Shader::Declare(std::string(CarModel::kGarageShader), kPaintProperties);
  engine::Shader::Declare(std::string(CarModel::kIngameShader), kPaintProperties);
  // The race's windows: darker, and shared by every race model.
  Material raceGlass(std::string(CarModel::kRaceGlassMaterialPath), kGlassShader);
  raceGlass.SetColor({0.08f, 0.1f, 0.14f, 1});
  engine::Resources::RegisterMaterial(std::string(CarModel::kRaceGlassMaterialPath), raceGlass);
  for (std::string_view decal : decal_pictures::kNames)
    engine::Resources::RegisterTexture("Decals/" + std::string(decal), decal_pictures::Draw(decal, 256));
  for (const std::string& id : ModelIds()) RegisterModel(id);
  for (const std::string& path : KitPaths()) {
    // Looks at the last character only: "Kits/9_2" has its own exhausts, "Kits/12_1" doesn't.
    const bool ownExhausts = path.back() == '2';
    // Captures by value, since path refers into a temporary list that ends with the loop. The key
    // becomes, for example, "PartGroups/Kits/9_2", while BuildKit gets the path without that
    // prefix.
    RegisterOnce(std::string(CarModel::kPartGroupsPath) + path, [path, ownExhausts] { return BuildKit(path, ownExhausts); });
  }
  RegisterOnce(std::string(CarModelAnimation::kTemplatePath), BuildAnimData);
  RegisterOnce(std::string(CarModel::kNitroFlamePath), BuildNitroFlame);
}

}  // namespace car_model_templates
