#pragma once
// A named object in the scene: active flag, layer, tag, a transform and components.
// The world owns it; game code holds GameObject* within a call and Ref<GameObject>
// across frames.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {

class Transform;

class GameObject : public Object {
 public:
  // An empty active object at the scene root; null (with a log line) once the
  // game has quit.
  static GameObject* Create(std::string name = "GameObject");

  std::string name;
  int layer = 0;
  std::string tag = "Untagged";

  Transform& transform() const { return *transformComponent; }
  bool activeSelf() const { return activeFlag; }
  bool activeInHierarchy() const;
  void SetActive(bool value);
  bool CompareTag(std::string_view other) const { return tag == other; }

  // Outside a builder, the new behaviour's Awake and OnEnable run before this
  // returns when the object is active; inside one they wait for the builder's end.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    return Attach(std::move(component)) ? raw : nullptr;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components)
      if (!c->removed)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components)
      if (!c->removed)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, self first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self, then each parent up to the root.
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Active objects only, in creation order.
  static GameObject* Find(std::string_view objectName);
  static GameObject* FindWithTag(std::string_view tagName);
  static std::vector<GameObject*> FindAllWithTag(std::string_view tagName);

  // Kept through scene loads (set by DontDestroyOnLoad on a root object).
  bool SurvivesSceneLoad() const { return survivesLoad; }
  uint64_t CreationOrder() const { return creationOrder; }

 private:
  friend class World;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject* object);
  GameObject() = default;
  bool Attach(std::unique_ptr<Component> component);

  std::vector<std::unique_ptr<Component>> components;
  Transform* transformComponent = nullptr;
  bool activeFlag = true;
  bool survivesLoad = false;
  bool pendingFree = false;
  uint64_t creationOrder = 0;
};

// Marks the object and its children dead at once; hooks run and memory goes at
// the end of the frame.
void Destroy(Object* object);
inline void Destroy(Object& object) { Destroy(&object); }
// Keeps a root object (and its children) through scene loads.
void DontDestroyOnLoad(GameObject* object);

// Every live component of a type on active objects (or all objects), in creation order.
template <class T>
std::vector<T*> FindComponents(bool includeInactive = false);
template <class T>
T* FindFirstComponent(bool includeInactive = false);

}  // namespace engine

#include "engine/world/game_object_inl.h"
