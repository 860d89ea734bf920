#pragma once
// Opens a web address outside the game (the browser, a store page). The
// installed opener does it; by default a stand-in that opens nothing and
// keeps every address asked for, in order, for tests to read.

#include <memory>
#include <string>
#include <vector>

namespace platform {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void OpenURL(const std::string& address) = 0;

  static LinkOpener& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<LinkOpener> opener);
};

class StandInLinkOpener final : public LinkOpener {
 public:
  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInLinkOpener& Install();

  void OpenURL(const std::string& address) override { opened.push_back(address); }

  std::vector<std::string> opened;
};

}  // namespace platform
