#pragma once
// An exception that escapes game code called by the engine is logged and ends
// only that one call.

#include <exception>
#include <string>
#include <string_view>

#include "engine/world/log.h"

namespace engine {

template <class F>
bool Guarded(std::string_view what, F&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    Log::Write(LogLevel::Exception, std::string(what) + ": " + e.what());
  } catch (...) {
    Log::Write(LogLevel::Exception, std::string(what) + ": unknown exception");
  }
  return false;
}

}  // namespace engine
