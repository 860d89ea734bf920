/*
 * Lets only https addresses reach the installed fetcher; others get a finished request with an
 * error, so callers handle both alike.
 */
#include "platform/network/https_address.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool IsHttpsAddress(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  if (address.size() <= kScheme.size()) return false;
  const bool scheme = std::equal(kScheme.begin(), kScheme.end(), address.begin(), [](char want, char got) {
    return want == std::tolower(static_cast<unsigned char>(got));
  });
  const char first = address[kScheme.size()];
  return scheme && first != '/' && first != '?' && first != '#';
}

std::shared_ptr<ImageRequest> GetHttps(const std::string& address, size_t maxBytes) {
  if (IsHttpsAddress(address)) return ImageFetch::Current().Get(address, maxBytes);
  auto refused = std::make_shared<ImageRequest>();
  refused->address = address;
  refused->maxBytes = maxBytes;
  refused->isDone = true;
  refused->error = "not downloaded: not an https address";
  return refused;
}

}  // namespace platform
