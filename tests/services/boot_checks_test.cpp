// The boot scene's two checks, headless over the stand-in plug-ins: the
// permission answer (or 10 s without one), the platform and storage, the
// expansion file polled, downloaded once when missing, opened through the
// GET and retried when the open fails, and the loading scene asked for once.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/gui.h"
#include "engine/world/game_object.h"
#include "engine/world/routine.h"
#include "engine/world/time.h"
#include "platform/network/expansion_downloader.h"
#include "platform/network/image_fetch.h"
#include "platform/permission_plugin.h"
#include "services/download_obb_example.h"
#include "services/permission_check_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using Check = DownloadObbExample;

// 15 s at 60 frames a second: past the 10 s permission wait and two 5 s retries.
constexpr int kFrameLimit = 900;

// Builds of the scene the checks hand on to, in this process.
int& LoaderBuilds() {
  static int builds = 0;
  return builds;
}

struct StandIns {
  platform::StandInPermissionPlugin* permissions;
  platform::StandInExpansionDownloader* downloader;
  platform::StandInImageFetch* fetch;
};

// What a run showed and did.
struct BootRun {
  // The status lines in the order they first showed, each once.
  std::vector<std::string> statuses;
  int loaderBuilds = 0;
  // Game time at which the loading scene was asked for; -1 when never.
  double loaderAskedAt = -1;
  // Game time of the first GUI pass after the permission answer.
  double firstPassAt = -1;
  size_t opens = 0;
  size_t downloads = 0;
  size_t mostRoutines = 0;
};

class BootChecksTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fresh();
  }
  // A new process of the same program, the stand-ins freshly installed.
  void Fresh() {
    Engine::Reset();
    LoaderBuilds() = 0;
    standIns = {&platform::StandInPermissionPlugin::Install(), &platform::StandInExpansionDownloader::Install(),
                &platform::StandInImageFetch::Install()};
    engine::SceneManager::RegisterScene("Loader", [] { ++LoaderBuilds(); });
    // The boot scene's checks as its builder places them.
    engine::SceneManager::RegisterScene("BootChecks", [] {
      engine::GameObject::Create(std::string(PermissionCheckManager::kObjectName))
          ->AddComponent<PermissionCheckManager>();
      engine::GameObject::Create("ExpansionFileCheck")->AddComponent<DownloadObbExample>();
    });
  }

  // Frames from the scene's load until `frames` have run, `eachFrame`
  // scripting the stand-ins as the run goes.
  BootRun Boot(int frames, const std::function<void(double time, StandIns&)>& eachFrame = {}) {
    engine::SceneManager::LoadScene("BootChecks");
    BootRun run;
    for (int frame = 0; frame < frames; ++frame) {
      if (eachFrame) eachFrame(engine::Time::time(), standIns);
      const bool askedBefore = run.loaderAskedAt >= 0;
      Engine::Step();
      if (run.firstPassAt < 0 && Check::permissionsChecked()) run.firstPassAt = engine::Time::time();
      if (!askedBefore && engine::SceneManager::IsLoadPending()) run.loaderAskedAt = engine::Time::time();
      for (std::string_view line : {Check::kWaitingForPermission, Check::kNotOnAndroid, Check::kNoStorage,
                                    Check::kWaitingForFile, Check::kOpening, Check::kOpenFailed})
        if (engine::GuiTesting::Find(line) &&
            std::find(run.statuses.begin(), run.statuses.end(), line) == run.statuses.end())
          run.statuses.emplace_back(line);
      run.mostRoutines = std::max(run.mostRoutines, engine::Routines::RunningCount());
    }
    run.loaderBuilds = LoaderBuilds();
    for (const std::string& address : standIns.fetch->requested)
      if (address.starts_with("file://")) ++run.opens;
    run.downloads = standIns.downloader->calls.Count("startDownload");
    return run;
  }

  StandIns standIns{};
};

TEST_F(BootChecksTest, TheGameAsksOnlyToReadItsExpansionFileOnce) {
  Boot(10);
  const std::vector<platform::PluginCall> expected = {
      {"grantMeAllDangerousPermissions", {std::string(platform::PermissionPlugin::kReadStorage)}}};
  EXPECT_EQ(standIns.permissions->calls.calls, expected);
}

// With the file there at the first pass: the wait, the open and the settling
// pause, then one request for the loading scene, and no download.
TEST_F(BootChecksTest, AFilePresentAtTheFirstPassIsOpenedAndTheLoaderAskedForOnce) {
  const BootRun run = Boot(120);
  ASSERT_GE(run.firstPassAt, 0) << "the permission answer never came";
  ASSERT_GE(run.loaderAskedAt, 0) << "the loading scene was never asked for";
  const double after = run.loaderAskedAt - run.firstPassAt;
  EXPECT_GE(after, Check::kPollSeconds + Check::kSettleSeconds - 1e-4);
  // The open is answered on a later frame: a few frames, no more.
  EXPECT_LE(after, Check::kPollSeconds + Check::kSettleSeconds + 4 * Engine::kFixedStep);
  EXPECT_EQ(run.loaderBuilds, 1);
  EXPECT_EQ(run.opens, 1u);
  EXPECT_EQ(run.downloads, 0u);
  ASSERT_EQ(standIns.fetch->requested.size(), 1u);
  EXPECT_EQ(standIns.fetch->requested[0], "file://" + standIns.downloader->ExpansionFolder().value() + "/" +
                                              std::string(platform::StandInExpansionDownloader::kStandInMainFile));
}

// Every road the boot can take: what the player sees on the way, whether
// the loading scene comes, and what was fetched.
TEST_F(BootChecksTest, EachRoadShowsItsStatusAndReachesTheLoaderOnlyWhenTheFileOpens) {
  using Script = std::function<void(double, StandIns&)>;
  struct Case {
    const char* what;
    Script script;
    std::vector<std::string_view> statuses;
    int loaderBuilds;
    size_t opens;
    size_t downloads;
  };
  const Case cases[] = {
      {"the file is there", {}, {Check::kWaitingForPermission, Check::kOpening}, 1, 1, 0},
      {"the file comes 2 s after the download starts",
       [](double time, StandIns& s) {
         if (time < 0.01) s.downloader->mainFilePresent = false;
         if (time > 2 && s.downloader->calls.Count("startDownload") > 0) s.downloader->mainFilePresent = true;
       },
       {Check::kWaitingForPermission, Check::kWaitingForFile, Check::kOpening},
       1,
       1,
       1},
      {"off the phone platform",
       [](double, StandIns& s) { s.downloader->runningOnAndroid = false; },
       {Check::kWaitingForPermission, Check::kNotOnAndroid},
       0,
       0,
       0},
      {"no external storage",
       [](double, StandIns& s) { s.downloader->storageAvailable = false; },
       {Check::kWaitingForPermission, Check::kNoStorage},
       0,
       0,
       0},
      // Tried at about 0.5 s and 5.6 s, both failing; mended at 8 s; the third try opens it.
      {"the open fails until the file is mended",
       [](double time, StandIns& s) { s.downloader->mainFileName = time < 8 ? "not-there.expansion" : "main.expansion"; },
       {Check::kWaitingForPermission, Check::kOpening, Check::kOpenFailed},
       1,
       3,
       0},
      {"the permission plug-in never answers",
       [](double, StandIns& s) { s.permissions->answers = false; },
       {Check::kWaitingForPermission, Check::kOpening},
       1,
       1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const BootRun run = Boot(kFrameLimit, c.script);
    EXPECT_EQ(run.statuses, std::vector<std::string>(c.statuses.begin(), c.statuses.end()));
    EXPECT_EQ(run.loaderBuilds, c.loaderBuilds);
    EXPECT_EQ(run.opens, c.opens);
    EXPECT_EQ(run.downloads, c.downloads);
    EXPECT_LE(run.mostRoutines, 1u) << "one polling routine at most";
  }
}

// A plug-in that never answers holds the boot 10 s of real time, drawing its
// line meanwhile, and not a frame less.
TEST_F(BootChecksTest, WithoutAPermissionAnswerTheChecksGoOnAfterTenSeconds) {
  standIns.permissions->answers = false;
  const BootRun run = Boot(kFrameLimit);
  ASSERT_GE(run.firstPassAt, 0) << "the boot waited for ever";
  EXPECT_GE(run.firstPassAt, Check::kPermissionWaitSeconds - 1e-4);
  EXPECT_LE(run.firstPassAt, Check::kPermissionWaitSeconds + 2 * Engine::kFixedStep);
  EXPECT_EQ(run.loaderBuilds, 1);
}

// A failed open is tried again every 5 s, each try reading the file afresh.
TEST_F(BootChecksTest, AFailedOpenIsTriedAgainEveryFiveSeconds) {
  standIns.downloader->mainFileName = "not-there.expansion";
  std::vector<double> opensAt;
  size_t seen = 0;
  Boot(kFrameLimit, [&](double time, StandIns& s) {
    if (s.fetch->requested.size() > seen) {
      seen = s.fetch->requested.size();
      opensAt.push_back(time);
    }
  });
  ASSERT_GE(opensAt.size(), 3u);
  for (size_t i = 1; i < opensAt.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(opensAt[i] - opensAt[i - 1], Check::kRetrySeconds, 4 * Engine::kFixedStep);
  }
  EXPECT_EQ(LoaderBuilds(), 0);
  EXPECT_TRUE(engine::GuiTesting::Find(Check::kOpenFailed)) << "the error line stays while it retries";
}

}  // namespace
