// The screen after a boss race in a real window (test.sh runs this under a
// virtual display): a win on a boss's last step ticks the boss's box, opens
// the padlock to the next boss and brings in the next boss's words, as a
// person sees them in the pictures. DRAGSTRIP_SHOTS names a folder to keep them in.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/scene_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "garage/car_manager.h"
#include "map/after_boss_scene.h"
#include "map/boss_menu_loader.h"
#include "map/race_loader.h"
#include "map/tier_boss_progress_indicator.h"
#include "menu/pictures/menu_pictures.h"
#include "race/career/career_test_support.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "race/career/race_scenes.h"
#include "support/window_test.h"
#include "boss_ladder_fixture.h"
#include "text/string_label.h"

namespace {

using engine::ByteColor;
using engine::GameObject;
using engine::Image;

// Frames at 60 a second: long enough for every part of the win to have played.
constexpr int kSettleFrames = 200;

// Loose limits, so blended or shaded pixels still count. The low blue is what tells gold from
// white: (200, 160, 60) passes, (255, 255, 255) does not. Green asks for a clear lead over both
// other channels.
bool Gold(ByteColor c) { return c.r > 150 && c.g > 130 && c.b < 110; }
bool Green(ByteColor c) { return c.g > 150 && c.g > c.r + 60 && c.g > c.b + 60; }

// Judges the screen by the pixels of its pictures. Prepare sets up the career and registers the
// scene before a window opens; a test then calls Raced, and Open after it, because the scene shows
// the current race. Objects are found by name and turned into window points through the loader's
// camera.
class AfterBossWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    boss_ladder::Prepare();
    OpenWindow("after_boss_");
  }
  static void Raced(int32_t step, bool won) { boss_ladder::Raced(step, won); }
  BossMenuLoader& Open() {
    engine::SceneManager::LoadScene(kAfterBossSceneName);
    Frames(1);
    BossMenuLoader* screen = engine::FindFirstComponent<BossMenuLoader>();
    EXPECT_TRUE(screen);
    return *screen;
  }
  // Uses the object's position at the moment of the call, not when a picture was taken.
  static void Pixel(const GameObject& object, int& x, int& y) {
    const GameObject* camera = GameObject::Find("LoaderCamera");
    PointOf(*camera->GetComponent<engine::Camera>(), object.transform().position(), x, y);
  }
  // An older picture can be read this way just for an object that has not moved since it was
  // taken.
  static ByteColor Seen(const Image& shot, const GameObject& object) {
    int x = 0, y = 0;
    Pixel(object, x, y);
    return At(shot, x, y);
  }
};

TEST_F(AfterBossWindowTest, BeatingABossTicksItsBoxOpensThePadlockAndBringsInTheNextBoss) {
  if (IsSkipped()) return;
  Raced(1, true);  // the first boss's second and last race
  BossMenuLoader& screen = Open();
  const GameObject& tick = *GameObject::Find("BossCheckmark");
  const GameObject& padlock = *GameObject::Find("Lockpad0");
  // The padlock's closed place is noted now, because after its fall the object no longer leads
  // there.
  int lockX = 0, lockY = 0;
  Pixel(padlock, lockX, lockY);
  // Each box's gold edge (the current boss's look) and the next boss's face.
  const auto edgeOf = [](int box, const Image& shot) {
    const GameObject* camera = GameObject::Find("LoaderCamera");
    int x = 0, y = 0;
    // The point lies 1.2 units to the side in the box's own space, so it follows the box's
    // position and scale.
    PointOf(*camera->GetComponent<engine::Camera>(),
            GameObject::Find("BossBox" + std::to_string(box))->transform().LocalToWorld({1.2f, 0, 0}), x, y);
    return At(shot, x, y);
  };
  const auto brightness = [](ByteColor c) { return c.r + c.g + c.b; };
  const GameObject& nextFace = GameObject::Find("BossBox1")->transform().Find("BossFace")->gameObject();
  // Enough to draw the strip, but well before the win starts to play, about a second in.
  Frames(2);
  const Image start = Shot("start");
  EXPECT_TRUE(Gold(edgeOf(0, start))) << "the first boss is the current one";
  EXPECT_FALSE(Gold(edgeOf(1, start)));
  EXPECT_FALSE(Green(Seen(start, tick))) << "no tick before the win has played";
  EXPECT_TRUE(Gold(At(start, lockX, lockY))) << "the closed padlock between the first two bosses";
  EXPECT_EQ(screen.descriptionDisplay->id, "win_1");

  int frames = 0;
  bool whooshed = false;
  for (; frames < kSettleFrames; ++frames) {
    Frame();
    // Asked on each frame, since the sound may be over by the time the loop ends.
    whooshed = whooshed || screen.woosh1->isPlaying();
  }
  const Image after = Shot("beaten");
  EXPECT_TRUE(Green(Seen(after, tick))) << "the first boss's box ticked";
  EXPECT_FALSE(Gold(At(after, lockX, lockY))) << "the padlock has left its place";
  // Window rows are counted from the top, so a fall makes y larger. More than 40 pixels rules out
  // a mere shake, and staying below the window height means the padlock can still be looked up in
  // the picture.
  int nowX = 0, nowY = 0;
  Pixel(padlock, nowX, nowY);
  EXPECT_GT(nowY, lockY + 40) << "it fell";
  EXPECT_LT(nowY, engine::Screen::height()) << "and is still in sight";
  EXPECT_TRUE(Gold(At(after, nowX, nowY))) << "drawn where it fell";
  EXPECT_EQ(screen.descriptionDisplay->id, "entry_2") << "the next boss's words";
  EXPECT_TRUE(whooshed);
  EXPECT_TRUE(screen.continueButton->activeSelf());
  EXPECT_TRUE(Gold(edgeOf(1, after))) << "the next boss's box is lit";
  EXPECT_FALSE(Gold(edgeOf(0, after))) << "the beaten one is not";
  // The brightness is the sum of three channels, 0 to 765, so a rise of 60 is a visible change and
  // not noise.
  EXPECT_GT(brightness(Seen(after, nextFace)), brightness(Seen(start, nextFace)) + 60)
      << "the next boss's face is out of the dark";
}

TEST_F(AfterBossWindowTest, AWinShortOfTheBossOrALossLeavesTheStripAsItWas) {
  if (IsSkipped()) return;
  // Step 0 is the first of the boss's two races, so winning it does not beat him; step 1 is the
  // deciding race, but lost.
  for (const auto& [step, won] : {std::pair{0, true}, std::pair{1, false}}) {
    SCOPED_TRACE(std::to_string(step) + (won ? " won" : " lost"));
    Raced(step, won);
    BossMenuLoader& screen = Open();
    const GameObject& padlock = *GameObject::Find("Lockpad0");
    int lockX = 0, lockY = 0;
    Pixel(padlock, lockX, lockY);
    // The same wait as after a real win, so a padlock or tick that moved late would be caught too.
    Frames(kSettleFrames);
    const Image after = Shot(won ? "short" : "lost");
    EXPECT_FALSE(Green(Seen(after, *GameObject::Find("BossCheckmark"))));
    EXPECT_TRUE(Gold(At(after, lockX, lockY))) << "the padlock stays shut";
    // The words follow the step raced: win_0 for the first case, lose_1 for the second.
    EXPECT_EQ(screen.descriptionDisplay->id, (won ? "win_" : "lose_") + std::to_string(step));
  }
}

}  // namespace
