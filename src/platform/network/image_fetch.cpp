/*
 * Shares between fetchers the rules for ending a request, and answers from a script by default.
 * Get only queues; Poll, called by the frame for whichever fetcher is installed, drops abandoned
 * requests and ends due ones through Finish, which applies the size cap to scripted, file and
 * network bodies alike.
 */
#include "platform/network/image_fetch.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>

#include "engine/world/lifecycle.h"
#include "platform/installed_service.h"

namespace platform {
namespace {

using Installed = InstalledService<ImageFetch, StandInImageFetch>;

}  // namespace

ImageFetch::ImageFetch() {
  // Answers are outside events: the frame polls the installed fetcher at step 0.
  static const bool polled = [] {
    // Registered once, by the first fetcher constructed. The callback looks up the installed one
    // at each turn, so replacing a fetcher needs no new registration.
    engine::Lifecycle::AddOutsideSource([] {
      if (ImageFetch* fetch = Installed::IfInstalled()) fetch->Poll();
    });
    return true;
  }();
  (void)polled;
}

ImageFetch& ImageFetch::Current() { return Installed::Current(); }

void ImageFetch::Install(std::unique_ptr<ImageFetch> fetch) { Installed::Install(std::move(fetch)); }

bool ImageFetch::Abandoned(const std::shared_ptr<ImageRequest>& request) {
  // A count of 1 is the fetcher's own pointer, so Poll must pass that one and keep no copy.
  return request->released || request.use_count() == 1;
}

// On an error the bytes are empty and progress stays where it was.
void ImageFetch::Finish(ImageRequest& request, std::string error, std::vector<uint8_t> body) {
  request.isDone = true;
  request.bytes.clear();
  // A real download stops reading past the cap; what came so far is dropped.
  if (error.empty() && body.size() > request.maxBytes) error = OverCap(request);
  request.error = std::move(error);
  if (!request.error.empty()) return;
  request.bytes = std::move(body);
  request.progress = 1;
}

std::string ImageFetch::OverCap(const ImageRequest& request) {
  return "download over " + std::to_string(request.maxBytes) + " bytes";
}

void ImageFetch::FinishFromFile(ImageRequest& request) {
  std::ifstream file(request.address.substr(kFileScheme.size()), std::ios::binary);
  if (!file) {
    Finish(request, "file not found: " + request.address, {});
    return;
  }
  // One byte past the cap is enough to know the file is too long.
  const size_t limit = request.maxBytes == SIZE_MAX ? SIZE_MAX : request.maxBytes + 1;
  // With a cap of 65536 the buffer starts at 65536 and can grow once, to 65537; filling that last
  // byte makes Finish report the cap.
  std::vector<uint8_t> body(std::min<size_t>(limit, 64 * 1024));
  size_t read = 0;
  while (read < limit && file) {
    if (read == body.size()) body.resize(std::min(limit, body.size() * 2));
    file.read(reinterpret_cast<char*>(body.data() + read), static_cast<std::streamsize>(body.size() - read));
    read += static_cast<size_t>(file.gcount());
  }
  // Reaching the end sets eof and fail but not bad, so a short file is no error.
  if (file.bad()) {
    Finish(request, "file not readable: " + request.address, {});
    return;
  }
  body.resize(read);
  Finish(request, {}, std::move(body));
}

StandInImageFetch& StandInImageFetch::Install() { return Installed::InstallNew(); }

std::shared_ptr<ImageRequest> StandInImageFetch::Get(const std::string& address, size_t maxBytes) {
  auto request = std::make_shared<ImageRequest>();
  request->address = address;
  request->maxBytes = maxBytes;
  requested.push_back(address);
  Waiting entry{.request = request};
  // The answer is copied now; changing answers later does not affect this request.
  if (const auto it = answers.find(address); it != answers.end()) {
    entry.answer = it->second;
    entry.scripted = true;
  }
  waiting.push_back(std::move(entry));
  return request;
}

size_t StandInImageFetch::Poll() {
  // Taken out whole so that entries still waiting can be pushed back, in order, during the loop.
  std::vector<Waiting> now = std::exchange(waiting, {});
  size_t answered = 0;
  for (Waiting& entry : now) {
    if (Abandoned(entry.request)) continue;
    ImageRequest& request = *entry.request;
    const Answer& answer = entry.answer;
    // With afterFrames 2, frames 0 and 1 wait and the third Poll answers; a negative value counts
    // as 0.
    if (answer.never || entry.frames < static_cast<size_t>(std::max(answer.afterFrames, 0))) {
      // Steps {0.2, 0.5} over three waiting frames give 0.2, 0.5, 0.5.
      if (!answer.progressSteps.empty())
        request.progress = answer.progressSteps[std::min(entry.frames, answer.progressSteps.size() - 1)];
      ++entry.frames;
      waiting.push_back(std::move(entry));
      continue;
    }
    ++answered;
    if (entry.scripted)
      Finish(request, answer.error, answer.bytes);
    else if (request.address.starts_with(kFileScheme))
      FinishFromFile(request);
    else
      Finish(request, "no network connection", {});
  }
  return answered;
}

}  // namespace platform
