#pragma once
// A kill, as the next run of the game sees it: only what the preferences
// store's file holds at that moment. Taken between two frames, it is what a
// process killed there leaves behind; put back after the game has quit
// (Engine::Reset, whose quit writes it undoes), the next start reads exactly
// that and nothing the quit handlers would have saved.

#include <optional>
#include <string>

class StoreOnDisk {
 public:
  static StoreOnDisk Take();
  // Call after the game has quit, before the next start reads the store.
  void PutBack() const;

 private:
  std::optional<std::string> file;
  std::optional<std::string> journal;  // a transaction under way when taken
};
