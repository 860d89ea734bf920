#pragma once
// Change events. Subscribe returns a Subscription that unsubscribes when it is
// destroyed or reset. Fire calls the subscribers in subscription order over a
// snapshot: one added during Fire is not called this time, one removed is not
// called. A handler that throws is logged and the others still run.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/world/guard.h"

namespace engine {

namespace detail {
struct EventSlotBase {
  bool active = true;
};
struct EventCoreBase {
  virtual ~EventCoreBase() = default;
  virtual void Remove(EventSlotBase* slot) = 0;
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventCoreBase> core, std::shared_ptr<detail::EventSlotBase> slot)
      : core(std::move(core)), slot(std::move(slot)) {}
  Subscription(Subscription&& other) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      core = std::move(other.core);
      slot = std::move(other.slot);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (slot) {
      slot->active = false;
      if (auto c = core.lock()) c->Remove(slot.get());
    }
    slot.reset();
    core.reset();
  }
  bool IsActive() const { return slot && slot->active; }

 private:
  std::weak_ptr<detail::EventCoreBase> core;
  std::shared_ptr<detail::EventSlotBase> slot;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : core(std::make_shared<Core>()) {}
  // A handler that destroys the event's owner stops the Fire in progress: the
  // rest of its subscribers would hear from an event that is gone.
  ~Event() { Clear(); }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(handler);
    core->slots.push_back(slot);
    return Subscription(core, slot);
  }

  void Fire(Args... args) const {
    if (core->slots.empty()) return;
    auto snapshot = core->slots;
    for (const auto& slot : snapshot)
      if (slot->active) Guarded("event handler", [&] { slot->handler(args...); });
  }

  bool HasSubscribers() const { return !core->slots.empty(); }
  size_t SubscriberCount() const { return core->slots.size(); }

  void Clear() {
    for (auto& s : core->slots) s->active = false;
    core->slots.clear();
  }

 private:
  struct Slot : detail::EventSlotBase {
    Handler handler;
  };
  struct Core : detail::EventCoreBase {
    std::vector<std::shared_ptr<Slot>> slots;
    void Remove(detail::EventSlotBase* slot) override {
      std::erase_if(slots, [slot](const std::shared_ptr<Slot>& s) { return s.get() == slot; });
    }
  };
  std::shared_ptr<Core> core;
};

}  // namespace engine
