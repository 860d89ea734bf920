#include "platform/network/https_address.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "support/engine_fixture.h"

namespace {

using HttpsAddressTest = EngineTest;

TEST_F(HttpsAddressTest, OnlyHttpsAddressesAreDownloaded) {
  struct Case {
    const char* address;
    bool https;
  };
  const Case cases[] = {
      {"https://dragstrip.invalid/switch.json", true},
      {"HTTPS://dragstrip.invalid/switch.json", true},
      {"https://127.0.0.1:8443/a", true},
      {"http://dragstrip.invalid/switch.json", false},
      {"https://", false},
      {"https:///path", false},
      {"https:/dragstrip.invalid", false},
      {" https://dragstrip.invalid", false},
      {"file:///etc/passwd", false},
      {"ftp://dragstrip.invalid/a", false},
      {"", false},
  };
  platform::StandInImageFetch& fetch = platform::StandInImageFetch::Install();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(platform::IsHttpsAddress(c.address), c.https);
    // Emptied for each case, so the count below is 0 or 1 for this address alone.
    fetch.requested.clear();
    const auto request = platform::GetHttps(c.address);
    EXPECT_EQ(fetch.requested.size(), c.https ? 1u : 0u) << "only https reaches the fetcher";
    EXPECT_EQ(request->isDone, !c.https) << "a refusal is done at once; a download never is";
    // An accepted request has no error yet because no frame is stepped here; its offline answer
    // would come with the next one.
    EXPECT_EQ(request->error.empty(), c.https);
  }
}

}  // namespace
