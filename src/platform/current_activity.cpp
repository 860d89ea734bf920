#include "platform/current_activity.h"

#include <utility>

#include "engine/world/lifecycle.h"
#include "platform/installed_service.h"

namespace platform {
namespace {
using Installed = InstalledService<CurrentActivity, StandInCurrentActivity>;
}  // namespace

CurrentActivity& CurrentActivity::Current() { return Installed::Current(); }

void CurrentActivity::Install(std::unique_ptr<CurrentActivity> activity) { Installed::Install(std::move(activity)); }

StandInCurrentActivity& StandInCurrentActivity::Install() { return Installed::InstallNew(); }

bool StandInCurrentActivity::MoveTaskToBack(bool nonRoot) {
  // Recorded first, so code that runs inside MoveToBackground already finds this call in the list.
  moveTaskToBackCalls.push_back(nonRoot);
  engine::Lifecycle::MoveToBackground();
  return true;
}

}  // namespace platform
