// The avatars of the ranking window's rows: online players' pictures come
// from outside, so only a secure download of a real picture within its cap,
// or a picture file the online service keeps in its own folder, replaces the
// default; anything else keeps the default, hides the spinner and logs once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite_display.h"
#include "engine/window/image.h"
#include "engine/window/png_writer.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "map/ranking/ranking_window_item.h"
#include "menu/displays/loading_spinner.h"
#include "online/game_service_event_relay.h"
#include "online/multiplayer_controller.h"
#include "platform/network/image_fetch.h"
#include "platform/services/stand_in_game_service_client.h"
#include "support/ranking_online.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Bounds the wait in StepsUntilStill, so that a spinner which stays up fails the test instead of
// hanging it.
constexpr int kFrameLimit = 30;

Bytes Png(int width, int height) {
  const std::string file = engine::PngWriter::Encode(engine::Image(width, height, {200, 40, 40, 255}));
  return Bytes(file.begin(), file.end());
}

// An output stream doesn't create folders, so the parents are made first. Binary mode keeps the
// bytes unchanged, and the temporary stream closes at the end of its statement, so the file is
// complete when the call returns.
void WriteFile(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

class RankingAvatarTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fetch = &platform::StandInImageFetch::Install();
    platform::StandInGameServiceClient& service = ranking_online::GoOnline();
    // The folder lies one level below the data folder, which gives the second test a place for
    // files that exist but are outside it.
    cache = fs::path(dataDir->path()) / "ServicePictures";
    service.pictureCacheFolder = cache.string();
    fs::create_directories(cache);

    row = engine::GameObject::Create("Row");
    // The row stays inactive while its parts are put together. ShowRow activates it only once the
    // avatar, the default picture and the address are in place.
    row->SetActive(false);
    item = row->AddComponent<RankingWindowItem>();
    engine::GameObject* avatar = engine::GameObject::Create("Avatar");
    avatar->transform().SetParent(&row->transform(), false);
    item->multiplayerAvatar = avatar->AddComponent<engine::SpriteDisplay>();
    engine::GameObject* spin = engine::GameObject::Create("Spinner");
    spin->transform().SetParent(&avatar->transform(), false);
    spin->AddComponent<LoadingSpinner>();
    // Two by two pixels, so four colours. Its width differs from the 6 and 4 of the test pictures,
    // and the bad cases recognise it by pointer.
    item->defaultPicTex = std::make_shared<engine::Texture>();
    item->defaultPicTex->name = "Default";
    item->defaultPicTex->width = item->defaultPicTex->height = 2;
    item->defaultPicTex->pixels.assign(4, engine::ByteColor{});
  }

  // The row filled with the address and shown, as the window does.
  void ShowRow(const std::string& address) {
    item->Set(7, "Someone Online", "Car", nullptr, nullptr, address, false);
    row->SetActive(true);
  }
  // SetUp does not assign item->spinner, and a null one counts as not spinning. The first test
  // therefore checks that the spinner is up before it waits for it to go.
  bool Spinning() const { return item->spinner && item->spinner->gameObject().activeSelf(); }
  // The state is tested before each step, so a spinner already hidden costs no frame. After the
  // last allowed frame it is read once more for the result.
  bool StepsUntilStill() {
    for (int i = 0; i < kFrameLimit && Spinning(); ++i) engine::Engine::Step();
    return !Spinning();
  }
  // Warnings and errors are added together, so a test fixes the number of complaints without
  // depending on their level.
  static size_t Complaints(const engine::LogCapture& log) {
    return log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error);
  }

  platform::StandInImageFetch* fetch = nullptr;
  fs::path cache;
  engine::GameObject* row = nullptr;
  RankingWindowItem* item = nullptr;
};

TEST_F(RankingAvatarTest, ASecureDownloadOrAFileOfTheServiceShowsThePicture) {
  fetch->answers["https://pics.example/7.png"] = {Png(6, 3), {}};
  ShowRow("https://pics.example/7.png");
  EXPECT_TRUE(Spinning()) << "waiting for the picture";
  // One capture serves both halves of the test: the count at the end covers the download and the
  // service's file together.
  engine::LogCapture log;
  ASSERT_TRUE(StepsUntilStill());
  ASSERT_TRUE(item->shownPicture);
  EXPECT_EQ(item->shownPicture->width, 6);
  // Six by three pixels must give a ratio of 2. Comparing the ratio leaves the sprite's scale in
  // the world out of the check.
  const engine::Vector2 size = item->multiplayerAvatar->sprite()->WorldSize();
  EXPECT_FLOAT_EQ(size.x / size.y, 2) << "the picture's width to its height";
  EXPECT_EQ(Complaints(log), 0u);

  WriteFile(cache / "players" / "p7.png", Png(4, 4));
  item->Set(7, "Someone Online", "Car", nullptr, nullptr, "content://service/p7", false);
  // The row is still active from the first half, so it is switched off and on to be shown afresh
  // with its new address.
  row->SetActive(false);
  row->SetActive(true);
  engine::Engine::Step();
  // The list still holds the download of the first half, so a size of 1 means that nothing was
  // added.
  EXPECT_EQ(fetch->requested.size(), 1u) << "a service address is never downloaded";
  EXPECT_TRUE(Spinning()) << "waiting for the service's picture";
  GameServiceEventRelay::profileImageLoadedAtPath.Fire((cache / "players" / "p7.png").string());
  EXPECT_FALSE(Spinning());
  ASSERT_TRUE(item->shownPicture);
  EXPECT_EQ(item->shownPicture->width, 4);
  EXPECT_EQ(Complaints(log), 0u);
}

TEST_F(RankingAvatarTest, BadAvatarsKeepTheDefaultPictureWithOneLogLine) {
  // A valid picture, so in the cases that lead to it only its location can be the reason for
  // refusal.
  const fs::path outside = fs::path(dataDir->path()) / "outside.png";
  WriteFile(outside, Png(4, 4));
  WriteFile(cache / "big.png", Bytes(RankingWindowItem::kMaxAvatarBytes + 10, 0x89));
  WriteFile(cache / "text.png", Bytes{'n', 'o', 'p', 'e'});
  // Both links have paths that begin with the service's folder but resolve outside it: "sub/up" is
  // the data folder itself, so "sub/up/outside.png" is the file above. Comparing the text of the
  // paths would not catch them.
  fs::create_symlink(outside, cache / "link.png");
  fs::create_directories(cache / "sub");
  fs::create_directory_symlink(dataDir->path(), cache / "sub" / "up");
  fetch->answers["http://pics.example/a.png"] = {Png(4, 4), {}};
  // One byte over the cap, the smallest size that must be refused.
  fetch->answers["https://pics.example/huge.png"] = {Bytes(RankingWindowItem::kMaxAvatarBytes + 1, 0), {}};
  fetch->answers["https://pics.example/page.png"] = {Bytes{'<', 'h', 't', 'm', 'l', '>'}, {}};
  fetch->answers["https://pics.example/gone.png"] = {{}, "HTTP 404"};
  // A valid picture of few bytes, so it passes the cap and only its height can rule it out.
  fetch->answers["https://pics.example/tall.png"] = {Png(2, 1100), {}};

  struct Case {
    const char* what;
    std::string address;
    // For a service address: the file the service says it loaded.
    std::string deliveredPath;
    bool downloads;
  };
  const std::vector<Case> cases = {
      {"a plain http address", "http://pics.example/a.png", "", false},
      {"a download over the cap", "https://pics.example/huge.png", "", true},
      {"bytes that are no picture", "https://pics.example/page.png", "", true},
      {"a failed download", "https://pics.example/gone.png", "", true},
      {"a picture too tall", "https://pics.example/tall.png", "", true},
      {"a file outside the folder", "content://p/1", outside.string(), false},
      {"a path climbing out", "content://p/2", (cache / ".." / "outside.png").string(), false},
      {"a link to a file outside", "content://p/3", (cache / "link.png").string(), false},
      {"a linked folder leading out", "content://p/4", (cache / "sub" / "up" / "outside.png").string(), false},
      {"a relative path", "content://p/5", "ServicePictures/players/p7.png", false},
      {"the folder itself", "content://p/6", cache.string(), false},
      {"a file of the folder over the cap", "content://p/7", (cache / "big.png").string(), false},
      {"a file of the folder that is no picture", "content://p/8", (cache / "text.png").string(), false},
      {"a missing file", "content://p/9", (cache / "none.png").string(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // ShowRow's activation would change nothing on a row that is already active, so each case
    // starts from a hidden row. The request list is emptied too, which makes its size the count
    // for this case alone.
    row->SetActive(false);
    fetch->requested.clear();
    // Opened before the row is shown, because an address can be refused, and logged, while it is
    // being shown.
    engine::LogCapture log;
    ShowRow(c.address);
    if (!c.deliveredPath.empty()) GameServiceEventRelay::profileImageLoadedAtPath.Fire(c.deliveredPath);
    EXPECT_TRUE(StepsUntilStill()) << "the spinner stays";
    EXPECT_EQ(fetch->requested.size(), c.downloads ? 1u : 0u);
    ASSERT_TRUE(item->shownPicture);
    EXPECT_EQ(item->shownPicture, item->defaultPicTex) << "the default picture stays";
    EXPECT_EQ(Complaints(log), 1u);
  }
}

}  // namespace
