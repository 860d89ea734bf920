#include "platform/network/image_fetch.h"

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
  // An answer begins with its bytes, then its error; an empty error makes it a success.
  fetch.answers["https://pics/a.png"] = {{1, 2, 3}, {}};
  fetch.answers["https://pics/broken.png"] = {{}, "HTTP 404"};
  const std::string path = dataDir->path() + "/pic.png";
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
  EXPECT_EQ(fetch.requested.size(), cases.size());
}

// A scripted answer can wait, show progress meanwhile, or never come.
TEST_F(ImageFetchTest, ScriptedAnswersWaitTheirFramesWithProgressOrNeverCome) {
  StandInImageFetch& fetch = StandInImageFetch::Install();
  // The third value is the number of frames to wait and the list gives the progress shown during
  // them. A wait of 2 means two unfinished frames, at 0.25 and 0.5, and the answer on the third.
  fetch.answers["https://slow/doc"] = {{'o', 'k'}, {}, 2, {0.25f, 0.5f}};
  // The last flag keeps the answer from ever coming, even though its wait is 0.
  fetch.answers["https://silent/doc"] = {{}, {}, 0, {0.1f}, true};
  fetch.answers["https://failing/doc"] = {{}, "HTTP 500", 1};
  const auto slow = platform::ImageFetch::Current().Get("https://slow/doc");
  const auto silent = platform::ImageFetch::Current().Get("https://silent/doc");
  const auto failing = platform::ImageFetch::Current().Get("https://failing/doc");

  struct Frame {
    bool slowDone;
    float slowProgress;
    bool failingDone;
  };
  // The failing answer waits one frame, so it is done on the second step, one ahead of the slow
  // one.
  const Frame frames[] = {{false, 0.25f, false}, {false, 0.5f, true}, {true, 1, true}};
  for (const Frame& f : frames) {
    engine::Engine::Step();
    EXPECT_EQ(slow->isDone, f.slowDone);
    EXPECT_FLOAT_EQ(slow->progress, f.slowProgress);
    EXPECT_EQ(failing->isDone, f.failingDone);
  }
  EXPECT_EQ(slow->Text(), "ok");
  EXPECT_EQ(failing->error, "HTTP 500");
  EXPECT_FLOAT_EQ(failing->progress, 0) << "a failure shows no completion";
  // Long after its single progress value was used, the silent request still shows 0.1: the last
  // value stays. It alone remains pending, since the two finished requests have been let go.
  engine::Engine::Run(60);
  EXPECT_FALSE(silent->isDone);
  EXPECT_FLOAT_EQ(silent->progress, 0.1f);
  EXPECT_EQ(fetch.Pending(), 1u);
}

// The caller gives a request up, or lets go of it: what comes later is
// dropped, and the stand-in keeps neither.
TEST_F(ImageFetchTest, AReleasedRequestsLateAnswerIsDropped) {
  StandInImageFetch& fetch = StandInImageFetch::Install();
  fetch.answers["https://late/doc"] = StandInImageFetch::Answer::Body("late");
  // A wait of 3 puts the answer on the fourth step. The release comes after the first, and the run
  // of five goes on to the sixth, so the answer's moment is well past when the checks are made.
  fetch.answers["https://late/doc"].afterFrames = 3;
  const auto released = platform::ImageFetch::Current().Get("https://late/doc");
  // Same address, but a request of its own: releasing the first must not take the answer from this
  // one.
  const auto kept = platform::ImageFetch::Current().Get("https://late/doc");
  // The result is thrown away, so this request has no holder. It must not stay in the pending
  // count either.
  platform::ImageFetch::Current().Get("https://late/doc");
  engine::Engine::Step();
  released->Release();
  engine::Engine::Run(5);
  EXPECT_TRUE(kept->Succeeded());
  EXPECT_FALSE(released->isDone);
  EXPECT_TRUE(released->bytes.empty());
  EXPECT_EQ(fetch.Pending(), 0u);
}

// The cap is inclusive: 65,536 bytes pass and 65,537 fail, and a file of 100 bytes passes at 100
// and fails at 99. The third case shows that the default is no ceiling, as a caller who asks for
// one byte more gets it.
TEST_F(ImageFetchTest, ABodyPastTheCallersCapFailsAndDocumentsStopAt64KiB) {
  StandInImageFetch& fetch = StandInImageFetch::Install();
  const std::string file = dataDir->path() + "/expansion.bin";
  std::ofstream(file, std::ios::binary) << std::string(100, 'e');
  fetch.answers["https://doc/64k"] = {std::vector<uint8_t>(ImageRequest::kDocumentMaxBytes, 'd'), {}};
  fetch.answers["https://doc/64k+1"] = {std::vector<uint8_t>(ImageRequest::kDocumentMaxBytes + 1, 'd'), {}};
  struct Case {
    std::string address;
    size_t maxBytes;  // 0: the default
    std::string error;
  };
  const std::vector<Case> cases = {
      {"https://doc/64k", 0, ""},
      {"https://doc/64k+1", 0, "download over 65536 bytes"},
      {"https://doc/64k+1", ImageRequest::kDocumentMaxBytes + 1, ""},
      {"file://" + file, 100, ""},
      {"file://" + file, 99, "download over 99 bytes"},
  };
  std::vector<std::shared_ptr<ImageRequest>> requests;
  // A 0 in the table selects the call without a cap, so the default itself is tested and 0 is
  // never passed on.
  for (const Case& c : cases)
    requests.push_back(c.maxBytes ? platform::ImageFetch::Current().Get(c.address, c.maxBytes)
                                  : platform::ImageFetch::Current().Get(c.address));
  engine::Engine::Step();
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].address + " " + std::to_string(cases[i].maxBytes));
    EXPECT_TRUE(requests[i]->isDone);
    EXPECT_EQ(requests[i]->error, cases[i].error);
    // The bytes are there exactly when there is no error: a body over its cap is dropped whole,
    // not cut to size.
    EXPECT_EQ(requests[i]->bytes.empty(), !cases[i].error.empty());
  }
}

}  // namespace
