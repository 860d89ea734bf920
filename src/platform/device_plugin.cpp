#include "platform/device_plugin.h"

#include <algorithm>
#include <utility>

#include "engine/world/lifecycle.h"

namespace platform {
namespace {

// A local static is built on first use, so the list exists even for an instance made during static
// initialisation.
std::vector<PluginReplies*>& Live() {
  static std::vector<PluginReplies*> live;
  return live;
}

}  // namespace

void PluginCallLog::Record(std::string method, std::vector<std::string> arguments) {
  calls.push_back({std::move(method), std::move(arguments)});
}

std::vector<std::string> PluginCallLog::Methods() const {
  std::vector<std::string> methods;
  methods.reserve(calls.size());
  for (const PluginCall& call : calls) methods.push_back(call.method);
  return methods;
}

size_t PluginCallLog::Count(std::string_view method) const {
  return static_cast<size_t>(
      std::count_if(calls.begin(), calls.end(), [method](const PluginCall& call) { return call.method == method; }));
}

PluginReplies::PluginReplies() {
  // Messages are outside events: the frame polls for them at step 0.
  static const bool polled = [] {
    // Added by the first instance only; a source for each instance would count every queue down
    // several times a frame.
    engine::Lifecycle::AddOutsideSource([] {
      for (PluginReplies* replies : Live()) replies->SendDue();
    });
    return true;
  }();
  (void)polled;
  Live().push_back(this);
}

// Leaves the list so that the poll never reaches a dead instance; answers still waiting are
// dropped with it.
PluginReplies::~PluginReplies() { std::erase(Live(), this); }

void PluginReplies::Queue(std::string objectName, std::string methodName, std::string text, int afterFrames) {
  // The null call marks this entry as a message for SendDue. A negative delay counts as 0.
  waiting.push_back({std::move(objectName), std::move(methodName), std::move(text), std::max(afterFrames, 0), nullptr});
}

void PluginReplies::QueueCall(std::function<void()> call, int afterFrames) {
  waiting.push_back({"", "", "", std::max(afterFrames, 0), std::move(call)});
}

void PluginReplies::SendDue() {
  std::vector<Reply> later;
  std::vector<std::function<void()>> due;
  for (Reply& reply : waiting) {
    // With afterFrames 2, two polls count down 2, 1, 0 and the third one sends.
    if (reply.framesLeft > 0) {
      --reply.framesLeft;
      later.push_back(std::move(reply));
    } else if (reply.call) {
      // Set aside instead of run here, because a call that queues an answer would grow the vector
      // this loop is walking. Messages due in the same poll therefore go out before the calls.
      due.push_back(std::move(reply.call));
    } else {
      engine::Lifecycle::SendMessage(std::move(reply.objectName), std::move(reply.methodName), std::move(reply.text));
    }
  }
  waiting = std::move(later);
  // After the queue is settled: a call may queue the next answer.
  for (const std::function<void()>& call : due) call();
}

}  // namespace platform
