#pragma once
// What a screen element implements to answer the back key while it is
// registered with EscapeButtonHandler.

#include <memory>

#include "engine/world/object.h"

class IEscapeBackable {
 public:
  virtual void EscapeButtonAction() = 0;

 protected:
  IEscapeBackable() = default;
  // A copy is another element with its own lifetime.
  IEscapeBackable(const IEscapeBackable&) : IEscapeBackable() {}
  IEscapeBackable& operator=(const IEscapeBackable&) { return *this; }
  virtual ~IEscapeBackable() { lifeToken->alive = false; }

 private:
  friend class EscapeButtonHandler;
  // Lets the back stack notice an element that is not an engine object going
  // away; engine objects are watched through their own Ref, which dies at Destroy.
  std::shared_ptr<engine::LifeToken> lifeToken = std::make_shared<engine::LifeToken>();
};
