#pragma once
// HTTP GET by address: the documents and pictures the game downloads. A GET
// is a request object that its owner polls, or waits for in a routine
// (WaitUntil on isDone); it is never done inside the call that made it, and
// its answer arrives at step 0 of a later frame. A caller that gives a
// request up releases it (or lets go of it): a later answer is dropped.
// "file://" addresses are read from the disk. Callers that download an
// address from outside go through GetHttps (https_address.h).
//
// The installed fetcher answers; by default a stand-in: an address with a
// scripted answer gets it, and anything else fails as on a phone without
// network. The real client (curl_fetch.h) is installed only when the game's
// command line asks for it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ImageRequest {
  // Documents are small; a caller that wants more says so.
  static constexpr size_t kDocumentMaxBytes = 64 * 1024;

  std::string address;
  // A body longer than this fails the request and is dropped.
  size_t maxBytes = kDocumentMaxBytes;
  bool isDone = false;
  // Empty on success.
  std::string error;
  // The body as served.
  std::vector<uint8_t> bytes;
  // 0 to 1 while the body comes in (0 while its length is unknown); 1 once
  // done with success.
  float progress = 0;
  bool released = false;

  bool Succeeded() const { return isDone && error.empty(); }
  std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
  // The caller gives the request up: it stays as it is, never answered.
  void Release() { released = true; }
};

class ImageFetch {
 public:
  virtual ~ImageFetch() = default;
  ImageFetch();
  virtual std::shared_ptr<ImageRequest> Get(const std::string& address, size_t maxBytes) = 0;
  std::shared_ptr<ImageRequest> Get(const std::string& address) {
    return Get(address, ImageRequest::kDocumentMaxBytes);
  }
  // One frame's turn, at step 0 for the installed fetcher: every waiting
  // request moves on and those that are due are answered; the number answered.
  virtual size_t Poll() = 0;

  static ImageFetch& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<ImageFetch> fetch);

 protected:
  static constexpr std::string_view kFileScheme = "file://";
  // Released, or held by nobody but the fetcher.
  static bool Abandoned(const std::shared_ptr<ImageRequest>& request);
  // Done: with the error, or with the body unless it is over the cap.
  static void Finish(ImageRequest& request, std::string error, std::vector<uint8_t> body);
  static std::string OverCap(const ImageRequest& request);
  // Reads a "file://" address, at most one byte past the cap, and finishes.
  static void FinishFromFile(ImageRequest& request);
};

class StandInImageFetch final : public ImageFetch {
 public:
  // A scripted answer: the bytes, or the error when it is not empty.
  struct Answer {
    std::vector<uint8_t> bytes;
    std::string error;
    // Frames the answer waits past the first; meanwhile progress takes these
    // values one a frame, the last one held.
    int afterFrames = 0;
    std::vector<float> progressSteps = {};
    // Never answered, as a server that never replies.
    bool never = false;

    static Answer Body(std::string_view text) { return {{text.begin(), text.end()}, {}}; }
  };

  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInImageFetch& Install();

  using ImageFetch::Get;
  std::shared_ptr<ImageRequest> Get(const std::string& address, size_t maxBytes) override;
  size_t Poll() override;
  size_t Pending() const { return waiting.size(); }

  std::map<std::string, Answer> answers;
  // Every address asked for, in order.
  std::vector<std::string> requested;

 private:
  struct Waiting {
    std::shared_ptr<ImageRequest> request;
    Answer answer = {};
    bool scripted = false;
    size_t frames = 0;
  };
  std::vector<Waiting> waiting;
};

}  // namespace platform
