/*
 * Drives the chase view in two steps per frame. Update puts the rig on the follow point, measures
 * the point's speed, sums the field of view and watches the car for gear changes and nitro;
 * LateUpdate then turns the gap between the cars into a clip time and poses the rig. Tweens feed
 * the punch and drift offsets that Update adds up. The end camera and end listener are separate
 * objects that start from the camera's pose and the last measured speed.
 */
#include "race/camera/race_camera.h"

#include "core/debug.h"
#include "engine/animation/tween_sequence.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_listener.h"
#include "engine/math/scalar.h"
#include "engine/world/game_object.h"
#include "engine/world/random.h"
#include "engine/world/time.h"
#include "race/physics/car.h"
#include "race/camera/flash_on_enable.h"
#include "race/camera/game_camera.h"
#include "race/career/race.h"
#include "race/camera/steady_cam.h"

namespace {

// A share of a range, 0 for an empty range (a scene that gives the clamp no
// room on that side keeps the blend in the middle instead of dividing by 0).
float Share(float value, float range) { return range == 0 ? 0.0f : value / range; }

// False when no race is set or it has no data, so the rig then gets no lift.
bool DailyRace() {
  const std::shared_ptr<Race> race = Race::current;
  return race && race->raceData && race->Variant() == RaceVariant::Daily;
}

}  // namespace

float MinMaxPair::Draw() const { return engine::Random::Range(min, max); }

void RaceCamera::SetActive(bool active) {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  camera->SetEnabled(active);
  if (auto* listener = camera->gameObject().GetComponent<engine::AudioListener>()) listener->SetEnabled(active);
}

bool RaceCamera::IsActive() const {
  const engine::Camera* camera = cam.Get();
  return camera && camera->enabled();
}

// World z falls ahead, so a leading player gives a positive result: player at 100, opponent at
// 110, limits -20 and 40 give 10. A missing car counts as level.
float RaceCamera::GetDistance() const {
  const engine::Transform* own = player.Get();
  const engine::Transform* other = opponent.Get();
  if (!own || !other) return 0;
  return -engine::math::Clamp(own->position().z - other->position().z, minDistance, maxDistance);
}

void RaceCamera::Start() {
  // Speed 0 stops the clip from advancing by itself; LateUpdate sets its time.
  if (engine::ClipPlayer* clips = anim.Get())
    if (engine::ClipState* state = clips->State(clipName)) state->speed = 0;
  if (const engine::Transform* carTransform = player.Get()) car = carTransform->gameObject().GetComponent<Car>();
  if (!root) root = &transform();
  // On the point from the first frame, so the first speed measured is the car's.
  if (const engine::Transform* point = followPoint.Get()) root->SetPosition(point->position());
  StartRoutine(METHOD_NAME(RaceCamera, RandomFovRoutine));
}

void RaceCamera::Update() {
  const float dt = engine::Time::deltaTime();
  // Nothing moves while time stands still, and a speed over no time is no speed.
  if (dt <= 0) return;
  engine::Transform* rig = root.Get();
  if (const engine::Transform* point = followPoint.Get(); point && rig) {
    // Must come before the rig is moved: the rig still stands where the point was last frame, and
    // that difference is the distance travelled. The daily lift changes only y, so it does not
    // disturb this.
    followSpeed = (point->position().z - rig->position().z) / dt;
    const engine::Vector3 lift = DailyRace() ? engine::Vector3{0, 1, 0} : engine::Vector3::Zero();
    rig->SetPosition(point->position() + lift);
  }
  if (engine::Camera* camera = cam.Get()) camera->SetFieldOfView(fov + punchFov + randomFov);

  Car* watched = car.Get();
  if (!watched) return;
  if (watched->GearNum() != lastGear) {
    AnimateForGearShift();
    lastGear = watched->GearNum();
  }
  // The flag is set even without a shake component, so only the first nitro counts.
  if (!nitroShakeDone && watched->NitroOn()) {
    nitroShakeDone = true;
    if (SteadyCam* shake = nitroShake.Get()) {
      shake->SetEnabled(true);
      Invoke(METHOD_NAME(RaceCamera, DisableNitroShake), nitroShakeTime);
    }
  }
}

void RaceCamera::AnimateForGearShift() {
  auto punch = engine::Tweens::NewSequence();
  // OutBack swings past the full strength before settling on it; the second tween then takes the
  // punch back to 0.
  punch->Append(engine::Tweens::To([this] { return punchFov; }, [this](float v) { punchFov = v; },
                                   shiftFOV.strength, shiftFOV.time)
                    ->SetEase(engine::Ease::OutBack));
  punch->Append(engine::Tweens::To([this] { return punchFov; }, [this](float v) { punchFov = v; }, 0,
                                   shiftFOV.backTime)
                    ->SetEase(engine::Ease::OutSine));
  punch->SetOwner(*this);
}

// Two straight pieces that meet at timeMid. With times 0, 1 and 3, a blend of 0.25 gives 0.5 and a
// blend of 0.75 gives 2.
float RaceCamera::ClipTime(float blend) const {
  if (blend <= 0.5f) return engine::math::LerpUnclamped(timeMin, timeMid, blend * 2);
  return engine::math::LerpUnclamped(timeMid, timeEnd, (blend - 0.5f) * 2);
}

void RaceCamera::LateUpdate() {
  const float d = GetDistance();
  // With limits -20 and 40, leading by 10 gives 0.5 + 0.5 * (10 / -20) = 0.25, and trailing by 20
  // gives 0.5 + 0.5 * (20 / 40) = 0.75.
  const float target = d >= 0 ? 0.5f + 0.5f * Share(d, minDistance) : 0.5f + 0.5f * Share(-d, maxDistance);
  gapBlend = engine::math::Lerp(gapBlend, target, engine::Time::deltaTime() * speed);
  engine::ClipPlayer* clips = anim.Get();
  if (!clips) return;
  engine::ClipState* state = clips->State(clipName);
  if (!state) return;
  state->time = ClipTime(gapBlend);
  clips->Play(clipName);
  // The pose now, not at the next frame's animation step: the camera renders
  // after this.
  clips->Sample();
}

engine::Routine RaceCamera::RandomFovRoutine() {
  while (true) {
    const float wait = randomFOVChange.time.Draw();
    if (wait > 0) {
      co_await engine::WaitSeconds(wait);
    } else {
      // A drawn wait of 0 or less still gives up one frame; without that the endless loop would
      // never hand back control.
      co_await engine::NextFrame();
    }
    // Read after each wait, so the drift can be switched on or off during the race.
    if (randomFOVChange.enabled)
      engine::Tweens::To([this] { return randomFov; }, [this](float v) { randomFov = v; },
                         randomFOVChange.delta.Draw(), randomFOVChange.duration.Draw())
          ->SetOwner(*this);
  }
}

void RaceCamera::DisableNitroShake() {
  if (SteadyCam* shake = nitroShake.Get()) shake->SetEnabled(false);
}

void RaceCamera::MoveEndCam(engine::Transform& moved, float speedAlongZ) {
  engine::Vector3 position = moved.position();
  position.z += speedAlongZ * engine::Time::deltaTime();
  moved.SetPosition(position);
}

void RaceCamera::SpawnEndCamera() {
  engine::Camera* camera = cam.Get();
  if (!camera) {
    Debug::LogWarning("RaceCamera: no camera to leave a coasting camera behind");
    return;
  }
  engine::GameObject* object = engine::GameObject::Create("EndingCamera");
  if (!object) return;
  // Kept inactive while it is put together: FlashOnEnable fires on activation and must find its
  // time already set.
  object->SetActive(false);
  engine::Camera* ending = object->AddComponent<engine::Camera>();
  ending->CopyFrom(*camera);
  // SwitchToAltEndCam turns the chase camera off before calling this, so the new camera is enabled
  // explicitly.
  ending->SetEnabled(true);
  camera->SetEnabled(false);
  object->AddComponent<FlashOnEnable>()->time = endFlashTime;
  object->AddComponent<engine::AudioListener>();
  object->AddComponent<GameCamera>();
  object->SetActive(true);
  object->transform().SetPosition(camera->transform().position());
  object->transform().SetRotation(camera->transform().rotation());

  engine::Transform* moved = &object->transform();
  // Starts from the speed at this moment, so the view does not jerk when it leaves the car: at
  // -50, a 0.02 s frame moves it 1 unit down z.
  engine::Tweens::Float(followSpeed, 0, endSpeedFadeTime, [moved](float v) { MoveEndCam(*moved, v); })
      ->SetEase(endSpeedFade)
      ->SetLatePhase()
      ->SetTarget(object)
      ->SetOwner(*this);
}

void RaceCamera::SpawnEndListener() {
  const engine::Camera* camera = cam.Get();
  if (!camera) return;
  engine::GameObject* object = engine::GameObject::Create("EndingListener");
  if (!object) return;
  object->AddComponent<engine::AudioListener>();
  object->transform().SetPosition(camera->transform().position());
  object->transform().SetRotation(camera->transform().rotation());
  engine::Transform* moved = &object->transform();
  // Starts at half the car's speed, -30 for a follow speed of -60, and the object is destroyed
  // when the tween completes.
  engine::Tweens::Float(followSpeed * 0.5f, 0, 1, [moved](float v) { MoveEndCam(*moved, v); })
      ->SetEase(engine::Ease::OutSine)
      ->SetLatePhase()
      ->SetTarget(object)
      ->OnComplete([object] { engine::Destroy(object); });
}
