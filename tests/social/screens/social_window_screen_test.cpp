// The key promotion's window, the post for fuel and the gift centre in a real
// window (test.sh runs this under a virtual display): a returning player with
// two friends' keys opens the promotion from the dealer's reward car, sees two
// keys in colour and one grey, and Escape slides the window away; online with
// a Twitter account, the mechanic's post pays one fuel unit with its popup;
// online with three keys, the free car's offer on the main screen clicked
// slides the promotion in, and the car follows in the garage; logged in to
// Facebook with four friends' gifts, the gift centre opens from the main
// screen, a fuel gift fills the tank by one, and the donors' window thanks the
// ticked friend; with three friends' asks, the requesters' window greys what a
// friend did not ask for and marks the ticked friend's fuel sent.
// DRAGSTRIP_SHOTS names a folder to keep the pictures in.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/rich_text_label.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "garage/dealer/dealer_pane.h"
#include "garage/dealer/garage_pane.h"
#include "garage/mechanic/mechanic_pane.h"
#include "live/promotion_manager.h"
#include "map/loader.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_social_network_client.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "social/bar_list.h"
#include "social/key_promotion.h"
#include "social/screens/social_promotion.h"
#include "social/return_favor_player_box.h"
#include "social/screens/social_promotion_window.h"
#include "social/social_media.h"
#include "social/social_rewards_pane.h"
#include "support/returning_player.h"
#include "support/popup_probe.h"
#include "support/window_test.h"
#include "text/string_label.h"
#include "text/string_manager.h"

namespace {

using engine::ByteColor;
using engine::GameObject;
using engine::Image;

constexpr int kBootFrameLimit = 600;
constexpr int kFrameLimit = 180;

int Brightness(ByteColor c) { return c.r + c.g + c.b; }

class SocialWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("social_");
    if (IsSkipped() || HasFatalFailure()) return;
    // A returning player past the tutorial, with a tier-1 car and two keys.
    SeedReturningPlayerWithCarRecord();
    SeedPromotion();
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    ASSERT_TRUE(FramesUntil(Settled, kBootFrameLimit)) << "the menu never settled after the loader";
  }
  // Two friends' keys in; the desktop offline.
  virtual void SeedPromotion() { engine::Preferences::SetString(KeyPromotion::kKeysKey, "1000001|1000002|"); }
  template <class Condition>
  bool FramesUntil(Condition done, int limit = kFrameLimit) {
    return WindowTest::FramesUntil(done, limit);
  }
  static bool Settled() {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return !Loader::instance && top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
  static const engine::Camera& Camera() { return *MenuControl::instance->GetUICamera(); }

  void ClickObject(const GameObject& object) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    ASSERT_TRUE(collider) << object.name;
    int x = 0, y = 0;
    PointOf(Camera(), collider->bounds().center, x, y);
    Click(x, y);
  }
  static ByteColor ColourAt(const Image& shot, const GameObject& object) {
    int x = 0, y = 0;
    PointOf(Camera(), object.transform().position(), x, y);
    return At(shot, x, y);
  }
  // The promotion's window on the picture: its first `gold` keys in gold,
  // the rest grey, its blue panel on screen, and no popup over it.
  static void ExpectPromotionOnPicture(const Image& shot, size_t gold) {
    const SocialPromotion& promotion = *SocialPromotion::Instance();
    for (size_t key = 0; key < promotion.keys.size(); ++key) {
      const ByteColor c = ColourAt(shot, *promotion.keys[key]);
      if (key < gold) {
        EXPECT_GT(c.r, c.b + 100) << "key " << key << " in gold";
      } else {
        EXPECT_LT(std::abs(c.r - c.b), 30) << "key " << key << " grey";
      }
    }
    // The window's panel between its title and the prize.
    int px = 0, py = 0;
    PointOf(Camera(), promotion.socialPromotionWindow->transform().LocalToWorld({0, 80, 0}), px, py);
    ASSERT_LT(px, shot.width);
    const ByteColor panel = At(shot, px, py);
    EXPECT_GT(panel.b, panel.r + 15) << "the window's blue panel";
    EXPECT_FALSE(popup_probe::Top()) << "online: no no-connection popup";
  }

  // At a point of the object's own space, off the caption at its middle.
  static ByteColor ColourAt(const Image& shot, const GameObject& object, engine::Vector3 local) {
    int x = 0, y = 0;
    PointOf(Camera(), object.transform().LocalToWorld(local), x, y);
    return At(shot, x, y);
  }
};

TEST_F(SocialWindowTest, TheDealersRewardCarSlidesThePromotionInWithTwoKeysAndEscapeSlidesItOut) {
  SocialPromotion& promotion = *SocialPromotion::Instance();
  SocialPromotionWindow& window = *promotion.socialPromotionWindow;
  // The desktop is offline: the main screen's button says so and takes no click.
  EXPECT_EQ(promotion.openButtonLabel->id, "main_competition_button_nointernet");
  const Image main = Shot("main_offline");
  const GameObject& open = *GameObject::Find("SocialPromoButton");
  int bx = 0, by = 0;
  PointOf(Camera(), open.transform().position(), bx, by);
  EXPECT_GT(Brightness(At(main, bx + 60, by)), 0) << "the open button on the main screen";
  Click(bx, by);
  Frames(5);
  EXPECT_FALSE(window.IsActive());

  // Online now: the dealer's reward car opens the window, which slides in.
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  // Told of the day's promotions before: no word over the dealer.
  PromotionManager::Instance().SetNotifiedAboutNormalPromotions(true);
  ClickNamed("DealerButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::CarShop; }));
  DealerPane& dealer = *MenuControl::instance->dealerPane;
  dealer.SetForSpecificCar(KeyPromotion::kRewardCarId);
  Frames(3);
  ClickObject(*dealer.rewardGroup);
  ASSERT_TRUE(window.IsActive()) << "the reward car's group opens the promotion";
  Frames(40);
  ExpectPromotionOnPicture(Shot("promotion_two_keys"), 2);

  BackKey(40);
  EXPECT_FALSE(window.IsActive());
  const Image closed = Shot("promotion_closed");
  int x = 0, y = 0;
  PointOf(Camera(), window.gameObject().transform().position(), x, y);
  EXPECT_GE(x, closed.width) << "slid past the right edge";
  EXPECT_EQ(Top(), PaneType::CarShop) << "Escape closed the window only";
}

TEST_F(SocialWindowTest, TheMechanicsPostPaysOneFuelUnitWithItsPopup) {
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  platform::StandInSocialNetworkClient& social = platform::StandInSocialNetworkClient::Install();
  // A build with Twitter's key, and an account on the phone.
  social.initCount[1] = 1;
  social.twitterKey = "K3y";
  social.twitterSecret = "S3cret";
  social.accountAvailable[1] = true;
  ASSERT_TRUE(PlayerData::TrySpendingFuel(4, true));
  const int32_t fuel = PlayerData::Fuel();
  ClickNamed("FuelDisplay");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Mechanic; }));
  ClickNamed("MechanicFreeFuelButton");
  Frames(5);
  ClickNamed("PostButton");
  ASSERT_TRUE(FramesUntil([] { return popup_probe::Top() != nullptr; })) << "the reward's popup";
  Frames(30);
  const Image paid = Shot("post_paid");
  EXPECT_EQ(PlayerData::Fuel(), fuel + 1);
  ASSERT_EQ(social.statusPosts.size(), 1u);
  Popup& popup = *popup_probe::Top();
  ASSERT_FALSE(popup.SpawnedButtons().empty());
  const GameObject& ok = popup.SpawnedButtons().back()->gameObject();
  const ByteColor face = ColourAt(paid, ok);
  EXPECT_GT(face.g, face.r + 40) << "the popup's green OK on the picture";
  ClickObject(ok);
  EXPECT_TRUE(FramesUntil([] { return popup_probe::Top() == nullptr; })) << "OK closes it";
  // The offer is spent for 12 hours: a second click posts nothing.
  ClickNamed("PostButton");
  Frames(10);
  EXPECT_EQ(social.statusPosts.size(), 1u);
  EXPECT_EQ(PlayerData::Fuel(), fuel + 1);
}

// Online, the third friend's key in and the car not claimed yet.
class SocialFreeCarWindowTest : public SocialWindowTest {
 protected:
  void SeedPromotion() override {
    engine::Preferences::SetString(KeyPromotion::kKeysKey, "1000001|1000002|1000003|");
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  }
};

TEST_F(SocialFreeCarWindowTest, TheFreeCarsOfferClickedSlidesThePromotionInThenTheGarageShowsTheCar) {
  ASSERT_TRUE(FramesUntil([] { return popup_probe::Top() != nullptr; })) << "no offer on the main screen";
  Frames(30);
  EXPECT_EQ(Top(), PaneType::Main);
  Popup& offer = *popup_probe::Top();
  ASSERT_TRUE(offer.bodyDisplay && offer.bodyDisplay->display && offer.bodyDisplay->display->richText);
  EXPECT_EQ(offer.bodyDisplay->display->richText->text(), StringManager::Get("fc_ppup_succ_6"));
  ASSERT_EQ(offer.buttonParams.size(), 1u);
  EXPECT_EQ(offer.buttonParams[0].labelId, "fc_face_btn_3");
  const Image offered = Shot("free_car_offer");
  const GameObject& claim = offer.SpawnedButtons()[0]->gameObject();
  const ByteColor face = ColourAt(offered, claim);
  EXPECT_GT(face.g, face.r + 40) << "the offer's green button on the picture";
  SocialPromotion& promotion = *SocialPromotion::Instance();
  SocialPromotionWindow& window = *promotion.socialPromotionWindow;
  EXPECT_FALSE(window.IsActive());

  ClickObject(claim);
  ASSERT_TRUE(window.IsActive()) << "the button opens the promotion";
  ASSERT_TRUE(FramesUntil([&window] {
    return window.restPosition && window.transform().localPosition().x == window.restPosition->x - window.width;
  })) << "the window never slid in";
  ExpectPromotionOnPicture(Shot("free_car_window"), 3);
  EXPECT_FALSE(KeyPromotion::IsFreeCarClaimed()) << "the keys show before the car comes";

  // A second later the car is the player's and the garage opens on it.
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Garage; })) << "the garage never showed";
  Frames(40);
  const Image garage = Shot("free_car_garage");
  EXPECT_TRUE(KeyPromotion::IsFreeCarClaimed());
  EXPECT_TRUE(CarManager::Instance().IsCarOwned(KeyPromotion::kRewardCarId));
  const GaragePane& pane = *MenuControl::instance->garagePane;
  ASSERT_TRUE(pane.currentCar);
  EXPECT_EQ(pane.currentCar->carId, KeyPromotion::kRewardCarId);
  EXPECT_FALSE(window.IsActive());
  int x = 0, y = 0;
  PointOf(Camera(), window.gameObject().transform().position(), x, y);
  EXPECT_GE(x, garage.width) << "the window slid away";
  EXPECT_FALSE(popup_probe::Top());
}

// A friend's gift as the network's feed has it, sent a minute ago.
void Gift(platform::StandInSocialNetworkClient& social, const std::string& id, const std::string& data,
          const std::string& from) {
  const std::time_t sent = std::time(nullptr) - 60;
  std::tm utc{};
  gmtime_r(&sent, &utc);
  char created[32];
  std::strftime(created, sizeof created, "%Y-%m-%dT%H:%M:%S+0000", &utc);
  social.AddAppRequest(id, data, from, created);
}

// Online, logged in to Facebook with these friends, the fuel object found.
platform::StandInSocialNetworkClient& OnlineOnFacebook(const std::vector<platform::SocialProfile>& friends) {
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  platform::StandInSocialNetworkClient& social = platform::StandInSocialNetworkClient::Install();
  social.accountAvailable[0] = true;
  social.sessionValid[0] = true;
  social.grantedPermissions = {"public_profile", "publish_actions"};
  social.account.player = {"999", "Me"};
  social.account.friends = friends;
  social.graph["me/objects/spindrelgame:fuel"] = {{"data", {{{"id", "500"}}}}};
  return social;
}

TEST_F(SocialWindowTest, TheGiftCentreUsesAFuelGiftAndThanksATickedDonor) {
  platform::StandInSocialNetworkClient& social =
      OnlineOnFacebook({{"1", "Ann"}, {"12", "Bo"}, {"112", "Cy"}, {"3124", "Di"}});
  Gift(social, "7001", "SEND|FUEL", "1");
  Gift(social, "7002", "SEND|FUEL", "12");
  Gift(social, "7003", "SEND|PB", "112");
  Gift(social, "7004", "SEND|PB", "3124");
  SocialMedia& manager = *SocialMedia::Instance();
  // The gifts arrive with the polls, the counts a poll behind.
  ASSERT_TRUE(FramesUntil([&] { return manager.GetDonorsCount() == 4 && manager.GetFuelCountInt() == 2; }, 1500))
      << "the gifts never came";
  ASSERT_TRUE(PlayerData::TrySpendingFuel(4, true));
  const int32_t fuel = PlayerData::Fuel();

  ClickNamed("SocialRewardsButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::SocialRewards; }));
  SocialRewardsPane& pane = *SocialRewardsPane::Instance();
  Frames(10);
  const Image shown = Shot("gift_centre");
  EXPECT_FALSE(popup_probe::Top()) << "online: no no-connection popup";
  EXPECT_EQ(pane.fuelIndicatorDisplay->text(), "2");
  const GameObject& use = *GameObject::Find("UseFuelButton");
  const ByteColor face = ColourAt(shown, use, {0, -22, 0});
  EXPECT_GT(face.g, face.r + 40) << "the green use button on the picture";
  const ByteColor donors = ColourAt(shown, *pane.returnFavourDonors, {0, -30, 0});
  EXPECT_GT(donors.r + donors.b, 2 * donors.g + 60) << "the donors' button in its colour, not the empty grey";

  ClickObject(use);
  ASSERT_TRUE(FramesUntil([&] { return PlayerData::Fuel() == fuel + 1; })) << "the gift fills the tank by one";
  Frames(3);
  EXPECT_EQ(pane.fuelIndicatorDisplay->text(), "1");

  // The donors' window: a row per friend, three in sight.
  ClickObject(*pane.returnFavourDonors);
  ASSERT_TRUE(FramesUntil([&] {
    pane.CheckPlayerBoxes();
    return pane.playerBoxes.size() == 4;
  })) << "the donors' rows";
  Frames(10);
  const Image rows = Shot("gift_centre_donors");
  ReturnFavorPlayerBox* ann = nullptr;
  for (ReturnFavorPlayerBox* row : pane.playerBoxes)
    if (row->playerId == "1") ann = row;
  ASSERT_TRUE(ann);
  EXPECT_EQ(ann->playerName->text(), "Ann");
  const ByteColor picture = ColourAt(rows, ann->playerPictureMesh->gameObject(), {-0.35f, 0, 0});
  EXPECT_GT(std::max({picture.r, picture.g, picture.b}) - std::min({picture.r, picture.g, picture.b}), 60)
      << "the friend's drawn picture in colour";

  ClickObject(ann->sendFuelBtn->gameObject());
  Frames(3);
  ASSERT_TRUE(ann->FuelTicked());
  const Image ticked = Shot("gift_centre_ticked");
  const ByteColor tick = ColourAt(ticked, *ann->sendFuelCheckbox);
  EXPECT_GT(tick.r, tick.b + 100) << "the tick on the picture";

  ClickObject(pane.returnFavorWindow->transform().Find("SendFuelButton")->gameObject());
  ASSERT_TRUE(FramesUntil([&] {
    pane.CheckPlayerBoxes();
    return !social.gameDialogs.empty() && pane.playerBoxes.size() == 3;
  })) << "the thanked donor leaves the list";
  EXPECT_EQ(social.gameDialogs[0].to, std::vector<std::string>{"1"});
  EXPECT_EQ(engine::Preferences::GetInt("RFF1", 0), 1);
  Frames(10);
  const Image thanked = Shot("gift_centre_thanked");
  for (ReturnFavorPlayerBox* row : pane.playerBoxes) EXPECT_NE(row->playerId, "1");
  // The first row now shows the next friend.
  ReturnFavorPlayerBox* first = pane.playerBoxes[0];
  for (ReturnFavorPlayerBox* row : pane.playerBoxes)
    if (row->transform().localPosition().y > first->transform().localPosition().y) first = row;
  EXPECT_EQ(first->playerId, "12");
  const ByteColor firstFace = ColourAt(thanked, first->sendFuelBtn->gameObject(), {0, -30, 0});
  EXPECT_GT(firstFace.g, firstFace.r + 40) << "its fuel button live, not marked sent";

  // The back key closes the window, then leaves for the main screen.
  BackKey(10);
  EXPECT_FALSE(pane.returnFavorWindow->activeSelf());
  EXPECT_EQ(Top(), PaneType::SocialRewards);
  BackKey(1);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }));
  Shot("gift_centre_left");
}

TEST_F(SocialWindowTest, TheRequestersWindowGreysWhatWasNotAskedAndMarksATickedFriendSent) {
  platform::StandInSocialNetworkClient& social = OnlineOnFacebook({{"1", "Ann"}, {"12", "Bo"}, {"112", "Cy"}});
  // Ann asks for fuel, Bo for a power boost, Cy for both.
  Gift(social, "8001", "ASK|FUEL", "1");
  Gift(social, "8002", "ASK|PB", "12");
  Gift(social, "8003", "ASK|FUEL", "112");
  Gift(social, "8004", "ASK|PB", "112");
  SocialMedia& manager = *SocialMedia::Instance();
  ASSERT_TRUE(FramesUntil([&] { return manager.GetRequestersCount() == 3; }, 1500)) << "the asks never came";

  ClickNamed("SocialRewardsButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::SocialRewards; }));
  SocialRewardsPane& pane = *SocialRewardsPane::Instance();
  Frames(10);
  const Image shown = Shot("gift_centre_asked");
  EXPECT_FALSE(popup_probe::Top()) << "online: no no-connection popup";
  const ByteColor requesters = ColourAt(shown, *pane.returnAskRequesters, {0, -30, 0});
  EXPECT_GT(requesters.r + requesters.b, 2 * requesters.g + 60)
      << "the requesters' button in its colour, not the empty grey";

  ClickObject(*pane.returnAskRequesters);
  ASSERT_TRUE(FramesUntil([&] {
    pane.CheckPlayerBoxes();
    return pane.askWindowOpen && pane.playerBoxes.size() == 3;
  })) << "the requesters' rows";
  Frames(10);
  const Image rows = Shot("gift_centre_requesters");
  const auto row = [&pane](const std::string& id) -> ReturnFavorPlayerBox& {
    for (ReturnFavorPlayerBox* box : pane.playerBoxes)
      if (box->playerId == id) return *box;
    ADD_FAILURE() << "no row of " << id;
    return *pane.playerBoxes.front();
  };
  const auto grey = [](ByteColor c) { return std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 20; };
  const auto green = [](ByteColor c) { return c.g > c.r + 40 && c.g > c.b + 20; };
  const auto blue = [](ByteColor c) { return c.b > c.r + 100; };
  // What each friend asked for, as the picture shows its two buttons.
  struct Asked {
    const char* id;
    const char* name;
    bool fuel;
    bool boost;
  };
  for (const Asked& asked : {Asked{"1", "Ann", true, false}, Asked{"12", "Bo", false, true},
                             Asked{"112", "Cy", true, true}}) {
    SCOPED_TRACE(asked.name);
    ReturnFavorPlayerBox& box = row(asked.id);
    EXPECT_EQ(box.playerName->text(), asked.name);
    const ByteColor fuel = ColourAt(rows, *(asked.fuel ? box.buttonSendFuel : box.buttonSendFuelGray), {0, -30, 0});
    const ByteColor boost =
        ColourAt(rows, *(asked.boost ? box.buttonSendPowerBoost : box.buttonSendPowerBoostGray), {0, -30, 0});
    EXPECT_TRUE(asked.fuel ? green(fuel) : grey(fuel)) << "fuel " << int(fuel.r) << "," << int(fuel.g) << ","
                                                       << int(fuel.b);
    EXPECT_TRUE(asked.boost ? blue(boost) : grey(boost)) << "boost " << int(boost.r) << "," << int(boost.g) << ","
                                                         << int(boost.b);
  }

  // A click on Ann's greyed power boost ticks nothing; her fuel ticks.
  ReturnFavorPlayerBox& ann = row("1");
  ClickObject(*ann.buttonSendPowerBoostGray);
  ClickObject(ann.sendFuelBtn->gameObject());
  Frames(3);
  ASSERT_TRUE(ann.FuelTicked());
  EXPECT_FALSE(ann.PowerBoostTicked());
  const Image ticked = Shot("gift_centre_requester_ticked");
  const ByteColor tick = ColourAt(ticked, *ann.sendFuelCheckbox);
  EXPECT_GT(tick.r, tick.b + 100) << "the tick on the picture";

  // Sent: her fuel is marked and her row stays, as a requester leaves the list
  // only once both gifts went out.
  ClickObject(pane.returnAskRequestsWindow->transform().Find("SendFuelButton")->gameObject());
  ASSERT_TRUE(FramesUntil([&] { return !social.gameDialogs.empty() && ann.FuelMarkedSent(); }))
      << "Ann's fuel never marked sent";
  EXPECT_EQ(social.gameDialogs[0].to, std::vector<std::string>{"1"});
  EXPECT_EQ(engine::Preferences::GetInt("SAF1", 0), 1);
  EXPECT_EQ(engine::Preferences::GetInt("SAPB1", 0), 0);
  EXPECT_TRUE(BarList::Contains(engine::Preferences::GetString(SocialMedia::kRequestersKey, ""), "1"))
      << "one gift of two: Ann stays a requester";
  Frames(10);
  const Image sent = Shot("gift_centre_requester_sent");
  pane.CheckPlayerBoxes();
  EXPECT_EQ(pane.playerBoxes.size(), 3u) << "the list keeps its rows";
  const ByteColor mark = ColourAt(sent, *ann.fuelSentTxt, {0, -30, 0});
  EXPECT_LT(Brightness(mark), 150) << "Ann's fuel button under the dark sent mark";
  EXPECT_FALSE(ann.sendFuelBtn->enabled());
  EXPECT_TRUE(green(ColourAt(sent, *row("112").buttonSendFuel, {0, -30, 0}))) << "Cy's fuel still live";

  // The back key closes the window and stays in the gift centre.
  BackKey(10);
  EXPECT_FALSE(pane.returnAskRequestsWindow->activeSelf());
  EXPECT_FALSE(pane.askWindowOpen);
  EXPECT_EQ(Top(), PaneType::SocialRewards);
  Shot("gift_centre_requesters_closed");
}

}  // namespace
