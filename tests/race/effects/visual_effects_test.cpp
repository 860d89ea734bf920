// The race's small effects: car flares, the flare switch, the dust behind the
// cars and their wheels, particle scaling, glows, the rotator and the trigger.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/random.h"
#include "engine/world/time.h"
#include "race/effects/car_flare.h"
#include "race/camera/game_camera.h"
#include "race/effects/glow.h"
#include "race/effects/main_pic_flasher.h"
#include "race/effects/particle_life_time.h"
#include "race/effects/particle_life_time_wheel.h"
#include "race/effects/particle_system_multiplier.h"
#include "race/effects/race_animation_trigger.h"
#include "race/effects/race_flares.h"
#include "race/effects/simple_rotator.h"
#include "race/effects/sprite_shine.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;

// The length of one frame at 60 a second, the default step of Drive below.
constexpr float kFrame = 1.0f / 60.0f;

// --- Car flares --------------------------------------------------------------

class CarFlareTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* flareObject = GameObject::Create("TailFlare");
    engine::MeshRenderer* quad = flareObject->AddComponent<engine::MeshRenderer>();
    quad->SetSharedMaterial(std::make_shared<engine::Material>("Flare"));
    // The alpha of 0.5 is there to be replaced: the flare keeps the red, green and blue of its
    // material, while the fade alone sets the alpha.
    quad->sharedMaterial()->SetColor({1, 0.1f, 0.1f, 0.5f});
    flare = flareObject->AddComponent<CarFlare>();
  }
  // The flare is at the origin and the camera on the z axis, so a wall at a z between 0 and the
  // camera's stands in the line of sight.
  GameObject* MakeCamera(float z) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<GameCamera>();
    cameraObject->transform().SetPosition({0, 0, z});
    return cameraObject;
  }
  GameObject* MakeBlocker(float z) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, z});
    // The box reaches 2 units to each side of the axis and half a unit along it: a wall at 30
    // fills 29.5 to 30.5.
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 1});
    return wall;
  }
  // Reads the renderer's own material, where the fade is written, and not the shared one from
  // SetUp.
  float Alpha() const { return flare->material()->color().a; }

  CarFlare* flare = nullptr;
};

TEST_F(CarFlareTest, AFlareFadesInWhenSeenAndOutFastWhenBlocked) {
  MakeCamera(35);
  // At rate 15 a frame of 1/60 s closes 15 / 60 = a quarter of the gap to the target. After 60
  // frames nothing measurable is left of it.
  Engine::Run(60);
  EXPECT_TRUE(flare->flareVisible);
  EXPECT_EQ(flare->fadeRate, 15);
  EXPECT_NEAR(Alpha(), 1, 1e-3f);
  // Its own colour, with the fade's alpha.
  EXPECT_EQ(flare->material()->color().r, 1);

  MakeBlocker(30);
  Engine::Step();
  EXPECT_FALSE(flare->flareVisible);
  EXPECT_EQ(flare->targetAlpha, 0);
  EXPECT_EQ(flare->fadeRate, 30);
  // A step of 1/60 s at rate 30 closes half the gap.
  EXPECT_NEAR(Alpha(), 0.5f, 1e-3f);
  // Half the gap goes each frame, so 30 frames shrink the alpha by a factor of about a billion.
  Engine::Run(30);
  EXPECT_NEAR(Alpha(), 0, 1e-3f);
}

TEST_F(CarFlareTest, NothingFurtherThanFortyUnitsOrBehindTheCameraBlocks) {
  struct Case {
    float cameraZ;
    float blockerZ;
  };
  // Beyond reach along the line of sight; behind the camera.
  const Case cases[] = {{50, 45}, {20, 25}};
  for (const Case& c : cases) {
    GameObject* camera = MakeCamera(c.cameraZ);
    GameObject* wall = MakeBlocker(c.blockerZ);
    Engine::Run(30);
    EXPECT_TRUE(flare->flareVisible) << "camera at " << c.cameraZ << ", wall at " << c.blockerZ;
    EXPECT_GT(Alpha(), 0.9f);
    // Both objects must be gone before the next case, or its flare would be tested against two
    // cameras and two walls. The flare itself carries over, with whatever alpha it has reached.
    engine::Destroy(*wall);
    engine::Destroy(*camera);
    Engine::Step();
  }
}

TEST_F(CarFlareTest, AFlareBlockedFromTheStartStaysDark) {
  MakeCamera(35);
  // The wall stands there before the first frame, so the flare gets no visible frame. Its material
  // still starts at alpha 0.5, so the alpha has to be brought down to 0.
  MakeBlocker(30);
  Engine::Run(60);
  EXPECT_FALSE(flare->flareVisible);
  EXPECT_NEAR(Alpha(), 0, 1e-3f);
}

TEST_F(CarFlareTest, WithoutACameraTheFlareKeepsFadingTowardsItsTarget) {
  Engine::Run(3);
  // Being visible and the alpha aimed at are separate states: with no camera the flare does not
  // count as visible, yet its target is 1.
  EXPECT_FALSE(flare->flareVisible);
  EXPECT_EQ(flare->targetAlpha, 1);
  // Taken after three frames only, while the fade is still under way; from a finished fade the
  // alpha could not rise any further.
  const float before = Alpha();
  Engine::Run(10);
  EXPECT_GT(Alpha(), before);
}

TEST_F(CarFlareTest, TheSwitchFindsFlaredLightsAndTurnsThemAll) {
  auto picture = std::make_shared<engine::Flare>(engine::Flare{"Sun"});
  engine::Light* flared = GameObject::Create("Mast")->AddComponent<engine::Light>();
  flared->SetFlare(picture);
  // A light without a flare picture, which the search must leave out: the list is expected to hold
  // one entry.
  GameObject::Create("Plain")->AddComponent<engine::Light>();
  GameObject* hidden = GameObject::Create("HiddenFlare");
  engine::FlareSource* lens = hidden->AddComponent<engine::FlareSource>();
  // The lens flare's object is switched off before the search, so the switch must look at inactive
  // objects too.
  hidden->SetActive(false);

  RaceFlares* flares = GameObject::Create("Flares")->AddComponent<RaceFlares>();
  EXPECT_FALSE(flares->on);
  flares->FindEverything();
  ASSERT_EQ(flares->lights.size(), 1u);
  EXPECT_EQ(flares->lights[0].Get(), flared);
  ASSERT_EQ(flares->lensFlares.size(), 1u);
  // The switch already reads off here, but the light and the lens flare are still enabled. The
  // call has to act on them even when its own state does not change.
  flares->ToggleEverything(false);
  EXPECT_FALSE(flared->enabled());
  EXPECT_FALSE(lens->enabled());
  EXPECT_FALSE(flares->on);
  flares->ToggleEverything(true);
  EXPECT_TRUE(flared->enabled());
  EXPECT_TRUE(flares->on);
}

// --- Dust ----------------------------------------------------------------------

// An object carried down the strip at a steady measured speed (twice the
// distance per second, as the dust measures it), its dust on it.
class DustTest : public EngineTest {
 protected:
  template <class T>
  T* MakeDust(float startZ = 400) {
    // The dust component goes on last, so the particle system and its renderer are there whenever
    // it looks for them. Each call overwrites carrier, system and look; a test that makes two
    // dusts must save the first set of pointers before the second call.
    carrier = GameObject::Create("Dust");
    carrier->transform().SetPosition({0, 0, startZ});
    system = carrier->AddComponent<engine::ParticleSystem>();
    look = carrier->AddComponent<engine::ParticleRenderer>();
    return carrier->AddComponent<T>();
  }
  // Frames of `dt` at that measured speed.
  void Drive(float measuredSpeed, int frames, float dt = kFrame) {
    // The object moves before the frame, so that frame measures the move. For a measured speed of
    // 400 at 60 frames a second it goes 400 / 2 / 60 = 3.33 units a frame, which is 200 units a
    // second, read as 400. A speed of 0 simply lets frames pass while it stands still.
    for (int i = 0; i < frames; ++i) {
      const Vector3 p = carrier->transform().position();
      carrier->transform().SetPosition({p.x, p.y, p.z - measuredSpeed / 2 * dt});
      Engine::Step(dt);
    }
  }

  GameObject* carrier = nullptr;
  engine::ParticleSystem* system = nullptr;
  engine::ParticleRenderer* look = nullptr;
};

TEST_F(DustTest, CarDustShortensAndThickensWithSpeed) {
  ParticleLifeTime* dust = MakeDust<ParticleLifeTime>();
  dust->dustEmission = 1.5f;
  Engine::Step();  // starts it where it stands

  Drive(0, 5);
  EXPECT_EQ(dust->speedFactor(), 0);
  // The lifetime is checked against a range because it is not one fixed value for a given speed: 3
  // to 5 s standing, 0.1 to 0.3 s at factor 2.
  EXPECT_GE(system->settings().startLifetime, 3);
  EXPECT_LE(system->settings().startLifetime, 5);
  EXPECT_FLOAT_EQ(system->emission().ratePerSecond, 1.5f);

  // Smoothed speed 400: f = 2, beyond full speed.
  Drive(400, 120);
  // Two seconds of steady driving let the smoothed speed catch up with the measured one, so the
  // factor can be checked closely.
  EXPECT_NEAR(dust->measuredSpeed(), 400, 0.5f);
  EXPECT_NEAR(dust->speedFactor(), 2, 1e-3f);
  EXPECT_GE(system->settings().startLifetime, 0.1f);
  EXPECT_LE(system->settings().startLifetime, 0.3f);
  // The emission is dustEmission plus the speed factor: 1.5 + 0 when standing, 1.5 + 2 = 3.5 here.
  EXPECT_NEAR(system->emission().ratePerSecond, 3.5f, 1e-3f);
}

TEST_F(DustTest, CarDustLingersNearTheFinishForGood) {
  ParticleLifeTime* dust = MakeDust<ParticleLifeTime>();
  Engine::Step();
  dust->toEndDistance = 39;
  Drive(0, 2);
  // Being near the finish is remembered once it has been seen. Setting the distance to 500
  // afterwards does not undo it, so at speed 400 the lifetime stays at 2 to 3 s and does not drop
  // to the 0.1 to 0.3 s of the open strip.
  EXPECT_TRUE(dust->nearFinish());
  EXPECT_GE(system->settings().startLifetime, 1.5f);
  EXPECT_LE(system->settings().startLifetime, 3);
  dust->toEndDistance = 500;
  Drive(400, 120);
  // At full speed near the finish: 2..3 s.
  EXPECT_GE(system->settings().startLifetime, 2);
  EXPECT_LE(system->settings().startLifetime, 3);
}

TEST_F(DustTest, WheelDustFollowsTheSmoothedSpeed) {
  ParticleLifeTimeWheel* dust = MakeDust<ParticleLifeTimeWheel>();
  // Far enough from the finish that the distance does not cut off the dust; the end of this test
  // sets 39 to do just that.
  dust->toEndDistance = 300;
  Engine::Step();

  // Standing: no dust, the rest still set.
  Drive(0, 3);
  EXPECT_EQ(dust->emissionRate(), 0);
  EXPECT_EQ(system->emission().ratePerSecond, 0);
  EXPECT_FLOAT_EQ(look->lengthScale(), 4);
  EXPECT_FLOAT_EQ(system->lifetimeVelocity().z, 1);

  // Smoothed speed 40: factor 2.
  Drive(40, 120);
  EXPECT_NEAR(dust->speed, 40, 0.05f);
  // Compared with standing, factor 2 takes the emission from 0 to 10, the velocity along z from 1
  // to 21 and the length scale from 4 to 5.5.
  EXPECT_NEAR(dust->speedFactor, 2, 1e-3f);
  EXPECT_NEAR(system->emission().ratePerSecond, 10, 1e-2f);
  EXPECT_NEAR(system->lifetimeVelocity().z, 21, 1e-2f);
  EXPECT_NEAR(look->lengthScale(), 5.5f, 1e-3f);
  EXPECT_EQ(look->velocityScale(), 0);
  EXPECT_NEAR(look->pivot().y, 3.5f, 1e-3f);
  EXPECT_GE(system->settings().startLifetime, 0.2f);
  EXPECT_LE(system->settings().startLifetime, 0.3f);
  EXPECT_EQ(system->sheetAnimation().cycleCount, 1);

  // The dust stops near the finish, however fast.
  dust->toEndDistance = 39;
  // The smoothed speed is still about 40, so only the distance can bring the emission to 0, and
  // one frame must be enough.
  Drive(40, 1);
  EXPECT_EQ(system->emission().ratePerSecond, 0);
}

// Paused, the frame time is 0: no speed is measured over it, and nothing the
// dust hands its particle system turns into NaN or infinity.
TEST_F(DustTest, AFrameOfNoTimeLeavesTheDustAsItWas) {
  struct Case {
    const char* what;
    bool stopTime;  // time scale 0, or a frame of 0 s
  };
  // Two ways to a frame time of 0: normal frames under a time scale of 0, and frames of 0 s under
  // a scale of 1.
  for (const Case c : {Case{"paused", true}, Case{"zero frame", false}}) {
    ParticleLifeTime* cloud = MakeDust<ParticleLifeTime>();
    // The second MakeDust below replaces the fixture's pointers, so the cloud's are saved here.
    // From then on carrier, system and look belong to the wheel dust.
    GameObject* cloudCarrier = carrier;
    engine::ParticleSystem* cloudSystem = system;
    ParticleLifeTimeWheel* wheel = MakeDust<ParticleLifeTimeWheel>();
    wheel->toEndDistance = 300;
    Engine::Step();
    // A second at 0.5 units a frame is 30 units a second, measured as 60, so both dusts have
    // settled on values other than those of standing still before time stops.
    for (int i = 0; i < 60; ++i) {
      for (GameObject* o : {cloudCarrier, carrier}) {
        const Vector3 p = o->transform().position();
        o->transform().SetPosition({p.x, p.y, p.z - 0.5f});
      }
      Engine::Step();
    }
    const float cloudRate = cloudSystem->emission().ratePerSecond;
    const float wheelRate = system->emission().ratePerSecond;
    const float wheelFactor = wheel->speedFactor;

    if (c.stopTime) engine::Time::SetTimeScale(0);
    for (int i = 0; i < 3; ++i) {
      // Even moved meanwhile (a car set back on its line), it waits for time.
      for (GameObject* o : {cloudCarrier, carrier}) {
        const Vector3 p = o->transform().position();
        // A move of one unit over 0 s is the dangerous input: dividing by the frame time would
        // give infinity, which smoothing would then carry into later frames.
        o->transform().SetPosition({p.x, p.y, p.z - 1});
      }
      Engine::Step(c.stopTime ? kFrame : 0);
    }
    for (float v :
         {cloud->measuredSpeed(), cloud->smoothedSpeed(), cloud->speedFactor(), cloudSystem->settings().startLifetime,
          cloudSystem->emission().ratePerSecond, wheel->speed, wheel->speedFactor, system->settings().startLifetime,
          system->emission().ratePerSecond, system->lifetimeVelocity().z, look->lengthScale(), look->pivot().y})
      EXPECT_TRUE(std::isfinite(v)) << c.what;
    // The rates are compared exactly, because a frame of no time must keep the last values and not
    // work them out afresh.
    EXPECT_EQ(cloudSystem->emission().ratePerSecond, cloudRate) << c.what;
    EXPECT_EQ(system->emission().ratePerSecond, wheelRate) << c.what;
    EXPECT_EQ(wheel->speedFactor, wheelFactor) << c.what;

    // The time scale is global, so it must be back at 1 before the next case drives up to speed.
    engine::Time::SetTimeScale(1);
    engine::Destroy(*cloudCarrier);
    engine::Destroy(*carrier);
    Engine::Step();
  }
}

// --- Particle scale, glow, rotator, trigger -------------------------------------------

class EffectsTest : public EngineTest {};

TEST_F(EffectsTest, AMultiplierScalesEveryActiveSystemOnce) {
  GameObject* root = GameObject::Create("Burst");
  engine::ParticleSystem* own = root->AddComponent<engine::ParticleSystem>();
  GameObject* child = GameObject::Create("Sparks");
  child->transform().SetParent(&root->transform(), false);
  engine::ParticleSystem* sparks = child->AddComponent<engine::ParticleSystem>();
  GameObject* off = GameObject::Create("Off");
  off->transform().SetParent(&root->transform(), false);
  engine::ParticleSystem* untouched = off->AddComponent<engine::ParticleSystem>();
  // Switched off before the multiplier is added, so it is already inactive when the scaling
  // happens.
  off->SetActive(false);
  for (engine::ParticleSystem* s : {own, sparks, untouched}) {
    s->settings().startSize = 0.5f;
    s->settings().startSpeed = 3;
    s->settings().startLifetime = 2;
  }
  // The multiplier is set before the first frame, which is when the scaling is done.
  root->AddComponent<ParticleSystemMultiplier>()->multiplier = 2;
  Engine::Step();
  for (engine::ParticleSystem* s : {own, sparks}) {
    EXPECT_EQ(s->settings().startSize, 1);
    EXPECT_EQ(s->settings().startSpeed, 6);
    // Size and speed take the whole multiplier (0.5 to 1, 3 to 6), but the lifetime grows by only
    // half as much: 2 to 3, a factor of 1.5.
    EXPECT_EQ(s->settings().startLifetime, 3);
    EXPECT_TRUE(s->isPlaying());
  }
  EXPECT_EQ(untouched->settings().startSize, 0.5f);
  // Scaling again in a later frame would take the size to 2 or more, so it has to happen once and
  // for all.
  Engine::Run(10);
  EXPECT_EQ(own->settings().startSize, 1);
}

TEST_F(EffectsTest, AGlowFadesInAndOutForEver) {
  GameObject* halo = GameObject::Create("Halo");
  engine::MeshRenderer* renderer = halo->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>("Halo"));
  // The green of 0.5 is there to be lost: the glow puts full green in its place, as checked below,
  // and drives the alpha itself.
  renderer->sharedMaterial()->SetColor({1, 0.5f, 0, 1});
  halo->AddComponent<Glow>()->glowTime = 1;
  Engine::Step();
  EXPECT_EQ(renderer->material()->color().r, 1);
  EXPECT_EQ(renderer->material()->color().g, 1);
  EXPECT_LT(renderer->material()->color().a, 0.1f);
  for (int cycle = 0; cycle < 3; ++cycle) {
    // glowTime covers the way in and the way out together, so with 1 s the peak comes after 30
    // frames and the dark after 30 more.
    Engine::Run(30);
    EXPECT_NEAR(renderer->material()->color().a, 1, 0.05f) << "cycle " << cycle;
    Engine::Run(30);
    EXPECT_NEAR(renderer->material()->color().a, 0, 0.05f) << "cycle " << cycle;
  }
}

TEST_F(EffectsTest, ARotatorTurnsSteadilyAtItsSpeed) {
  GameObject* sign = GameObject::Create("Sign");
  SimpleRotator* rotator = sign->AddComponent<SimpleRotator>();
  rotator->speed = 0.5f;
  // Speed 0.5 means 200 s for a full turn, so each run of 50 frames of 1 s below turns the sign by
  // 90 degrees.
  EXPECT_EQ(rotator->TurnSeconds(), 200);
  Engine::Step();
  // A quarter turn in 50 s, then the next.
  for (float degrees : {90.0f, 180.0f, 270.0f}) {
    Engine::Run(50, 1.0f);
    const engine::Quaternion expected = engine::Quaternion::FromEuler(0, 0, degrees);
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts. The tolerance of 2e-3 allows about 7 degrees of error, while a turn in the wrong
    // direction would give nearly 0 at 90 degrees.
    EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(sign->transform().localRotation(), expected)), 1, 2e-3f) << degrees;
  }
}

TEST_F(EffectsTest, ATriggerSetsOffItsParticlesWhenACarDrivesIn) {
  GameObject* gate = GameObject::Create("Gate");
  engine::BoxCollider* volume = gate->AddComponent<engine::BoxCollider>();
  volume->SetSize({10, 2, 1});
  volume->SetIsTrigger(true);
  RaceAnimationTrigger* trigger = gate->AddComponent<RaceAnimationTrigger>();
  GameObject* burstObject = GameObject::Create("Burst");
  engine::ParticleSystem* burst = burstObject->AddComponent<engine::ParticleSystem>();
  // Made outside a builder it has played on waking already.
  burst->Stop(true, engine::ParticleStop::ClearParticles);
  trigger->particleSystems.emplace_back(burst);

  GameObject* car = GameObject::Create("Car");
  // The car's box reaches 2 units ahead and the gate's half a unit, so at 20 they are well apart,
  // and at 0 they overlap.
  car->transform().SetPosition({0, 0, 20});
  car->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 4});
  // Frames with the car outside come first, to show that the trigger does not go off merely by
  // starting.
  Engine::Run(3);
  EXPECT_FALSE(burst->isPlaying());
  car->transform().SetPosition({0, 0, 0});
  Engine::Step();
  EXPECT_TRUE(burst->isPlaying());
}

TEST_F(EffectsTest, BackdropLightsFlickerOnTheirOwnClocks) {
  // A fixed seed, set before the routines start, so they draw the same random times in each run of
  // this test.
  engine::Random::Seed(7);
  MainPicFlasher* flasher = GameObject::Create("Backdrop")->AddComponent<MainPicFlasher>();
  GameObject* garage = GameObject::Create("Garage");
  GameObject* window = GameObject::Create("Window");
  std::vector<GameObject*> neons = {GameObject::Create("NeonA"), GameObject::Create("NeonB")};
  flasher->garageLight = garage;
  flasher->windowLight = window;
  for (GameObject* neon : neons) flasher->neonLights.emplace_back(neon);
  // The routines are started by name and run side by side, each with its own waits, so the checks
  // below follow each light separately.
  flasher->StartRoutine(METHOD_NAME(MainPicFlasher, GarageLight));
  flasher->StartRoutine(METHOD_NAME(MainPicFlasher, NeonLights));
  flasher->StartRoutine(METHOD_NAME(MainPicFlasher, WindowLight));

  // Off-spells and their lengths, in frames of 0.05 s over 24 s.
  struct Watch {
    GameObject* light;
    int spells = 0;
    int longest = 0;
    int run = 0;
  };
  std::vector<Watch> watches = {{garage}, {neons[0]}, {neons[1]}, {window}};
  for (int frame = 0; frame < 480; ++frame) {
    Engine::Step(0.05f);
    for (Watch& w : watches) {
      if (!w.light->activeSelf()) {
        // A spell is counted on its first dark frame, and a lit frame ends it. Off, off, on, off
        // gives runs of 1, 2, 0, 1, so two spells with a longest of 2.
        if (w.run++ == 0) ++w.spells;
        w.longest = std::max(w.longest, w.run);
      } else {
        w.run = 0;
      }
    }
  }
  // The garage light blinks off twice in its first spell of 10..19 s, a
  // fifth of a second each (two blinks may overlap into one).
  EXPECT_GE(watches[0].spells, 1);
  // A blink of a fifth of a second is 4 frames of 0.05 s. Two that run together make 8, and one
  // more frame is allowed for rounding.
  EXPECT_LE(watches[0].longest, 9);
  // Each neon stutters three times within its first 20 s.
  for (int i = 1; i <= 2; ++i) {
    EXPECT_GE(watches[static_cast<size_t>(i)].spells, 3) << "neon " << i;
    EXPECT_LE(watches[static_cast<size_t>(i)].longest, 5) << "neon " << i;
  }
  // The window stays lit for its first 25 s at least.
  EXPECT_EQ(watches[3].spells, 0);
  // It goes out by 35 s and stays out until 49 s at least, then lights again.
  Engine::Run(220, 0.05f);
  // The 480 watched frames end at 24 s; 220 more of 0.05 s lead to 35 s.
  EXPECT_FALSE(window->activeSelf());
  // Another 280 frames are 14 s, which leads to 49 s, the earliest moment the window may light
  // again.
  Engine::Run(280, 0.05f);
  EXPECT_FALSE(window->activeSelf());
  // Twenty seconds more, to 69 s, leave room for the latest return of the light.
  Engine::Run(400, 0.05f);
  EXPECT_TRUE(window->activeSelf());
}

TEST_F(EffectsTest, AShineSweepsOnceEveryIntervalAndTime) {
  engine::SpriteDisplay* underlay = GameObject::Create("Underlay")->AddComponent<engine::SpriteDisplay>();
  SpriteShine* shine = GameObject::Create("Badge")->AddComponent<SpriteShine>();
  shine->underlay = underlay;
  // The sweep is written to the material of the underlay, not to anything on the badge that
  // carries the component.
  auto progress = [underlay] { return underlay->material()->GetFloat(SpriteShine::kProgress); };
  // The defaults: a sweep of 1 s after 5 s, every 6 s; frames of 0.1 s.
  Engine::Run(49, 0.1f);
  // At 4.9 s, just before the first sweep is due.
  EXPECT_EQ(progress(), 0);
  // To 5.2 s, with the sweep about a fifth done.
  Engine::Run(3, 0.1f);
  EXPECT_GT(progress(), 0);
  EXPECT_LT(progress(), 1);
  // To 6.2 s: the sweep is over, and its progress stays at 1 until the next one.
  Engine::Run(10, 0.1f);
  EXPECT_EQ(progress(), 1);
  // The next sweep starts from 0 again.
  Engine::Run(51, 0.1f);
  // At 11.3 s. The second sweep began at about 11 s, 6 s after the first, so it is less than half
  // done; had it not begun, the value would still be 1.
  EXPECT_LT(progress(), 0.5f);
}

}  // namespace
