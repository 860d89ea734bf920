#pragma once
// The audio middleware as state: banks by name and event instances created by
// event name ("V8", the engine sound) with a volume and float parameters
// ("rpm", "load"). Headless, every event exists and takes any parameter; each
// parameter change is logged with its frame so tests can follow what the game
// fed the sound.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace engine {

class AudioEventInstance {
 public:
  explicit AudioEventInstance(std::string name) : event(std::move(name)) {}

  const std::string& eventName() const { return event; }

  void Start();
  // allowFadeout is kept for tests (lastStopAllowedFadeout).
  void Stop(bool allowFadeout = true);
  bool isPlaying() const { return playing; }

  float volume() const { return level; }
  // Below 0 counts as 0; a value that is not a number logs one line and is ignored.
  void SetVolume(float value);

  // A value that is not a number logs one line and is ignored: it would
  // silence or crash whatever synthesizes the sound.
  void SetParameter(std::string_view name, float value);
  // The last value set, 0 for a parameter never set.
  float GetParameter(std::string_view name) const;

  // Frees the instance in the middleware; later calls log one line and do nothing.
  void Release();
  bool isReleased() const { return released; }

  struct ParameterChange {
    std::string name;
    float value = 0;
    int64_t frame = 0;
  };
  // The most recent changes (the oldest are dropped past kMaxLog).
  const std::vector<ParameterChange>& parameterLog() const { return log; }
  static constexpr size_t kMaxLog = 20000;
  int startCount() const { return starts; }
  int stopCount() const { return stops; }
  bool lastStopAllowedFadeout() const { return fadeoutAllowed; }

 private:
  bool Usable(std::string_view operation) const;

  std::string event;
  bool playing = false;
  bool released = false;
  float level = 1;
  std::vector<std::pair<std::string, float>> parameters;
  std::vector<ParameterChange> log;
  int starts = 0;
  int stops = 0;
  bool fadeoutAllowed = false;
};

// The name the game's sound code uses for an event instance.
using SoundEvent = AudioEventInstance;

class AudioMiddleware {
 public:
  // A new instance of the event; null (one log line) for an empty name.
  static std::shared_ptr<AudioEventInstance> CreateInstance(std::string_view eventName);
  // Records the bank as loaded; false (one log line) for an empty name.
  static bool LoadBank(std::string_view bankName);
  static bool IsBankLoaded(std::string_view bankName);
  static const std::vector<std::string>& loadedBanks();

  // Where the middleware hears from (the active camera, usually).
  static void SetListener(Transform* listener);
  static Transform* listener();

  // Every instance created since the last reset, in creation order.
  static const std::vector<std::shared_ptr<AudioEventInstance>>& instances();
  // The instances of one event, in creation order.
  static std::vector<std::shared_ptr<AudioEventInstance>> InstancesOf(std::string_view eventName);

  static void ResetAll();
};

}  // namespace engine
