#include "platform/image_fetch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/engine_fixture.h"

namespace {

using platform::ImageRequest;
using platform::StandInImageFetch;

class ImageFetchTest : public EngineTest {};

TEST_F(ImageFetchTest, AnswersComeOnTheNextFrameScriptedFromFilesOrAsOffline) {
  StandInImageFetch& fetch = StandInImageFetch::Install();
  fetch.answers["https://pics/a.png"] = {{1, 2, 3}, {}};
  fetch.answers["https://pics/broken.png"] = {{}, "HTTP 404"};
  const std::string path = dataDir->path() + "/pic.png";
  // The temporary stream is closed at the end of this statement, so the bytes are in the file
  // before the fetcher reads it.
  std::ofstream(path, std::ios::binary) << "PNGDATA";

  struct Case {
    std::string address;
    std::string error;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"https://pics/a.png", "", {1, 2, 3}},
      {"https://pics/broken.png", "HTTP 404", {}},
      {"file://" + path, "", {'P', 'N', 'G', 'D', 'A', 'T', 'A'}},
      {"file://" + path + ".missing", "file not found: file://" + path + ".missing", {}},
      {"https://elsewhere/b.png", "no network connection", {}},
  };
  std::vector<std::shared_ptr<ImageRequest>> requests;
  for (const Case& c : cases) requests.push_back(platform::ImageFetch::Current().Get(c.address));
  for (const auto& request : requests) EXPECT_FALSE(request->isDone) << "never done inside the call";

  engine::Engine::Step();
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].address);
    EXPECT_TRUE(requests[i]->isDone);
    EXPECT_EQ(requests[i]->error, cases[i].error);
    EXPECT_EQ(requests[i]->bytes, cases[i].bytes);
    EXPECT_EQ(requests[i]->Succeeded(), cases[i].error.empty());
  }
  // Failures count too: the list of requested addresses grows by one for each Get, whether it was
  // scripted, read from a file or answered as offline.
  EXPECT_EQ(fetch.requested.size(), cases.size());
}

}  // namespace
