/*
 * Checks the menu stage that shows one car at a time: when it is on, how its two poses are set,
 * how a car is put up, changed and cleared, and how the camera rig turns. The first fixture builds
 * the stage by hand and fills the car manager with a tiny catalogue, to which the expected paints
 * and decals can be traced. The orbit fixture adds the dealer's pose to that and steps the engine
 * frame by frame. Speed, held state and request count live in the showcase, and some tests write
 * them directly before a step.
 */
#include "garage/car_showcase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "engine/world/time.h"
#include "garage/car_manager.h"
#include "garage/car_model.h"
#include "garage/car_model_templates.h"
#include "garage/car_showcase_dragger.h"
#include "menu/widgets/widget_rig.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60;

// Each car gets decal "7" first in its list, the one SetCurrentCarDecalToDefault goes back to, and
// the kit "k2". The colour ids are positions in the preset list that SetUp hands over: {2, 0}
// means green, then red.
CarData Car(std::string id, std::string modelId, int tier, std::vector<int32_t> colorIds) {
  CarData car;
  car.id = std::move(id);
  car.modelId = std::move(modelId);
  car.tier = tier;
  car.colorIds = std::move(colorIds);
  CarDecalData first;
  first.decalId = "7";
  car.decals = {first};
  CarPartGroupData kit;
  kit.id = "k2";
  kit.path = "Kits/9_1";
  car.partGroups = {kit};
  return car;
}

DecalData Decal(std::string id, std::string texture) {
  DecalData decal;
  decal.id = std::move(id);
  decal.textureName = "Decals/" + texture;
  return decal;
}

void RegisterModel(const std::string& modelId, float length) {
  engine::Resources::RegisterTemplate("Prefabs/" + modelId, [modelId, length] {
    GameObject* object = GameObject::Create(modelId);
    object->AddComponent<CarModel>()->length = length;
    object->AddComponent<engine::Animator>();
    return object;
  });
}

// A stage as the menu builds it: a spawn point with the effect anchor, two
// rigs with a camera each; catalogue cars "a" (tier 3), "small" (the model
// drawn smaller) and "ghost" (a model nobody packaged).
class CarShowcaseTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    widget_rig::BuildMenuView();
    CarManager::Instance().IndexCatalog(
        {Car("a", "Car_9", 3, {2, 0}), Car("small", "Car_02", 1, {0}), Car("ghost", "Missing_Car", 1, {0})},
        {CarColorPreset(Color::Red(), Color::Gray()), CarColorPreset(Color::Blue(), Color::Gray()),
         CarColorPreset(Color::Green(), Color::Gray())},
        {Color::Yellow(), Color::Black()}, {}, {Decal("5", "stripes"), Decal("7", "flames"), Decal("9", "checker")});
    // "a" wears a real model with its paint, decal and kit; the small one is bare.
    car_model_templates::Register();
    RegisterModel("Car_02", 0);

    // While the scope lives, the new components wait; their hooks run when it ends, with the
    // stage, anchor and rigs already set. Without it the showcase would start on empty fields.
    engine::BuildScope scope;
    GameObject* object = GameObject::Create("Showcase");
    showcase = object->AddComponent<CarShowcase>();
    GameObject* stage = GameObject::Create("Stage");
    stage->transform().SetParent(&object->transform(), false);
    showcase->stage = stage;
    showcase->spawnPoint = &Under(*stage, "SpawnPoint");
    showcase->particleAnchor = &Under(showcase->spawnPoint->gameObject(), "Effect");
    // The loop goes over the addresses of the two fields, so one body fills both, and the address
    // also picks the object's name. The rigs start switched off, so one found on was switched by a
    // pose call.
    for (auto rig : {&showcase->cameraPivot, &showcase->cameraPivot2}) {
      Transform& pivot = Under(*stage, rig == &showcase->cameraPivot ? "Customize" : "Dealer");
      Under(pivot.gameObject(), "Camera").gameObject().AddComponent<engine::Camera>();
      pivot.gameObject().SetActive(false);
      *rig = &pivot;
    }
    showcase->dealerSpawnPosition = {1, 0, 0};
    showcase->dealerSpawnEulers = {0, -40, 0};
    showcase->customizeSpawnPosition = {0, 0, 2};
    showcase->customizeSpawnEulers = {0, -15, 0};
  }

  static Transform& Under(GameObject& parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    return child->transform();
  }

  CarModel* Model() const { return showcase->currentModel.Get(); }

  CarShowcase* showcase = nullptr;
};

// The last case is the telling one: the count goes 0, 1, 0, 0, 1 and the stage ends on. If a
// release could go below none, it would go -1, 0, -1, -2, -1 and the last request would leave the
// stage off.
TEST_F(CarShowcaseTest, TheStageIsOnWhileAnyRequestRemainsAndReleasesNeverGoBelowNone) {
  const struct {
    std::vector<bool> calls;
    int count;
    bool on;
  } cases[] = {
      {{true, true, false}, 1, true},
      {{true, false}, 0, false},
      {{false, false, true}, 1, true},
      {{false, true, false, false, true}, 1, true},
  };
  for (const auto& c : cases) {
    showcase->activeRequests = 0;
    for (bool call : c.calls) showcase->SetActive(call);
    EXPECT_EQ(showcase->activeRequests, c.count);
    EXPECT_EQ(showcase->stage->activeSelf(), c.on);
  }
}

TEST_F(CarShowcaseTest, TheTwoPosesPlaceTheSpawnPointAndSwitchTheRigs) {
  showcase->SetForDealer();
  EXPECT_EQ(showcase->spawnPoint->localPosition(), Vector3(1, 0, 0));
  EXPECT_NEAR(showcase->spawnPoint->localEulerAngles().y, -40, 1e-3f);
  EXPECT_TRUE(showcase->cameraPivot2->gameObject().activeSelf());
  EXPECT_EQ(showcase->GetCurrentCamera(),
            showcase->cameraPivot2->gameObject().GetComponentInChildren<engine::Camera>());
  showcase->SetForCustomize();
  EXPECT_EQ(showcase->spawnPoint->localPosition(), Vector3(0, 0, 2));
  EXPECT_FALSE(showcase->cameraPivot2->gameObject().activeSelf()) << "the dealer's rig is off";
  EXPECT_TRUE(showcase->cameraPivot->gameObject().activeSelf());
  EXPECT_EQ(showcase->GetCurrentCamera(), showcase->cameraPivot->gameObject().GetComponentInChildren<engine::Camera>());
}

TEST_F(CarShowcaseTest, AShownCarStandsOnTheSpawnPointDressedAndIsChangedLive) {
  showcase->SetForDealer();
  // The 1 is a position in the whole preset list, so blue. Car "a" lists only presets 2 and 0, and
  // taking position 1 from that list would give red.
  showcase->ShowCar("a", 1, "5");
  CarModel* model = Model();
  ASSERT_TRUE(model);
  EXPECT_EQ(showcase->currentCarId, "a");
  EXPECT_EQ(model->transform().parent(), showcase->spawnPoint.Get());
  EXPECT_EQ(model->transform().localPosition(), Vector3::Zero());
  EXPECT_EQ(model->transform().localScale(), Vector3::One());
  EXPECT_LT(engine::Quaternion::Angle(model->transform().localRotation(), engine::Quaternion::Identity()), 1e-3f);
  ASSERT_TRUE(model->paintMaterial);
  const auto paint = [&] { return model->paintMaterial->color(); };
  // The texture must be there before it is compared; otherwise a missing texture on both sides
  // would count as a match.
  const auto decal = [&](const char* id) {
    const auto shown = model->paintMaterial->GetTexture("_DecalTex");
    return shown && shown == CarManager::Instance().GetDecal(id)->GetTexture();
  };
  EXPECT_EQ(paint(), Color::Blue()) << "paint 1 of the whole list";
  EXPECT_TRUE(decal("5"));
  EXPECT_FALSE(model->animData) << "no race animations in the menu";
  EXPECT_FALSE(model->isRaceMode);
  EXPECT_NEAR(model->licenseRenderer->material()->mainTextureOffset().y, -0.4f, 1e-6f) << "the plate of tier 3";
  // The anchor's z follows half the car's length: a car 4.64 long would put it at 2.32 - 2.32 +
  // 0.3 = 0.3.
  EXPECT_NEAR(showcase->particleAnchor->localPosition().z, model->GetLength() * 0.5f - 2.32f + 0.3f, 1e-5f);

  // Paint 0 of the car's own list is preset 2.
  showcase->SetCurrentCarColorIndex(0);
  EXPECT_EQ(paint(), Color::Green());
  EXPECT_TRUE(decal("5")) << "a repaint keeps the decal";
  // An id counts in the whole preset list, an index in the car's own: index 0 above gave green, id
  // 0 here gives red.
  showcase->SetCurrentCarColorId(0);
  EXPECT_EQ(paint(), Color::Red());
  showcase->SetCurrentCarDecal("9");
  EXPECT_TRUE(decal("9"));
  EXPECT_EQ(paint(), Color::Red()) << "a new decal keeps the paint";
  showcase->SetCurrentCarDecalToDefault();
  EXPECT_TRUE(decal("7"));
  showcase->SetCurrentCarDecalColorId(1);
  EXPECT_EQ(model->paintMaterial->GetColor("_Color1"), Color::Black());
  showcase->SetCurrentCarPartGroupId("a", "k2");
  EXPECT_TRUE(model->currentPartGroup) << "the kit is fitted on the body";
}

TEST_F(CarShowcaseTest, TheCurrentPlayerCarIsShownInItsOwnPaintDecalAndDecalColour) {
  PlayerCar& owned = CarManager::Instance().AddPlayerCar("a");
  ASSERT_TRUE(CarManager::Instance().SetCurrentPlayerCarId("a"));
  // Id 2 is green in the preset list. The car's own list has two entries, so reading 2 as a
  // position there would run past its end.
  owned.SetColorId(2);
  owned.SetDecalColorId(1);
  showcase->ShowCurrentPlayerCar();
  ASSERT_TRUE(Model());
  ASSERT_TRUE(Model()->paintMaterial);
  EXPECT_EQ(Model()->paintMaterial->color(), Color::Green());
  EXPECT_EQ(Model()->paintMaterial->GetColor("_Color1"), Color::Black());
}

TEST_F(CarShowcaseTest, ANewCarReplacesTheOldAndACarWithoutAModelLeavesTheStageEmpty) {
  showcase->ShowCar("a", 0, "1");
  // A Ref turns false once its object is destroyed, which a plain pointer could not show. Holding
  // one from before the next ShowCar lets the test see the old model go.
  const engine::Ref<CarModel> first = showcase->currentModel;
  showcase->ShowCar("small", 0, "1");
  EXPECT_FALSE(first) << "the first model is gone";
  ASSERT_TRUE(Model());

  // Two ways to have no model: "nobody" is not in the catalogue at all, while "ghost" is listed
  // but its modelId has no registered template. Both must clear the stage and the current id and
  // log a warning that names the car.
  for (const char* id : {"nobody", "ghost"}) {
    const engine::Ref<CarModel> before = showcase->currentModel;
    engine::LogCapture log;
    showcase->ShowCar(id, 0, "1");
    EXPECT_FALSE(before) << id << ": the stage is cleared";
    EXPECT_FALSE(showcase->currentModel) << id;
    EXPECT_EQ(showcase->currentCarId, "") << id;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, id)) << id;
    // Live changes find nothing to change.
    showcase->SetCurrentCarColorIndex(0);
    showcase->SetCurrentCarDecal("3");
    showcase->SetCurrentCarDecalToDefault();
    showcase->SetCurrentCarDecalColorId(0);
    showcase->SetCurrentCarPartGroupId(id, "k1");
    EXPECT_FALSE(showcase->currentModel);
  }
}

TEST_F(CarShowcaseTest, OnlyTheSmallModelIsDrawnAtEightyFivePerCentWithItsAnimatorStopped) {
  const struct {
    const char* carId;
    float scale;
    bool animated;
  } cases[] = {{"small", 0.85f, false}, {"a", 1, true}};
  for (const auto& c : cases) {
    showcase->ShowCar(c.carId, 0, "1");
    ASSERT_TRUE(Model()) << c.carId;
    EXPECT_EQ(Model()->transform().localScale(), Vector3(c.scale, c.scale, c.scale)) << c.carId;
    // The bare small model has an animator of its own; the built models animate their body apart.
    if (const auto* animator = Model()->GetComponent<engine::Animator>()) {
      EXPECT_EQ(animator->enabled(), c.animated) << c.carId;
    }
  }
}

// The limits -15 and 15 allow the arc from 345 through 0 to 15, and the results lie between 0 and
// 360. So -5 stays as 355, and 20 is pulled back to 15. The choice of limit changes between 164
// and 165, which is -15 plus half a turn.
TEST(CarShowcaseAngles, ClampAngleKeepsAnglesWithinTheLimitsRoundTheTurn) {
  const struct {
    float angle, expected;
  } cases[] = {{10, 10}, {20, 15}, {164, 15}, {165, 345}, {350, 350}, {-5, 355}, {375, 15}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(CarShowcase::ClampAngle(c.angle, -15, 15), c.expected) << c.angle;
}

// One frame of the orbit at a time, at 60 frames a second.
class CarShowcaseOrbitTest : public CarShowcaseTest {
 protected:
  // The pose comes first because it picks the current rig, which is then kept for the
  // measurements; a test that changed the pose would have to fetch the rig again.
  void SetUp() override {
    CarShowcaseTest::SetUp();
    showcase->SetForDealer();
    rig = showcase->currentCameraPivot.Get();
    Engine::Step(kFrame);
  }
  // rotationSpeed.x drives this angle about y and rotationSpeed.y the tilt about z, both in
  // degrees a second.
  float Yaw() const { return rig->localEulerAngles().y; }
  float Tilt() const { return rig->localEulerAngles().z; }
  Transform* rig = nullptr;
};

TEST_F(CarShowcaseOrbitTest, AFastSwipeLosesOnePerCentAFrameAndSettlesIntoASlowIdleSpin) {
  showcase->rotationSpeed = {200, 0};
  float yaw = Yaw();
  for (int frame = 0; frame < 5; ++frame) {
    // The speed is read before the step because the rig turns by the old speed and only then loses
    // its hundredth: at 200 a frame turns 200 / 60 = 3.33 degrees and leaves 198.
    const float before = showcase->rotationSpeed.x;
    Engine::Step(kFrame);
    EXPECT_NEAR(Yaw(), yaw + before * kFrame, 1e-3f) << "the rig turns by the speed";
    EXPECT_NEAR(showcase->rotationSpeed.x, before * 0.99f, 1e-3f);
    yaw = Yaw();
  }
  // Some 550 frames take 200 down to 5; then the idle catch-up holds it.
  for (int frame = 0; frame < 1200; ++frame) Engine::Step(kFrame);
  // In a steady spin the idle catch-up gives back each frame what the one per cent loss takes.
  // That balance can lie under kIdleSpin, hence a range below and not an exact value.
  const float settled = showcase->rotationSpeed.x;
  for (int frame = 0; frame < 60; ++frame) Engine::Step(kFrame);
  EXPECT_NEAR(showcase->rotationSpeed.x, settled, 1e-3f) << "a steady spin";
  EXPECT_GT(settled, 4);
  EXPECT_LE(settled, CarShowcase::kIdleSpin);

  // From rest too, the stage drifts into the same spin.
  showcase->rotationSpeed = {0, 0};
  for (int frame = 0; frame < 1200; ++frame) Engine::Step(kFrame);
  EXPECT_NEAR(showcase->rotationSpeed.x, settled, 1e-3f);
}

TEST_F(CarShowcaseOrbitTest, AHeldStageLosesTwentyPerCentAFrameAndGetsNoIdleSpin) {
  showcase->Pressed();
  showcase->rotationSpeed = {100, 40};
  for (int frame = 0; frame < 3; ++frame) Engine::Step(kFrame);
  // Three frames at four fifths leave 0.512 of the speed: 100 falls to 51.2 and 40 to 20.48.
  EXPECT_NEAR(showcase->rotationSpeed.x, 100 * 0.8f * 0.8f * 0.8f, 1e-3f);
  EXPECT_NEAR(showcase->rotationSpeed.y, 40 * 0.8f * 0.8f * 0.8f, 1e-3f);
  for (int frame = 0; frame < 120; ++frame) Engine::Step(kFrame);
  EXPECT_LT(std::abs(showcase->rotationSpeed.x), 1e-3f) << "no idle spin while held";
  showcase->Released();
  Engine::Step(kFrame);
  EXPECT_GT(showcase->rotationSpeed.x, 0.2f) << "let go, the idle spin starts";
}

TEST_F(CarShowcaseOrbitTest, TheTiltIsAlwaysClampedAndTheYawOnlyWhenAsked) {
  const struct {
    bool yawClamped;
    float yaw, tilt;
  } cases[] = {{false, 90, 15}, {true, 15, 15}};
  for (const auto& c : cases) {
    rig->SetLocalEulerAngles({0, 0, 0});
    showcase->yRotClamped = c.yawClamped;
    showcase->Pressed();
    // A turn of 90 degrees and a tilt of 30 in one frame.
    showcase->rotationSpeed = {90 / kFrame, 30 / kFrame};
    // The frame turns by the full speed times kFrame before any loss, so 90 and 30 degrees are
    // asked for. The stage is held so that the idle spin adds nothing.
    Engine::Step(kFrame);
    EXPECT_NEAR(Yaw(), c.yaw, 1e-2f);
    EXPECT_NEAR(Tilt(), c.tilt, 1e-2f);
    showcase->Released();
  }
}

TEST_F(CarShowcaseOrbitTest, TheStageStandsStillWhileNoScreenAsksForIt) {
  showcase->activeRequests = 1;
  showcase->SetActive(false);
  showcase->rotationSpeed = {100, 0};
  const float yaw = Yaw();
  Engine::Step(kFrame);
  EXPECT_FLOAT_EQ(Yaw(), yaw);
}

// The stage's touch area under the menu camera, at the screen's centre.
TEST_F(CarShowcaseOrbitTest, ASwipeOnTheTouchAreaHoldsTheStageAndTurnsItByReferencePixels) {
  GameObject* area = widget_rig::TargetObject("StageTouchArea");
  CarShowcaseDragger* dragger = area->AddComponent<CarShowcaseDragger>();
  dragger->carShowcase = showcase;
  // A 1920 × 1080 screen against the 1024 × 768 reference.
  EXPECT_NEAR(dragger->screenScale.x, 1024.0f / 1920, 1e-5f);
  EXPECT_NEAR(dragger->screenScale.y, 768.0f / 1080, 1e-5f);
  showcase->rotationSpeedFactor = 3;
  showcase->rotationSpeed = {0, 0};

  widget_rig::Down();
  EXPECT_TRUE(showcase->isPressed);
  const engine::Vector2 moved{widget_rig::kCentre.x + 100, widget_rig::kCentre.y + 50};
  engine::Input::FeedTouch(0, engine::TouchStage::Moved, moved);
  const float keep = showcase->rotationSpeed.x;
  Engine::Step(kFrame);
  // The drag lands before the showcase's own frame takes a fifth away.
  EXPECT_NEAR(showcase->rotationSpeed.x, (keep + 100 / dragger->screenScale.x * 3 * kFrame) * 0.8f, 1e-3f);
  // With scales of 0.5333 and 0.7111 the swipe counts as 187.5 by 70.3. Times 3 and a sixtieth,
  // that adds 9.375 and 3.516 to the speed; the held stage's loss leaves 7.5 and 2.81 of it.
  EXPECT_NEAR(showcase->rotationSpeed.y, 50 / dragger->screenScale.y * 3 * kFrame * 0.8f, 1e-3f);
  widget_rig::Up(moved);
  EXPECT_FALSE(showcase->isPressed);
}

}  // namespace
