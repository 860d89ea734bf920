/*
 * Builds car models from registered templates and checks how they look and move: race and menu
 * dress, plate, rims, decals, kits, nitro flames, paint flash and the drive shown with the
 * results. The main fixture registers the templates and then indexes one car with two kits and
 * three decals, which the models look up by id. Tests spawn a model, step the engine once, call
 * the setters and read the model's own materials and parts. Changes that destroy objects or run
 * over time are checked after further steps. The last test spawns the models named by the shipped
 * data instead of hand-made ones.
 */
#include "garage/car_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/file_manager.h"
#include "content/game_data.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/time.h"
#include "garage/car_manager.h"
#include "garage/car_model_animation.h"
#include "garage/car_model_drive.h"
#include "garage/car_model_part_group.h"
#include "garage/car_model_templates.h"
#include "race/physics/car.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color;
using engine::GameObject;

// Only x varies, because it is the one placement value a test reads back from the paint; the
// others are fixed.
DecalData Decal(std::string id, std::optional<std::string> texture, float x = 0) {
  DecalData decal;
  decal.id = std::move(id);
  decal.textureName = std::move(texture);
  decal.x = x;
  decal.y = 0.5f;
  decal.z = 1;
  decal.w = 1;
  return decal;
}

// One catalogue car "9" with a plain kit and a kit with exhausts of its own,
// and three decals: "1" (none), "2" (a texture), "5" (no texture).
class CarModelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    car_model_templates::Register();
    CarData car;
    car.id = "9";
    for (const char* kit : {"1", "2"}) {
      CarPartGroupData group;
      group.id = std::string("kit_9_") + kit;
      group.path = std::string("Kits/9_") + kit;
      car.partGroups.push_back(group);
    }
    // The makers' list stays empty; the decals come as the fifth argument.
    CarManager::Instance().IndexCatalog({car}, {}, {}, {},
                                        {Decal("1", std::nullopt), Decal("2", "Decals/stripes", 0.25f),
                                         Decal("5", std::nullopt)});
  }

  // Steps once so that the model has been through a frame before a test touches it.
  static CarModel* Model(const char* id = "Car_9") {
    CarModel* model = CarModel::Spawn(id);
    engine::Engine::Step();
    return model;
  }
  // Null means either no paint or a paint without a decal, so tests that care about the difference
  // check paintMaterial too.
  static std::shared_ptr<engine::Texture> DecalTexture(CarModel& model) {
    return model.paintMaterial ? model.paintMaterial->GetTexture("_DecalTex") : nullptr;
  }
  static int LiveFlames(const CarModel& model) {
    int live = 0;
    // A reference to a destroyed flame reads as false, so the list's size alone would not tell how
    // many are left.
    for (const auto& flame : model.nitroParticles) live += flame ? 1 : 0;
    return live;
  }
};

TEST_F(CarModelTest, ARaceCarDressesItsModelForTheRace) {
  GameObject* object = GameObject::Create("Player");
  Car* car = object->AddComponent<Car>();
  // Setup spawns the model; SetupModel further down dresses it and needs it to be there.
  car->Setup(StatGroup(215, 2679, 3174, 510, 3, 100), "Car_9");
  auto* model = dynamic_cast<CarModel*>(car->model.Get());
  ASSERT_NE(model, nullptr);
  // Half its authored length behind the car's origin.
  EXPECT_FLOAT_EQ(model->transform().localPosition().z, -0.5f * model->length);

  car->SetupModel(CarColorPreset(Color::Red(), Color::Gray()), "2", 2, 3, Color::Blue());
  EXPECT_TRUE(model->isRaceMode);
  EXPECT_FALSE(model->interior->activeSelf());
  EXPECT_TRUE(model->driver->gameObject().activeSelf());
  ASSERT_TRUE(model->paintMaterial);
  EXPECT_EQ(model->paintMaterial->shaderName, CarModel::kIngameShader);
  // Every paint renderer shares the one race paint.
  for (const auto& paint : model->colorableRenderers) EXPECT_EQ(paint->material(), model->paintMaterial);
  EXPECT_EQ(model->paintMaterial->color(), Color::Red());
  EXPECT_EQ(model->paintMaterial->GetColor("_Color0"), Color::Red());
  EXPECT_EQ(model->paintMaterial->GetColor("_Color1"), Color::Blue());
  ASSERT_TRUE(model->glassMaterial);
  // Compares only the beginning of the name, as rfind from position 0 can match nowhere else.
  EXPECT_EQ(model->glassMaterial->name.rfind("CarWindowsRace", 0), 0u);
  EXPECT_EQ(LiveFlames(*model), 1);
  EXPECT_EQ(model->wheelDust.size(), 2u);
  EXPECT_TRUE(model->mainDust);
  ASSERT_TRUE(model->animData);
  // Only the two race flares stay lit.
  int lit = 0;
  for (const auto& flare : model->flares) lit += flare->enabled() ? 1 : 0;
  EXPECT_EQ(lit, 2);

  // The race's revving and launch reach the body.
  car->SetThrottle(true);
  // The engine steps before the car ticks in each of the 30 rounds, half a second in all, with the
  // throttle held.
  for (int i = 0; i < 30; ++i) engine::Engine::Step(), car->Tick(1.0f / 60, 0);
  EXPECT_GT(model->animData->tiltValues[0], 0);
  // Reflections scroll with the speed, and the dust hears of the finish.
  model->SetEnvSpeed(40);
  engine::Engine::Step();
  EXPECT_LT(model->envTimer, 0);
  EXPECT_FLOAT_EQ(model->paintMaterial->GetFloat("_EnvSidePow"), 0.8f);
  EXPECT_FLOAT_EQ(model->mainDust->toEndDistance, model->transform().position().z - CarModel::kFinishZ);
}

TEST_F(CarModelTest, ThePlateShowsTheRowOfTheTier) {
  CarModel* model = Model();
  // Each tier moves the picture down by a fifth: tier 3 gives -0.2 x 2 = -0.4 and tier 5 gives
  // -0.8. The sideways offset stays 0.
  for (auto [tier, row] : std::vector<std::pair<int, float>>{{1, 0}, {3, -0.4f}, {5, -0.8f}}) {
    model->SetPlate(tier);
    EXPECT_NEAR(model->licenseRenderer->material()->mainTextureOffset().y, row, 1e-6f) << "tier " << tier;
    EXPECT_FLOAT_EQ(model->licenseRenderer->material()->mainTextureOffset().x, 0);
  }
}

TEST_F(CarModelTest, TheBlurredRimsShowWithTheWheelsSpeed) {
  CarModel* model = Model();
  ASSERT_TRUE(model->blurRimMaterial);
  // Both rims share the one material, see-through until the wheels turn.
  EXPECT_EQ(model->blurRimB->material(), model->blurRimMaterial);
  EXPECT_FLOAT_EQ(model->blurRimMaterial->color().a, 0);
  // The opacity is a hundredth of the speed, held between 0 and 0.7: 35 gives 0.35, 120 stops at
  // 0.7 and -5 at 0.
  for (auto [spin, alpha] : std::vector<std::pair<float, float>>{{35, 0.35f}, {120, 0.7f}, {-5, 0}}) {
    model->RotateWheels(spin, false);
    EXPECT_FLOAT_EQ(model->blurRimMaterial->color().a, alpha) << "spin " << spin;
  }
  // A spinning wheel turns by the frame, whatever the car says.
  model->RotateWheels(1, true);
  EXPECT_FLOAT_EQ(model->wheelRotation, engine::Time::deltaTime() * CarModel::kWheelspinTurn);
}

TEST_F(CarModelTest, ADecalIsPutOnThePaintOnlyWhenItHasAPicture) {
  CarModel* model = Model();
  model->SetDecal("2");
  // Kept to compare by identity below, so a reloaded or swapped texture would not pass for the old
  // one.
  const std::shared_ptr<engine::Texture> stripes = DecalTexture(*model);
  ASSERT_TRUE(stripes);
  EXPECT_EQ(stripes->name, "stripes");
  // The decal's x from the catalogue travels to the shader as the vector's first part.
  EXPECT_FLOAT_EQ(model->paintMaterial->GetVector("_Vector").x, 0.25f);
  // "0" and an unknown id stand for decal "1" by its lookup, but are no
  // choice of it: the old decal stays; so it does for a decal without a picture.
  for (const char* keeps : {"0", "nope", "5"}) {
    model->SetDecal(keeps);
    EXPECT_EQ(DecalTexture(*model), stripes) << keeps;
  }
  // "1" itself clears it.
  model->SetDecal("1");
  EXPECT_FALSE(DecalTexture(*model));

  CarModel* fixed = Model();
  fixed->unchangeableDecal = true;
  fixed->SetDecal("2");
  // The paint must exist here, otherwise the missing texture would prove nothing.
  EXPECT_TRUE(fixed->paintMaterial);
  EXPECT_FALSE(DecalTexture(*fixed));
}

TEST_F(CarModelTest, AKitWithExhaustsOfItsOwnReplacesOrAddsTheFlames) {
  struct Case {
    const char* name;
    bool modelHasSlots;
    int flamesAfter;
  };
  // With its own slots the model starts with one flame, which the kit's two replace; without slots
  // it starts with none and gains two. Both end at 2, so the count taken before is what tells the
  // cases apart.
  for (const Case& c : {Case{"a model with its own slots", true, 2}, Case{"a model without slots", false, 2}}) {
    CarModel* model = Model();
    if (!c.modelHasSlots) model->nitroEffectSlots.clear();
    // Flames are lit for the race first, so that fitting the kit has something to replace.
    model->SetForRace(1);
    const int before = LiveFlames(*model);
    model->SetExtraPartGroup("9", "kit_9_2");
    // The replaced flame is counted out only after this step.
    engine::Engine::Step();
    ASSERT_TRUE(model->currentPartGroup) << c.name;
    EXPECT_EQ(LiveFlames(*model), c.flamesAfter) << c.name;
    EXPECT_EQ(before, c.modelHasSlots ? 1 : 0) << c.name;
    // The flames sit in the kit's own slots.
    for (const auto& flame : model->nitroParticles) {
      ASSERT_TRUE(flame) << c.name;
      // Two levels up, because a flame hangs on a slot and the slot on the kit.
      EXPECT_EQ(flame->transform().parent()->parent(), model->currentPartGroup.Get()) << c.name;
    }
    model->NitroEnabled();
    for (const auto& flame : model->nitroParticles) EXPECT_TRUE(flame->isPlaying()) << c.name;
  }

  // A plain kit keeps the model's flame; an unknown kit takes the old one off.
  CarModel* model = Model();
  model->SetForRace(1);
  model->SetExtraPartGroup("9", "kit_9_1");
  EXPECT_EQ(LiveFlames(*model), 1);
  // A reference that turns false once its object is destroyed. It shows that the old kit is really
  // gone, not merely forgotten by the model.
  const engine::Ref<engine::Transform> fitted = model->currentPartGroup;
  model->SetExtraPartGroup("9", "none");
  engine::Engine::Step();
  EXPECT_FALSE(fitted);
  EXPECT_FALSE(model->currentPartGroup);
}

TEST_F(CarModelTest, AModelWithoutPaintCountsAsFourLongAndPaintsNothing) {
  // Spawn finds the template under "Prefabs/" plus the id. This one holds the bare component
  // without any parts, so each call below must cope with missing renderers, slots and paint.
  engine::Resources::RegisterTemplate("Prefabs/Car_Bare", [] {
    GameObject* object = GameObject::Create("Car_Bare");
    object->AddComponent<CarModel>();
    return object;
  });
  CarModel* model = Model("Car_Bare");
  ASSERT_NE(model, nullptr);
  EXPECT_FLOAT_EQ(model->GetLength(), 4);
  model->SetDecal("2");
  model->SetForRace(1);
  model->SetColor(CarColorPreset(Color::Red(), Color::Gray()));
  model->NitroEnabled();
  EXPECT_FALSE(model->paintMaterial);
  model->length = 4.6f;
  EXPECT_FLOAT_EQ(model->GetLength(), 4.6f);
  // An id without a template gives null, not an empty model.
  EXPECT_EQ(CarModel::Spawn("Car_None"), nullptr);
}

TEST_F(CarModelTest, TheNitroFlashTurnsThePaintWhiteAndBack) {
  CarModel* model = Model();
  model->SetForRace(1);
  // Red is set after the race dress because it is the colour the flash has to return to.
  model->SetColor(CarColorPreset(Color::Red(), Color::Gray()));
  model->Flash();
  // The flash is looked at twice: full white after 12 frames, and back to the exact red after 42.
  for (int i = 0; i < 12; ++i) engine::Engine::Step();
  EXPECT_EQ(model->paintMaterial->color(), Color::White());
  for (int i = 0; i < 30; ++i) engine::Engine::Step();
  EXPECT_EQ(model->paintMaterial->color(), Color::Red());
}

// The counterpart of the race dress: garage shader on the paint, driver hidden, race mode off.
TEST_F(CarModelTest, TheMenuLookSteersTheFrontWheelsAndHidesTheDriver) {
  CarModel* model = Model();
  model->SetForMenu();
  EXPECT_NEAR(model->frontWheelGroupL->localEulerAngles().y, CarModel::kMenuSteer, 1e-3f);
  EXPECT_FALSE(model->driver->gameObject().activeSelf());
  EXPECT_EQ(model->colorableRenderers.front()->material()->shaderName, CarModel::kGarageShader);
  EXPECT_FALSE(model->isRaceMode);
}

// The drive states are added to every model: they must leave it standing as
// built until the results play them, and end each drive in the car's place.
TEST_F(CarModelTest, AModelStandsAsBuiltUntilItsDriveIsPlayedAndTheDriveEndsInItsPlace) {
  for (const auto& [side, startX, yaw] : {std::tuple{"L", -car_model_drive::kDriveIn, -90.0f},
                                          std::tuple{"R", car_model_drive::kDriveIn, 90.0f}}) {
    SCOPED_TRACE(side);
    CarModel* model = Model();
    // An odd place away from the origin, so an animator that wrote its first pose while idle would
    // be noticed.
    model->transform().SetLocalPosition({1, 2, 3});
    const engine::Vector3 wheel = model->backWheelL.front()->localEulerAngles();
    engine::Engine::Run(120);
    EXPECT_EQ(model->transform().localPosition(), (engine::Vector3{1, 2, 3})) << "still";
    EXPECT_EQ(model->backWheelL.front()->localEulerAngles(), wheel);

    const std::string s(side);
    // Root, body and wheel each have an animator of their own, with a state per side. They are
    // started together before the next step so that the roll, the dip and the drive run in time.
    model->GetComponent<engine::Animator>()->Play("drive_winlose_root_" + s);
    model->bodyGroup->gameObject().GetComponent<engine::Animator>()->Play("drive_winlose_body_" + s);
    model->backWheelL.front()->gameObject().GetComponent<engine::Animator>()->Play("drive_winlose_wheel_Back_" + s);
    engine::Engine::Step();
    // The wide tolerance allows for the way covered in the first step.
    EXPECT_NEAR(model->transform().localPosition().x, startX, 0.5f) << "off at its own side";
    engine::Engine::Run(180);
    // The drive ends at x 0, not at the 1 set above: the root's position belongs to the drive once
    // it plays.
    EXPECT_NEAR(model->transform().localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(model->transform().localEulerAngles().y, yaw, 1e-3f) << "side-on, nose ahead";
    EXPECT_NEAR(model->bodyGroup->localEulerAngles().x, 0, 1e-3f) << "the dip has settled";
    const float turned = model->backWheelL.front()->localEulerAngles().x;
    // remainder gives the signed distance to the nearest multiple of 90, so 719.99 counts as
    // -0.01; a plain modulo would give 89.99 and fail.
    EXPECT_NEAR(std::remainder(turned, 90.0f), 0, 1e-2f) << "the wheel stops square: " << turned;
    // This works because the angle is kept as a running total and not folded back into one turn.
    EXPECT_GT(std::abs(turned), 360) << "it rolled";
    // Removes the model so that the second side starts without the first one in the scene.
    engine::Destroy(&model->gameObject());
  }
}

TEST_F(CarModelTest, PreparingATemplateFindsItsNamedParts) {
  GameObject* root = GameObject::Create("Car_Authored");
  // Passing false keeps the child's local placement when it is hung under its parent.
  auto part = [](engine::Transform& parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetParent(&parent, false);
    return object;
  };
  part(root->transform(), "Wheel_L");
  part(root->transform(), "Wheel_R");
  // The only part with a renderer, which is why exactly one colourable renderer is expected.
  part(root->transform(), "Body_Shell")->AddComponent<engine::MeshRenderer>();
  part(root->transform(), "Interior_Seats");
  part(root->transform(), "Glass_Front");
  CarModel* model = root->AddComponent<CarModel>();
  // Must come after the parts are attached, since it searches the children by name. It creates the
  // body group and moves the glass into it, while the wheels stay under the root so that they
  // don't lean with the body.
  model->Prepare();
  ASSERT_TRUE(model->bodyGroup);
  EXPECT_EQ(model->bodyGroup->gameObject().name, "BodyGroup");
  EXPECT_EQ(model->frontWheelL->gameObject().name, "Wheel_L");
  EXPECT_EQ(model->frontWheelR->parent(), &root->transform());
  EXPECT_EQ(model->colorableRenderers.size(), 1u);
  EXPECT_EQ(model->interior->name, "Interior_Seats");
  EXPECT_EQ(model->glass->name, "Glass_Front");
  EXPECT_EQ(model->glass->transform().parent(), model->bodyGroup.Get());
}

// Indexes no catalogue, since its test reads the car list from the data file.
class CarModelContentTest : public EngineTest {};

TEST_F(CarModelContentTest, EveryModelAndKitOfTheShippedContentIsBuilt) {
  car_model_templates::Register();
  const std::optional<std::string> text = FileManager::ReadAllText(std::string(GameData::InternalDataFilePath));
  ASSERT_TRUE(text);
  std::shared_ptr<GameData> data = GameData::FromXMLText(*text);
  ASSERT_TRUE(data);
  // Added by hand so that it is checked whether or not a car in the data uses it. The sets also
  // drop repeats, so a model or kit shared by several cars is tested once.
  std::set<std::string> models = {"Police_1"};
  std::set<std::string> kits;
  for (const CarData& car : data->cars) {
    models.insert(car.modelId);
    for (const CarPartGroupData& kit : car.partGroups)
      if (kit.path) kits.insert(*kit.path);
  }
  // Models are actually spawned and their parts checked; for kits, only a registered template
  // under their path is asked for.
  for (const std::string& id : models) {
    CarModel* model = CarModel::Spawn(id);
    ASSERT_NE(model, nullptr) << id;
    // The path checks the nesting too: the wheel has to sit inside its steering group.
    EXPECT_TRUE(model->transform().Find("FrontWheelGroup_L/Wheel_L")) << id;
    EXPECT_TRUE(model->bodyGroup && model->licenseRenderer && model->interior && model->glass) << id;
    EXPECT_GE(model->colorableRenderers.size(), 2u) << id;
    EXPECT_GT(model->GetLength(), 3.5f) << id;
  }
  for (const std::string& path : kits)
    EXPECT_TRUE(engine::Resources::HasTemplate(std::string(CarModel::kPartGroupsPath) + path)) << path;
  EXPECT_TRUE(engine::Resources::HasTemplate(CarModelAnimation::kTemplatePath));
  EXPECT_TRUE(engine::Resources::HasTemplate(CarModel::kNitroFlamePath));
}

}  // namespace
