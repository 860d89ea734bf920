/*
 * Runs the after-boss screen and the boss loading screen without a window, one engine step at a
 * time, and checks their objects instead of pixels. A test first makes a boss race current with
 * boss_ladder::Raced, then opens the screen, which takes its words, strip and timing from that
 * race. Steps count from 0 along a ladder of nine races, and the bosses end after 2, 4, 6 and 9 of
 * them, so step 3 belongs to boss 1 and step 4 to boss 2.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/physics/layer_mask.h"
#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "map/after_boss_scene.h"
#include "map/boss_menu_loader.h"
#include "map/boss_race_loader.h"
#include "map/race_loader.h"
#include "menu/pictures/menu_pictures.h"
#include "race/career/career_test_support.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "race/career/race_scenes.h"
#include "support/engine_fixture.h"
#include "boss_ladder_fixture.h"

namespace {

using engine::Engine;
using engine::SceneManager;

class BossScreensTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    boss_ladder::Prepare();
  }

  static BossRaceGroup& Group(int32_t tier = 1) { return boss_ladder::Group(tier); }
  static void BossRace(int32_t step, bool won) { boss_ladder::Raced(step, won); }
  // The step after loading gives the new scene its first frame; frame counts in the tests begin
  // after it. Returns null if the scene has no such screen.
  static BossMenuLoader* OpenAfterBoss() {
    SceneManager::LoadScene(kAfterBossSceneName);
    Engine::Step();
    return engine::FindFirstComponent<BossMenuLoader>();
  }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  static float FaceScale(const BossBox& box) { return box.spriteBoss->transform().localScale().x; }
  // The step box of the row that plays its pulse; null when none does.
  static engine::GameObject* Pulsing(const BossBox& box) {
    // The sign is the clip player component itself, not whether it is playing at the moment.
    for (const auto& step : box.checkboxGroup->checkboxes)
      if (step && step->GetComponent<engine::ClipPlayer>()) return step.Get();
    return nullptr;
  }
};

TEST_F(BossScreensTest, TheStripShowsTheBeatenTheCurrentAndTheLockedBosses) {
  // Boss 1's second race: boss 0 beaten, boss 1 current with one step won.
  BossRace(3, true);
  BossMenuLoader* screen = OpenAfterBoss();
  ASSERT_TRUE(screen);
  TierBossProgressIndicator& strip = *screen->tierBossProgress;
  ASSERT_EQ(strip.bossBoxes.size(), 4u);
  EXPECT_EQ(strip.currentBoss, 1);
  // The three states exclude one another: a box shows one of its groups. The current boss's face
  // is also larger, 0.44 against 0.35.
  const struct {
    bool beaten, current, locked;
    float scale;
  } expected[] = {{true, false, false, 0.35f}, {false, true, false, 0.44f}, {false, false, true, 0.35f},
                  {false, false, true, 0.35f}};
  for (size_t b = 0; b < 4; ++b) {
    const BossBox& box = *strip.bossBoxes[b];
    EXPECT_EQ(Shown(box.defeatGroup), expected[b].beaten) << "box " << b;
    EXPECT_EQ(Shown(box.activeGroup), expected[b].current) << "box " << b;
    EXPECT_EQ(Shown(box.lockGroup), expected[b].locked) << "box " << b;
    EXPECT_FLOAT_EQ(FaceScale(box), expected[b].scale) << "box " << b;
    EXPECT_EQ(box.bossCarName->text(), "Boss Wagon") << "box " << b;
    EXPECT_EQ(box.spriteBoss->sprite()->name, "boss_1_" + std::to_string(b + 1) + "_big")
        << "box " << b;
  }
  // The current boss's two races, the first won.
  const CheckboxGroup& steps = *strip.bossBoxes[1]->checkboxGroup;
  // The row may hold more boxes than this boss has races, so the shown ones are counted. One tick
  // out of two is right although the race was won: the strip opens as it stood before that win.
  int shownSteps = 0, checked = 0;
  for (size_t s = 0; s < steps.checkboxes.size(); ++s) {
    shownSteps += Shown(steps.checkboxes[s]) ? 1 : 0;
    checked += steps.checkmarks[s]->enabled() ? 1 : 0;
  }
  EXPECT_EQ(shownSteps, 2);
  EXPECT_EQ(checked, 1);
}

TEST_F(BossScreensTest, AfterTheRaceTheBossSpeaksAndContinueComesAsTheResultWants) {
  struct Case {
    const char* name;
    bool won;
    const char* words;
    // Frames at 60 a second after the scene's first frame.
    int continueAt;
    bool cheers;
  };
  // Step 2 is boss 1's first race. At 60 frames a second the cheer and the pulse come about one
  // second in and the continue button half a second later; after a loss the button is there from
  // the start.
  for (const Case& c : {Case{"won", true, "win_2", 90, true}, Case{"lost", false, "lose_2", 0, false}}) {
    BossRace(2, c.won);
    BossMenuLoader* screen = OpenAfterBoss();
    ASSERT_TRUE(screen) << c.name;
    EXPECT_EQ(screen->descriptionDisplay->id, c.words) << c.name;
    EXPECT_EQ(screen->raceNameDisplay->id, Race::current->raceData->NameId()) << c.name;
    BossBox& current = *screen->tierBossProgress->bossBoxes[1];
    // -1 stands for not seen yet. The first frame is kept and later ones ignored, so a button that
    // stays shown does not overwrite its own time.
    int continueAt = -1, cheerAt = -1, stepAt = -1;
    for (int frame = 0; frame < 150; ++frame) {
      Engine::Step();
      if (continueAt < 0 && Shown(screen->continueButton)) continueAt = frame;
      if (cheerAt < 0 && screen->grat->isPlaying()) cheerAt = frame;
      if (stepAt < 0 && Pulsing(current)) stepAt = frame;
    }
    // Two frames of slack allow for rounding when times in seconds fall on whole frames.
    EXPECT_NEAR(continueAt, c.continueAt, 2) << c.name;
    if (c.cheers) {
      EXPECT_NEAR(cheerAt, 59, 2) << c.name;
      EXPECT_NEAR(stepAt, 59, 2) << c.name;
      // The step animated is the one just won: the first of boss 1.
      EXPECT_EQ(Pulsing(current), current.checkboxGroup->checkboxes[0].Get()) << c.name;
    } else {
      EXPECT_EQ(cheerAt, -1) << c.name;
      EXPECT_EQ(stepAt, -1) << c.name;
    }
    // The progress is the menu's to book.
    EXPECT_EQ(Group().CurrentTotalStep(), 2) << c.name;
  }
}

TEST_F(BossScreensTest, ContinueGoesToTheMenu) {
  // An empty scene is enough, but the name has to be registered for the change of scene to have a
  // target.
  SceneManager::RegisterScene(std::string(kMenuSceneName), [] {});
  BossRace(0, false);
  BossMenuLoader* screen = OpenAfterBoss();
  ASSERT_TRUE(screen);
  screen->ContinueAction();
  // The change is checked after a step, once the engine has had a frame to carry it out.
  Engine::Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), kMenuSceneName);
}

TEST_F(BossScreensTest, WithoutARaceTheScreenShowsTheFirstTiersSecondRaceAsWon) {
  Race::current.reset();
  BossMenuLoader* screen = OpenAfterBoss();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->won);
  EXPECT_EQ(screen->descriptionDisplay->id, "win_1");
  EXPECT_EQ(Group().CurrentTotalStep(), 0);
}

TEST_F(BossScreensTest, TheBossLoadingScreenShowsTheBossAndAStillStrip) {
  BossRace(4, false);
  RaceLoader::LoadMap();
  // LoadMap picks the kind of loading screen from the current race; the cast gives null if it was
  // not the boss one.
  auto* screen = dynamic_cast<BossRaceLoader*>(RaceLoader::instance());
  ASSERT_TRUE(screen);
  // Its first frame fills it; it is never animated.
  Engine::Step();
  EXPECT_EQ(screen->descriptionDisplay->id, "entry_4");
  EXPECT_EQ(screen->raceNameDisplay->id, Group().MapNameId());
  EXPECT_FALSE(Shown(screen->raceButton));
  // The boss's picture is put in as a child while the screen fills, and exactly one must be there.
  ASSERT_EQ(screen->bossPic->transform().childCount(), 1);
  const engine::GameObject& character = screen->bossPic->transform().GetChild(0)->gameObject();
  // The character is made apart from the screen, so it has to be given the loader's layer and its
  // own scale and offset.
  EXPECT_EQ(character.layer, engine::LayerMask::LayerIndex(RaceLoader::kLayerName));
  EXPECT_FLOAT_EQ(character.transform().localScale().x, BossRaceLoader::kCharacterScale);
  EXPECT_FLOAT_EQ(character.transform().localPosition().y, -42);
  TierBossProgressIndicator& strip = *screen->tierProgress;
  EXPECT_EQ(strip.currentBoss, 2);
  // Two seconds, twice the time after which a won race starts its pulse on the other screen, so a
  // strip animated by mistake would show here.
  for (int frame = 0; frame < 120; ++frame) Engine::Step();
  for (const auto& box : strip.bossBoxes) EXPECT_FALSE(Pulsing(*box));
  // The race's figures, on the screen and in the current box.
  EXPECT_TRUE(screen->infoDisplayGroup->distancePic->sprite());
  // Step 4 is past the totals 2 and 4 but below 6, so box 2 is the current one and carries the
  // race's figures.
  EXPECT_TRUE(strip.bossBoxes[2]->raceInfoDisplayGroup->gameObject().activeSelf());
}

}  // namespace
