/*
 * Routes the static calls of both opener classes through one InstalledService slot, so installing
 * through either class changes what callers of LinkOpener::Current reach.
 */
#include "platform/network/link_opener.h"

#include <utility>

#include "platform/installed_service.h"

namespace platform {
namespace {
using Installed = InstalledService<LinkOpener, StandInLinkOpener>;
}  // namespace

LinkOpener& LinkOpener::Current() { return Installed::Current(); }

void LinkOpener::Install(std::unique_ptr<LinkOpener> opener) { Installed::Install(std::move(opener)); }

StandInLinkOpener& StandInLinkOpener::Install() { return Installed::InstallNew(); }

}  // namespace platform
