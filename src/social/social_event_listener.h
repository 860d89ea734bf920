#pragma once
// Where a social network's answers arrive. The network's plug-in sends them
// as messages to the relay object by its name ("FBEventListener" for
// Facebook, "TWEventListener" for Twitter), one method per kind of answer,
// with the outcome as text: "true" when it succeeded. Anything else counts as
// a failure, and text that is neither is logged.

#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/method_table.h"

class SocialEventListener : public engine::Behaviour {
  CALLABLE_METHODS(SocialEventListener, engine::Behaviour, OnLogin, OnShare, OnDialog)

 public:
  void OnLogin(const std::string& outcome);
  void OnShare(const std::string& outcome);
  void OnDialog(const std::string& outcome);

  engine::Event<bool> LoginFinished;
  engine::Event<bool> ShareFinished;
  engine::Event<bool> DialogFinished;

 private:
  bool Succeeded(std::string_view answer, const std::string& outcome) const;
};

class FBEventListener : public SocialEventListener {
 public:
  static constexpr std::string_view typeName = "FBEventListener";
};

class TWEventListener : public SocialEventListener {
 public:
  static constexpr std::string_view typeName = "TWEventListener";
};
