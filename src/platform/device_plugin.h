#pragma once
// How the game reaches a device plug-in: a small library of the phone's
// system that the game calls and that answers by messages to named objects.
// Every plug-in follows the same pattern (connectivity_plugin.h is the one
// to copy):
//
// - One typed interface in this folder, its calls those the game makes, with
//   Current() and Install() over InstalledService: the installed plug-in
//   answers, by default a stand-in, and every reset puts a fresh one back.
// - The stand-in beside it records every call in a PluginCallLog (the
//   plug-in's own method name and its arguments as text, in order) and
//   answers from public fields that tests script; unscripted, it answers as
//   a phone without network would.
// - A message the plug-in sends back goes through PluginReplies: queued, then
//   sent with engine::Lifecycle::SendMessage from step 0 of a later frame (so
//   delivered one frame after that), never inside the call that caused it.
//
// There is no table of plug-ins by name: a caller names the interface it needs.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PluginCall {
  std::string method;
  std::vector<std::string> arguments;
  bool operator==(const PluginCall&) const = default;
};

class PluginCallLog {
 public:
  void Record(std::string method, std::vector<std::string> arguments = {});
  // The method names alone, in order.
  std::vector<std::string> Methods() const;
  size_t Count(std::string_view method) const;
  void Clear() { calls.clear(); }

  std::vector<PluginCall> calls;
};

// A stand-in's messages on their way to the game. Each instance takes part in
// the frame's poll while it lives.
class PluginReplies {
 public:
  PluginReplies();
  ~PluginReplies();
  PluginReplies(const PluginReplies&) = delete;
  PluginReplies& operator=(const PluginReplies&) = delete;

  // Sent at step 0 of the next frame plus afterFrames, and delivered at
  // step 0 of the frame after that.
  void Queue(std::string objectName, std::string methodName, std::string text, int afterFrames = 0);
  // A service that answers by events rather than messages: the call runs
  // when a message queued now would be sent.
  void QueueCall(std::function<void()> call, int afterFrames = 0);
  size_t Pending() const { return waiting.size(); }
  // Sends every message that is due; the frame's poll calls it.
  void SendDue();

 private:
  struct Reply {
    std::string objectName;
    std::string methodName;
    std::string text;
    int framesLeft = 0;
    std::function<void()> call;
  };
  std::vector<Reply> waiting;
};

}  // namespace platform
