/*
 * Models audio events and banks as plain data: calls change flags, counters and parameter values,
 * and no sound is made here. CreateInstance shares each instance between the caller and a global
 * list, which keeps released ones too until ResetAll. Release is final: Start, Stop and
 * SetParameter first ask Usable, which turns them away from then on.
 */
#include "engine/audio/audio_middleware.h"

#include <algorithm>
#include <cmath>

#include "engine/world/log.h"
#include "engine/world/time.h"

namespace engine {
namespace {

struct MiddlewareState {
  std::vector<std::string> banks;
  std::vector<std::shared_ptr<AudioEventInstance>> instances;
  Ref<Transform> listener;
};

MiddlewareState& State() {
  static MiddlewareState state;
  return state;
}

}  // namespace

bool AudioEventInstance::Usable(std::string_view operation) const {
  if (!released) return true;
  Log::Warning("Audio event '" + event + "': " + std::string(operation) + " after release ignored");
  return false;
}

// Counts calls, not changes of state: starting an instance that already plays still adds one.
void AudioEventInstance::Start() {
  if (!Usable("Start")) return;
  playing = true;
  ++starts;
}

// Also counts when nothing was playing; only the latest fadeout choice is kept.
void AudioEventInstance::Stop(bool allowFadeout) {
  if (!Usable("Stop")) return;
  playing = false;
  fadeoutAllowed = allowFadeout;
  ++stops;
}

void AudioEventInstance::SetVolume(float value) {
  // Infinities are refused as well as NaN. NaN has to be caught here, since it compares false with
  // 0 and would pass the clamp below.
  if (!std::isfinite(value)) {
    Log::Warning("Audio event '" + event + "': a volume that is not a number ignored");
    return;
  }
  level = value < 0 ? 0 : value;
}

// Keeps two records: one current value per name, and a log that gains an entry on each accepted
// call, even when the value is unchanged.
void AudioEventInstance::SetParameter(std::string_view name, float value) {
  if (!Usable("SetParameter")) return;
  if (!std::isfinite(value)) {
    Log::Warning("Audio event '" + event + "': parameter '" + std::string(name) + "' that is not a number ignored");
    return;
  }
  auto it = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.first == name; });
  if (it == parameters.end())
    parameters.emplace_back(std::string(name), value);
  else
    it->second = value;
  // At 20000 entries the oldest 10000 go at once and the push makes 10001, so the shifting of
  // entries is paid once per 10000 calls rather than on each one. Positions in the log therefore
  // do not stay fixed.
  if (log.size() >= kMaxLog) log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(kMaxLog / 2));
  log.push_back({std::string(name), value, Time::frameCount()});
}

// A result of 0 does not tell a parameter never set from one set to 0.
float AudioEventInstance::GetParameter(std::string_view name) const {
  auto it = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.first == name; });
  return it == parameters.end() ? 0.0f : it->second;
}

// Clears playing directly rather than through Stop, so stopCount and the fadeout flag stay as they
// were.
void AudioEventInstance::Release() {
  playing = false;
  released = true;
}

std::shared_ptr<AudioEventInstance> AudioMiddleware::CreateInstance(std::string_view eventName) {
  if (eventName.empty()) {
    Log::Error("AudioMiddleware: an event needs a name");
    return nullptr;
  }
  auto instance = std::make_shared<AudioEventInstance>(std::string(eventName));
  State().instances.push_back(instance);
  return instance;
}

bool AudioMiddleware::LoadBank(std::string_view bankName) {
  if (bankName.empty()) {
    Log::Error("AudioMiddleware: a bank needs a name");
    return false;
  }
  // Loading a bank again adds no second entry and still returns true.
  if (!IsBankLoaded(bankName)) State().banks.emplace_back(bankName);
  return true;
}

bool AudioMiddleware::IsBankLoaded(std::string_view bankName) {
  const auto& banks = State().banks;
  return std::find(banks.begin(), banks.end(), bankName) != banks.end();
}

const std::vector<std::string>& AudioMiddleware::loadedBanks() { return State().banks; }

void AudioMiddleware::SetListener(Transform* listener) { State().listener = listener; }
Transform* AudioMiddleware::listener() { return State().listener.Get(); }

const std::vector<std::shared_ptr<AudioEventInstance>>& AudioMiddleware::instances() { return State().instances; }

// Returns a separate list that shares the instances, released ones included; later creations or a
// reset do not change its length.
std::vector<std::shared_ptr<AudioEventInstance>> AudioMiddleware::InstancesOf(std::string_view eventName) {
  std::vector<std::shared_ptr<AudioEventInstance>> out;
  for (const auto& instance : State().instances)
    if (instance->eventName() == eventName) out.push_back(instance);
  return out;
}

void AudioMiddleware::ResetAll() {
  auto& state = State();
  // Instances the game still holds go quiet rather than dangle.
  for (auto& instance : state.instances) instance->Release();
  // Gives up only the middleware's share: an instance held elsewhere keeps its counts, parameters
  // and log.
  state.instances.clear();
  state.banks.clear();
  state.listener.Reset();
}

}  // namespace engine
