#include "garage/car_showcase_layout.h"

#include <memory>
#include <string>

#include "core/device/device.h"
#include "engine/assets/material.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/game_object.h"
#include "garage/car_showcase.h"
#include "garage/car_showcase_dragger.h"
#include "menu/control/menu_control.h"
#include "menu/widgets/menu_parts.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Far below the menus, and apart from each other.
constexpr float kStageDepthBelow = -1000;
constexpr float kStageSpacing = 100;
// The stage draws before the menu camera, which draws the menus over it.
constexpr float kBackdropCameraDepth = -20;
constexpr float kStageCameraDepth = -10;
constexpr engine::Color kShowroomColor{0.09f, 0.1f, 0.13f, 1};
constexpr engine::Color kFloorColor{0.2f, 0.21f, 0.25f, 1};
// The touch area stands behind every pane, so the panes' own targets come first.
constexpr float kTouchAreaDepth = 400;

// A swipe of about a tenth of the screen a frame spins the car at some
// 60 degrees a second.
constexpr float kSwipeFactor = 40;

// The rigs' height over the floor, the cameras' distance and their tilt.
struct Rig {
  const char* name;
  float height;
  float distance;
  float fieldOfView;
  float tilt;
};
// The dealer's rig looks at a car turned a third of the way to the camera,
// from a little above; the customisation's stands closer and lower.
constexpr Rig kCustomizeRig{"CameraPivot", 0.6f, 8.5f, 30, -6};
constexpr Rig kDealerRig{"CameraPivot2", 0.6f, 10, 30, -10};
constexpr Vector3 kDealerEulers{0, -40, 0};
constexpr Vector3 kCustomizeEulers{0, -15, 0};
// The customisation's windows keep to the right edge of a wide screen; the
// car moves as far towards the left (the rig's camera sees +z to its left),
// so that the windows stand beside it and not over it. Stage units per unit
// of width beyond the 4:3 design.
constexpr float kCustomizeShiftPerRange = 2.6f;
constexpr float kDesignRatio = 4.0f / 3;

using menu_parts::Child;

Transform* BuildRig(Transform& world, const Rig& rig) {
  GameObject* pivot = Child(world, rig.name, {0, rig.height, 0});
  pivot->transform().SetLocalEulerAngles({0, 0, rig.tilt});
  // On the rig's x axis, so its z angle raises and lowers the camera and
  // its yaw takes it round the car.
  GameObject* eye = Child(pivot->transform(), "Camera", {-rig.distance, 0, 0});
  eye->transform().SetLocalRotation(engine::Quaternion::LookAlong({1, 0, 0}));
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(rig.fieldOfView);
  camera->SetNearClipPlane(0.3f);
  camera->SetFarClipPlane(60);
  camera->SetDepth(kStageCameraDepth);
  camera->SetClearMode(engine::CameraClear::SolidColor);
  camera->SetBackgroundColor(kShowroomColor);
  // Touches reach the stage through the menu camera's touch area.
  camera->SetEventMask(0);
  pivot->SetActive(false);
  return &pivot->transform();
}

void BuildFloor(Transform& world) {
  GameObject* floor = Child(world, "Floor", {0, -0.03f, 0});
  engine::MeshRenderer* renderer = floor->AddComponent<engine::MeshRenderer>();
  renderer->SetLocalBounds(engine::Bounds::FromSize(Vector3::Zero(), {7, 0.06f, 7}));
  auto material = std::make_shared<engine::Material>("ShowroomFloor", "Scene/Lit");
  material->SetColor(kFloorColor);
  renderer->SetSharedMaterial(std::move(material));
}

// requests: what the stage starts with.
CarShowcase* BuildShowcase(Transform& root, const std::string& name, float across, int requests) {
  GameObject* object = Child(root, name);
  CarShowcase* showcase = object->AddComponent<CarShowcase>();
  showcase->activeRequests = requests;
  showcase->rotationSpeedFactor = kSwipeFactor;
  showcase->dealerSpawnEulers = kDealerEulers;
  showcase->customizeSpawnEulers = kCustomizeEulers;
  showcase->customizeSpawnPosition = {0, 0, kCustomizeShiftPerRange * (Device::UIRange() - kDesignRatio)};

  GameObject* stage = Child(object->transform(), "Stage");
  stage->SetActive(requests > 0);
  showcase->stage = stage;
  GameObject* world = Child(stage->transform(), "World", {across, kStageDepthBelow, 0});
  BuildFloor(world->transform());
  GameObject* spawn = Child(world->transform(), "SpawnPoint");
  showcase->spawnPoint = &spawn->transform();
  showcase->particleAnchor = &Child(spawn->transform(), "StageEffect")->transform();
  showcase->cameraPivot = BuildRig(world->transform(), kCustomizeRig);
  showcase->cameraPivot2 = BuildRig(world->transform(), kDealerRig);

  GameObject* area = Child(stage->transform(), "StageTouchArea", {0, 0, kTouchAreaDepth});
  area->AddComponent<engine::BoxCollider>()->SetSize({40, 20, 0.2f});
  area->AddComponent<CarShowcaseDragger>()->carShowcase = showcase;
  // The dealer's look until a screen chooses.
  showcase->SetForDealer();
  return showcase;
}

}  // namespace

void BuildShowcases(GameObject& root, MenuControl& control, engine::Camera& menuCamera) {
  // The menus are drawn over the stage; a camera of no objects clears the
  // menu's sky below both.
  menuCamera.SetClearMode(engine::CameraClear::DepthOnly);
  GameObject* backdrop = GameObject::Create("MenuBackdrop");
  engine::Camera* sky = backdrop->AddComponent<engine::Camera>();
  sky->SetDepth(kBackdropCameraDepth);
  sky->SetClearMode(engine::CameraClear::SolidColor);
  sky->SetBackgroundColor(kMenuSkyColor);
  sky->SetCullingMask(0);
  sky->SetEventMask(0);

  // The menu's start takes one request away from the main stage: it is off
  // until a car screen asks for it. The special stage is off from the start,
  // or its camera would draw its empty showroom over every screen.
  control.mainShowcase = BuildShowcase(root.transform(), "MainShowcase", 0, 1);
  control.specialShowcase = BuildShowcase(root.transform(), "SpecialShowcase", kStageSpacing, 0);
}
