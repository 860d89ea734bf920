// Friends' requests in a real window (test.sh runs this under a virtual
// display), on a returning player's save logged in to the gifting network:
// a friend's question for a key pops up once the main screen is up and its
// send button, clicked, sends the key; a second send to that friend names
// them in the already-sent popup, which the back key leaves and its OK
// closes; a third friend's key is announced with the free car, and the back
// key takes that popup away.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/rich_text_label.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "map/loader.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_social_network_client.h"
#include "player/save_manager.h"
#include "social/social_media.h"
#include "support/popup_probe.h"
#include "support/window_test.h"
#include "text/string_manager.h"

namespace {

using engine::ByteColor;
using engine::GameObject;
using engine::Image;

// The poll comes every 5 s.
constexpr int kFrameLimit = 60 * 12;

int Difference(ByteColor a, ByteColor b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class FriendRequestsWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("friends_");
    if (IsSkipped() || HasFatalFailure()) return;
    engine::Preferences::SetString(SaveManager::kSaveKey,
                                   R"({"Tut":"100.0.0.0.0","PlayerCars":"10","CurrentPlayerCar":"10"})");
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    // Two friends' keys are in.
    engine::Preferences::SetString(SocialMedia::kKeyCodeIdsKey, "1|3124|");
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
    social = &platform::StandInSocialNetworkClient::Install();
    social->accountAvailable[0] = true;
    social->sessionValid[0] = true;
    social->grantedPermissions = {"public_profile", "publish_actions"};
    social->account.player = {"999", "Me"};
    social->account.friends = {{"1", "Ann"}, {"3124", "Bo"}, {"12", "[gold]<b>x"}};
    social->graph["me/objects/spindrelgame:reward_key_code"] = {{"data", {{{"id", "500"}}}}};
    social->AddAppRequest("61", "ASK|KC", "12", "2024-05-01T09:00:00+0000");
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
  }
  static bool Settled() {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return !Loader::instance && top && top->type == PaneType::Main && MenuControl::InputEnabled() &&
           !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  static Popup* TopPopup() { return popup_probe::Top(); }
  static std::string TopBodyText() {
    Popup* popup = TopPopup();
    if (!popup || !popup->bodyDisplay || !popup->bodyDisplay->display || !popup->bodyDisplay->display->richText)
      return "";
    return popup->bodyDisplay->display->richText->text();
  }
  // The popup with that body, in place once its entrance has ended.
  bool PopupShows(const std::string& body) {
    const bool shown = FramesUntil([&body] { return TopBodyText() == body; }, kFrameLimit);
    Frames(30);
    return shown;
  }
  ByteColor PixelOf(const Image& shot, const GameObject& object) {
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), object.transform().position(), x, y);
    return At(shot, x, y);
  }
  const GameObject* Button(const std::string& labelId) {
    Popup* popup = TopPopup();
    if (!popup) return nullptr;
    for (size_t i = 0; i < popup->buttonParams.size(); ++i)
      if (popup->buttonParams[i].labelId == labelId) return &popup->SpawnedButtons()[i]->gameObject();
    return nullptr;
  }
  void ClickButton(const std::string& labelId) {
    const GameObject* button = Button(labelId);
    ASSERT_TRUE(button) << "no button " << labelId;
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), button->transform().position(), x, y);
    Click(x, y);
  }
  bool Closed() { return FramesUntil([] { return TopPopup() == nullptr; }, kFrameLimit); }

  platform::StandInSocialNetworkClient* social = nullptr;
};

TEST_F(FriendRequestsWindowTest, AKeyQuestionIsAnsweredByClickAndAThirdKeyAnnouncesTheFreeCar) {
  ASSERT_TRUE(FramesUntil(Settled, kFrameLimit)) << "the menu never settled";
  Frames(5);
  const Image menu = Shot("menu");

  // The friend's question, the name as written.
  ASSERT_TRUE(PopupShows(StringManager::Get("fc_face_ppup_request_received_1", "[gold]<b>x", "")));
  EXPECT_FALSE(TopPopup()->bodyDisplay->display->richText->richText()) << "no mark-up from a name";
  const Image question = Shot("question");
  const GameObject* send = Button("fc_face_ppup_request_received_btn_1");
  ASSERT_TRUE(send);
  EXPECT_GT(Difference(PixelOf(question, *send), PixelOf(menu, *send)), 60) << "the send button over the menu";
  ClickButton("fc_face_ppup_request_received_btn_1");
  ASSERT_TRUE(Closed()) << "the question never closed";
  ASSERT_TRUE(FramesUntil([this] { return !social->gameDialogs.empty(); }, kFrameLimit)) << "no request dialog";
  EXPECT_EQ(social->gameDialogs[0].data, "SEND|KC");
  EXPECT_EQ(social->gameDialogs[0].to, std::vector<std::string>{"12"});
  ASSERT_TRUE(FramesUntil([] { return engine::Preferences::GetString(SocialMedia::kExcludedSendKeyCodeKey) == "12|"; },
                          kFrameLimit));
  EXPECT_EQ(engine::Preferences::GetString(SocialMedia::kAskKeyCodeLaterKey), "");

  // Sending that friend a key again: the already-sent popup, which only its
  // button closes.
  SocialMedia::Instance()->CreateRequest(SocialRequestKind::Send, SocialGiftKind::RewardKeyCode, true, "12");
  ASSERT_TRUE(PopupShows(StringManager::Get("key_already_sent", "[gold]<b>x")));
  Shot("already_sent");
  BackKey(30);
  ASSERT_NE(TopPopup(), nullptr) << "the back key closed the already-sent popup";
  ClickButton("popup_ok");
  ASSERT_TRUE(Closed());

  // The third friend's key.
  social->AddAppRequest("62", "SEND|KC", "12", "2024-05-01T09:30:00+0000");
  const std::string announced = StringManager::Get("fc_face_ppup_key_received_1", "[gold]<b>x", "") + "\n" +
                                StringManager::Get("fc_ppup_succ_6");
  ASSERT_TRUE(PopupShows(announced));
  const Image third = Shot("third_key");
  const GameObject* claim = Button("fc_face_btn_3");
  ASSERT_TRUE(claim);
  EXPECT_EQ(TopPopup()->buttonParams.size(), 1u);
  EXPECT_GT(Difference(PixelOf(third, *claim), PixelOf(menu, *claim)), 60) << "the claim button shows";
  EXPECT_EQ(engine::Preferences::GetString(SocialMedia::kKeyCodeIdsKey), "1|3124|12|");
  BackKey(30);
  ASSERT_TRUE(Closed()) << "the back key leaves the announcement";
}

}  // namespace
