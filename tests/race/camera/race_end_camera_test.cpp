// The finish-line camera rig: which car it measures, the shot by distance,
// the HUD fade and how it holds the end slow motion.

#include "race/camera/race_end_camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/animation.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/time.h"
#include "race/hud/race_ui.h"
#include "support/engine_fixture.h"

namespace {

constexpr float kFinishZ = 68.75f;

class RaceEndCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    hud = engine::GameObject::Create("RaceUI")->AddComponent<RaceUI>();
    player = engine::GameObject::Create("Player");
    opponent = engine::GameObject::Create("Opponent");
    finish = engine::GameObject::Create("FinishLine");
    finish->transform().SetPosition({0, 0, kFinishZ});
    rig = engine::GameObject::Create("EndCamera");
    auto clip = engine::AnimationClip::Create("Sweep", 3);
    clip->SetCurve("shown", engine::AnimationCurve::Linear(0, 0, 3, 3));
    clips = rig->AddComponent<engine::ClipPlayer>();
    clips->playAutomatically = false;
    clips->AddClip(clip);
    end = rig->AddComponent<RaceEndCamera>();
    end->anim = clips;
    end->clipName = "Sweep";
    end->minDistance = 20;
    end->maxDistance = 10;
    end->timeMin = 0.5f;
    end->timeMid = 1;
    end->timeEnd = 3;
    end->player = &player->transform();
    end->opponent = &opponent->transform();
    end->end = &finish->transform();
    end->timeScale = RaceEndCamera::SlowMotionTimeScale;
    rig->SetActive(false);
  }

  void PlaceCars(float playerZ, float opponentZ) {
    player->transform().SetPosition({-1.6f, 0, playerZ});
    opponent->transform().SetPosition({1.6f, 0, opponentZ});
  }

  // The rig switched on as the director does it, and its first frame run.
  void SwitchOn() {
    end->SetActive(true);
    engine::Time::SetTimeScale(RaceEndCamera::SlowMotionTimeScale);
    engine::Engine::Step();
  }

  RaceUI* hud = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* opponent = nullptr;
  engine::GameObject* finish = nullptr;
  engine::GameObject* rig = nullptr;
  engine::ClipPlayer* clips = nullptr;
  RaceEndCamera* end = nullptr;
};

TEST_F(RaceEndCameraTest, TheShotFollowsTheLeadingCarAcrossTheLine) {
  struct Case {
    const char* what;
    bool playerOnly;
    float playerZ;
    float opponentZ;
    bool measuresPlayer;
    float blend;
    float clipTime;
  };
  const Case cases[] = {
      {"the player in front, 10 m before the line", false, kFinishZ + 10, kFinishZ + 12, true, 0.25f, 0.75f},
      {"level: the opponent is measured", false, kFinishZ, kFinishZ, false, 0.5f, 1},
      {"the opponent in front, 5 m past", false, kFinishZ - 1, kFinishZ - 5, false, 0.75f, 2},
      {"far before the line", false, kFinishZ + 100, kFinishZ + 90, false, 0, 0.5f},
      {"far past the line", false, kFinishZ - 30, kFinishZ - 40, false, 1, 3},
      {"the player only, though behind", true, kFinishZ + 20, kFinishZ, true, 0, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    end->playerOnly = c.playerOnly;
    end->endTarget = nullptr;
    PlaceCars(c.playerZ, c.opponentZ);
    SwitchOn();
    EXPECT_EQ(end->endTarget.Get(), c.measuresPlayer ? &player->transform() : &opponent->transform());
    EXPECT_NEAR(end->gapBlend, c.blend, 1e-5f);
    EXPECT_NEAR(clips->values().Get("shown"), c.clipTime, 1e-4f);
    // The rig sits on the finish line.
    EXPECT_FLOAT_EQ(rig->transform().position().z, kFinishZ);
    end->SetActive(false);
  }
}

TEST_F(RaceEndCameraTest, TheTargetIsChosenOnceAndTheFadeStartsOnce) {
  end->playFade = true;
  end->fadeTime = 0.4f;
  PlaceCars(kFinishZ + 5, kFinishZ + 6);
  SwitchOn();
  // The opponent takes the lead; the rig stays on the player.
  PlaceCars(kFinishZ + 3, kFinishZ + 1);
  engine::Engine::Run(5);
  EXPECT_EQ(end->endTarget.Get(), &player->transform());
  const auto fades = std::count_if(hud->calls.begin(), hud->calls.end(),
                                   [](const std::string& line) { return line.rfind("FadeOut 0.4", 0) == 0; });
  EXPECT_EQ(fades, 1);
  EXPECT_TRUE(end->fadeStarted);
}

TEST_F(RaceEndCameraTest, DistancesOfNoLengthKeepTheShotInTheMiddle) {
  end->minDistance = 0;
  engine::LogCapture log;
  PlaceCars(kFinishZ + 5, kFinishZ + 6);
  SwitchOn();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "minDistance and maxDistance must be above 0"));
  EXPECT_FALSE(std::isnan(end->gapBlend));
  EXPECT_FLOAT_EQ(end->gapBlend, 0.5f);
}

TEST_F(RaceEndCameraTest, TheSlowMotionHoldsButNeverOverATimeStopOrTheReturnToNormalTime) {
  end->timeScale = 0.25f;
  PlaceCars(kFinishZ + 5, kFinishZ + 6);
  SwitchOn();
  // From the first late phase on, the rig's own value.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
  engine::Engine::Run(3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);

  // A tutorial prompt stops time: it stays stopped while the prompt shows...
  engine::Time::SetTimeScale(0);
  engine::Engine::Run(5);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // ...and once the prompt lets time run again, slow motion comes back.
  engine::Time::SetTimeScale(1);
  engine::Engine::Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);

  // The finish overlay puts time back to normal before leaving the race:
  // that is final, the scene after the race must not run slowly.
  engine::Time::SetTimeScale(1);
  engine::Engine::Run(10);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(end->timeScaleReleased);
}

TEST_F(RaceEndCameraTest, ForcingTheTimeScaleHoldsTheEndSlowMotion) {
  end->timeScale = 1;
  PlaceCars(kFinishZ + 5, kFinishZ + 6);
  SwitchOn();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(end->CallByName("ForceTimescale"));
  engine::Engine::Run(3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), RaceEndCamera::SlowMotionTimeScale);
}

}  // namespace
