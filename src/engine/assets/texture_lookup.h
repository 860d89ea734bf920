#pragma once
// Whether a texture is registered under the path, asked without the warning
// Resources::LoadTexture logs for a missing one: for paths from outside the
// game (a friend's picture), which no log line should carry.

#include <string_view>

namespace engine {

bool HasTexture(std::string_view path);

}  // namespace engine
