// The notification prompt over the main menu in a real window, run by test.sh
// under a virtual display: each topic shows its own question, the back key
// leaves it open, and its buttons answer by click.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "live/notifications.h"
#include "live/notifications_prompt_window.h"
#include "menu/menu_test_support.h"
#include "menu_scene/menu_scene_control.h"
#include "race/career/race_scenes.h"
#include "support/sent_analytics.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::Image;

constexpr int kFrameLimit = 120;

class NotificationsPromptWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    menu_test::PrepareMenu();
    Notifications::Init();
    OpenWindow("notif_prompt_");
    // OpenWindow can end in a skip or a fatal failure, and either one returns only from the
    // function it happens in. SetUp has to stop here itself, before it loads a scene without a
    // window.
    if (IsSkipped() || HasFatalFailure()) return;
    engine::SceneManager::LoadScene(kMenuSceneName);
    ASSERT_TRUE(FramesUntil(menu_test::MenuSettled, kFrameLimit)) << "the menu never settled";
  }

  // Looked up through the menu on each call, so it is valid only once SetUp has loaded the menu
  // scene.
  NotificationsPromptWindow& Prompt() { return *MenuControl::instance->notifPromptWindow; }
  // The pixel the menu camera shows the named object at, off its centre by
  // `offset` world units (clear of its text).
  static ByteColor PixelOf(const Image& shot, const std::string& objectName, engine::Vector3 offset = {}) {
    // The base class has to be named: this overload hides the one that takes a camera, and an
    // unqualified call would not find it.
    return WindowTest::PixelOf(shot, *MenuControl::instance->GetUICamera(), objectName, offset);
  }
};

TEST_F(NotificationsPromptWindowTest, EachTopicAsksItsOwnQuestionAndOnlyAButtonAnswers) {
  MenuSceneControl& control = *engine::FindFirstComponent<MenuSceneControl>();
  // Taken before a prompt opens, this pixel serves both ways: the centre must differ from it while
  // a question shows and match it again after each answer.
  const ByteColor menu = Centre(Shot("main"));

  Prompt().ShowFor(NotificationTopic::Fuel);
  Frames(2);
  const Image fuel = Shot("fuel");
  EXPECT_FALSE(Same(Centre(fuel), menu)) << "the prompt shows in the middle of the screen";
  const ByteColor fuelBand = PixelOf(fuel, "FuelPrompt", {-5.5f, 0.7f, 0});
  EXPECT_GT(fuelBand.r, fuelBand.b) << "the fuel question's band is orange";
  // Closing is an answer too. It is reported as not allowed, yet it marks the fuel topic as asked
  // about in the flags read at the end.
  ClickNamed("NotifCloseButton");
  EXPECT_FALSE(Prompt().IsActive());
  EXPECT_TRUE(Same(Centre(Shot("fuel_closed")), menu));

  Prompt().ShowFor(NotificationTopic::Car);
  Frames(2);
  const Image car = Shot("car");
  EXPECT_FALSE(engine::GameObject::Find("FuelPrompt")) << "one topic's question at a time";
  const ByteColor carBand = PixelOf(car, "CarPrompt", {-5.5f, 0.7f, 0});
  EXPECT_GT(carBand.b, carBand.g) << "the car question's band is purple";
  EXPECT_FALSE(Same(carBand, fuelBand));
  const ByteColor allow = PixelOf(car, "NotifAllowButton", {-1.6f, 0.35f, 0});
  EXPECT_GT(allow.g, allow.r) << "the allow button is green";

  BackKey(2);
  EXPECT_TRUE(Prompt().IsActive()) << "the back key does not answer";
  EXPECT_FALSE(control.quitConfirmPopup->activeSelf()) << "nor does it reach the menu under the prompt";
  EXPECT_TRUE(Same(Centre(Shot("car_after_back")), Centre(car)));

  ClickNamed("NotifAllowButton");
  EXPECT_FALSE(Prompt().IsActive());
  EXPECT_TRUE(Same(Centre(Shot("car_allowed")), menu));
  engine::Preferences::ReloadForTests();
  // The fields are permission, fuel, daily, upgrade and car. Fuel is 1 although it was declined,
  // since the flag records the asking and not the answer.
  EXPECT_EQ(engine::Preferences::GetString(Notifications::kFlagsKey), "1.1.0.0.1");
  const std::vector<platform::AnalyticsEvent> answers = SentAnalytics("notification_popup");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].TextParameter("screen"), "Fuel");
  EXPECT_EQ(answers[0].BoolParameter("have_allowed"), false);
  EXPECT_EQ(answers[1].TextParameter("screen"), "Car");
  EXPECT_EQ(answers[1].BoolParameter("have_allowed"), true);

  // The key that did nothing while the prompt was open now opens the quit popup, so it was the
  // prompt that held it back before.
  BackKey(2);
  EXPECT_TRUE(control.quitConfirmPopup->activeSelf()) << "closed, the prompt no longer holds the back key";
}

}  // namespace
