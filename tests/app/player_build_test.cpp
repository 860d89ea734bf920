// The player's game carries no developer tools: no test scene, no overlay or
// developer button in any GUI pass, and no touch that switches them on.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "core/global.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/gui.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "services/download_obb_example.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;

// Each test loads the boot scene itself where it needs one; SetUp only prepares the game.
class PlayerBuildTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PrepareGame({});
  }
  // The boot scene's status lines are the game's own, in every build.
  static bool BootStatus(const engine::GUIControl& control) {
    using Check = DownloadObbExample;
    // Only labels can be status lines: a button with the very same text is still collected.
    if (control.kind != engine::GUIControlKind::Label) return false;
    // The whole label has to match, so a status line added to the boot scene must be added here
    // too, or the tests below will take it for a developer control.
    for (std::string_view line : {Check::kWaitingForPermission, Check::kNotOnAndroid, Check::kNoStorage,
                                  Check::kWaitingForFile, Check::kOpening, Check::kOpenFailed})
      if (control.label == line) return true;
    return false;
  }
  // Every other control the passes of `frames` frames drew.
  static std::vector<engine::GUIControl> RunAndCollect(int frames) {
    // LastPass is read after every step, so a control drawn for a single frame is still caught.
    // One that stays on screen is listed once per frame.
    std::vector<engine::GUIControl> drawn;
    for (int i = 0; i < frames; ++i) {
      Engine::Step();
      for (const engine::GUIControl& control : engine::GuiTesting::LastPass())
        if (!BootStatus(control)) drawn.push_back(control);
    }
    return drawn;
  }
};

TEST_F(PlayerBuildTest, IsNotADevelopmentBuild) {
#ifdef DRAGSTRIP_DEVELOPMENT
  // FAIL ends the test here, so the scene check below runs only without the definition.
  FAIL() << "the game's targets are built with the development definition";
#endif
  EXPECT_FALSE(engine::SceneManager::HasScene("Test"));
}

TEST_F(PlayerBuildTest, NoPassDrawsADeveloperControlEvenWithTheSwitchOn) {
  engine::SceneManager::LoadScene(kBootSceneName);
  // Switched on directly, so the test does not depend on a gesture that would do it.
  Global::SetDebugGUIEnabled(true);
  for (const engine::GUIControl& control : RunAndCollect(180)) {
    ADD_FAILURE() << "a control in the player's game: \"" << control.label << "\"";
    // One report is enough: a control that stays up would otherwise fail once for each of the 180
    // frames.
    break;
  }
}

TEST_F(PlayerBuildTest, NoTouchHoldSwitchesTheDeveloperGuiOn) {
  engine::SceneManager::LoadScene(kBootSceneName);
  Engine::Run(30);
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // The four corners, one pixel in from the edges, and the centre.
  for (engine::Vector2 at : {engine::Vector2{1, 1}, engine::Vector2{w - 1, 1}, engine::Vector2{1, h - 1},
                             engine::Vector2{w - 1, h - 1}, engine::Vector2{w / 2, h / 2}}) {
    // The same finger is held still for 240 frames, then lifted, with one more step to take in the
    // release before the next point is pressed.
    engine::Input::FeedTouch(0, engine::TouchStage::Down, at);
    const std::vector<engine::GUIControl> drawn = RunAndCollect(240);
    engine::Input::FeedTouch(0, engine::TouchStage::Up, at);
    Engine::Step();
    EXPECT_FALSE(Global::debugGUIEnabled()) << "held at " << at.x << ", " << at.y;
    EXPECT_TRUE(drawn.empty());
  }
}

}  // namespace
