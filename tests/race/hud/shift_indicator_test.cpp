/*
 * Creates indicators from a registered template and checks their place, name and colour, then
 * steps the engine until one has destroyed itself. Three grades get a colour of their own; the
 * others tested keep the template's.
 */
#include "race/hud/shift_indicator.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "support/engine_fixture.h"

namespace {

class ShiftIndicatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Create spawns from this template, so it has to be registered before a test asks for an
    // indicator.
    ShiftIndicator::RegisterTemplate();
  }
};

TEST_F(ShiftIndicatorTest, CreateSpawnsTheTemplateWhereAskedAndColoursItByGrade) {
  // Early1 gets no tint, so an indicator of that grade reveals the template's own colour. A failed
  // Create gives a default colour here and is caught by the assertions in the loop.
  const engine::Color templateColor = [] {
    ShiftIndicator* plain = ShiftIndicator::Create(ShiftType::Early1, {0, 0, 0});
    return plain && plain->sprite ? plain->sprite->color() : engine::Color{};
  }();
  struct Case {
    ShiftType grade;
    engine::Color color;
  };
  const Case cases[] = {{ShiftType::Late, {1, 0, 0, 1}},      {ShiftType::Perfect, {0, 1, 0, 1}},
                        {ShiftType::Good, {1, 0, 1, 1}},      {ShiftType::VeryEarly, templateColor},
                        {ShiftType::Early2, templateColor},   {static_cast<ShiftType>(42), templateColor}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.grade));
    ShiftIndicator* indicator = ShiftIndicator::Create(c.grade, {1, 2, 3});
    ASSERT_TRUE(indicator);
    ASSERT_TRUE(indicator->sprite);
    EXPECT_EQ(indicator->gameObject().name, "ShiftIndicator");
    EXPECT_EQ(indicator->transform().position(), (engine::Vector3{1, 2, 3}));
    const engine::Color got = indicator->sprite->color();
    EXPECT_FLOAT_EQ(got.r, c.color.r);
    EXPECT_FLOAT_EQ(got.g, c.color.g);
    EXPECT_FLOAT_EQ(got.b, c.color.b);
    EXPECT_FLOAT_EQ(got.a, c.color.a);
  }
}

TEST_F(ShiftIndicatorTest, TheMarkerRemovesItselfOnceItsTimeIsUp) {
  // The Refs turn false once their target is destroyed, which lets the loop below test for removal
  // where a raw pointer would dangle.
  const engine::Ref<ShiftIndicator> indicator(ShiftIndicator::Create(ShiftType::Perfect, {0, 0, 0}));
  ASSERT_TRUE(indicator);
  const engine::Ref<engine::GameObject> object(&indicator->gameObject());
  // Half its time: still there.
  engine::Engine::Run(static_cast<int>(ShiftIndicator::kLifetime * 30));
  EXPECT_TRUE(object);
  // Well past its time (a step limit of twice its life).
  for (int frame = 0; frame < static_cast<int>(ShiftIndicator::kLifetime * 120) && object; ++frame)
    engine::Engine::Step();
  EXPECT_FALSE(object) << "the marker outlived its clip";
}

}  // namespace
