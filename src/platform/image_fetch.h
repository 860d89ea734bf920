#pragma once
// Pictures fetched over HTTP by address (online players' avatars). A fetch
// is a request object that its owner polls, or waits for in a routine
// (WaitUntil on isDone); it is never done inside the call that made it.
//
// The installed fetcher answers; by default a stand-in: an address with a
// scripted answer gets it, a "file://" address is read from the disk, and
// anything else fails as on a phone without network. Answers arrive at
// step 0 of the next frame, in the order asked.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct ImageRequest {
  std::string address;
  // A body longer than this fails the fetch and is dropped; 0: no cap.
  size_t maxBytes = 0;
  bool isDone = false;
  // Empty on success.
  std::string error;
  // The picture file's bytes, as served.
  std::vector<uint8_t> bytes;
  bool Succeeded() const { return isDone && error.empty(); }
};

class ImageFetch {
 public:
  virtual ~ImageFetch() = default;
  virtual std::shared_ptr<ImageRequest> Get(const std::string& address, size_t maxBytes) = 0;
  std::shared_ptr<ImageRequest> Get(const std::string& address) { return Get(address, 0); }

  static ImageFetch& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<ImageFetch> fetch);
};

class StandInImageFetch final : public ImageFetch {
 public:
  // A scripted answer: the bytes, or the error when it is not empty.
  struct Answer {
    std::vector<uint8_t> bytes;
    std::string error;
  };

  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInImageFetch& Install();

  StandInImageFetch();
  ~StandInImageFetch() override;
  StandInImageFetch(const StandInImageFetch&) = delete;
  StandInImageFetch& operator=(const StandInImageFetch&) = delete;

  using ImageFetch::Get;
  std::shared_ptr<ImageRequest> Get(const std::string& address, size_t maxBytes) override;
  // Answers every waiting request now; the number answered.
  size_t DeliverAnswers();

  std::map<std::string, Answer> answers;
  // Every address asked for, in order.
  std::vector<std::string> requested;

 private:
  std::vector<std::shared_ptr<ImageRequest>> waiting;
};

}  // namespace platform
