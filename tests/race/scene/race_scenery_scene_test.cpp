// The race scene's visible world: the strip and its lines where the race
// runs, both cars dressed in their paint, and their dust and flares as the
// race goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "race/effects/car_flare.h"
#include "race/effects/nitro_flame.h"
#include "race/scene/finish_fireworks.h"
#include "race/scene/race_car_body.h"
#include "race/effects/race_dust_templates.h"
#include "race/scene/race_scene_support.h"
#include "race/physics/race_test_support.h"

namespace {

using namespace race_scene;
using engine::GameObject;

// Each test here but the fireworks one opens its scene through Start; that one sets up its own
// races because its cars differ from case to case.
class RaceScenerySceneTest : public RaceSceneTest {
 protected:
  // The player's colour indexes the catalogue's presets, and the default 1 (black) differs from
  // the opponent's fixed 0 (white). The race is set before the scene loads, so the controller has
  // it when it starts. Like StartScene, this gives null when there is no controller, so callers
  // assert on the result.
  RaceControl* Start(int32_t playerColor = 1) {
    CarParams player = PlayerCarParams();
    player.colorId = playerColor;
    Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), player);
    return StartScene();
  }
  // A missing object or renderer is recorded as a failure and gives an empty box, so the test goes
  // on without dereferencing null. ASSERT_TRUE cannot be used here, since it needs a function
  // returning void.
  static engine::Bounds WorldBox(const char* name) {
    const GameObject* object = GameObject::Find(name);
    EXPECT_TRUE(object) << name;
    if (!object) return {};
    const auto* renderer = object->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(renderer) << name;
    return renderer ? renderer->bounds() : engine::Bounds{};
  }
  static RaceCarBody* Body(const Car& car) { return car.GetComponentInChildren<RaceCarBody>(); }
};

TEST_F(RaceScenerySceneTest, TheStripCarriesBothRacesAndItsLinesSitWhereTheyRun) {
  ASSERT_TRUE(Start());
  const engine::Bounds road = WorldBox("Road");
  // The cars run towards smaller z, so max z is the end behind the starts and min z the end past
  // the finish.
  EXPECT_GT(road.max().z, kHalfStartZ + 10);
  EXPECT_LT(road.min().z, kFinishLineZ - 200) << "no run-out past the finish";
  EXPECT_NEAR(road.max().y, 0, 1e-4f);
  struct Line {
    const char* name;
    float z;
  };
  // The start lines share one finish line, so only the starting z differs between the two
  // distances.
  for (const Line& line : {Line{"QuarterStartLine", kQuarterStartZ}, Line{"HalfStartLine", kHalfStartZ}}) {
    const engine::Bounds box = WorldBox(line.name);
    EXPECT_NEAR(box.center.z, line.z, 1e-3f) << line.name;
    EXPECT_GT(box.size().x, 8) << line.name << " does not cross the strip";
  }
  int checks = 0;
  // The finish line is made of many objects with the same name, so every renderer is gone through
  // instead of looking up a single object by name.
  for (const engine::MeshRenderer* renderer : engine::FindComponents<engine::MeshRenderer>())
    if (renderer->gameObject().name == "FinishCheck") {
      ++checks;
      EXPECT_NEAR(renderer->bounds().center.z, kFinishLineZ, 0.5f);
    }
  // Without this count the loop would pass when it found no checks at all.
  EXPECT_GT(checks, 10);
}

TEST_F(RaceScenerySceneTest, EachCarWearsItsPaint) {
  RaceControl* control = Start(/*player's paint*/ 1);
  ASSERT_TRUE(control);
  struct Case {
    const Car* car;
    engine::Color paint;
  };
  // The catalogue's presets: 0 white, 1 black.
  for (const Case& c : {Case{control->player.car.Get(), engine::Color::Black()},
                        Case{control->opponent.car.Get(), engine::Color::White()}}) {
    ASSERT_TRUE(c.car);
    RaceCarBody* body = Body(*c.car);
    ASSERT_TRUE(body) << c.car->gameObject().name;
    EXPECT_TRUE(body->transform().IsChildOf(c.car->transform()));
    ASSERT_FALSE(body->paint.empty());
    // The two cars expect different colours, so a material shared between them would fail for one
    // of the two.
    for (const auto& part : body->paint) EXPECT_EQ(part->sharedMaterial()->color(), c.paint);
    // The shell lies ahead of the car's origin, towards the finish.
    EXPECT_LT(body->paint.front()->bounds().center.z, c.car->transform().position().z);
  }
}

TEST_F(RaceScenerySceneTest, DustFollowsEachCarsSpeed) {
  RaceControl* control = Start();
  ASSERT_TRUE(control);
  RaceCarBody& player = *Body(*control->player.car);
  ASSERT_TRUE(player.mainDust);
  ASSERT_EQ(player.wheelDust.size(), 2u);
  // Spawned from the dust templates a car model would use too.
  EXPECT_TRUE(engine::Resources::HasTemplate(kMainDustTemplate));
  EXPECT_TRUE(engine::Resources::HasTemplate(kWheelDustTemplate));
  EXPECT_TRUE(player.mainDust->GetComponent<engine::ParticleSystem>());
  EXPECT_TRUE(player.wheelDust[0]->GetComponent<engine::ParticleRenderer>());
  // The cars have not been launched yet, so half a second of frames must leave the wheels without
  // dust.
  engine::Engine::Run(30);
  for (const auto& wheel : player.wheelDust) EXPECT_EQ(wheel->emissionRate(), 0) << "dust from a car that stands";

  StartWithAI(*control);
  StepUntil([&] { return control->player.car->Speed() > 80; }, 60 * 30, "80 mph");
  engine::Engine::Run(20);
  // Measured from the car's travel: twice its metres a second.
  const float carSpeed = control->player.car->Speed() * RaceControl::MetersPerMile / 3600;
  // At 80 mph, with about 1609 metres to the mile, the car does some 35.8 m/s, so the wheel dust
  // should read about 71.5, give or take 7.2.
  for (const auto& wheel : player.wheelDust) {
    EXPECT_NEAR(wheel->smoothedSpeed(), 2 * carSpeed, 0.1f * 2 * carSpeed);
    EXPECT_GT(wheel->emissionRate(), 2);
    // The distance left is positive before the line because z falls as the car advances.
    EXPECT_NEAR(wheel->toEndDistance, control->player.car->transform().position().z - kFinishLineZ, 1e-3f);
  }
  EXPECT_GT(player.mainDust->speedFactor(), 0.3f);

  // Paused, the dust holds still and stays finite.
  control->pauseAllowed = true;
  control->Pause();
  // Read after the pause, so the later comparison covers only paused frames.
  const float before = player.wheelDust[0]->speedFactor;
  engine::Engine::Run(10);
  for (const auto& wheel : player.wheelDust) {
    // While paused no time passes, and a speed worked out as travel over elapsed time would be
    // zero divided by zero, which is NaN.
    EXPECT_TRUE(std::isfinite(wheel->speed));
    EXPECT_TRUE(std::isfinite(wheel->speedFactor));
  }
  EXPECT_TRUE(std::isfinite(player.mainDust->measuredSpeed()));
  EXPECT_EQ(player.wheelDust[0]->speedFactor, before);
  control->Unpause();
}

// The finish's fireworks celebrate the player's win, and nothing else: not
// the opponent crossing first, not a race given up.
TEST_F(RaceScenerySceneTest, TheFinishFireworksGoOffForThePlayersWinOnly) {
  enum class End { Finish, GiveUp };
  struct Case {
    const char* name;
    const char* playerCar;
    const char* opponentCar;
    End end;
    bool fireworks;
  };
  // The cars decide the winner, as StartWithAI has both driven by the AI and launched together:
  // the weak one needs about 23.4 s for the quarter mile and loses to the street car.
  const Case cases[] = {
      {"won", kStreetCar, kWeakCar, End::Finish, true},
      {"lost", kWeakCar, kStreetCar, End::Finish, false},
      {"given up while ahead", kStreetCar, kWeakCar, End::GiveUp, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Race::SetNew(MakeRace(MakeOpponent(c.opponentCar, 0)), PlayerCarParams(c.playerCar));
    RaceControl* control = StartScene();
    ASSERT_TRUE(control);
    const FinishFireworks* fireworks = engine::FindFirstComponent<FinishFireworks>();
    ASSERT_TRUE(fireworks);
    ASSERT_EQ(fireworks->particleSystems.size(), 2u);
    auto anyPlaying = [fireworks] {
      for (const auto& system : fireworks->particleSystems)
        if (system && system->isPlaying()) return true;
      return false;
    };
    engine::Engine::Run(3);
    EXPECT_FALSE(anyPlaying()) << "the fireworks went off as the scene opened";
    StartWithAI(*control);
    if (c.end == End::GiveUp) {
      // Distances are in miles, so this lead is about 1.6 m, and the 0.002 used below is about 3.2
      // m.
      StepUntil([&] { return control->player.distance > control->opponent.distance + 0.001f; }, 60 * 30, "a lead");
      // No frame is stepped between this call and the check of the state, so giving up has to
      // finish the race at once.
      control->RaceForfeited(false);
    } else {
      // Until the first car is a few metres short of the line: nothing yet.
      StepUntil([&] { return std::max(control->player.distance, control->opponent.distance) >
                             control->currentTrackVariant.distance - 0.002f; },
                60 * 120, "the line close");
      EXPECT_FALSE(anyPlaying()) << "the fireworks went off before the line";
      RunToTheEnd(*control);
    }
    ASSERT_EQ(control->state, RaceControlState::Finished);
    engine::Engine::Run(3);
    EXPECT_EQ(anyPlaying(), c.fireworks);
    // Drops this case's race so that the next one does not begin with it still current.
    Race::current.reset();
  }
}

TEST_F(RaceScenerySceneTest, CarsCarryLightFlaresAndANitroFlame) {
  RaceControl* control = Start();
  ASSERT_TRUE(control);
  for (const Car* car : {control->player.car.Get(), control->opponent.car.Get()}) {
    std::vector<CarFlare*> flares = car->gameObject().GetComponentsInChildren<CarFlare>();
    EXPECT_EQ(flares.size(), 4u) << car->gameObject().name;
    auto* flame = dynamic_cast<NitroFlame*>(car->nitroFlame.Get());
    // Both the cast and the particles are asserted because the next line dereferences them. The
    // flame is there from the start but must not burn before the race.
    ASSERT_TRUE(flame && flame->Particles()) << car->gameObject().name;
    EXPECT_FALSE(flame->Particles()->isPlaying());
  }
}

TEST_F(RaceScenerySceneTest, ACarWithAModelOfItsOwnHidesTheStandIn) {
  engine::Resources::RegisterTemplate("Prefabs/TestBody", [] {
    GameObject* model = GameObject::Create("TestBody");
    model->AddComponent<race_test::CountingModel>();
    return model;
  });
  // SetUp cleared the model ids. They are set again, and the template registered, before Start,
  // because the cars get their models while the scene is built.
  for (CarData& car : catalogue->cars) car.modelId = "TestBody";
  RaceControl* control = Start();
  ASSERT_TRUE(control);
  ASSERT_TRUE(control->player.car->model);
  const RaceCarBody* body = control->player.car->GetComponentInChildren<RaceCarBody>(true);
  ASSERT_TRUE(body);
  EXPECT_FALSE(body->gameObject().activeSelf());
}

}  // namespace
