// The mechanic in a real window (test.sh runs this under a virtual display):
// a returning player boots into the main screen, clicks the fuel gauge or the
// map's mechanic for the two modes, clicks the offers and the panel's
// buttons, and the pictures are looked at as a person would. DRAGSTRIP_SHOTS
// names a folder to keep them in.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "content/file_manager.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "garage/mechanic/mechanic_button.h"
#include "garage/mechanic/mechanic_pane.h"
#include "live/fuel_countdown_display.h"
#include "map/loader.h"
#include "map/map_pane.h"
#include "map/pages/map_item.h"
#include "map/pages/map_tier.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"
#include "menu/widgets/disableable_menu_button.h"
#include "platform/services/ad_plugin.h"
#include "platform/local_clock.h"
#include "platform/stand_in_device_facts.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "social/social_media.h"
#include "support/returning_player.h"
#include "support/window_test.h"
#include "race/hud/hud_text.h"
#include "text/string_label.h"
#include "text/string_manager.h"

namespace {

using engine::ByteColor;
using engine::GameObject;
using engine::Image;

// The boot and the menu take well under 10 s, a pane switch under 3 s.
constexpr int kBootFrameLimit = 600;
constexpr int kFrameLimit = 180;

int Brightness(ByteColor c) { return c.r + c.g + c.b; }

// A window box, from the top-left.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Holds(int x, int y) const { return x >= left - 1 && x <= right + 1 && y >= top - 1 && y <= bottom + 1; }
};

// A label and the frame its text must stay in.
struct Framed {
  engine::TextLabel* label;
  std::string id;
  Box frame;
};

// The text with sample values in place of its parameters, the widest a
// count or a time can be.
std::string WithSamples(std::string text) {
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"{0}", "15"}, {"{1}", "59"}})
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) text.replace(at, 3, to);
  return text;
}

class MechanicWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("mechanic_");
    if (IsSkipped() || HasFatalFailure()) return;
    // A returning player past the tutorial, with the tier-1 car they bought.
    SeedReturningPlayerWithCarRecord();
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    ASSERT_TRUE(FramesUntil(Settled, kBootFrameLimit)) << "the menu never settled after the loader";
    ASSERT_EQ(Top(), PaneType::Main);
  }
  template <class Condition>
  bool FramesUntil(Condition done, int limit = kFrameLimit) {
    return WindowTest::FramesUntil(done, limit);
  }
  static bool Settled() {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return !Loader::instance && top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
  static MechanicPane& Mechanic() { return *MenuControl::instance->mechanicPane; }
  static bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

  void ClickObject(const GameObject& object) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    ASSERT_TRUE(collider) << object.name;
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), collider->bounds().center, x, y);
    Click(x, y);
  }
  // The window pixel of a point of the menus, by the object's place.
  static ByteColor ColourAt(const Image& shot, const GameObject& object, engine::Vector3 offset = {}) {
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), object.transform().position() + offset, x, y);
    return At(shot, x, y);
  }
  // The orange button of the popup on top.
  static const GameObject* PopupBuyButton() {
    GameObject* top = PopupManager::Top();
    Popup* popup = top ? top->GetComponent<Popup>() : nullptr;
    if (!popup || popup->SpawnedButtons().empty()) return nullptr;
    return &popup->SpawnedButtons().back()->gameObject();
  }
  // The window box of an object's touch target.
  static Box BoxOf(const GameObject& object) {
    Box box;
    const engine::BoxCollider* collider = object.GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(collider) << object.name;
    if (!collider) return box;
    const engine::Vector3 half = collider->size() * 0.5f;
    const engine::Camera& camera = *MenuControl::instance->GetUICamera();
    PointOf(camera, object.transform().LocalToWorld({-half.x, half.y, 0}), box.left, box.top);
    PointOf(camera, object.transform().LocalToWorld({half.x, -half.y, 0}), box.right, box.bottom);
    return box;
  }
  // The label's text id, whichever kind of label shows it.
  static std::string IdOf(const engine::TextLabel& label) {
    if (const HudText* text = label.gameObject().GetComponent<HudText>()) return text->id;
    if (const StringLabel* text = label.gameObject().GetComponent<StringLabel>()) return text->id;
    return "";
  }
  // A box of the menus, in the object's own units round a point of it.
  static Box Area(const GameObject& object, float width, float height, engine::Vector3 center) {
    Box box;
    const engine::Camera& camera = *MenuControl::instance->GetUICamera();
    PointOf(camera, object.transform().LocalToWorld(center + engine::Vector3{-width / 2, height / 2, 0}), box.left,
            box.top);
    PointOf(camera, object.transform().LocalToWorld(center + engine::Vector3{width / 2, -height / 2, 0}), box.right,
            box.bottom);
    return box;
  }
  // The object's label of that name, to stay in the frame (the object's own
  // touch target when none is given).
  static Framed In(const GameObject& object, const std::string& labelName, std::optional<Box> frame = std::nullopt) {
    engine::Transform* found = object.transform().Find(labelName);
    EXPECT_TRUE(found) << object.name << "/" << labelName;
    engine::TextLabel* label = found ? found->gameObject().GetComponent<engine::TextLabel>() : nullptr;
    return {label, label ? IdOf(*label) : "", frame ? *frame : BoxOf(object)};
  }
  // The pixels a label draws: the frame painted with and without its text.
  std::vector<std::pair<int, int>> Drawn(engine::TextLabel& label) {
    window.Present();
    Image with;
    EXPECT_TRUE(window.Screenshot(with));
    const std::string text = label.text();
    label.SetText("");
    window.Present();
    Image without;
    EXPECT_TRUE(window.Screenshot(without));
    label.SetText(text);
    std::vector<std::pair<int, int>> drawn;
    for (int y = 0; y < with.height; ++y)
      for (int x = 0; x < with.width; ++x) {
        const ByteColor a = with.at(x, y), b = without.at(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) drawn.emplace_back(x, y);
      }
    return drawn;
  }
  // Every language's text of each label, put on it in turn, is drawn inside
  // its frame.
  void CheckEveryLanguageFits(const std::vector<Framed>& labels) {
    for (std::string_view code : StringManager::supportedLangs) {
      const std::optional<FileManager::TranslationTable> table =
          FileManager::ParseTranslationFile(std::string(StringManager::kTranslationPath) + std::string(code));
      ASSERT_TRUE(table) << code;
      for (const Framed& framed : labels) {
        ASSERT_TRUE(framed.label);
        ASSERT_TRUE(table->contains(framed.id)) << code << " lacks " << framed.id;
        const std::string shown = framed.label->text();
        const std::string text = WithSamples(table->at(framed.id));
        framed.label->SetText(text);
        const std::vector<std::pair<int, int>> drawn = Drawn(*framed.label);
        EXPECT_GT(drawn.size(), 20u) << code << " " << framed.id << " is hardly drawn";
        for (const auto& [x, y] : drawn) {
          if (framed.frame.Holds(x, y)) continue;
          ADD_FAILURE() << code << " " << framed.id << ": \"" << text << "\" spills out of its frame at (" << x
                        << ", " << y << ")";
          break;
        }
        framed.label->SetText(shown);
      }
    }
  }

  void OpenFuelStation() {
    ClickNamed("FuelDisplay");
    ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Mechanic; })) << "the gauge opens the mechanic";
    ASSERT_EQ(Mechanic().GetMode(), MechanicPaneMode::Fuel);
  }
};

TEST_F(MechanicWindowTest, TheFuelGaugeOpensTheFuelStationAndARefillFillsTheTankAndCloses) {
  ASSERT_TRUE(PlayerData::TrySpendingFuel(6, true));
  PlayerData::AddPremium(20);
  const int32_t premium = PlayerData::PremiumCurrency();
  OpenFuelStation();
  Frames(10);
  const Image station = Shot("fuel_station");
  MechanicPane& pane = Mechanic();
  EXPECT_TRUE(Shown(pane.fuelGroup.Get()));
  EXPECT_FALSE(Shown(pane.mainGroup.Get()));
  // The refill, bright and able; the countdown to the next unit under it.
  DisableableMenuButton& refill = *pane.fullRefillButton;
  EXPECT_TRUE(refill.isEnabled);
  const ByteColor face = ColourAt(station, refill.gameObject(), {-1.6f, 0.7f, 0});
  EXPECT_GT(face.g, 120) << "the refill button's green face";
  EXPECT_GT(face.g, face.b + 40);
  ASSERT_TRUE(Shown(&pane.fuelCountdownDisplay->gameObject()));
  EXPECT_NE(pane.fuelCountdownDisplay->display->display->text().find("min"), std::string::npos)
      << pane.fuelCountdownDisplay->display->display->text();

  ClickObject(refill.gameObject());
  EXPECT_TRUE(PlayerData::IsFuelFull());
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium - pane.mechanicData.fullRefillCost);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; })) << "a refill closes the screen";

  // Opened again with the tank full: the refill faded and unable, no countdown.
  OpenFuelStation();
  Frames(10);
  const Image full = Shot("fuel_station_full");
  EXPECT_FALSE(refill.isEnabled);
  EXPECT_FALSE(Shown(&pane.fuelCountdownDisplay->gameObject()));
  const ByteColor faded = ColourAt(full, refill.gameObject(), {-1.6f, 0.7f, 0});
  EXPECT_LT(faded.g, face.g - 40) << "a full tank fades the refill";
  ClickObject(refill.gameObject());
  EXPECT_EQ(Top(), PaneType::Mechanic) << "the faded refill takes no click";
}

TEST_F(MechanicWindowTest, TheFreeFuelPanelShowsAnOfferPostedElevenHoursAgoFadedAndEscapeClosesThePanelFirst) {
  ASSERT_TRUE(PlayerData::TrySpendingFuel(3, true));
  engine::Preferences::SetString(SocialMedia::kPrevTweetKey,
                                 std::to_string(platform::LocalClock::LocalTicks() - 11 * platform::LocalClock::kTicksPerHour));
  OpenFuelStation();
  ClickNamed("MechanicFreeFuelButton");
  Frames(5);
  MechanicPane& pane = Mechanic();
  ASSERT_TRUE(Shown(pane.freeFuelGroup.Get())) << "the free-fuel panel";
  EXPECT_FALSE(Shown(pane.fuelGroup.Get()));
  const Image panel = Shot("free_fuel_11h");
  // The post offer faded down to the panel under it; the follow offer bright.
  const ByteColor post = ColourAt(panel, pane.twitterFuelIcon->gameObject());
  const ByteColor follow = ColourAt(panel, pane.followFuelIcon->gameObject());
  EXPECT_GT(Brightness(follow), Brightness(post) + 150) << "post " << int(post.r) << "," << int(post.g) << ","
                                                        << int(post.b);

  // Thirteen hours: the post offer is open again, as bright as the other.
  engine::Preferences::SetString(SocialMedia::kPrevTweetKey,
                                 std::to_string(platform::LocalClock::LocalTicks() - 13 * platform::LocalClock::kTicksPerHour));
  pane.Refresh();
  Frames(3);
  const Image open = Shot("free_fuel_13h");
  EXPECT_GT(Brightness(ColourAt(open, pane.twitterFuelIcon->gameObject())), Brightness(post) + 150);

  BackKey(5);
  EXPECT_FALSE(Shown(pane.freeFuelGroup.Get())) << "Escape closes the panel";
  EXPECT_TRUE(Shown(pane.fuelGroup.Get()));
  ASSERT_TRUE(FramesUntil(Settled));
  EXPECT_EQ(Top(), PaneType::Mechanic) << "and the screen stays";
  BackKey(5);
  EXPECT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; })) << "the second Escape leaves";
}

// Online with a video loaded, the free-fuel panel's video plays as the ad's
// card over the whole window; Escape closes the card, not the panel under
// it, and the video watched to its end is worth one fuel unit.
TEST_F(MechanicWindowTest, TheWatchedVideoIsACardThatEscapeClosesAndItPaysOneFuelUnit) {
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  platform::StandInAdPlugin& ads = platform::StandInAdPlugin::Install();
  ads.videoAnswer = platform::AdLoadAnswer::Load;
  AdManager::Instance().RequestVideoAd();
  ASSERT_TRUE(FramesUntil([] { return AdManager::IsVideoAdReady(); })) << "no video loaded";
  ASSERT_TRUE(PlayerData::TrySpendingFuel(3, false));
  const int32_t fuel = PlayerData::Fuel();
  OpenFuelStation();
  ClickNamed("MechanicFreeFuelButton");
  Frames(5);
  MechanicPane& pane = Mechanic();
  ASSERT_TRUE(Shown(pane.freeFuelGroup.Get()));
  ClickObject(pane.freeFuelGroup->transform().Find("WatchButton")->gameObject());
  ASSERT_TRUE(ads.ShowingAd()) << "the watch button played no video";
  Frames(5);
  const Image card = Shot("video_card");
  for (const auto& [x, y] : {std::pair{40, 40}, std::pair{640, 600}, std::pair{1240, 360}}) {
    const ByteColor c = At(card, x, y);
    EXPECT_TRUE(c.b > c.r && c.b > c.g && c.b >= 80 && c.b <= 150 && c.g - c.r < 20) << x << "," << y;
  }
  EXPECT_EQ(PlayerData::Fuel(), fuel) << "nothing before the video ends";

  BackKey(5);
  EXPECT_FALSE(ads.ShowingAd());
  EXPECT_EQ(PlayerData::Fuel(), fuel + 1);
  EXPECT_TRUE(Shown(pane.freeFuelGroup.Get())) << "Escape was the card's, the panel stays";
  EXPECT_FALSE(engine::GameObject::Find("AdvertisementCard"));
}

TEST_F(MechanicWindowTest, TheMapsMechanicSellsABoostAndThenShowsOnlyTheRacesLeft) {
  PlayerData::AddPremium(40);
  ClickNamed("PlayButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Map; })) << "the race button opens the map";
  Frames(20);
  MapPane& map = *MenuControl::instance->mapPane;
  MapItem* pin = map.tiers[static_cast<size_t>(map.currentTierIndex)]->GetItem(MapItemType::Mechanic);
  ASSERT_TRUE(pin) << "the tier's mechanic";
  const engine::Collider* target = nullptr;
  for (const engine::Collider* collider : pin->gameObject().GetComponentsInChildren<engine::Collider>())
    if (!target) target = collider;
  ASSERT_TRUE(target);
  ClickObject(target->gameObject());
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Mechanic; })) << "the pin opens the mechanic";
  MechanicPane& pane = Mechanic();
  ASSERT_EQ(pane.GetMode(), MechanicPaneMode::Race);
  Frames(10);
  const Image offers = Shot("offers");
  ASSERT_EQ(pane.buttons.size(), 3u);
  for (const engine::Ref<MechanicButton>& offer : pane.buttons) {
    EXPECT_TRUE(Shown(&offer->gameObject()));
    EXPECT_GT(Brightness(ColourAt(offers, offer->gameObject(), {0, 0.9f, 0})), 200) << offer->gameObject().name;
  }

  const int32_t premium = PlayerData::PremiumCurrency();
  const MechanicHelpData second = pane.mechanicData.helpDatas.at(1);
  ClickObject(pane.buttons[1]->gameObject());
  Frames(10);
  Shot("confirmation");
  const GameObject* buy = PopupBuyButton();
  ASSERT_TRUE(buy) << "the confirmation";
  ClickObject(*buy);
  Frames(10);
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium - second.premiumCost);
  EXPECT_EQ(PlayerData::MechanicRaces(), second.raceCount);
  const Image boosted = Shot("boosted");
  EXPECT_TRUE(Shown(pane.mechActiveGroup.Get()));
  EXPECT_FALSE(Shown(pane.mechInactiveGroup.Get())) << "no offer while boosted races are left";
  EXPECT_EQ(pane.racesLeftDisplay->text(), std::to_string(second.raceCount));
  // Where the offers stood, only the panel with the count.
  EXPECT_LT(Brightness(ColourAt(boosted, pane.buttons[0]->gameObject(), {0, 0.9f, 0})), 200);
}

TEST_F(MechanicWindowTest, EveryLanguagesTextsStayInsideTheirButtonsAndPanels) {
  ASSERT_TRUE(PlayerData::TrySpendingFuel(3, true));
  OpenFuelStation();
  MechanicPane& pane = Mechanic();
  // The panels' texts inside the backdrop, the buttons' inside their buttons,
  // each free offer's name under its card, clear of its neighbours'.
  const auto backdrop = [](const GameObject& group) { return Area(group, 12.4f, 7, {0, -0.2f, 0}); };
  const auto named = [](const GameObject& group, const char* name) -> const GameObject& {
    return group.transform().Find(name)->gameObject();
  };
  const GameObject& fuel = *pane.fuelGroup;
  CheckEveryLanguageFits({In(fuel, "Title", backdrop(fuel)), In(named(fuel, "FullRefillButton"), "Label"),
                          In(named(fuel, "MechanicFreeFuelButton"), "Label"),
                          In(fuel, "FuelCountdown", backdrop(fuel))});

  ClickNamed("MechanicFreeFuelButton");
  Frames(3);
  const GameObject& free = *pane.freeFuelGroup;
  ASSERT_TRUE(Shown(&free));
  std::vector<Framed> freeLabels{In(free, "Title", backdrop(free)), In(named(free, "FreeFuelBack"), "Label")};
  for (const auto& [card, x] : {std::pair<const char*, float>{"PostButton", -3.8f}, {"FollowButton", 0}, {"WatchButton", 3.8f}})
    freeLabels.push_back(In(free, std::string(card) + "Label", Area(free, 3.7f, 1.3f, {x, -1.55f, 0})));
  CheckEveryLanguageFits(freeLabels);
  BackKey(5);
  BackKey(5);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }));

  MenuControl::instance->ShowMechanic(MechanicPaneMode::Race);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Mechanic; }));
  const GameObject& race = *pane.mainGroup;
  const GameObject& offers = *pane.mechInactiveGroup;
  std::vector<Framed> raceLabels{In(race, "Title", backdrop(race)), In(offers, "Info", backdrop(race))};
  for (const engine::Ref<MechanicButton>& offer : pane.buttons) raceLabels.push_back(In(offer->gameObject(), "Races"));
  CheckEveryLanguageFits(raceLabels);
  // The free word of the tutorial's offer, in the cost's place.
  MechanicButton& first = *pane.buttons[0];
  first.SetFree(pane.mechanicData.helpDatas[0]);
  CheckEveryLanguageFits({{first.costDisplay.Get(), MechanicButton::kFreeTextId, BoxOf(first.gameObject())}});

  PlayerData::SetMechanicRaces(3);
  pane.Refresh();
  Frames(2);
  CheckEveryLanguageFits({In(*pane.mechActiveGroup, "ActiveInfo", backdrop(race))});
}

}  // namespace
