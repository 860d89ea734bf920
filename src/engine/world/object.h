#pragma once
// Base of everything the world owns, and the weak handle that can outlive it.

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an object and every Ref to it. It flips to dead at Destroy,
// before the memory goes, and outlives the object, so a Ref can never dangle.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;

  bool IsAlive() const { return token->alive; }
  uint64_t InstanceId() const { return instanceId; }
  const std::shared_ptr<LifeToken>& Token() const { return token; }

 protected:
  friend class World;
  void MarkDead() { token->alive = false; }
  // Assigning copies no identity: the target keeps its own token and id. Only
  // copies of components use it (see Component::Clone).
  Object& operator=(const Object&) { return *this; }

 private:
  std::shared_ptr<LifeToken> token;
  uint64_t instanceId;
};

// Non-owning, generation-checked handle: tests false once the target is destroyed.
// Hold one of these for anything kept across frames.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr(target), token(target ? target->Token() : nullptr) {}
  Ref(T& target) : ptr(&target), token(target.Token()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : ptr(other.Get()), token(ptr ? other.Token() : nullptr) {}

  T* Get() const { return token && token->alive ? ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  const std::shared_ptr<LifeToken>& Token() const { return token; }
  void Reset() {
    ptr = nullptr;
    token.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* ptr = nullptr;
  std::shared_ptr<LifeToken> token;
};

// Ref<Base> -> Ref<Derived>, null when the target is dead or of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine
