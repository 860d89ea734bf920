// The video promotion: when it slides in and out, what a press does to a
// slide under way, and the light sweep over its parts.

#include "ads/instant_video.h"

#include <gtest/gtest.h>

#include "ads/shine_ad_colony.h"
#include "engine/animation/tweens.h"
#include "engine/assets/material.h"
#include "engine/engine.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/transform.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Engine;
using engine::Vector3;

constexpr float kStep = 0.25f;
constexpr Vector3 kHome{10, 2, 0};

class InstantVideoTest : public EngineTest {
 protected:
  // The widget under a parent, as a scene's author places it: fields set
  // before it wakes.
  InstantVideo& Make(bool hasAd) {
    engine::BuildScope scope;
    engine::GameObject* parent = engine::GameObject::Create("Promotion");
    engine::GameObject* object = engine::GameObject::Create("Widget");
    object->transform().SetParent(&parent->transform(), false);
    object->transform().SetLocalPosition(kHome);
    widget = object->AddComponent<InstantVideo>();
    widget->xMoveOffset = -4;
    widget->yMoveOffset = 1;
    widget->hasAd = hasAd;
    object->AddComponent<engine::SpriteDisplay>();
    shine = object->AddComponent<ShineAdColony>();
    shine->shineTime = 2;
    return *widget;
  }
  static void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) Engine::Step(kStep);
  }
  Vector3 At() const { return widget->transform().localPosition(); }
  static Vector3 Shown() { return {kHome.x - 4, kHome.y + 1, kHome.z}; }
  float Sweep() const {
    return widget->GetComponent<engine::SpriteDisplay>()->material()->GetFloat(ShineAdColony::kProgress);
  }

  InstantVideo* widget = nullptr;
  ShineAdColony* shine = nullptr;
};

TEST_F(InstantVideoTest, WithoutAnAdItStaysHome) {
  InstantVideo::CanShowPromo(true);  // before any widget: nothing to reach
  InstantVideo& video = Make(false);
  InstantVideo::CanShowPromo(true);
  video.Refresh();
  Seconds(2);
  ExpectNear(At(), kHome, 1e-5f);
  EXPECT_FALSE(video.shown);
  EXPECT_FALSE(video.isMoving);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  ASSERT_NE(video.TargetAnchor(), nullptr);
  EXPECT_EQ(video.TargetAnchor()->name, "TargetAnchor");
  ExpectNear(video.TargetAnchor()->transform().localPosition(), Shown(), 1e-5f);
}

// Refreshed again halfway, the slide goes on as it was: it ends a second
// after it began, not a second after the refresh.
TEST_F(InstantVideoTest, OneSlideInHoweverOftenItIsRefreshed) {
  InstantVideo& video = Make(true);
  EXPECT_TRUE(video.isMoving);
  Seconds(0.5f);
  video.Refresh();
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
  Seconds(0.5f);
  EXPECT_TRUE(video.shown);
  EXPECT_FALSE(video.isMoving);
  ExpectNear(At(), Shown(), 1e-4f);
  EXPECT_TRUE(shine->started) << "the first slide-in starts the sweep";
  video.Refresh();
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  ExpectNear(At(), Shown(), 1e-4f);
}

// The press stops the slide where it is and jumps home; the stopped slide's
// end never comes, and nothing brings the widget back.
TEST_F(InstantVideoTest, APressDuringTheSlideJumpsHomeForTheRun) {
  InstantVideo& video = Make(true);
  Seconds(0.5f);
  video.PlayVideo();
  ExpectNear(At(), kHome, 1e-5f);
  Seconds(2);
  ExpectNear(At(), kHome, 1e-5f);
  EXPECT_FALSE(video.shown);
  EXPECT_TRUE(video.isMoving) << "kept as it was";
  EXPECT_FALSE(shine->started);
  video.Refresh();
  video.SetHasAd(true);
  Seconds(1.5f);
  ExpectNear(At(), kHome, 1e-5f);
}

// Once slid in, a refusal slides it out at once.
TEST_F(InstantVideoTest, AShownWidgetJumpsHomeWhenItMayNoLongerShow) {
  InstantVideo& video = Make(true);
  Seconds(1.25f);
  ASSERT_TRUE(video.shown);
  InstantVideo::CanShowPromo(false);
  ExpectNear(At(), kHome, 1e-5f);
  video.Hide(false);
  Seconds(1.25f);
  EXPECT_FALSE(video.shown) << "a slide out ends hidden";
}

// With steps of a quarter second: 1.4 at the start, 0.7 a second in, out of
// view at two seconds, and again three seconds after that.
TEST_F(InstantVideoTest, TheSweepRunsDownAndComesBackThreeSecondsLater) {
  Make(false);
  Engine::Step(kStep);
  shine->StartShining();
  EXPECT_FLOAT_EQ(Sweep(), 1.4f);
  Seconds(1);
  EXPECT_NEAR(Sweep(), 0.7f, 1e-4f);
  Seconds(1);
  EXPECT_FLOAT_EQ(Sweep(), -0.4f);
  Seconds(2.75f);
  EXPECT_FLOAT_EQ(Sweep(), -0.4f);
  Seconds(kStep);
  EXPECT_FLOAT_EQ(Sweep(), 1.4f) << "the next sweep, three seconds on";

  // Cancelled between sweeps, none follows; with stop set, a sweep
  // schedules none.
  Seconds(2);
  EXPECT_FLOAT_EQ(Sweep(), -0.4f);
  shine->StopShining();
  Seconds(4);
  EXPECT_FLOAT_EQ(Sweep(), -0.4f);
  shine->stop = true;
  shine->StartShining();
  Seconds(6);
  EXPECT_FLOAT_EQ(Sweep(), -0.4f);
}

}  // namespace
