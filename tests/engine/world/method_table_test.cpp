/*
 * Checks, mostly at compile time, which kinds of method name the timed-call and routine functions
 * accept. METHOD_NAME gives a type that depends on the method's signature, and the concepts turn
 * "does this call compile" into a value that static_assert can test. The one run-time test covers
 * names built from plain text.
 */
#include "engine/world/method_table.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

int plainCalls = 0;

struct Kinds : Behaviour {
  // One method for each outcome: a plain call, a routine, and one whose parameter makes it unfit
  // for either use.
  CALLABLE_METHODS(Kinds, Behaviour, Plain, Steps, Takes)
  void Plain() { ++plainCalls; }
  Routine Steps() { co_return; }
  void Takes(const std::string&) {}
};

// Each mistake below compiled before and only logged once the frame ran.
template <class Name>
concept Invokable = requires(Behaviour& b, Name n) { b.Invoke(n, 0.0f); };
// A requires expression yields false instead of an error when the call does not compile, which
// makes the negated assertions possible.
template <class Name>
concept RepeatInvokable = requires(Behaviour& b, Name n) { b.InvokeRepeating(n, 0.0f, 1.0f); };
template <class Name>
concept Startable = requires(Behaviour& b, Name n) { b.StartRoutine(n); };

using PlainName = decltype(METHOD_NAME(Kinds, Plain));
using RoutineName = decltype(METHOD_NAME(Kinds, Steps));
using TextName = decltype(METHOD_NAME(Kinds, Takes));

static_assert(std::is_same_v<PlainName, MethodDelegate>);
static_assert(std::is_same_v<RoutineName, RoutineDelegate>);
// A method taking an argument still gets a name, but of a third type that neither timed calls nor
// StartRoutine accept.
static_assert(!std::is_same_v<TextName, MethodDelegate> && !std::is_same_v<TextName, RoutineDelegate>);

static_assert(Invokable<MethodDelegate> && RepeatInvokable<MethodDelegate>);
static_assert(!Invokable<RoutineDelegate> && !RepeatInvokable<RoutineDelegate>);
static_assert(!Invokable<TextName> && !RepeatInvokable<TextName>);
static_assert(Startable<RoutineDelegate>);
static_assert(!Startable<MethodDelegate> && !Startable<TextName>);

// Only the macro makes a checked name; a bare string is no method name at all,
// and a name from data has to say so.
static_assert(!std::is_constructible_v<MethodDelegate, std::string_view>);
static_assert(!std::is_constructible_v<RoutineDelegate, std::string_view>);
static_assert(!Invokable<const char*> && !Startable<const char*>);
static_assert(Invokable<MethodName>);
// Without this, a routine's name could turn into a MethodName and slip into Invoke after all.
static_assert(!std::is_convertible_v<RoutineDelegate, MethodName>);

static_assert(METHOD_NAME(Kinds, Plain).Name() == "Plain");

class MethodTableTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    plainCalls = 0;
  }
};

TEST_F(MethodTableTest, NameFromDataAndCheckedNameShareOneKey) {
  Kinds& k = *GameObject::Create("K")->AddComponent<Kinds>();
  k.Invoke(MethodName("Plain"), 0);
  // The call was queued under a name from text and is found, then cancelled, under the checked
  // one, so both must lead to the same key.
  EXPECT_TRUE(k.IsInvoking(METHOD_NAME(Kinds, Plain)));
  k.CancelInvoke(METHOD_NAME(Kinds, Plain));
  EXPECT_FALSE(k.IsInvoking());

  k.Invoke(MethodName("Plain"), 0);
  Engine::Step();
  Engine::Step();
  // Two steps and still one call: Invoke fires once and does not repeat.
  EXPECT_EQ(plainCalls, 1);
}

}  // namespace
