// The real HTTP client against servers this test starts on 127.0.0.1: an
// https one with a certificate the test makes and trusts only here, and a
// plain one. Literal addresses only; every wait is bounded.

#include "platform/network/curl_fetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "platform/network/https_address.h"
#include "support/engine_fixture.h"
#include "support/https_test_servers.h"

namespace {

using platform::ImageRequest;

// At 10 ms a frame: well past the slowest answer (the 1.5 s time-out).
constexpr int kFrameLimit = 600;

// Each test starts its own servers, installs a client with InstallClient, and then steps real
// frames until the answers are in.
class CurlFetchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string why;
    // A fatal failure during set-up makes gtest skip the test body, so no test runs against
    // servers that did not start.
    ASSERT_TRUE(servers.Start(dataDir->path(), why)) << why;
  }

  // Needs started servers, because it reads their certificate path. Without that path the settings
  // keep their default authorities.
  platform::CurlFetch& InstallClient(bool trustTheTestCertificate) {
    platform::CurlFetchSettings settings;
    settings.connectTimeoutMs = 2000;
    // The total limit is the shorter of the two, so a server that accepts and then says nothing is
    // given up after 1.5 seconds.
    settings.totalTimeoutMs = 1500;
    if (trustTheTestCertificate) settings.certificateAuthorities = servers.certificatePath;
    auto client = std::make_unique<platform::CurlFetch>(settings);
    // The reference is taken before the pointer is moved away. Moving a unique_ptr hands over
    // ownership and leaves the object where it is, so the reference holds for as long as the
    // client stays installed.
    platform::CurlFetch& installed = *client;
    platform::ImageFetch::Install(std::move(client));
    return installed;
  }

  // Frames in real time until every request is done; false at the limit.
  static bool FramesUntilDone(const std::vector<std::shared_ptr<ImageRequest>>& requests,
                              const std::function<void()>& eachFrame = {}) {
    // The check comes before the sleep, so requests that are already done return at once without a
    // frame. Up to 600 rounds of at least 10 ms give the network six seconds or more.
    for (int frame = 0; frame < kFrameLimit; ++frame) {
      bool allDone = true;
      for (const auto& request : requests) allDone = allDone && request->isDone;
      if (allDone) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      engine::Engine::Step();
      if (eachFrame) eachFrame();
    }
    return false;
  }

  https_test::TestServers servers;
};

// The requests run side by side, so the test waits for the slowest one and not for the sum. The
// https rule covers redirects as well as the address asked for: /to-http starts on the secure
// server and still ends as "not https". The cap of 5 bytes refuses the 17-byte document that the
// first row accepts.
TEST_F(CurlFetchTest, BodiesCapsStatusesTimeOutsAndRedirectsOverHttps) {
  InstallClient(true);
  struct Case {
    std::string address;
    size_t maxBytes;
    // Empty for a success with the small document.
    std::string errorHas;
  };
  const std::vector<Case> cases = {
      {servers.Secure("/body"), ImageRequest::kDocumentMaxBytes, ""},
      {servers.Secure("/to-https"), ImageRequest::kDocumentMaxBytes, ""},
      {servers.Secure("/missing"), ImageRequest::kDocumentMaxBytes, "HTTP 404"},
      {servers.Secure("/big"), ImageRequest::kDocumentMaxBytes, "download over 65536 bytes"},
      {servers.Secure("/big-unsized"), ImageRequest::kDocumentMaxBytes, "download over 65536 bytes"},
      {servers.Secure("/body"), 5, "download over 5 bytes"},
      {servers.Secure("/silent"), ImageRequest::kDocumentMaxBytes, "timed out"},
      {servers.Secure("/to-http"), ImageRequest::kDocumentMaxBytes, "not https"},
      {servers.Plain("/body"), ImageRequest::kDocumentMaxBytes, "not https"},
  };
  std::vector<std::shared_ptr<ImageRequest>> requests;
  for (const Case& c : cases) requests.push_back(platform::ImageFetch::Current().Get(c.address, c.maxBytes));
  // This covers the plain address too: the client reports even that refusal on a later frame.
  for (const auto& request : requests) EXPECT_FALSE(request->isDone) << "never done inside the call";
  ASSERT_TRUE(FramesUntilDone(requests)) << "a request hung past every time-out";
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].address);
    const ImageRequest& request = *requests[i];
    if (cases[i].errorHas.empty()) {
      EXPECT_EQ(request.error, "");
      EXPECT_EQ(request.Text(), "a small document\n");
      EXPECT_EQ(request.progress, 1);
    } else {
      EXPECT_NE(request.error.find(cases[i].errorHas), std::string::npos) << request.error;
      // A body that broke its cap or timed out leaves nothing behind, so a caller never sees part
      // of a download.
      EXPECT_TRUE(request.bytes.empty());
    }
  }
}

TEST_F(CurlFetchTest, ProgressShowsWhileTheBodyComesIn) {
  InstallClient(true);
  const auto request = platform::ImageFetch::Current().Get(servers.Secure("/slow"));
  std::vector<float> seen;
  ASSERT_TRUE(FramesUntilDone({request}, [&] {
    // Only unfinished frames are sampled, because the finished value of 1 would say nothing about
    // progress on the way.
    if (!request->isDone) seen.push_back(request->progress);
  }));
  ASSERT_TRUE(request->Succeeded()) << request->error;
  EXPECT_EQ(request->bytes.size(), 4000u);
  EXPECT_EQ(request->progress, 1);
  bool between = false;
  for (size_t i = 0; i < seen.size(); ++i) {
    // One sample strictly between 0 and 1 is enough; how many there are depends on how the body's
    // pieces fall into frames.
    between = between || (seen[i] > 0 && seen[i] < 1);
    if (i > 0) {
      EXPECT_GE(seen[i], seen[i - 1]) << "progress never goes back";
    }
  }
  EXPECT_TRUE(between) << "no progress between 0 and 1 was seen";
}

// The system's authorities do not know the test's certificate: the client
// checks the server it talks to.
TEST_F(CurlFetchTest, AServerWithAnUnknownCertificateIsRefused) {
  InstallClient(false);
  const auto request = platform::ImageFetch::Current().Get(servers.Secure("/body"));
  ASSERT_TRUE(FramesUntilDone({request}));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_TRUE(request->bytes.empty());
}

// A request given up is dropped at the next frame, and one nobody holds
// any more too; the client keeps nothing of either.
TEST_F(CurlFetchTest, ReleasedAndForgottenRequestsAreDropped) {
  platform::CurlFetch& client = InstallClient(true);
  const auto released = platform::ImageFetch::Current().Get(servers.Secure("/slow"));
  // The returned pointer is dropped at once, so no caller holds this request any more.
  platform::ImageFetch::Current().Get(servers.Secure("/slow"));
  const auto kept = platform::ImageFetch::Current().Get(servers.Secure("/body"));
  // Gives the request up while the test still holds the pointer, so its fields can be inspected at
  // the end.
  released->Release();
  ASSERT_TRUE(FramesUntilDone({kept}));
  EXPECT_TRUE(kept->Succeeded()) << kept->error;
  EXPECT_EQ(client.Pending(), 0u);
  // Another 150 frames of 10 ms last as long as the client's total time-out, so an answer still
  // under way would have arrived by the checks below.
  for (int frame = 0; frame < 150; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    engine::Engine::Step();
  }
  EXPECT_FALSE(released->isDone);
  EXPECT_TRUE(released->bytes.empty());
}

TEST_F(CurlFetchTest, TheHttpsRuleRefusesAPlainAddressBeforeAnythingIsSent) {
  InstallClient(true);
  // No frame is stepped before the checks: GetHttps hands back a refusal already done, whereas the
  // client itself reports one on a later frame.
  const auto refused = platform::GetHttps(servers.Plain("/body"));
  EXPECT_TRUE(refused->isDone);
  EXPECT_FALSE(refused->error.empty());
  const auto fetched = platform::GetHttps(servers.Secure("/body"));
  ASSERT_TRUE(FramesUntilDone({fetched}));
  EXPECT_EQ(fetched->Text(), "a small document\n");
}

}  // namespace
