/*
 * Checks how renderers share and copy materials, how a material stores its named properties, and
 * how a renderer's bounds follow from its mesh or sprite. The renderer tests start with two
 * renderers on one shared material, so a change made through one can be looked for in the other.
 * Most of them compare pointers, since the question is which material object a renderer holds and
 * not only what it looks like.
 */
#include "engine/assets/material.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/world/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_display.h"
#include "engine/world/transform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class RendererMaterialTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    shared = std::make_shared<Material>("Paint", "Car/Paint");
    shared->SetColor(Color::Red());
    first = GameObject::Create("A")->AddComponent<MeshRenderer>();
    second = GameObject::Create("B")->AddComponent<MeshRenderer>();
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);
  }
  std::shared_ptr<Material> shared;
  // Borrowed pointers: the fixture never deletes the components it gets from AddComponent.
  MeshRenderer* first = nullptr;
  MeshRenderer* second = nullptr;
};

TEST_F(RendererMaterialTest, OwnMaterialIsACopyMadeOnceAndLeavesTheSharedOneAlone) {
  // This first call makes the copy. It keeps the shader name and the colour, and marks its name
  // with "(Instance)".
  auto own = first->material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->name, "Paint (Instance)");
  EXPECT_EQ(own->shaderName, "Car/Paint");
  EXPECT_EQ(own->color(), Color::Red());
  EXPECT_EQ(first->material(), own);  // the same copy from then on
  // The copy takes the shared material's place in the renderer, so sharedMaterial() answers with
  // it too.
  EXPECT_EQ(first->sharedMaterial(), own);

  own->SetColor(Color::Blue());
  EXPECT_EQ(shared->color(), Color::Red());
  EXPECT_EQ(second->sharedMaterial()->color(), Color::Red());

  // A change to the shared material reaches every renderer still on it, not the copy.
  shared->SetFloat("_Speed", 3);
  EXPECT_EQ(second->sharedMaterial()->GetFloat("_Speed"), 3);
  // The property was set on the shared material after the copy was made, and a copy does not look
  // back to its source.
  EXPECT_FALSE(own->HasProperty("_Speed"));
}

TEST_F(RendererMaterialTest, AssigningASharedMaterialDropsTheOwnCopy) {
  // Holding the first copy keeps it alive, so the second one cannot land at the same address and
  // spoil the pointer comparison below.
  auto own = first->material();
  first->SetSharedMaterial(shared);
  EXPECT_FALSE(first->HasOwnMaterial());
  auto again = first->material();
  EXPECT_NE(again, own);
  EXPECT_NE(again, shared);
}

TEST_F(RendererMaterialTest, GivenOwnMaterialIsUsedAsItIs) {
  auto glass = std::make_shared<Material>("Glass");
  // A material handed over this way already counts as the renderer's own, so asking for it makes
  // no further copy.
  first->SetMaterial(glass);
  EXPECT_EQ(first->material(), glass);
}

TEST_F(RendererMaterialTest, MaterialsCopiesEverySlotAndARendererWithoutOneGetsItsOwn) {
  auto rim = std::make_shared<Material>("Rim");
  first->SetSharedMaterials({shared, rim});
  // Each slot gets its own copy, in slot order, so index 1 is the copy of rim.
  auto own = first->materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[1]->name, "Rim (Instance)");
  EXPECT_NE(own[1], rim);

  auto* bare = GameObject::Create("C")->AddComponent<SpriteDisplay>();
  // This has to be asked before material(), because that call creates a material and puts it in
  // the empty place.
  EXPECT_EQ(bare->sharedMaterial(), nullptr);
  ASSERT_NE(bare->material(), nullptr);
  EXPECT_EQ(bare->material(), bare->sharedMaterial());
}

TEST(MaterialTest, NamedPropertiesOfEachKind) {
  Material m("Ring", "UI/Ring");
  // A getter's default does not make a property exist: HasProperty is false here although the
  // getters below all return something usable.
  EXPECT_FALSE(m.HasProperty("_ColorThresholds"));
  // Unset properties read as the shader defaults, quietly.
  EXPECT_EQ(m.GetFloat("_Progress"), 0);
  EXPECT_EQ(m.GetColor("_Color1"), Color::White());
  EXPECT_EQ(m.GetVector("_ColorThresholds"), Vector4::Zero());
  EXPECT_EQ(m.GetMatrix("_Rot"), Matrix4x4::Identity());
  EXPECT_EQ(m.GetTexture("_DecalTex"), nullptr);
  EXPECT_EQ(m.mainTextureScale(), Vector2::One());

  auto decal = std::make_shared<Texture>(Texture{"decal", 256, 128});
  m.SetFloat("_Progress", 0.5f);
  m.SetColor("_Color1", Color::Green());
  m.SetVector("_ColorThresholds", {0.1f, 0.2f, 1, 1});
  m.SetMatrix("_Rot", Matrix4x4::Scale({2, 2, 2}));
  m.SetTexture("_DecalTex", decal);
  // The offset is kept under "_MainTex", which is why that name is in the list below although no
  // texture was set for it.
  m.SetMainTextureOffset({0, 0.4f});
  for (const char* name : {"_Progress", "_Color1", "_ColorThresholds", "_Rot", "_DecalTex", "_MainTex"})
    EXPECT_TRUE(m.HasProperty(name)) << name;
  EXPECT_EQ(m.GetFloat("_Progress"), 0.5f);
  EXPECT_EQ(m.GetColor("_Color1"), Color::Green());
  EXPECT_EQ(m.GetVector("_ColorThresholds"), (Vector4{0.1f, 0.2f, 1, 1}));
  EXPECT_EQ(m.GetMatrix("_Rot"), Matrix4x4::Scale({2, 2, 2}));
  EXPECT_EQ(m.GetTexture("_DecalTex"), decal);
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), (Vector2{0, 0.4f}));

  // The main colour is "_Color": a material that never had one has none.
  EXPECT_FALSE(m.HasProperty("_Color"));
  // SetColor without a name writes "_Color", so the named getter reads the same value back.
  m.SetColor(Color::Black());
  EXPECT_EQ(m.GetColor("_Color"), Color::Black());

  // A copy takes every property and then lives on its own.
  Material copy = m;
  // Changing the copy to 1 leaves the original at 0.5. Only the texture handle stays common to
  // both, as the pointer comparison below shows.
  copy.SetFloat("_Progress", 1);
  EXPECT_EQ(m.GetFloat("_Progress"), 0.5f);
  EXPECT_EQ(copy.GetTexture("_DecalTex"), decal);
}

TEST(MaterialTest, DeclaredShaderPropertiesCountBeforeTheyAreSet) {
  // Declaring a property makes HasProperty true for materials with this shader, with no value set
  // on them.
  Shader::Declare("Test/Grayscale", {"_GrayscaleFactor"});
  Material m("Pin", "Test/Grayscale");
  EXPECT_TRUE(m.HasProperty("_GrayscaleFactor"));
  // Names are matched whole: the beginning of a declared name is not enough.
  EXPECT_FALSE(m.HasProperty("_Grayscale"));
  EXPECT_EQ(Shader::Find("Test/Grayscale"), m.shader());

  // The property was never set on the material itself, so it goes away together with the shader
  // that declared it.
  m.SetShader(Shader::Find("Unlit/Texture"));
  EXPECT_EQ(m.shaderName, "Unlit/Texture");
  EXPECT_FALSE(m.HasProperty("_GrayscaleFactor"));
}

class RendererBoundsTest : public EngineTest {};

TEST_F(RendererBoundsTest, BoundsFollowTheMeshAndTheTransform) {
  GameObject* object = GameObject::Create("Car");
  // The renderer is added before the component that holds the mesh, so bounds() has to work
  // whichever of them came first.
  auto* renderer = object->AddComponent<MeshRenderer>();
  auto* filter = object->AddComponent<MeshHolder>();
  // The second vector holds half sizes, which is why the full size checked below is twice as large
  // before scaling.
  filter->SetSharedMesh(std::make_shared<Mesh>(Mesh{"Body", Bounds{{0, 1, 0}, {1, 0.5f, 2}}}));
  object->transform().SetPosition({10, 0, 0});
  object->transform().SetLocalScale({2, 2, 2});
  const Bounds b = renderer->bounds();
  // The centre is scaled and then moved: (0, 1, 0) times 2 plus (10, 0, 0) gives (10, 2, 0). The
  // size is the half size times 2, then times the scale: (1, 0.5, 2) becomes (4, 2, 8).
  EXPECT_EQ(b.center, (Vector3{10, 2, 0}));
  EXPECT_EQ(b.size(), (Vector3{4, 2, 8}));
}

TEST_F(RendererBoundsTest, SpriteDisplayIsAsBigAsItsSpriteAroundThePivot) {
  auto* sprite = GameObject::Create("S")->AddComponent<SpriteDisplay>();
  // At 100 pixels to the unit, 200 by 100 pixels make 2 by 1 units. With the pivot at (0, 0) the
  // sprite extends from the object's position towards positive x and y; a pivot in the middle
  // would put the minimum at (-1, -0.5).
  sprite->SetSprite(std::make_shared<Sprite>(Sprite{"icon", Rect{0, 0, 200, 100}, nullptr, {0, 0}, 100}));
  EXPECT_EQ(sprite->size(), (Vector2{2, 1}));
  EXPECT_EQ(sprite->bounds().min(), (Vector3{0, 0, 0}));
  EXPECT_EQ(sprite->bounds().max(), (Vector3{2, 1, 0}));
}

}  // namespace
