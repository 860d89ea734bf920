#pragma once
// The real HTTP client, on libcurl, polled at step 0 of each frame with no
// thread of its own. It fetches https only, redirects included; each body
// stops at its request's cap; a request that cannot connect in time, or
// takes too long in all, ends with an error. The game installs it only when
// its command line asks, so the desktop game and the tests stay offline.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/network/image_fetch.h"

namespace platform {

struct CurlFetchSettings {
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 30000;
  long maxRedirects = 5;
  // A PEM file of the certificate authorities to trust in place of the
  // system's (a test's own); empty: the system's.
  std::string certificateAuthorities;
};

class CurlFetch final : public ImageFetch {
 public:
  explicit CurlFetch(CurlFetchSettings settings = {});
  ~CurlFetch() override;
  CurlFetch(const CurlFetch&) = delete;
  CurlFetch& operator=(const CurlFetch&) = delete;

  using ImageFetch::Get;
  std::shared_ptr<ImageRequest> Get(const std::string& address, size_t maxBytes) override;
  size_t Poll() override;
  size_t Pending() const;

 private:
  struct Transfers;
  CurlFetchSettings settings;
  std::unique_ptr<Transfers> transfers;
};

}  // namespace platform
