/*
 * Runs whole races to their end and follows what comes after: the result card, the scene in
 * between, and then the menu or the scene after a boss race. The fixture registers those scenes
 * and records each scene that loads, StartRace sets up a race of a given kind, and the tests end
 * it by driving, quitting or forcing a result. Timings are checked against the game clock, except
 * where the clock is slowed or stopped on purpose. The overlay outlives the race scene, so tests
 * that look at it after the change hold it through a Ref.
 */
#include "race/finish/race_finished_overlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "engine/render/camera.h"
#include "engine/render/cameras.h"
#include "engine/render/screen.h"
#include "engine/window/image.h"
#include "engine/window/scene_painter.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "engine/world/time.h"
#include "map/after_boss_scene.h"
#include "map/interscene_scene.h"
#include "menu_scene/menu_scene.h"
#include "platform/stand_in_device_facts.h"
#include "player/profile_data.h"
#include "race/scene/race_scene_support.h"
#include "support/ad_network_script.h"

namespace {

using namespace race_scene;
using engine::Engine;
using engine::Time;

constexpr double kFrame = 1.0 / 60.0;

// What the end camera does while it is on: it holds slow motion every frame,
// after every update.
class SlowMotionHolder : public engine::Behaviour {
  void LateUpdate() override { Time::SetTimeScale(0.1733f); }
};

class RaceFinishedOverlayTest : public RaceSceneTest {
 protected:
  void SetUp() override {
    RaceSceneTest::SetUp();
    RegisterIntersceneScene();
    RegisterMenuScene();
    RegisterAfterBossScene();
    scenes.clear();
    // The handler writes into this fixture, so its subscription is kept in a member beside the
    // list it fills.
    recording = engine::SceneManager::sceneLoaded.Subscribe([this](const std::string& name) {
      scenes.push_back(name);
    });
  }

  enum class Kind { Ranking, Daily, Boss };

  // The race of that kind against the street car held back a little; the
  // weak car for the player loses it.
  static RaceControl* StartRace(Kind kind, const char* playerCar = kStreetCar) {
    auto rival = MakeOpponent(kStreetCar, 230, 0.97f);
    if (kind == Kind::Daily) {
      auto daily = MakeRace<DailyRaceData>(rival);
      // The daily race is set without PlayerCarParams, so the playerCar argument has no effect for
      // this kind.
      daily->carModelOverride.clear();
      // A refused daily race ends in a null result here, as a scene without a control does below.
      // Callers must check for null before using it.
      if (!Race::SetNewDailyRace(daily)) return nullptr;
    } else if (kind == Kind::Boss) {
      Race::SetNew(MakeRace<BossRaceData>(rival), PlayerCarParams(playerCar));
    } else {
      Race::SetNew(MakeRace(rival), PlayerCarParams(playerCar));
    }
    RaceControl* control = StartScene();
    if (control) StartWithAI(*control);
    return control;
  }

  // Gives up the race from the pause window two seconds into it.
  static void QuitMidRace(RaceControl& control) {
    Engine::Run(120);
    // Set by hand, so that the pause does not depend on whether the race allows one at this
    // moment.
    control.pauseAllowed = true;
    control.Pause();
    control.QuitToMain();
  }

  // Seconds of scaled time since `since` once `done` holds; a failure after
  // `limit` frames.
  template <class Condition>
  static double SecondsUntil(Condition done, double since, int32_t limit, const char* what) {
    // The limit counts frames from this call, but the result counts from `since`. Calls that share
    // one `since` therefore give running totals, such as 1, 1.25 and 1.6 s after the end of a
    // race.
    StepUntil(done, limit, what);
    return Time::time() - since;
  }

  std::vector<std::string> scenes;
  engine::Subscription recording;
};

TEST_F(RaceFinishedOverlayTest, ARaceEndsWithTheCardAndTheWayBackThroughTheSceneInBetween) {
  struct Case {
    const char* what;
    Kind kind;
    const char* playerCar;
    bool quit;
    bool win;
    const char* lastScene;
  };
  // A boss race goes on to its own scene whether it is won or lost, but quitting one leads
  // straight to the menu like any other race. A quit also counts as not won.
  const Case cases[] = {
      {"a win", Kind::Ranking, kStreetCar, false, true, "Menu"},
      {"a loss", Kind::Ranking, kWeakCar, false, false, "Menu"},
      {"a quit", Kind::Ranking, kStreetCar, true, false, "Menu"},
      {"a daily race", Kind::Daily, kStreetCar, false, true, "Menu"},
      {"a boss race won", Kind::Boss, kStreetCar, false, true, "AfterBossLoader"},
      {"a boss race lost", Kind::Boss, kWeakCar, false, false, "AfterBossLoader"},
      {"a boss race quit", Kind::Boss, kStreetCar, true, false, "Menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder runs through all the cases, so the names from the case before have to go first.
    // The race scene of this case is loaded after this and becomes the first entry.
    scenes.clear();
    RaceControl* control = StartRace(c.kind, c.playerCar);
    ASSERT_TRUE(control);
    // The Ref becomes false once the overlay is destroyed, which the waits below rely on; a plain
    // pointer would be left dangling.
    engine::Ref<RaceFinishedOverlay> overlay = control->finishedOverlay;
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    if (c.quit)
      QuitMidRace(*control);
    else
      RunToTheEnd(*control);
    ASSERT_EQ(control->state, RaceControlState::Finished);
    EXPECT_EQ(control->HasPlayerWon(), c.win);
    const double end = Time::time();

    // The card a second later; the badge a quarter of a second into it.
    const double start = SecondsUntil([&] { return overlay->gameObject().activeSelf(); }, end, 70, "card");
    // The card must not come before a full second and may be at most one frame late. The 1e-6 only
    // absorbs rounding in the clock.
    EXPECT_GE(start, 1 - 1e-6);
    EXPECT_LT(start, 1 + kFrame + 1e-6);
    EXPECT_EQ(overlay->win, c.win);
    EXPECT_EQ(overlay->quitRace, c.quit);
    engine::SpriteDisplay& badge = *overlay->resultPic;
    // The right sprite is already chosen while the badge is still hidden, so it cannot appear with
    // the wrong picture.
    EXPECT_FALSE(badge.enabled());
    EXPECT_EQ(badge.sprite(), c.win ? overlay->winSprite : overlay->loseSprite);
    EXPECT_EQ(engine::Application::targetFrameRate(), RaceFinishedOverlay::kCardFrameRate);
    ASSERT_TRUE(engine::GameObject::Find("RaceFinishedSound"));

    const double shown = SecondsUntil([&] { return badge.enabled(); }, end, 30, "badge");
    EXPECT_NEAR(shown, 1.25, kFrame + 1e-6);

    // Completed: the race scene gives way to the one in between.
    const double completed = SecondsUntil(
        [] { return engine::SceneManager::ActiveSceneName() == kIntersceneSceneName; }, end, 30, "scene in between");
    // Counted from the end of the race like the other two: 1 s to the card, then 0.6 s of card.
    EXPECT_GE(completed, 1.6 - 1e-6);
    EXPECT_LT(completed, 1.6 + kFrame + 1e-6);
    // The race scene is gone, and its control with it, but the overlay must live on to lead
    // through the next scene.
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(engine::FindFirstComponent<RaceControl>());
    EXPECT_EQ(engine::Application::targetFrameRate(), RaceFinishedOverlay::kNormalFrameRate);
    EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::LoadingPriority::Low);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(overlay->continueStarted);
    // The card has turned and grown, in real time.
    EXPECT_NEAR(overlay->spinGroup->localScale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(overlay->spinGroup->localEulerAngles().z, -4.0f, 1e-3f);

    StepUntil([&] { return !overlay; }, 10, "the overlay gone");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.lastScene);
    // The whole list is compared, so a scene loaded twice, left out or in the wrong order fails
    // too.
    EXPECT_EQ(scenes, (std::vector<std::string>{"Game_Carrier", "IntersceneLoader", c.lastScene}));
    // The sound plays out and goes.
    StepUntil([] { return !engine::GameObject::Find("RaceFinishedSound"); }, 120, "finish sound gone");
  }
}

TEST_F(RaceFinishedOverlayTest, TheCardCrossesWithTheCarAndInADailyRaceTurnsTheBadge) {
  struct Case {
    const char* what;
    Kind kind;
    float scale;
    float angle;
  };
  for (const Case& c : {Case{"a ranking race", Kind::Ranking, 1, 0}, Case{"a daily race", Kind::Daily, 0.85f, 8}}) {
    SCOPED_TRACE(c.what);
    RaceControl* control = StartRace(c.kind);
    ASSERT_TRUE(control);
    // A plain reference is enough here, because its last use comes before the wait for the menu,
    // during which the overlay may go.
    RaceFinishedOverlay& overlay = *control->finishedOverlay;
    ASSERT_TRUE(overlay.winSprite && overlay.loseSprite);
    EXPECT_NE(overlay.winSprite, overlay.loseSprite);
    EXPECT_TRUE(overlay.winSprite->texture && overlay.winSprite->texture->HasPixels());
    EXPECT_EQ(overlay.isDaily, c.kind == Kind::Daily);
    EXPECT_FLOAT_EQ(overlay.resultPic->transform().localScale().x, c.scale);
    EXPECT_NEAR(overlay.resultPic->transform().localEulerAngles().z, c.angle, 1e-3f);
    // Forcing the win skips the drive; only the card matters here.
    control->ForceRaceWon();
    StepUntil([&] { return overlay.gameObject().activeSelf(); }, 70, "card");

    // Its own camera, over the race's, far from the race world; it takes no touches.
    engine::Camera* camera = overlay.gameObject().GetComponentInChildren<engine::Camera>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->eventMask(), 0);
    // The race's cameras are still there at this point, and any with an equal or greater depth
    // would draw over the card.
    for (engine::Camera* other : engine::Cameras::All())
      if (other != camera) {
        EXPECT_LT(other->depth(), camera->depth());
      }
    EXPECT_LT(camera->transform().position().y, -1000);

    engine::Transform& car = *overlay.car;
    // The car waits at its starting point when the card appears. A third of a second later it must
    // have left that point without yet reaching the other.
    EXPECT_EQ(car.localPosition(), overlay.carFromPoint->localPosition());
    Engine::Run(20);
    EXPECT_GT(car.localPosition().x, overlay.carFromPoint->localPosition().x);
    EXPECT_LT(car.localPosition().x, overlay.carToPoint->localPosition().x);
    StepUntil([&] { return engine::SceneManager::ActiveSceneName() == kMenuSceneName; }, 60, "menu");
  }
}

// Pixels of the picture within `tolerance` of the colour in every channel.
int CountNear(const engine::Image& picture, engine::ByteColor colour, int tolerance) {
  int count = 0;
  // Each channel is compared by itself and alpha is ignored. With tolerance 12, the winning face
  // (245, 197, 66) accepts reds from 233 up, so the losing face with its red of 214 is not counted
  // for it.
  for (const engine::ByteColor& p : picture.pixels)
    if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
        std::abs(p.b - colour.b) <= tolerance)
      ++count;
  return count;
}

TEST_F(RaceFinishedOverlayTest, TheBadgeIsInThePictureOnlyWhileTheCardPlays) {
  struct Case {
    const char* what;
    bool win;
    engine::ByteColor face;
  };
  // A small picture of 57600 pixels, which the pixel counts below depend on.
  engine::Screen::SetResolution(320, 180);
  engine::ScenePainter painter;
  for (const Case& c : {Case{"a win", true, {245, 197, 66, 255}}, Case{"a loss", false, {214, 66, 58, 255}}}) {
    SCOPED_TRACE(c.what);
    RaceControl* control = StartRace(Kind::Ranking);
    ASSERT_TRUE(control);
    engine::Ref<RaceFinishedOverlay> overlay = control->finishedOverlay;
    // Painted before the race ends, to show that the scene itself has nothing in the badge's
    // colour; otherwise the later counts would prove little.
    EXPECT_EQ(CountNear(painter.Paint(), c.face, 12), 0);
    if (c.win)
      control->ForceRaceWon();
    else
      control->ForceRaceLost();
    StepUntil([&] { return overlay->resultPic->enabled(); }, 90, "badge");
    // Most of the badge's face: it is 2.8 by 1 units of the card's 7.2 high.
    const int face = CountNear(painter.Paint(), c.face, 12);
    // The card's 7.2 units fill 180 pixels, so a unit is 25 pixels and the badge is about 70 by 25
    // = 1750. The lower limit leaves room for edges and the lettering, and the upper one, a
    // quarter of the picture, catches a badge drawn far too large.
    EXPECT_GT(face, 1500);
    EXPECT_LT(face, 320 * 180 / 4);
    StepUntil([&] { return !overlay; }, 30, "the overlay gone");
    // The overlay is gone and another scene is showing, which must not contain the badge's colour
    // either.
    EXPECT_EQ(CountNear(painter.Paint(), c.face, 12), 0);
  }
}

TEST_F(RaceFinishedOverlayTest, TheTimeScaleIsNormalAfterTheRaceWhateverHeldSlowMotionInIt) {
  RaceControl* control = StartRace(Kind::Ranking);
  ASSERT_TRUE(control);
  // Made in the race scene, so it goes when that scene does.
  engine::GameObject::Create("EndCamera")->AddComponent<SlowMotionHolder>();
  RunToTheEnd(*control);
  // The holder has the last word in each frame while the race scene lasts. The 1.6 s until the
  // scene in between thus take 1.6 / 0.1733 = 9.2 s of frames, within the limit of 12 s below.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1733f);
  // The card's start and steps follow the slowed clock: about 9 s of frames.
  StepUntil([] { return engine::SceneManager::ActiveSceneName() == kIntersceneSceneName; }, 60 * 12,
            "scene in between");
  // Normal speed has to be set where the holder can no longer overwrite it: a reset made earlier
  // would be lost again in the same frame's LateUpdate.
  EXPECT_EQ(Time::timeScale(), 1.0f);
  StepUntil([] { return engine::SceneManager::ActiveSceneName() == kMenuSceneName; }, 10, "menu");
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(RaceFinishedOverlayTest, WithoutTheNoticeOfTheSceneInBetweenTheWatchdogGoesOnAfterTenRealSeconds) {
  RaceControl* control = StartRace(Kind::Ranking);
  ASSERT_TRUE(control);
  engine::Ref<RaceFinishedOverlay> overlay = control->finishedOverlay;
  control->ForceRaceWon();
  StepUntil([&] { return overlay->resultPic->enabled(); }, 90, "badge");
  // The notice is lost; and a stopped game clock must not hold the player.
  engine::SceneManager::sceneLoaded.Clear();
  StepUntil([] { return engine::SceneManager::ActiveSceneName() == kIntersceneSceneName; }, 30, "scene in between");
  ASSERT_TRUE(overlay);
  EXPECT_FALSE(overlay->continueStarted);
  // From here on the game clock stands still, so a watchdog that counted scaled time would never
  // get to ten seconds.
  Time::SetTimeScale(0);

  // 590 frames are 9.83 s, just short of the limit. The 20 frames allowed next reach to 10.17 s,
  // so the watchdog is pinned down from both sides.
  Engine::Run(590);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kIntersceneSceneName);
  EXPECT_FALSE(overlay->continueStarted);
  StepUntil([&] { return overlay->continueStarted; }, 20, "watchdog");
  EXPECT_NEAR(overlay->intersceneTime, 10, 2 * kFrame);
  StepUntil([] { return engine::SceneManager::ActiveSceneName() == kMenuSceneName; }, 10, "menu");
}

TEST_F(RaceFinishedOverlayTest, AfterAQuitTheCardCoversTheMenuUntilTheInterstitialIsDismissed) {
  platform::StandInDeviceFacts& device = platform::StandInDeviceFacts::Install();
  device.networkAccess = platform::NetworkAccess::LocalNetwork;
  AdManager::InitInternal();
  // Every second race back shows one; this one is the second.
  ProfileData::FuelUsed(50);
  // This call uses up the first return, the one without an interstitial, so the return from the
  // race below is the second.
  ASSERT_FALSE(AdManager::CameBackFromGame());
  // The interstitial is loaded before the race starts, so it is ready by the time the menu comes
  // up.
  ad_script::InterstitialLoaded();

  RaceControl* control = StartRace(Kind::Ranking);
  ASSERT_TRUE(control);
  engine::Ref<RaceFinishedOverlay> overlay = control->finishedOverlay;
  QuitMidRace(*control);
  StepUntil([] { return engine::SceneManager::ActiveSceneName() == kMenuSceneName; }, 60 * 3, "menu");
  EXPECT_EQ(ad_script::InterstitialsShown(), 1u);
  // The menu is already the active scene, but the card must keep covering it until the
  // advertisement is closed.
  EXPECT_TRUE(overlay) << "the interstitial is still up";
  ad_script::CloseAd();
  StepUntil([&] { return !overlay; }, 5, "the overlay gone once the interstitial closed");
}

TEST_F(RaceFinishedOverlayTest, AFinishedRaceLeavesTheInterstitialToTheResults) {
  // The same turn of the count and the same loaded interstitial as in the quit above, so one would
  // be due here as well.
  AdManager::InitInternal();
  ProfileData::FuelUsed(50);
  ASSERT_FALSE(AdManager::CameBackFromGame());
  ad_script::InterstitialLoaded();
  RaceControl* control = StartRace(Kind::Ranking);
  ASSERT_TRUE(control);
  engine::Ref<RaceFinishedOverlay> overlay = control->finishedOverlay;
  control->ForceRaceWon();
  StepUntil([] { return engine::SceneManager::ActiveSceneName() == kMenuSceneName; }, 60 * 3, "menu");
  // With no interstitial to wait for, the card is already gone when the menu becomes active, and
  // the loaded one is left unshown for the results.
  EXPECT_FALSE(overlay);
  EXPECT_EQ(ad_script::InterstitialsShown(), 0u);
}

// Scene registrations outlive a test within one process; ctest gives each
// test a process of its own, where this one finds neither scene.
class RaceFinishedOverlayWithoutItsScenesTest : public RaceSceneTest {};

TEST_F(RaceFinishedOverlayWithoutItsScenesTest, AMissingSceneOnTheWayBackIsSkippedToTheMenu) {
  // Only a process in which neither scene was registered can test this, so any other run skips it
  // and does not fail.
  if (engine::SceneManager::HasScene(kIntersceneSceneName) || engine::SceneManager::HasScene(kAfterBossSceneName))
    GTEST_SKIP() << "an earlier test of this process registered the scenes";
  RegisterMenuScene();
  // A boss race won would pass through both scenes, the one in between and the one after the boss,
  // so a single race covers both gaps.
  Race::SetNew(MakeRace<BossRaceData>(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  // The capture starts before the race ends, since the errors are logged on the way to the menu.
  engine::LogCapture log;
  control->ForceRaceWon();
  StepUntil([] { return engine::SceneManager::ActiveSceneName() == kMenuSceneName; }, 60 * 3, "menu");
  // Each scene that cannot be found is reported by name and passed over, and the way back still
  // ends at the menu.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no scene \"IntersceneLoader\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no scene \"AfterBossLoader\""));
}

}  // namespace
