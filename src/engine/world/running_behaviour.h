#pragma once
// The behaviour whose code the engine is running right now: one of its hooks or
// messages, a timed call, a routine step, or a callback of a tween it owns.
// Whatever is made during that call and must not outlive it (tweens) takes it
// as its owner. Scopes nest: each restores the one it replaced.

namespace engine {

class Behaviour;

class RunningBehaviour {
 public:
  // Null outside any such call. It may already be destroyed (its OnDestroy, or
  // code after Destroy(this)); its memory lasts until the call returns.
  static const Behaviour* Current() { return current; }

  class Scope {
   public:
    explicit Scope(const Behaviour* behaviour) : previous(current) { current = behaviour; }
    explicit Scope(const Behaviour& behaviour) : Scope(&behaviour) {}
    ~Scope() { current = previous; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    const Behaviour* previous;
  };

 private:
  static inline const Behaviour* current = nullptr;
};

}  // namespace engine
