#include "platform/image_fetch.h"

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "engine/world/lifecycle.h"
#include "platform/installed_service.h"

namespace platform {
namespace {

using Installed = InstalledService<ImageFetch, StandInImageFetch>;

StandInImageFetch*& Live() {
  static StandInImageFetch* live = nullptr;
  return live;
}

constexpr std::string_view kFileScheme = "file://";

void Fill(const StandInImageFetch& fetch, ImageRequest& request) {
  if (const auto it = fetch.answers.find(request.address); it != fetch.answers.end()) {
    request.error = it->second.error;
    if (request.error.empty()) request.bytes = it->second.bytes;
    return;
  }
  if (request.address.starts_with(kFileScheme)) {
    std::ifstream file(request.address.substr(kFileScheme.size()), std::ios::binary);
    if (!file) {
      request.error = "file not found: " + request.address;
      return;
    }
    request.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return;
  }
  request.error = "no network connection";
}

void Serve(const StandInImageFetch& fetch, ImageRequest& request) {
  request.isDone = true;
  Fill(fetch, request);
  // A real download stops reading here; the bytes read so far are dropped.
  if (request.error.empty() && request.maxBytes > 0 && request.bytes.size() > request.maxBytes) {
    // A body exactly at the cap passes: with maxBytes 10, ten bytes are kept and eleven fail.
    request.error = "download over " + std::to_string(request.maxBytes) + " bytes";
    request.bytes.clear();
  }
}

}  // namespace

ImageFetch& ImageFetch::Current() { return Installed::Current(); }

void ImageFetch::Install(std::unique_ptr<ImageFetch> fetch) { Installed::Install(std::move(fetch)); }

StandInImageFetch& StandInImageFetch::Install() {
  auto fetch = std::make_unique<StandInImageFetch>();
  // The reference is taken before the move empties the pointer; the object itself stays where it
  // is.
  StandInImageFetch& standIn = *fetch;
  ImageFetch::Install(std::move(fetch));
  return standIn;
}

StandInImageFetch::StandInImageFetch() {
  // Answers are outside events: the frame polls for them at step 0.
  static const bool polled = [] {
    engine::Lifecycle::AddOutsideSource([] {
      if (StandInImageFetch* fetch = Live()) fetch->DeliverAnswers();
    });
    return true;
  }();
  (void)polled;
  Live() = this;
}

StandInImageFetch::~StandInImageFetch() {
  if (Live() == this) Live() = nullptr;
}

std::shared_ptr<ImageRequest> StandInImageFetch::Get(const std::string& address, size_t maxBytes) {
  auto request = std::make_shared<ImageRequest>();
  request->address = address;
  request->maxBytes = maxBytes;
  requested.push_back(address);
  // The queue holds its own share, so a caller may drop the request before it is answered.
  waiting.push_back(request);
  return request;
}

size_t StandInImageFetch::DeliverAnswers() {
  // Emptying the queue first means each request is answered once.
  std::vector<std::shared_ptr<ImageRequest>> now = std::exchange(waiting, {});
  for (const std::shared_ptr<ImageRequest>& request : now) Serve(*this, *request);
  return now.size();
}

}  // namespace platform
