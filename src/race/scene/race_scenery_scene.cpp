#include "race/scene/race_scenery_scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/creation_helper.h"
#include "engine/assets/material.h"
#include "engine/assets/texture.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/physics/box_collider.h"
#include "engine/render/blocks.h"
#include "engine/render/light.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "race/effects/animated_texture_offsets.h"
#include "race/effects/animated_texture_uv.h"
#include "race/physics/car.h"
#include "race/effects/car_flare.h"
#include "race/scene/game_carrier_scene.h"
#include "race/effects/glow.h"
#include "race/effects/lightmap_setter.h"
#include "race/effects/nitro_flame.h"
#include "race/effects/particle_life_time.h"
#include "race/effects/particle_life_time_wheel.h"
#include "race/scene/finish_fireworks.h"
#include "race/scene/race_car_body.h"
#include "race/control/race_control.h"
#include "race/effects/race_dust_templates.h"
#include "race/effects/race_flares.h"
#include "race/effects/road_texture_swapper.h"
#include "race/effects/shader_global_attributes.h"
#include "race/effects/simple_rotator.h"

// World units are metres; x across the strip (the player's lane at negative
// x), y up, and the cars drive towards smaller z.
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Transform;
using engine::Vector3;
using MaterialPtr = std::shared_ptr<Material>;

// The strip reaches a little behind the half-mile start and far enough past
// the finish for both cars to roll out.
constexpr float kNearEnd = kHalfStartZ + 80;
constexpr float kFarEnd = kFinishLineZ - 420;
constexpr float kStripLength = kNearEnd - kFarEnd;
constexpr float kStripMiddle = (kNearEnd + kFarEnd) * 0.5f;
constexpr float kRoadHalfWidth = 4.5f;
constexpr float kWallX = 5.6f;

// The stand-in car: 4 m long from its object's origin forwards (towards
// smaller z), the way a car model is placed under its car.
constexpr float kCarLength = 4;
constexpr float kCarWidth = 1.8f;

// A fixed scatter for the roadside, so the scene looks the same every race
// and takes nothing from the game's random numbers.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state(seed) {}
  float Next(float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }

 private:
  uint32_t state;
};

MaterialPtr Paint(std::string name, Color color, std::string shader = "Scene/Lit") {
  return engine::ColoredMaterial(std::move(name), color, std::move(shader));
}

constexpr auto Piece = engine::PlacedObject;
using engine::Block;

struct Palette {
  MaterialPtr asphalt = Paint("Road", {0.2f, 0.2f, 0.22f, 1}, "Scene/Road");
  MaterialPtr shoulder = Paint("Shoulder", {0.33f, 0.32f, 0.3f, 1});
  MaterialPtr grass = Paint("Grass", {0.24f, 0.42f, 0.2f, 1});
  MaterialPtr paintWhite = Paint("LinePaint", {0.93f, 0.93f, 0.9f, 1});
  MaterialPtr paintBlack = Paint("LineBlack", {0.05f, 0.05f, 0.05f, 1});
  MaterialPtr concrete = Paint("Barrier", {0.7f, 0.7f, 0.68f, 1});
  MaterialPtr kerbRed = Paint("BarrierRed", {0.75f, 0.12f, 0.1f, 1});
  MaterialPtr steel = Paint("Steel", {0.45f, 0.47f, 0.5f, 1});
  MaterialPtr lamp = Paint("Lamp", {1, 0.95f, 0.75f, 1}, "Scene/Unlit");
  MaterialPtr trunk = Paint("Trunk", {0.35f, 0.25f, 0.16f, 1});
  MaterialPtr leaves = Paint("Leaves", {0.16f, 0.36f, 0.17f, 1});
  MaterialPtr banner = Paint("Banner", {0.8f, 0.1f, 0.1f, 1}, "Scene/Scrolling");
  MaterialPtr screen = Paint("Screen", {0.15f, 0.3f, 0.55f, 1}, "Scene/Sheet");
  MaterialPtr mountain = Paint("Mountain", {0.42f, 0.47f, 0.56f, 1});
  std::vector<MaterialPtr> buildings = {Paint("BuildingA", {0.62f, 0.58f, 0.52f, 1}),
                                        Paint("BuildingB", {0.5f, 0.53f, 0.58f, 1}),
                                        Paint("BuildingC", {0.68f, 0.64f, 0.6f, 1})};
  MaterialPtr stand = Paint("Stand", {0.55f, 0.56f, 0.6f, 1});
  MaterialPtr crowd = Paint("Crowd", {0.6f, 0.3f, 0.35f, 1});
  MaterialPtr amber = Paint("StageAmber", {1, 0.65f, 0.1f, 1}, "Scene/Unlit");
  MaterialPtr green = Paint("StageGreen", {0.2f, 0.9f, 0.3f, 1}, "Scene/Unlit");
};

// --- Light -----------------------------------------------------------------

void BuildLight() {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetLocalRotation(engine::Quaternion::FromEuler(50, 30, 0));
  engine::Light* light = sun->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Directional);
  light->SetColor({1, 0.96f, 0.88f, 1});
  light->SetIntensity(0.8f);
  engine::RenderSettings::SetAmbientLight({0.42f, 0.45f, 0.52f, 1});
  engine::RenderSettings::SetAmbientIntensity(1);

  // The strip's baked light: one atlas the road and barriers sit in.
  engine::LightmapSettings::SetLightmaps(
      {{std::make_shared<engine::Texture>(engine::Texture{"Lightmap-0", 1024, 1024}), nullptr}});

  // What the stand-in cars' paint declares, so the holder's settings reach it.
  engine::Shader::Declare("Car/Paint", {"_Color", "_SceneMatteBrightness", "_FakeAO", "_RimColor"});
  GameObject* holder = GameObject::Create("ShaderGlobalAttributes");
  ShaderGlobalAttributes* attributes = holder->AddComponent<ShaderGlobalAttributes>();
  attributes->attribute1 = 1.2f;
  attributes->attribute2 = 0.4f;
  attributes->color1 = {0.85f, 0.9f, 1, 1};
}

// Keeps the object's place in the strip's lightmap whenever it is enabled.
void Bake(MeshRenderer& renderer, engine::Vector4 placement) {
  LightmapSetter* setter = renderer.gameObject().AddComponent<LightmapSetter>();
  setter->lightmapSettings = {0, placement};
  setter->defaultLightmapSettings = setter->lightmapSettings;
}

// --- The strip -------------------------------------------------------------

void BuildStrip(Transform* root, const Palette& palette, RoadTextureSwapper* swapper) {
  MeshRenderer* road =
      Block(root, "Road", {0, -0.05f, kStripMiddle}, {2 * kRoadHalfWidth, 0.1f, kStripLength}, palette.asphalt);
  Bake(*road, {1, 0.5f, 0, 0});
  if (swapper) {
    auto normal = std::make_shared<engine::Texture>(engine::Texture{"Road", 512, 512});
    auto blurred = std::make_shared<engine::Texture>(engine::Texture{"RoadBlurred", 512, 512});
    swapper->groups.push_back({normal, blurred, palette.asphalt});
  }
  for (float side : {-1.0f, 1.0f}) {
    const char* name = side < 0 ? "Left" : "Right";
    Block(root, std::string(name) + "Shoulder", {side * (kWallX - 0.3f), -0.06f, kStripMiddle},
          {2 * (kWallX - kRoadHalfWidth), 0.1f, kStripLength}, palette.shoulder);
    Block(root, std::string(name) + "Grass", {side * 160, -0.12f, kStripMiddle}, {310, 0.1f, kStripLength + 1200},
          palette.grass);
    MeshRenderer* wall = Block(root, std::string(name) + "Barrier", {side * kWallX, 0.45f, kStripMiddle},
                               {0.4f, 0.9f, kStripLength}, palette.concrete);
    Bake(*wall, {1, 0.25f, 0, side < 0 ? 0.5f : 0.75f});
    // A red stripe along the top of the wall.
    Block(root, std::string(name) + "BarrierStripe", {side * kWallX, 0.95f, kStripMiddle}, {0.42f, 0.1f, kStripLength},
          palette.kerbRed);
  }
}

void BuildMarkings(Transform* root, const Palette& palette) {
  GameObject* markings = Piece(root, "Markings", Vector3::Zero());
  Transform* parent = &markings->transform();
  for (float side : {-1.0f, 1.0f})
    Block(parent, side < 0 ? "LeftEdgeLine" : "RightEdgeLine", {side * (kRoadHalfWidth - 0.3f), 0.005f, kStripMiddle},
          {0.15f, 0.01f, kStripLength}, palette.paintWhite);
  // The dashed line between the lanes: 3 m of paint every 12 m.
  int dash = 0;
  for (float z = kNearEnd - 6; z > kFarEnd; z -= 12)
    Block(parent, "LaneDash" + std::to_string(dash++), {0, 0.005f, z}, {0.15f, 0.01f, 3}, palette.paintWhite);

  Block(parent, "QuarterStartLine", {0, 0.006f, kQuarterStartZ}, {2 * kRoadHalfWidth - 0.2f, 0.012f, 0.4f},
        palette.paintWhite);
  Block(parent, "HalfStartLine", {0, 0.006f, kHalfStartZ}, {2 * kRoadHalfWidth - 0.2f, 0.012f, 0.4f},
        palette.paintWhite);
  // The finish: two rows of checks across the strip.
  constexpr float kCheck = 0.6f;
  const int across = static_cast<int>((2 * kRoadHalfWidth) / kCheck);
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < across; ++i) {
      const float x = -kRoadHalfWidth + kCheck * (static_cast<float>(i) + 0.5f);
      const float z = kFinishLineZ + kCheck * (static_cast<float>(row) - 0.5f);
      Block(parent, "FinishCheck", {x, 0.006f, z}, {kCheck, 0.012f, kCheck},
            (i + row) % 2 == 0 ? palette.paintWhite : palette.paintBlack);
    }
}

// --- Roadside ---------------------------------------------------------------

// A light mast: a pole, an arm over the barrier, a lamp with a flare and a
// glowing halo.
engine::Light* BuildMast(Transform* parent, const Palette& palette, float side, float z, int index,
                         const std::shared_ptr<engine::Flare>& flare) {
  GameObject* mast = Piece(parent, "LightMast" + std::to_string(index), {side * 7.2f, 0, z});
  Transform* at = &mast->transform();
  Block(at, "Pole", {0, 4.5f, 0}, {0.25f, 9, 0.25f}, palette.steel);
  Block(at, "Arm", {-side * 1.2f, 8.9f, 0}, {2.4f, 0.15f, 0.15f}, palette.steel);
  MeshRenderer* lamp = Block(at, "Lamp", {-side * 2.2f, 8.7f, 0}, {0.8f, 0.25f, 0.4f}, palette.lamp);
  engine::Light* light = lamp->gameObject().AddComponent<engine::Light>();
  light->SetType(engine::LightType::Point);
  light->SetRange(25);
  light->SetColor({1, 0.95f, 0.8f, 1});
  light->SetFlare(flare);
  MeshRenderer* halo =
      Block(at, "Halo", {-side * 2.2f, 8.5f, 0}, {1.6f, 0.5f, 1}, Paint("Halo", {1, 0.9f, 0.6f, 0.3f}));
  Glow* glow = halo->gameObject().AddComponent<Glow>();
  // Neighbouring masts pulse out of step.
  glow->glowTime = 2.4f + 0.4f * static_cast<float>(index % 3);
  return light;
}

void BuildTree(Transform* parent, const Palette& palette, Vector3 at, float height, int index) {
  GameObject* tree = Piece(parent, "Tree" + std::to_string(index), at);
  Block(&tree->transform(), "Trunk", {0, height * 0.2f, 0}, {0.4f, height * 0.4f, 0.4f}, palette.trunk);
  Block(&tree->transform(), "Crown", {0, height * 0.62f, 0}, {height * 0.45f, height * 0.6f, height * 0.45f},
        palette.leaves);
}

// The start lights stand on the shoulder beside the player's lane, not
// between the lanes: the chase cameras ride there, and would drive through
// them (their glowing bulbs filling the view) as they follow the car away.
constexpr float kStartTreeX = -(kRoadHalfWidth + kWallX) / 2;

void BuildStartTree(Transform* parent, const Palette& palette, float startZ, const char* name) {
  GameObject* tree = Piece(parent, name, {kStartTreeX, 0, startZ - 2});
  Transform* at = &tree->transform();
  Block(at, "Post", {0, 1.2f, 0}, {0.18f, 2.4f, 0.18f}, palette.steel);
  for (int i = 0; i < 3; ++i) {
    MeshRenderer* bulb = Block(at, "Amber" + std::to_string(i), {0, 2.6f - 0.32f * static_cast<float>(i), 0.1f},
                               {0.5f, 0.22f, 0.12f}, palette.amber);
    Glow* glow = bulb->gameObject().AddComponent<Glow>();
    glow->glowTime = 1.5f;
  }
  Block(at, "Green", {0, 1.6f, 0.1f}, {0.5f, 0.22f, 0.12f}, palette.green);
}

void BuildFinish(Transform* parent, const Palette& palette, RaceControl& control) {
  GameObject* gantry = Piece(parent, "FinishGantry", {0, 0, kFinishLineZ});
  Transform* at = &gantry->transform();
  for (float side : {-1.0f, 1.0f})
    Block(at, side < 0 ? "LeftLeg" : "RightLeg", {side * 6.4f, 3.6f, 0}, {0.5f, 7.2f, 0.5f}, palette.steel);
  Block(at, "Beam", {0, 7.3f, 0}, {13.4f, 0.5f, 0.6f}, palette.steel);
  MeshRenderer* banner = Block(at, "Banner", {0, 6.3f, 0.05f}, {11, 1.4f, 0.2f}, palette.banner);
  AnimatedTextureOffsets* scroll = banner->gameObject().AddComponent<AnimatedTextureOffsets>();
  scroll->offsetSpeed = {0.004f, 0};
  scroll->fps = 30;
  // A sign turning over the gantry.
  MeshRenderer* sign = Block(at, "Sign", {0, 9, 0}, {2.2f, 2.2f, 0.15f}, palette.kerbRed);
  sign->gameObject().AddComponent<SimpleRotator>()->speed = 20;

  // Fireworks on both sides of the gantry, for the player's win only.
  FinishFireworks* fireworks = gantry->AddComponent<FinishFireworks>();
  fireworks->control = &control;
  for (float side : {-1.0f, 1.0f}) {
    GameObject* burst = Piece(at, side < 0 ? "LeftFireworks" : "RightFireworks", {side * 6.4f, 8, 0});
    engine::ParticleSystem* system = burst->AddComponent<engine::ParticleSystem>();
    auto& settings = system->settings();
    settings.playOnAwake = false;
    settings.loop = false;
    settings.duration = 2;
    settings.startColor = {1, 0.8f, 0.3f, 0.9f};
    // Sized here: a particle multiplier would set them off as the scene opens.
    settings.startSize = 0.9f;
    settings.startSpeed = 12;
    settings.startLifetime = 1.5f;
    system->emission().ratePerSecond = 60;
    fireworks->particleSystems.emplace_back(system);
  }

  // The grandstand by the line, on the player's side.
  GameObject* grandstand = Piece(parent, "Grandstand", {-13, 0, kFinishLineZ + 10});
  for (int step = 0; step < 4; ++step) {
    const float h = 1.2f + 1.2f * static_cast<float>(step);
    const float x = 2.4f - 1.6f * static_cast<float>(step);
    Block(&grandstand->transform(), "Step" + std::to_string(step), {x, h * 0.5f, 0}, {1.6f, h, 60}, palette.stand);
    Block(&grandstand->transform(), "Crowd" + std::to_string(step), {x + 0.2f, h + 0.35f, 0}, {0.8f, 0.7f, 56},
          palette.crowd);
  }
}

void BuildRoadside(Transform* root, const Palette& palette, RaceFlares& flares, RaceControl& control) {
  GameObject* roadside = Piece(root, "Roadside", Vector3::Zero());
  Transform* parent = &roadside->transform();

  auto flare = std::make_shared<engine::Flare>(engine::Flare{"FX/Flares/Mast"});
  int mast = 0;
  for (float z = kNearEnd - 20; z > kFarEnd; z -= 60)
    for (float side : {-1.0f, 1.0f}) flares.lights.emplace_back(BuildMast(parent, palette, side, z, mast++, flare));

  Scatter scatter(20240611u);
  int tree = 0;
  for (float z = kNearEnd; z > kFarEnd - 200; z -= 28)
    for (float side : {-1.0f, 1.0f})
      BuildTree(parent, palette, {side * scatter.Next(11, 22), 0, z + scatter.Next(-8, 8)}, scatter.Next(5, 9), tree++);
  int building = 0;
  for (float z = kNearEnd + 60; z > kFarEnd - 200; z -= 45)
    for (float side : {-1.0f, 1.0f}) {
      const Vector3 size{scatter.Next(10, 22), scatter.Next(6, 26), scatter.Next(12, 30)};
      Block(parent, "Building" + std::to_string(building), {side * scatter.Next(36, 70), size.y * 0.5f, z}, size,
            palette.buildings[static_cast<size_t>(building) % palette.buildings.size()]);
      ++building;
    }
  // Hills closing the view down the strip.
  for (int i = 0; i < 7; ++i) {
    const float h = scatter.Next(40, 110);
    Block(parent, "Hill" + std::to_string(i), {-330 + 110 * static_cast<float>(i), h * 0.5f - 5, kFarEnd - 420},
          {scatter.Next(130, 200), h, 60}, palette.mountain);
  }

  // The screen by the quarter-mile start plays its sheet over and over.
  MeshRenderer* screen = Block(parent, "StartScreen", {12, 6, kQuarterStartZ - 20}, {0.3f, 4.5f, 8}, palette.screen);
  AnimatedTextureUV* sheet = screen->gameObject().AddComponent<AnimatedTextureUV>();
  sheet->colCount = 4;
  sheet->rowCount = 4;
  sheet->totalCells = 16;
  sheet->fps = 8;
  sheet->loop = true;
  sheet->playOnAwake = true;
  Block(parent, "StartScreenLeg", {12, 1.9f, kQuarterStartZ - 20}, {0.3f, 3.8f, 0.3f}, palette.steel);

  BuildStartTree(parent, palette, kQuarterStartZ, "QuarterStartTree");
  BuildStartTree(parent, palette, kHalfStartZ, "HalfStartTree");
  BuildFinish(parent, palette, control);
}

// --- The cars ----------------------------------------------------------------

engine::ParticleSystem* Particles(Transform* parent, const char* name, Vector3 at, Color color, float size) {
  GameObject* object = Piece(parent, name, at);
  engine::ParticleSystem* system = object->AddComponent<engine::ParticleSystem>();
  auto& settings = system->settings();
  settings.startColor = color;
  settings.startSize = size;
  settings.maxParticles = 300;
  return system;
}

// A light's lamp and its flare quad just outside the body, so the car's own
// shell only hides the flares that face away from the camera.
void BuildCarLight(Transform* body, const std::string& name, Vector3 at, Color lampColor, int32_t blockers) {
  Block(body, name + "Lamp", at, {0.36f, 0.16f, 0.04f}, Paint(name + "Lamp", lampColor, "Car/Light"));
  const float outwards = at.z > 0 ? 0.04f : -0.04f;
  // The flare is the lamp's light washed towards white, half see-through.
  Color flareColor = Color::Lerp(lampColor, Color::White(), 0.4f);
  flareColor.a = 0.55f;
  MeshRenderer* quad = Block(body, name + "Flare", {at.x, at.y, at.z + outwards}, {0.8f, 0.4f, 0.01f},
                             Paint(name + "Flare", flareColor, "Car/Flare"));
  quad->gameObject().AddComponent<CarFlare>()->layerMask = blockers;
}

void DressCar(RaceControl& control, Car& car) {
  // What blocks a car's flares: the cars and the roadside on the default layer.
  constexpr int32_t kBlockers = 1 << 0;
  GameObject* bodyObject = Piece(&car.transform(), "Body", Vector3::Zero());
  Transform* body = &bodyObject->transform();
  RaceCarBody* dressing = bodyObject->AddComponent<RaceCarBody>();
  dressing->control = &control;
  dressing->car = &car;

  const float middle = -kCarLength * 0.5f;
  const Color glass{0.12f, 0.15f, 0.2f, 1};
  MeshRenderer* shell = Block(body, "Shell", {0, 0.62f, middle}, {kCarWidth, 0.7f, kCarLength},
                              Paint("CarPaint", {0.8f, 0.8f, 0.82f, 1}, "Car/Paint"));
  MeshRenderer* roof = Block(body, "Roof", {0, 1.22f, middle + 0.2f}, {kCarWidth - 0.3f, 0.5f, 1.9f},
                             Paint("CarRoof", {0.8f, 0.8f, 0.82f, 1}, "Car/Paint"));
  Block(body, "Windscreen", {0, 1.2f, middle - 0.8f}, {kCarWidth - 0.36f, 0.42f, 0.06f},
        Paint("CarGlass", glass, "Car/Glass"));
  Block(body, "RearWindow", {0, 1.2f, middle + 1.16f}, {kCarWidth - 0.36f, 0.4f, 0.06f},
        Paint("CarGlass", glass, "Car/Glass"));
  dressing->paint = {shell, roof};
  engine::BoxCollider* hull = shell->gameObject().AddComponent<engine::BoxCollider>();
  hull->SetSize({kCarWidth, 0.7f, kCarLength});

  const MaterialPtr tyre = Paint("Tyre", {0.06f, 0.06f, 0.06f, 1});
  for (float axle : {-0.75f, -kCarLength + 0.75f})
    for (float side : {-1.0f, 1.0f})
      Block(body, "Wheel", {side * (kCarWidth * 0.5f - 0.1f), 0.34f, axle}, {0.3f, 0.68f, 0.68f}, tyre);

  BuildCarLight(body, "TailLeft", {-0.62f, 0.75f, 0.02f}, {1, 0.1f, 0.08f, 1}, kBlockers);
  BuildCarLight(body, "TailRight", {0.62f, 0.75f, 0.02f}, {1, 0.1f, 0.08f, 1}, kBlockers);
  BuildCarLight(body, "HeadLeft", {-0.6f, 0.7f, -kCarLength - 0.02f}, {1, 0.97f, 0.85f, 1}, kBlockers);
  BuildCarLight(body, "HeadRight", {0.6f, 0.7f, -kCarLength - 0.02f}, {1, 0.97f, 0.85f, 1}, kBlockers);

  // The dust the car leaves behind it and throws up from its rear wheels.
  dressing->mainDust = CreationHelper::SpawnLocal<ParticleLifeTime>(kMainDustTemplate, body, {0, 0.4f, 0.8f});
  for (float side : {-1.0f, 1.0f})
    if (auto* spray = CreationHelper::SpawnLocal<ParticleLifeTimeWheel>(kWheelDustTemplate, body,
                                                                        {side * (kCarWidth * 0.5f - 0.1f), 0.1f, 0.1f}))
      dressing->wheelDust.emplace_back(spray);

  // The nitro flame out of the exhaust; the car plays it while nitro burns.
  engine::ParticleSystem* flame = Particles(body, "NitroFlame", {0.5f, 0.35f, 0.25f}, {0.45f, 0.6f, 1, 0.9f}, 0.5f);
  flame->settings().playOnAwake = false;
  flame->settings().startSpeed = 3;
  flame->settings().startLifetime = 0.25f;
  flame->emission().ratePerSecond = 80;
  if (!car.nitroFlame) car.nitroFlame = flame->gameObject().AddComponent<NitroFlame>();
}

}  // namespace

void BuildRaceScenery(RaceControl& control) {
  RegisterRaceDustTemplates();
  BuildLight();
  GameObject* scenery = GameObject::Create("Scenery");
  Transform* root = &scenery->transform();
  const Palette palette;
  BuildStrip(root, palette, control.roadTextureSwapper.Get());
  BuildMarkings(root, palette);
  GameObject* flaresObject = GameObject::Create("RaceFlares");
  RaceFlares* flares = flaresObject->AddComponent<RaceFlares>();
  BuildRoadside(root, palette, *flares, control);
  // The switch reads its first light when it wakes, after the builder.
  for (Car* car : {control.player.car.Get(), control.opponent.car.Get()})
    if (car) DressCar(control, *car);
}
