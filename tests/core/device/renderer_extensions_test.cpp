/*
 * Checks that the alpha helpers for sprites, text labels and materials replace only the alpha and
 * leave red, green and blue alone.
 */
#include "core/device/renderer_extensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/device/text_label_extensions.h"
#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

namespace {

class SceneObjectExtensionsTest : public EngineTest {};

TEST_F(SceneObjectExtensionsTest, AlphaHelpersKeepTheColour) {
  const engine::Color orange{1, 0.5f, 0, 1};
  auto* object = engine::GameObject::Create("Sprite");
  auto* sprite = object->AddComponent<engine::SpriteDisplay>();
  sprite->SetColor(orange);
  RendererExtensions::SetSpriteAlpha(*sprite, 0);
  EXPECT_EQ(sprite->color(), (engine::Color{1, 0.5f, 0, 0}));
  RendererExtensions::SetSpriteAlpha(*sprite, 1);
  EXPECT_EQ(sprite->color(), orange);

  auto* label = object->AddComponent<engine::TextLabel>();
  label->SetColor(orange);
  TextLabelExtensions::SetAlpha(*label, 0.25f);
  EXPECT_EQ(label->color(), (engine::Color{1, 0.5f, 0, 0.25f}));

  // SetMaterialAlpha changes the sprite's own copy of this material, read back through material(),
  // so other users of Paint would keep an alpha of 1.
  auto shared = std::make_shared<engine::Material>("Paint");
  shared->SetColor(orange);
  sprite->SetSharedMaterial(shared);
  RendererExtensions::SetMaterialAlpha(*sprite, 0.5f);
  EXPECT_EQ(sprite->material()->color(), (engine::Color{1, 0.5f, 0, 0.5f}));
  EXPECT_EQ(shared->color(), orange);  // the shared material is untouched
}

}  // namespace
