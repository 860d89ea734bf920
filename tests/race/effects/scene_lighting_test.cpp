// Baked lighting on spawned objects, the car material settings, the road blur
// and the animated materials.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/game_object.h"
#include "race/effects/animated_texture_offsets.h"
#include "race/effects/animated_texture_uv.h"
#include "race/effects/lightmap_setter.h"
#include "race/scene/race_scene_support.h"
#include "race/effects/road_texture_swapper.h"
#include "race/effects/shader_global_attributes.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Vector2;
using engine::Vector4;

// The material may be null, which suits tests that only look at lightmap values. The caller gets a
// bare pointer into an object the engine keeps; a test that wants it gone calls engine::Destroy on
// the game object.
MeshRenderer* RendererWith(std::shared_ptr<Material> material, const char* name = "Quad") {
  GameObject* object = GameObject::Create(name);
  MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(std::move(material));
  return renderer;
}

class SceneLightingTest : public EngineTest {};

TEST_F(SceneLightingTest, EachInstanceOfATemplateGetsItsBakedLightingWhenEnabled) {
  const ObjectLightMapData baked{3, Vector4{0.5f, 0.25f, 0.125f, 0.75f}};
  // The factory captures the settings by value, so it holds no reference to this test's local. It
  // puts the settings on the setter before returning the root, and the test itself never calls a
  // refresh, so the renderer can only get them from the setter's own start-up.
  engine::Resources::RegisterTemplate("Props/Bench", [baked] {
    GameObject* root = GameObject::Create("Bench");
    root->AddComponent<MeshRenderer>();
    root->AddComponent<LightmapSetter>()->lightmapSettings = baked;
    return root;
  });
  // Two copies, because a setter that worked only on the first instance would pass with one.
  for (int copy = 0; copy < 2; ++copy) {
    GameObject* bench = engine::Resources::Instantiate("Props/Bench");
    ASSERT_TRUE(bench);
    const MeshRenderer& renderer = *bench->GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer.lightmapIndex(), 3) << "copy " << copy;
    EXPECT_EQ(renderer.lightmapScaleOffset(), baked.lightmapScaleOffset) << "copy " << copy;
  }
}

TEST_F(SceneLightingTest, SettingsComeFromTheirSource) {
  MeshRenderer* source = RendererWith(nullptr, "Source");
  source->SetLightmapIndex(5);
  source->SetLightmapScaleOffset({1, 1, 0.5f, 0.5f});
  MeshRenderer* target = RendererWith(nullptr, "Target");
  LightmapSetter* setter = target->gameObject().AddComponent<LightmapSetter>();
  setter->defaultLightmapSettings = {2, Vector4{2, 2, 0, 0}};

  // Other without a template: nothing moves.
  setter->lightmapSource = LightmapSource::Other;
  // Index 9 belongs neither to the source (5) nor to the defaults (2), so a change from either
  // side would show.
  target->SetLightmapIndex(9);
  setter->RefreshObject();
  EXPECT_EQ(target->lightmapIndex(), 9);

  // With a template renderer the refresh writes to two places: the target renderer takes index 5,
  // and the setter's own lightmapSettings take the source's scale and offset.
  setter->templateRenderer = source;
  setter->RefreshObject();
  EXPECT_EQ(target->lightmapIndex(), 5);
  EXPECT_EQ(setter->lightmapSettings.lightmapScaleOffset, (Vector4{1, 1, 0.5f, 0.5f}));

  // UpdateSettings both switches the source and applies it, so no RefreshObject follows. Own takes
  // its values from defaultLightmapSettings, hence index 2.
  setter->UpdateSettings(LightmapSource::Own);
  EXPECT_EQ(target->lightmapIndex(), 2);
  EXPECT_EQ(setter->lightmapSettings.lightmapIndex, 2);

  // A template refreshes its setters in one go.
  LightmappedTemplate* group = target->gameObject().AddComponent<LightmappedTemplate>();
  group->AddLightmapObject(*setter);
  // Writing the field alone applies nothing: the target still has index 2 from the step before, so
  // the 5 checked below can only come from the group's Refresh.
  setter->lightmapSource = LightmapSource::Other;
  group->Refresh();
  EXPECT_EQ(target->lightmapIndex(), 5);
}

TEST_F(SceneLightingTest, CarMaterialsTakeOnlyThePropertiesTheyHave) {
  // The shader declares two properties and leaves out "_AO", which the holder names further down.
  // That gives one name which must be passed over.
  engine::Shader::Declare("Car/PaintTest", {"_Matte", "_Rim"});
  Material paint("Paint", "Car/PaintTest");
  // No holder: nothing changes.
  ShaderGlobalAttributes::ApplyTo(paint);
  EXPECT_TRUE(paint.PropertyNames().empty());

  // ApplyTo is static and is never handed the holder; it finds it through instance(). The holder's
  // string fields say which shader property each value goes to, so the value from SetValue ends up
  // in "_Matte" and color1 in "_Rim".
  ShaderGlobalAttributes* holder = GameObject::Create("Holder")->AddComponent<ShaderGlobalAttributes>();
  holder->SceneMatteBrightness = "_Matte";
  holder->RimColor = "_Rim";
  holder->FakeAO = "_AO";
  holder->SetValue(1.5f);
  holder->color1 = {0.2f, 0.4f, 0.6f, 1};
  ShaderGlobalAttributes::ApplyTo(paint);
  EXPECT_EQ(paint.GetFloat("_Matte"), 1.5f);
  EXPECT_EQ(paint.GetColor("_Rim"), holder->color1);
  // A name the shader lacks is skipped and not added to the material.
  EXPECT_FALSE(paint.HasProperty("_AO"));

  engine::Destroy(holder->gameObject());
  // The frame lets the destruction go through before instance() is read. The static must then be
  // empty, or a later ApplyTo would reach for a holder that no longer exists.
  Engine::Step();
  EXPECT_FALSE(ShaderGlobalAttributes::instance());
}

TEST_F(SceneLightingTest, TheRoadStartsSharpAndBlursOnSwap) {
  auto road = std::make_shared<Material>("Road");
  auto sharp = std::make_shared<engine::Texture>(engine::Texture{"Road"});
  auto blurred = std::make_shared<engine::Texture>(engine::Texture{"RoadBlurred"});
  // Left blurred by the race before: shared materials outlive their scene.
  road->SetMainTexture(blurred);
  // The group is added after the component but before the first frame, because that frame is the
  // one that puts the sharp texture back on the material.
  RoadTextureSwapper* swapper = GameObject::Create("Swapper")->AddComponent<RoadTextureSwapper>();
  swapper->groups.push_back({sharp, blurred, road});
  Engine::Step();
  EXPECT_EQ(road->mainTexture(), sharp);
  swapper->SwapTexture();
  EXPECT_TRUE(swapper->swapped);
  EXPECT_EQ(road->mainTexture(), blurred);
}

// --- The road blur in the race -------------------------------------------------

class RoadBlurInRaceTest : public race_scene::RaceSceneTest {};

TEST_F(RoadBlurInRaceTest, TheRoadBlursOnlyAboveTwentyMilesAnHour) {
  Race::SetNew(race_scene::MakeRace(race_scene::MakeOpponent(race_scene::kStreetCar, 0)),
               race_scene::PlayerCarParams());
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  RoadTextureSwapper& swapper = *control->roadTextureSwapper;
  ASSERT_FALSE(swapper.groups.empty()) << "the scene's road is not in the swapper";
  // This refers to an element of the swapper's vector, so it holds only while nothing is added to
  // or removed from groups.
  const TextureSwapGroup& road = swapper.groups.front();
  ASSERT_TRUE(road.mat);
  EXPECT_EQ(road.mat->mainTexture(), road.normalTexture);

  // The race has to be running before the ticks below, so revving and start come first, in that
  // order.
  control->StartRevving();
  control->StartRace();
  Car& car = *control->player.car;
  // Ticks of no time, so the set speed is what the swapper sees.
  car.SetSpeed(20);
  control->Tick(0);
  EXPECT_FALSE(swapper.swapped);
  EXPECT_EQ(road.mat->mainTexture(), road.normalTexture);
  car.SetSpeed(20.1f);
  control->Tick(0);
  EXPECT_TRUE(swapper.swapped);
  EXPECT_EQ(road.mat->mainTexture(), road.blurredTexture);
  // The swap goes one way. Slowing to 10 does not bring the sharp texture back, and passing 20
  // again does not swap a second time, so the count stays at 1.
  car.SetSpeed(10);
  control->Tick(0);
  car.SetSpeed(30);
  control->Tick(0);
  EXPECT_EQ(swapper.swapCount, 1);
  EXPECT_EQ(road.mat->mainTexture(), road.blurredTexture);
}

// --- Flip-book -------------------------------------------------------------------

class FlipBookTest : public EngineTest {
 protected:
  // The sheet is a grid of 4 by 4, as the scale of 0.25 checked below shows, so totalCells 4 is
  // just its top row. The flip-book paints into the shared material, which is why the tests read
  // the fixture's pointer and not the renderer's own copy.
  AnimatedTextureUV* MakeSheet(bool loop, int32_t totalCells = 4) {
    material = std::make_shared<Material>("Sheet");
    MeshRenderer* renderer = RendererWith(material, "Sheet");
    // Fields are set before it wakes, as a builder would.
    renderer->gameObject().SetActive(false);
    AnimatedTextureUV* sheet = renderer->gameObject().AddComponent<AnimatedTextureUV>();
    sheet->loop = loop;
    sheet->totalCells = totalCells;
    sheet->playOnAwake = true;
    // Waking the object starts the run through playOnAwake, so the first cell is already painted
    // when this function returns.
    renderer->gameObject().SetActive(true);
    return sheet;
  }
  std::shared_ptr<Material> material;
};

TEST_F(FlipBookTest, CellsAreCountedRowByRowFromTheTop) {
  AnimatedTextureUV* sheet = MakeSheet(false);
  EXPECT_EQ(material->mainTextureScale(), (Vector2{0.25f, 0.25f}));
  // Cell 5 is column 5 % 4 = 1 and row 5 / 4 = 1. Texture v runs upwards, so row 1 from the top
  // starts at 1 - 2 * 0.25 = 0.5, and the offset is (0.25, 0.5). Cell 0 starts at 1 - 0.25 = 0.75.
  sheet->SetFrame(5);
  EXPECT_EQ(material->mainTextureOffset(), (Vector2{0.25f, 0.5f}));
  sheet->SetFrame(0);
  EXPECT_EQ(material->mainTextureOffset(), (Vector2{0, 0.75f}));
}

TEST_F(FlipBookTest, TheCellFollowsTheFrameTime) {
  struct Case {
    float frameSeconds;
    int32_t cellsAfter[4];  // after 1, 2, 3, 4 frames
  };
  // 10 cells a second: at 20 frames a second every second frame moves on; at
  // 5 a second every frame skips one.
  const Case cases[] = {{0.05f, {1, 1, 2, 2}}, {0.2f, {4, 6, 8, 10}}};
  for (const Case& c : cases) {
    // The run paints its first cell as it wakes, counting the frame it wakes in.
    Engine::Step(c.frameSeconds);
    // Sixteen cells, so the highest count in the table, 10, is reached without looping. At 0.05 s
    // the waking frame counts half a cell and the next four make 1, 1.5, 2 and 2.5, cut down to 1,
    // 1, 2, 2. At 0.2 s the waking frame counts two cells and each later one adds two more.
    AnimatedTextureUV* sheet = MakeSheet(true, 16);
    for (int frame = 0; frame < 4; ++frame) {
      Engine::Step(c.frameSeconds);
      EXPECT_EQ(sheet->currentCell(), c.cellsAfter[frame]) << c.frameSeconds << " s, frame " << frame + 1;
    }
    engine::Destroy(sheet->gameObject());
  }
}

TEST_F(FlipBookTest, WithoutLoopTheObjectGoesAfterTheLastCell) {
  Engine::Step(0.1f);
  AnimatedTextureUV* sheet = MakeSheet(false, 4);
  // The object is switched off at the end of the run and not destroyed, so this reference stays
  // good for the checks after the loop and for Play.
  GameObject& object = sheet->gameObject();
  int32_t frames = 0;
  // The bound of 100 keeps a sheet that never ends from hanging the test. At 0.1 s a frame lasts
  // as long as a cell: waking takes the first, three frames take the rest, and the fourth ends the
  // run.
  while (object.activeSelf() && frames < 100) {
    Engine::Step(0.1f);
    ++frames;
  }
  EXPECT_FALSE(object.activeSelf());
  EXPECT_EQ(frames, 4);
  // The last cell painted was the fourth.
  EXPECT_EQ(material->mainTextureOffset(), (Vector2{0.75f, 0.75f}));

  // Play wakes it again, and the run starts over.
  sheet->Play();
  EXPECT_TRUE(object.activeSelf());
  EXPECT_EQ(material->mainTextureOffset(), (Vector2{0, 0.75f}));
}

TEST_F(FlipBookTest, WithLoopItStartsOverAndStopHoldsIt) {
  AnimatedTextureUV* sheet = MakeSheet(true, 4);
  // Eight frames of 0.1 s are two rounds of the four cells, so a sheet that did not loop would be
  // switched off by now.
  Engine::Run(8, 0.1f);
  EXPECT_TRUE(sheet->gameObject().activeSelf());
  EXPECT_LE(sheet->currentCell(), 4);
  // Stop(false) freezes the cell and leaves the object on; Stop(true) also switches the object
  // off.
  sheet->Stop(false);
  const int32_t held = sheet->currentCell();
  Engine::Run(5, 0.1f);
  EXPECT_EQ(sheet->currentCell(), held);
  sheet->Stop(true);
  EXPECT_FALSE(sheet->gameObject().activeSelf());
}

// --- Scroll ----------------------------------------------------------------------

TEST_F(SceneLightingTest, AScrollWrapsEachStepIntoZeroToOne) {
  auto shared = std::make_shared<Material>("Banner");
  MeshRenderer* renderer = RendererWith(shared, "Banner");
  // material() gives the renderer a copy of its own, so this starting offset does not reach the
  // shared material, which must still be at zero at the end.
  renderer->material()->SetMainTextureOffset({0.9f, 0.1f});
  AnimatedTextureOffsets* scroll = renderer->gameObject().AddComponent<AnimatedTextureOffsets>();
  scroll->offsetSpeed = {0.3f, -0.2f};
  scroll->fps = 10;
  Engine::Step();  // starts it: the first step is due 0.001 s later
  Engine::Step();
  const Vector2 first = renderer->material()->mainTextureOffset();
  // One step from (0.9, 0.1) gives 1.2, wrapped to 0.2, and -0.1, wrapped up to 0.9.
  EXPECT_NEAR(first.x, 0.2f, 1e-5f);
  EXPECT_NEAR(first.y, 0.9f, 1e-5f);
  // Then ten steps a second: in one more second, ten more steps of 0.3, -0.2.
  Engine::Run(60);
  const Vector2 later = renderer->material()->mainTextureOffset();
  // Ten steps move x by 3.0 and y by -2.0, both whole numbers, so the wrapped offset comes back to
  // where it was.
  EXPECT_NEAR(later.x, first.x, 1e-4f);
  EXPECT_NEAR(later.y, first.y, 1e-4f);
  // The check above would also pass for a scroll that had stopped. Seven frames are about 0.117 s,
  // longer than the 0.1 s between steps, so at least one step must show.
  Engine::Run(7);
  EXPECT_NE(renderer->material()->mainTextureOffset().x, later.x);
  // Its own material scrolls; the shared one stays.
  EXPECT_EQ(shared->mainTextureOffset(), Vector2::Zero());
}

}  // namespace
