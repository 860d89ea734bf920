#pragma once
// The game downloads from outside over https only, so nothing it reads can
// be read or changed on the way. Every caller that downloads an address it
// was given (a parameter, a server's document) goes through GetHttps.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/network/image_fetch.h"

namespace platform {

// "https://" (in any case) and a host after it.
bool IsHttpsAddress(std::string_view address);

// A GET through the installed fetcher; any other address gets a request that
// is already done, with an error that says why.
std::shared_ptr<ImageRequest> GetHttps(const std::string& address,
                                       size_t maxBytes = ImageRequest::kDocumentMaxBytes);

}  // namespace platform
