// The ranking racer's box as the HUD and the loading screen show it: name,
// picture, car and ladder place, and pictures that reach only the box that
// asked for them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/fake_car_collection.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/window/image.h"
#include "engine/window/png_writer.h"
#include "engine/world/game_object.h"
#include "online/game_service_event_relay.h"
#include "online/multiplayer_controller.h"
#include "online/ranking_fixture.h"
#include "platform/network/image_fetch.h"
#include "race/career/race.h"
#include "race/hud/multiplayer_opponent_box.h"

namespace {

class OpponentBoxTest : public ranking_test::RankingTest {
 protected:
  // The base SetUp runs first because the data folder and the service used below come from the
  // base fixture. The picture folder must exist before ServiceFile writes into it.
  void SetUp() override {
    RankingTest::SetUp();
    Start();
    GameServiceEventRelay::Create();
    fetch = &platform::StandInImageFetch::Install();
    folder = std::filesystem::path(dataDir->path()) / "ServicePictures";
    std::filesystem::create_directories(folder);
    service->pictureCacheFolder = folder.string();
  }
  MultiplayerOpponentBox* Box(bool loader = false) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    return BuildMultiplayerOpponentBox(root->transform(), "Box", {0, 0, 0}, 0.1f, loader);
  }
  // An empty avatar leaves multiplayerAvatarUrl untouched instead of storing an empty address. The
  // car id "7" is the one the loader test registers, which is how that box finds a car name.
  static std::shared_ptr<Opponent> Racer(const std::string& name, const std::string& avatar = "") {
    auto racer = std::make_shared<Opponent>();
    racer->name = name;
    if (!avatar.empty()) racer->multiplayerAvatarUrl = avatar;
    CarParams car;
    car.id = "7";
    racer->carParams = car;
    return racer;
  }
  // The source has to be set before activation, because the box fills itself in when it becomes
  // active.
  static void Show(MultiplayerOpponentBox& box, std::shared_ptr<Opponent> racer) {
    box.source = std::move(racer);
    box.gameObject().SetActive(true);
  }
  static std::string Name(const MultiplayerOpponentBox& box) { return box.nameLabel->text(); }
  // Returns the bare pointer so that tests can compare identity with noPicSprite; the box keeps
  // ownership.
  static const engine::Sprite* Picture(const MultiplayerOpponentBox& box) { return box.spriteRend->sprite().get(); }
  // A picture file of the service's store, w × h pixels.
  std::string ServiceFile(const std::string& address, int w, int h) {
    // The file is named by its size alone, so two pictures of the same size would share one file.
    // Tests use different sizes, which also lets the texture width tell the pictures apart.
    const std::filesystem::path file = folder / (std::to_string(w) + "x" + std::to_string(h) + ".png");
    // The temporary stream closes at the end of this statement, so the picture is completely
    // written before its path is handed to the service.
    std::ofstream(file, std::ios::binary) << engine::PngWriter::Encode(engine::Image(w, h, {20, 90, 200, 255}));
    service->profilePictures[address] = file.string();
    return file.string();
  }
  void ServePng(const std::string& address, int w, int h) {
    const std::string png = engine::PngWriter::Encode(engine::Image(w, h, {220, 30, 30, 255}));
    fetch->answers[address] = {{png.begin(), png.end()}, {}};
  }
  // Requests go out one at a time, so answering one can bring up the next, and the engine step
  // between rounds lets the boxes react. The limit of five rounds keeps a request that is repeated
  // endlessly from hanging the test.
  void DeliverServiceAnswers() {
    for (int i = 0; i < 5 && service->PendingAnswers() > 0; ++i) {
      service->DeliverAnswers();
      engine::Engine::Step();
    }
  }
  platform::StandInImageFetch* fetch = nullptr;
  std::filesystem::path folder;
};

TEST_F(OpponentBoxTest, NamesShowAsPlainTextCutAtNineteen) {
  struct Case {
    std::string name;
    std::string shown;
  };
  // Nineteen characters fit as they are. At twenty, the first 16 are kept and three dots added, so
  // the result is again 19 long: "Twenty character" plus "...". Markup counts as ordinary
  // characters, which is why the 22 characters of the colour tag are cut in the middle of its
  // closing part.
  const std::vector<Case> cases = {
      {"Nineteen characters", "Nineteen characters"},
      {"Twenty characters!!", "Twenty characters!!"},
      {"Twenty characters!!!", "Twenty character..."},
      {"<color=red>Red</color>", "<color=red>Red</..."},
      {"<sprite=1>", "<sprite=1>"},
  };
  MultiplayerOpponentBox* box = Box();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Show activates the box, and an object that is already active would not be activated anew, so
    // it is switched off between names.
    box->gameObject().SetActive(false);
    Show(*box, Racer(c.name));
    EXPECT_EQ(Name(*box), c.shown);
    EXPECT_FALSE(box->nameLabel->richText()) << "never markup";
  }
  box->gameObject().SetActive(false);
  // The expected text is what the last row of the table left on the label, so adding a row after
  // it changes this expectation.
  Show(*box, Racer(""));
  EXPECT_EQ(Name(*box), "<sprite=1>") << "an empty name leaves the label";
}

// The picture by its address: none, https, and anything else.
TEST_F(OpponentBoxTest, ThePictureComesFromHttpsOnlyElseTheNoPictureStays) {
  ServePng("https://pics.example/ok", 6, 3);
  fetch->answers["https://pics.example/never"] = {{}, {}, 0, {}, true};
  // A perfectly good picture waits at the plain http address, so a box without it proves that the
  // scheme was refused and not that the picture was missing.
  ServePng("http://pics.example/plain", 6, 3);
  // The body begins like a PNG but holds no image, so it arrives and then fails to decode; the box
  // must keep its no-picture sprite.
  fetch->answers["https://pics.example/junk"] = platform::StandInImageFetch::Answer::Body("\x89PNG no");
  struct Case {
    const char* address;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"", false},
      {"https://pics.example/ok", true},
      {"https://pics.example/never", false},
      {"http://pics.example/plain", false},
      {"https://pics.example/junk", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    MultiplayerOpponentBox* box = Box();
    // The controller is shared by the cases. Without this reset the texture from the https case
    // would still be there for the later ones, which expect null.
    MultiplayerController::instance()->opponentAvatarTex = nullptr;
    Show(*box, Racer("Rival", c.address));
    engine::Engine::Run(10);
    ASSERT_NE(Picture(*box), nullptr);
    EXPECT_EQ(Picture(*box) != box->noPicSprite.get(), c.shown);
    EXPECT_EQ(MultiplayerController::instance()->opponentAvatarTex != nullptr, c.shown)
        << "the results screen shows the opponent's picture again";
    if (c.shown) {
      EXPECT_EQ(Picture(*box)->texture->width, 6);
      // The picture is 6 by 3 pixels, so 3 pixels per unit makes it one unit high and two wide.
      EXPECT_FLOAT_EQ(Picture(*box)->pixelsPerUnit, 3) << "one unit high";
    }
  }
  // Looks at the requests themselves: the http address must never be asked for, not merely have
  // its answer thrown away.
  EXPECT_TRUE(std::find(fetch->requested.begin(), fetch->requested.end(), "http://pics.example/plain") ==
              fetch->requested.end());
}

// Service pictures are asked for one at a time and each goes to its own box;
// a box hidden before its answer keeps what it shows; the player's own
// picture shows only in the player's box.
TEST_F(OpponentBoxTest, ServicePicturesReachOnlyTheBoxThatAsked) {
  ServiceFile("content://a", 4, 2);
  ServiceFile("content://b", 2, 4);
  MultiplayerOpponentBox* first = Box();
  MultiplayerOpponentBox* second = Box();
  // Both boxes are shown before any answer is delivered, so the second request is waiting while
  // the first is open. Widths 4 and 2 would reveal an answer that went to the wrong box.
  Show(*first, Racer("A", "content://a"));
  Show(*second, Racer("B", "content://b"));
  DeliverServiceAnswers();
  ASSERT_NE(Picture(*first)->texture, nullptr);
  EXPECT_EQ(Picture(*first)->texture->width, 4);
  EXPECT_EQ(Picture(*second)->texture->width, 2);

  MultiplayerOpponentBox* hidden = Box();
  Show(*hidden, Racer("A", "content://a"));
  // Hidden while its request is open. The answer delivered next must not change the sprite, even
  // though the address has a valid picture.
  hidden->gameObject().SetActive(false);
  DeliverServiceAnswers();
  EXPECT_EQ(Picture(*hidden), hidden->noPicSprite.get());

  // A service picture that never comes: the next box still gets its own.
  MultiplayerOpponentBox* waiting = Box();
  // No file is registered for this address. The long run without a picture must end the wait, or
  // the request would block the queue and the box after it would never get its own.
  Show(*waiting, Racer("Lost", "content://lost"));
  engine::Engine::Run(31 * 60);
  EXPECT_EQ(Picture(*waiting), waiting->noPicSprite.get());
  MultiplayerOpponentBox* after = Box();
  Show(*after, Racer("B", "content://b"));
  DeliverServiceAnswers();
  EXPECT_EQ(Picture(*after)->texture->width, 2);

  MultiplayerController::instance()->playerAvatarTex = MultiplayerController::LoadPNG(ServiceFile("content://me", 8, 8));
  MultiplayerOpponentBox* mine = Box();
  // Set before Show, since the box picks its picture source when it becomes active.
  mine->isPlayer = true;
  MultiplayerOpponentBox* theirs = Box();
  Show(*mine, Racer("Me", "content://me"));
  Show(*theirs, Racer("Namesake", "content://someone"));
  // Checked before any service answer is delivered: the 8 pixel wide texture comes straight from
  // the controller's playerAvatarTex.
  EXPECT_EQ(Picture(*mine)->texture->width, 8);
  DeliverServiceAnswers();
  EXPECT_NE(Picture(*theirs)->texture, MultiplayerController::instance()->playerAvatarTex);
}

// The loading screen's box takes the race's opponent itself, with its car,
// and its ladder place only for a ranking-ladder race.
TEST_F(OpponentBoxTest, TheLoaderBoxShowsTheCarAndTheLadderPlace) {
  FakeCarCollection cars;
  // The id matches the car given by Racer, so the label can resolve "7" to the display name set on
  // the next line.
  cars.cars.push_back(FakeCarCollection::Car("7", 1, 200, 100));
  cars.cars.back().displayName = "Kestrel GT";
  RaceTier& tier = *RaceManager::Instance().GetTierData(1);
  tier.influenceRaceGroup.races = career_test::Ladder<InfluenceRaceData>(24, 16000);
  for (const auto& race : tier.influenceRaceGroup.races) race->SetTier(1);
  tier.influenceRaceGroup.SetCurrentStep(5);
  struct Case {
    const char* what;
    std::shared_ptr<RaceData> race;
    bool placeShown;
  };
  // The current races are taken here, after the ladder was filled and moved to step 5; building
  // the table earlier would capture a different race.
  const std::vector<Case> cases = {
      {"ranking ladder at step 5 of 24", tier.influenceRaceGroup.GetCurrentRace(), true},
      {"street race", tier.zoneRaceGroup.GetCurrentRace(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Race::SetNew(c.race, CarParams());
    // Race and opponent are both in place before the box is activated. No source is set on the
    // box, so the name it shows must come from currentOpponent.
    MultiplayerController::instance()->currentOpponent = Racer("Loader rival");
    MultiplayerOpponentBox* box = Box(true);
    box->gameObject().SetActive(true);
    EXPECT_EQ(Name(*box), "Loader rival");
    EXPECT_EQ(box->carName->text(), "Kestrel GT");
    EXPECT_EQ(box->position->gameObject().activeSelf(), c.placeShown);
    if (c.placeShown) {
      // The place counts down from the ladder's length: 24 races minus step 5 gives 19.
      EXPECT_EQ(box->position->text(), "19th");
    }
  }
}

}  // namespace
