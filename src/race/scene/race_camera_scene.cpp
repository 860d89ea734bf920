#include "race/scene/race_camera_scene.h"

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "race/physics/car.h"
#include "race/camera/game_camera.h"
#include "race/camera/race_alt_camera_trigger.h"
#include "race/camera/race_camera.h"
#include "race/camera/race_camera_control.h"
#include "race/camera/race_camera_tweens.h"
#include "race/camera/race_end_camera.h"
#include "race/camera/steady_cam.h"

// World units are metres; the cars drive towards smaller z, the player in the
// lane at x < 0. A camera looks along its local +z, so a yaw of 180 looks down
// the strip and a positive pitch looks down.

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::TransformChannel;
using engine::Vector3;

// Seconds after the loading screen hides at which each intro shot comes on.
// The first shot already has a depth below 0, which ends the intro: the fade
// from black then runs over the fly-bys instead of hiding them all, and the
// start-line rig (depth below 0 too) is where the race starts from.
constexpr float kIntroTimes[] = {0.0f, 1.5f, 3.0f};
constexpr const char* kRevTrigger = "Rev";
constexpr const char* kPlayerColliderName = "PlayerCollider";
// The close chase camera's zone, in world z (both strips pass through it).
constexpr float kCloseZoneStartZ = 300;
constexpr float kCloseZoneEndZ = 200;

engine::GameObject* Child(engine::GameObject& parent, const char* name, Vector3 localPosition,
                          Vector3 localEuler = Vector3::Zero()) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->transform().SetParent(&parent.transform(), false);
  object->transform().SetLocalPosition(localPosition);
  object->transform().SetLocalEulerAngles(localEuler);
  return object;
}

// A camera with its listener, known to the effects as a game camera.
engine::Camera* AddCamera(engine::GameObject& object, float fieldOfView, float depth) {
  engine::Camera* camera = object.AddComponent<engine::Camera>();
  camera->SetFieldOfView(fieldOfView);
  camera->SetDepth(depth);
  camera->SetNearClipPlane(0.1f);
  camera->SetFarClipPlane(1500);
  object.AddComponent<engine::AudioListener>();
  object.AddComponent<GameCamera>();
  return camera;
}

// A curve through the values at times 0, 1 and 2 (the scrubbed clips' three poses).
AnimationCurve ThreePoses(float atMin, float atMid, float atEnd) {
  AnimationCurve curve;
  curve.AddKey(0, atMin);
  curve.AddKey(1, atMid);
  curve.AddKey(2, atEnd);
  // Straight segments: the blend is already smoothed by the camera.
  std::vector<engine::CurveKey> keys = curve.keys();
  for (size_t i = 0; i < keys.size(); ++i) {
    const float before = i > 0 ? keys[i].value - keys[i - 1].value : keys[i + 1].value - keys[i].value;
    const float after = i + 1 < keys.size() ? keys[i + 1].value - keys[i].value : before;
    keys[i].inTangent = before;
    keys[i].outTangent = after;
  }
  return AnimationCurve(keys);
}

struct Pose {
  Vector3 position;
  float yaw = 0;
};

// A clip of three poses of the child at path, at times 0, 1 and 2.
engine::AnimationClipPtr ThreePoseClip(const char* name, const std::string& path, const Pose (&poses)[3],
                                       bool withYaw) {
  auto clip = AnimationClip::Create(name, 2);
  clip->SetTransformCurve(path, TransformChannel::LocalPositionX,
                          ThreePoses(poses[0].position.x, poses[1].position.x, poses[2].position.x));
  clip->SetTransformCurve(path, TransformChannel::LocalPositionY,
                          ThreePoses(poses[0].position.y, poses[1].position.y, poses[2].position.y));
  clip->SetTransformCurve(path, TransformChannel::LocalPositionZ,
                          ThreePoses(poses[0].position.z, poses[1].position.z, poses[2].position.z));
  if (withYaw)
    clip->SetTransformCurve(path, TransformChannel::LocalEulerY, ThreePoses(poses[0].yaw, poses[1].yaw, poses[2].yaw));
  return clip;
}

engine::ClipPlayer* AddScrubbedClip(engine::GameObject& object, const engine::AnimationClipPtr& clip) {
  engine::ClipPlayer* player = object.AddComponent<engine::ClipPlayer>();
  player->playAutomatically = false;
  player->AddClip(clip);
  return player;
}

// The intro: two fly-by shots and the start-line rig, all on the start pivot
// so they stand at the start of whichever strip is raced.
void BuildIntroCameras(RaceCameraControl& director) {
  engine::GameObject* pivot = Child(director.gameObject(), "StartPivot", Vector3::Zero());

  // Low in front of the cars, looking back at them, dollying across.
  engine::GameObject* front = Child(*pivot, "IntroCamera1", {-3.5f, 0.5f, -7}, {-4, 20, 0});
  engine::Camera* frontCamera = AddCamera(*front, 50, -1);
  auto dolly = AnimationClip::Create("IntroDolly", 1.5f);
  dolly->SetTransformCurve("", TransformChannel::LocalPositionX, AnimationCurve::Linear(0, -3.5f, 1.5f, -2.0f));
  engine::ClipPlayer* dollyPlayer = front->AddComponent<engine::ClipPlayer>();
  dollyPlayer->clip = dolly;

  // High on the opponent's side, looking down across both lanes.
  engine::GameObject* side = Child(*pivot, "IntroCamera2", {7, 3.2f, 3}, {18, -110, 0});
  engine::Camera* sideCamera = AddCamera(*side, 45, 0);

  // Behind the cars on the line: it revs back with the countdown and is the
  // shot the race starts from. A depth below 0 marks the end of the intro.
  engine::GameObject* rig = Child(*pivot, "StartCameraRig", {0, 1.8f, 7.5f});
  engine::GameObject* dollyArm = Child(*rig, "Dolly", Vector3::Zero());
  engine::GameObject* start = Child(*dollyArm, "StartCamera", Vector3::Zero(), {8, 180, 0});
  engine::Camera* startCamera = AddCamera(*start, 55, -1);
  SteadyCam* handHeld = start->AddComponent<SteadyCam>();
  handHeld->positionShakeSpeed = 20;
  handHeld->positionShakeRange = {0.05f, 0.05f, 0.05f};
  handHeld->rotationShakeSpeed = 20;
  handHeld->rotationShakeRange = {0.8f, 0.8f, 0.4f};
  engine::Animator* revAnimator = rig->AddComponent<engine::Animator>();
  auto idle = AnimationClip::Create("StartIdle", 1);
  idle->SetTransformCurve("Dolly", TransformChannel::LocalPositionZ, AnimationCurve::Constant(0, 1, 0));
  auto rev = AnimationClip::Create("StartRev", 2);
  rev->SetTransformCurve("Dolly", TransformChannel::LocalPositionZ, AnimationCurve::EaseInOut(0, 0, 2, 1.5f));
  rev->SetTransformCurve("Dolly", TransformChannel::LocalPositionY, AnimationCurve::EaseInOut(0, 0, 2, 0.4f));
  rev->playbackMode = engine::PlaybackMode::HoldLastPose;
  revAnimator->AddState("Idle", idle);
  revAnimator->AddState("Rev", rev);
  revAnimator->AddTransition({"Idle", "Rev", {engine::AnimatorCondition::OnTrigger(kRevTrigger)}, -1, 0});

  director.introCameras = {
      CameraWithTime{nullptr, frontCamera, kIntroTimes[0]},
      CameraWithTime{nullptr, sideCamera, kIntroTimes[1]},
      CameraWithTime{rig, startCamera, kIntroTimes[2]},
  };
  director.revCameraTriggerName = kRevTrigger;
}

struct ChaseLayout {
  const char* name;
  float fov;
  Pose ahead;  // the player leading
  Pose level;
  Pose behind;  // the player trailing: higher and further back, both cars in view
};

// A chase rig: root on the follow point (clip player), "Arm" scrubbed by the
// gap, "Shake" for the nitro, "Camera" (moved along z by the shift offsets).
RaceCamera* BuildChaseCamera(const ChaseLayout& layout, Car& playerCar, Car& opponentCar,
                             engine::Transform& followPoint, bool mainCamera) {
  engine::GameObject* root = engine::GameObject::Create(layout.name);
  root->transform().SetPosition(followPoint.position());
  engine::GameObject* arm = Child(*root, "Arm", layout.level.position);
  engine::GameObject* shakeObject = Child(*arm, "Shake", Vector3::Zero());
  engine::GameObject* cameraObject = Child(*shakeObject, "Camera", Vector3::Zero(), {9, 180, 0});
  if (mainCamera) cameraObject->tag = "MainCamera";
  engine::Camera* camera = AddCamera(*cameraObject, layout.fov, 0);
  SteadyCam* shake = shakeObject->AddComponent<SteadyCam>();
  shake->positionShakeSpeed = 150;
  shake->positionShakeRange = {0.04f, 0.04f, 0.02f};
  shake->rotationShakeSpeed = 150;
  shake->rotationShakeRange = {0.6f, 0.6f, 0.3f};
  shake->SetEnabled(false);

  const Pose poses[3] = {layout.ahead, layout.level, layout.behind};
  RaceCamera* chase = root->AddComponent<RaceCamera>();
  chase->anim = AddScrubbedClip(*root, ThreePoseClip("ChaseGap", "Arm", poses, false));
  chase->clipName = "ChaseGap";
  chase->minDistance = -20;
  chase->maxDistance = 20;
  chase->timeMin = 0;
  chase->timeMid = 1;
  chase->timeEnd = 2;
  chase->player = &playerCar.transform();
  chase->opponent = &opponentCar.transform();
  chase->followPoint = &followPoint;
  chase->speed = 1.5f;
  chase->cam = camera;
  chase->fov = layout.fov;
  chase->shiftFOV = ShiftFOVData{6, 0.2f, 0.6f};
  chase->randomFOVChange = RandomFOVChangeData{true, {2, 4}, {1.5f, 2.5f}, {-1.5f, 1.5f}};
  chase->nitroShake = shake;
  chase->nitroShakeTime = 1.2f;
  chase->endSpeedFade = AnimationCurve::EaseInOut(0, 0, 1, 1);
  chase->endSpeedFadeTime = 2.5f;
  chase->endFlashTime = 0.5f;
  return chase;
}

void AddShiftTweens(RaceCamera& chase, engine::Transform& followPoint) {
  RaceCameraTweens* tweens = chase.gameObject().AddComponent<RaceCameraTweens>();
  tweens->followedCam = &chase;
  // Up quickly, back to nothing by the end.
  tweens->shiftCurve = AnimationCurve({{0, 0, 0, 8}, {0.25f, 1, 0, 0}, {1, 0, 0, 0}});
  tweens->shiftTime = 0.8f;
  tweens->shiftAmplitude = 1.2f;
  tweens->shiftSpeed = 2;
  tweens->maxDistance = 10;
  tweens->distanceCurve = AnimationCurve::Linear(0, 0.2f, 1, 1);
  tweens->pointMove.tf = &followPoint;
  engine::Transform& arm = *chase.transform().Find("Arm");
  tweens->cameraMove.tf = arm.Find("Shake/Camera");
  tweens->cameraMove.overrideVals = true;
  tweens->cameraMove.overrideAmplitude = 1.5f;
  tweens->cameraRootRotation.tf = &chase.transform();
  tweens->cameraRootRotation.overrideVals = true;
  tweens->cameraRootRotation.overrideAmplitude = 3;
  tweens->nitroFactor = 1.5f;
  tweens->closeShiftFactorRegainCurve = AnimationCurve::Linear(0, 0.3f, 1, 1);
  tweens->closeShiftFactorRegainTime = 1.2f;
}

void BuildCloseZone(RaceCameraControl& director) {
  engine::GameObject* zone = engine::GameObject::Create("CloseCameraZone");
  zone->transform().SetPosition({0, 1, (kCloseZoneStartZ + kCloseZoneEndZ) / 2});
  engine::BoxCollider* box = zone->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({12, 4, kCloseZoneStartZ - kCloseZoneEndZ});
  RaceAltCameraTrigger* trigger = zone->AddComponent<RaceAltCameraTrigger>();
  trigger->control = &director;
  trigger->playerColliderName = kPlayerColliderName;
}

struct EndLayout {
  const char* name;
  Pose before;  // the measured car minDistance before the line
  Pose on;
  Pose past;  // maxDistance past it
  float range;
  bool playerOnly;
  float timeScale;
  bool playFade;
};

RaceEndCamera* BuildEndCamera(const EndLayout& layout, Car& playerCar, Car& opponentCar,
                              engine::Transform& finishLine) {
  engine::GameObject* rig = engine::GameObject::Create(layout.name);
  engine::GameObject* cameraObject = Child(*rig, "Camera", layout.on.position, {9, layout.on.yaw, 0});
  // Wide: the rigs stand close to the lanes.
  AddCamera(*cameraObject, 60, 0);
  const Pose poses[3] = {layout.before, layout.on, layout.past};
  RaceEndCamera* end = rig->AddComponent<RaceEndCamera>();
  end->anim = AddScrubbedClip(*rig, ThreePoseClip("FinishSweep", "Camera", poses, true));
  end->clipName = "FinishSweep";
  end->minDistance = layout.range;
  end->maxDistance = layout.range;
  end->timeMin = 0;
  end->timeMid = 1;
  end->timeEnd = 2;
  end->player = &playerCar.transform();
  end->opponent = &opponentCar.transform();
  end->end = &finishLine;
  end->endOffset = 0;
  end->playerOnly = layout.playerOnly;
  end->timeScale = layout.timeScale;
  end->playFade = layout.playFade;
  end->fadeTime = 0.4f;
  return end;
}

}  // namespace

void BuildRaceCameraScene(RaceCameraControl& director, Car& playerCar, Car& opponentCar,
                          engine::Transform& finishLine) {
  // What the chase cameras follow, and what the close zone notices.
  engine::GameObject* point = Child(playerCar.gameObject(), "FollowPoint", {0, 0.5f, 0});
  engine::GameObject* body = Child(playerCar.gameObject(), kPlayerColliderName, {0, 0.6f, 0});
  body->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1.2f, 4.2f});

  BuildIntroCameras(director);

  const ChaseLayout standard{"StandardCamera",
                             55,
                             {{0.4f, 1.3f, 4.5f}, 0},
                             {{1.2f, 1.6f, 6.0f}, 0},
                             {{2.0f, 2.4f, 7.5f}, 0}};
  const ChaseLayout close{"StandardCloseCamera",
                          62,
                          {{0.3f, 0.9f, 3.0f}, 0},
                          {{0.7f, 1.0f, 3.5f}, 0},
                          {{1.2f, 1.4f, 4.5f}, 0}};
  RaceCamera* chase = BuildChaseCamera(standard, playerCar, opponentCar, point->transform(), true);
  AddShiftTweens(*chase, point->transform());
  RaceCamera* closeChase = BuildChaseCamera(close, playerCar, opponentCar, point->transform(), false);
  BuildCloseZone(director);

  // Beside the line on the opponent's side, panning with the leader; and on
  // the player's side for an uneven finish, in normal time. Both stand just
  // beyond the barriers (x 5.6), high enough to look over them, and inside
  // the finish gantry's legs (x 6.4), which would cross the view. Both come
  // on a few metres before the line, so the crossing itself is in the shot,
  // and neither fades the screen out: the HUD's overlay is white, and a fade
  // would put a white screen where the car crosses.
  const EndLayout closeFinish{"EndCamera",
                              {{6, 2.3f, 9}, -40},
                              {{6, 2.2f, 0}, -90},
                              {{6, 2.4f, -5}, -145},
                              30,
                              false,
                              RaceEndCamera::SlowMotionTimeScale,
                              false};
  const EndLayout unevenFinish{"AltEndCamera",
                               {{-6, 2.0f, 7}, 45},
                               {{-6, 2.0f, 0}, 90},
                               {{-6, 2.2f, -6}, 140},
                               25,
                               true,
                               1,
                               false};

  director.standardCamera = chase;
  director.standardCloseCamera = closeChase;
  director.endCamera = BuildEndCamera(closeFinish, playerCar, opponentCar, finishLine);
  director.altEndCamera = BuildEndCamera(unevenFinish, playerCar, opponentCar, finishLine);
  director.endCameraDistance = 10;
  director.endCameraDistanceDelta = 5;
  // Inside the close-finish test's 10 m, so that test always comes first.
  director.endCameraSoloDistance = 8;
  director.mainCamChaseDelay = 1;
  director.mainCamChaseTime = 1;
  director.mainCamChaseCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  director.mainCamChaseRotationCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  director.mainCamEaseCurve = AnimationCurve::Linear(0, 0, 1, 1);
}
