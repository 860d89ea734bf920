#include "race/hud/circular_colored_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/transform.h"
#include "support/engine_fixture.h"

namespace {

const engine::Color kBack{0.3f, 0.3f, 0.3f, 1};
const engine::Color kFirst{1, 1, 0, 1};
const engine::Color kSecond{0, 1, 0, 1};
const engine::Color kThird{1, 0, 0, 1};

// Ten segments over a half turn, so segment i stands for ring unit 0.05 + 0.1 i.
class CircularColoredBarTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* object = engine::GameObject::Create("Ring");
    object->layer = 7;
    bar = object->AddComponent<CircularColoredBar>();
    bar->backColor = kBack;
    bar->SetColors(kFirst, kSecond, kThird);
    bar->BuildSegments({.count = 10, .radius = 2, .thickness = 0.2f, .startAngle = 90, .endAngle = -90});
  }
  // What each segment shows, as one letter: back, first, second, third, or ? for another colour.
  std::string Shown() const {
    std::string letters;
    for (const auto& segment : bar->Segments()) {
      const engine::Color c = segment->color();
      letters += c == kBack ? 'b' : c == kFirst ? '1' : c == kSecond ? '2' : c == kThird ? '3' : '?';
    }
    return letters;
  }
  CircularColoredBar* bar = nullptr;
};

TEST_F(CircularColoredBarTest, SegmentsFollowTheThresholdsAndColours) {
  struct Case {
    float a, b, c, d;
    const char* shown;
  };
  const Case cases[] = {
      {0, 0.3f, 0.6f, 1, "1112223333"},
      // The tachometer's top gear: no window left.
      {0, 0.9998f, 0.9999f, 1, "1111111111"},
      // Part of the ring outside the first and last threshold shows the back.
      {0.2f, 0.4f, 0.5f, 0.7f, "bb11233bbb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    bar->SetThresholds(c.a, c.b, c.c, c.d);
    EXPECT_EQ(Shown(), c.shown);
  }
  // A colour change recolours at once; a transparent colour lets the back through.
  bar->SetThresholds(0, 0.3f, 0.6f, 1);
  bar->SetColors({0, 0, 0, 0}, kSecond, kFirst);
  EXPECT_EQ(Shown(), "bbb2221111");
}

TEST_F(CircularColoredBarTest, TheTwoThresholdFormFillsItsShareOfTheSpan) {
  // The nitro gauge's use: colour 1 up to the fraction, colour 2 after it.
  bar->Set(0, 0.45f);
  EXPECT_EQ(Shown(), "1111222222");
  bar->Set(0, 2);
  EXPECT_EQ(Shown(), "1111111111");
  bar->Set(0, 0);
  EXPECT_EQ(Shown(), "2222222222");
}

TEST_F(CircularColoredBarTest, SegmentsLieOnTheArcTurnedAlongIt) {
  ASSERT_EQ(bar->Segments().size(), 10u);
  for (const auto& segment : bar->Segments()) {
    const engine::Transform& t = segment->transform();
    EXPECT_EQ(segment->gameObject().layer, 7);
    EXPECT_EQ(t.parent(), &bar->transform());
    const engine::Vector3 at = t.localPosition();
    EXPECT_NEAR(std::hypot(at.x, at.y), 2, 1e-4);
    // Over the top half turn, from the left to the right, like a needle turned by the same angle.
    const float angle = t.localEulerAngles().z;
    const float radians = angle * 3.14159265f / 180;
    EXPECT_NEAR(at.x, -std::sin(radians) * 2, 1e-3) << angle;
    EXPECT_NEAR(at.y, std::cos(radians) * 2, 1e-3) << angle;
    EXPECT_GT(at.y, 0);
  }
  EXPECT_LT(bar->Segments().front()->transform().localPosition().x, 0);
  EXPECT_GT(bar->Segments().back()->transform().localPosition().x, 0);
  // Laid out again: the old segments go, the same number come.
  bar->BuildSegments({.count = 4, .radius = 1, .thickness = 0.1f, .startAngle = 0, .endAngle = -90});
  EXPECT_EQ(bar->Segments().size(), 4u);
  engine::Engine::Step();
  EXPECT_EQ(bar->transform().childCount(), 4);
}

TEST_F(CircularColoredBarTest, ABadLayoutLogsAndKeepsTheRingAsItWas) {
  engine::LogCapture log;
  bar->BuildSegments({.count = 0});
  bar->BuildSegments({.count = 8, .radius = std::nanf("")});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  EXPECT_EQ(bar->Segments().size(), 10u);
}

}  // namespace
