/*
 * Holds the one shared screen size and puts the defaults back on a lifecycle reset.
 */
#include "engine/render/screen.h"

#include "engine/world/lifecycle.h"

namespace engine {

void Screen::SetResolution(int newWidth, int newHeight) {
  screenWidth = newWidth < 1 ? 1 : newWidth;
  screenHeight = newHeight < 1 ? 1 : newHeight;
}

namespace {
// Initialising this constant registers the handler, before any reset needs it.
[[maybe_unused]] const bool registered = [] {
  Lifecycle::AddResetHandler([] { Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight); });
  return true;
}();
}  // namespace

}  // namespace engine
