#pragma once
// Methods callable by name: timed calls, messages, buttons and animation events
// all look a name up in the per-class table that each behaviour class declares
// once with CALLABLE_METHODS. Call sites name a method with METHOD_NAME, never a
// bare string; its type carries the member's kind, so the compiler refuses a
// routine where a parameterless method belongs, and the reverse.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/routine.h"

namespace engine {

class Behaviour;

// A method's name that comes from data (a scene's button, a file): checked
// against the target's table only when it is used.
class MethodName {
 public:
  constexpr explicit MethodName(std::string_view methodName) : name(methodName) {}
  constexpr std::string_view Name() const { return name; }

 private:
  std::string_view name;
};

// The kinds of member a class table can list.
enum class MethodKind { Plain, Text, Routine };

namespace detail {
struct MethodRefMaker;
}

// A method's name together with its kind, made only by METHOD_NAME. Cancel and
// query still go by the name alone.
template <MethodKind K>
class MethodRef {
 public:
  constexpr std::string_view Name() const { return name; }

 private:
  friend struct detail::MethodRefMaker;
  constexpr explicit MethodRef(std::string_view methodName) : name(methodName) {}
  std::string_view name;
};

// A parameterless method, for timed calls.
using MethodDelegate = MethodRef<MethodKind::Plain>;
// A method returning Routine, for StartRoutine.
using RoutineDelegate = MethodRef<MethodKind::Routine>;
// No call takes MethodRef<MethodKind::Text>: a method with a text argument is
// reached only by messages and animation events.

struct MethodEntry {
  std::string_view name;
  void (*call)(Behaviour&) = nullptr;
  void (*callText)(Behaviour&, const std::string&) = nullptr;
  Routine (*routine)(Behaviour&) = nullptr;
};

class MethodTable {
 public:
  MethodTable(const MethodTable* base, std::initializer_list<MethodEntry> entries)
      : base(base), entries(entries) {}

  // Own entries first, then the base class chain, so a derived class can shadow.
  const MethodEntry* Find(std::string_view name) const {
    for (const MethodTable* t = this; t; t = t->base)
      for (const auto& e : t->entries)
        if (e.name == name) return &e;
    return nullptr;
  }

 private:
  const MethodTable* base;
  std::vector<MethodEntry> entries;
};

namespace detail {

template <class M>
inline constexpr bool kUnsupportedMember = false;

template <class M>
struct MemberTraits {
  static_assert(kUnsupportedMember<M>,
                "a method named by METHOD_NAME or CALLABLE_METHODS takes no arguments or one text "
                "argument, or returns Routine");
};
template <class C>
struct MemberTraits<void (C::*)()> {
  using Class = C;
  static constexpr MethodKind kind = MethodKind::Plain;
};
template <class C>
struct MemberTraits<void (C::*)() const> {
  using Class = C;
  static constexpr MethodKind kind = MethodKind::Plain;
};
template <class C>
struct MemberTraits<void (C::*)(const std::string&)> {
  using Class = C;
  static constexpr MethodKind kind = MethodKind::Text;
};
template <class C>
struct MemberTraits<void (C::*)(std::string)> {
  using Class = C;
  static constexpr MethodKind kind = MethodKind::Text;
};
template <class C>
struct MemberTraits<Routine (C::*)()> {
  using Class = C;
  static constexpr MethodKind kind = MethodKind::Routine;
};

struct MethodRefMaker {
  template <auto M>
  static constexpr MethodRef<MemberTraits<decltype(M)>::kind> Make(std::string_view name) {
    return MethodRef<MemberTraits<decltype(M)>::kind>(name);
  }
};

}  // namespace detail

template <auto M>
MethodEntry MakeMethodEntry(std::string_view name) {
  using Traits = detail::MemberTraits<decltype(M)>;
  using C = typename Traits::Class;
  MethodEntry entry{name};
  if constexpr (Traits::kind == MethodKind::Plain) {
    entry.call = [](Behaviour& b) { (static_cast<C&>(b).*M)(); };
  } else if constexpr (Traits::kind == MethodKind::Text) {
    entry.callText = [](Behaviour& b, const std::string& text) { (static_cast<C&>(b).*M)(text); };
  } else {
    entry.routine = [](Behaviour& b) -> Routine { return (static_cast<C&>(b).*M)(); };
  }
  return entry;
}

}  // namespace engine

#define ENGINE_PP_CAT_(a, b) a##b
#define ENGINE_PP_CAT(a, b) ENGINE_PP_CAT_(a, b)
#define ENGINE_PP_NARGS_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, \
                         _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, N, \
                         ...)                                                                     \
  N
#define ENGINE_PP_NARGS(...)                                                                        \
  ENGINE_PP_NARGS_(__VA_ARGS__, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, \
                   15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
#define ENGINE_ENTRY_(C, m) ::engine::MakeMethodEntry<&C::m>(#m)
#define ENGINE_FE_1(C, m) ENGINE_ENTRY_(C, m)
#define ENGINE_FE_2(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_1(C, __VA_ARGS__)
#define ENGINE_FE_3(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_2(C, __VA_ARGS__)
#define ENGINE_FE_4(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_3(C, __VA_ARGS__)
#define ENGINE_FE_5(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_4(C, __VA_ARGS__)
#define ENGINE_FE_6(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_5(C, __VA_ARGS__)
#define ENGINE_FE_7(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_6(C, __VA_ARGS__)
#define ENGINE_FE_8(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_7(C, __VA_ARGS__)
#define ENGINE_FE_9(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_8(C, __VA_ARGS__)
#define ENGINE_FE_10(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_9(C, __VA_ARGS__)
#define ENGINE_FE_11(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_10(C, __VA_ARGS__)
#define ENGINE_FE_12(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_11(C, __VA_ARGS__)
#define ENGINE_FE_13(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_12(C, __VA_ARGS__)
#define ENGINE_FE_14(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_13(C, __VA_ARGS__)
#define ENGINE_FE_15(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_14(C, __VA_ARGS__)
#define ENGINE_FE_16(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_15(C, __VA_ARGS__)
#define ENGINE_FE_17(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_16(C, __VA_ARGS__)
#define ENGINE_FE_18(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_17(C, __VA_ARGS__)
#define ENGINE_FE_19(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_18(C, __VA_ARGS__)
#define ENGINE_FE_20(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_19(C, __VA_ARGS__)
#define ENGINE_FE_21(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_20(C, __VA_ARGS__)
#define ENGINE_FE_22(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_21(C, __VA_ARGS__)
#define ENGINE_FE_23(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_22(C, __VA_ARGS__)
#define ENGINE_FE_24(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_23(C, __VA_ARGS__)
#define ENGINE_FE_25(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_24(C, __VA_ARGS__)
#define ENGINE_FE_26(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_25(C, __VA_ARGS__)
#define ENGINE_FE_27(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_26(C, __VA_ARGS__)
#define ENGINE_FE_28(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_27(C, __VA_ARGS__)
#define ENGINE_FE_29(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_28(C, __VA_ARGS__)
#define ENGINE_FE_30(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_29(C, __VA_ARGS__)
#define ENGINE_FE_31(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_30(C, __VA_ARGS__)
#define ENGINE_FE_32(C, m, ...) ENGINE_ENTRY_(C, m), ENGINE_FE_31(C, __VA_ARGS__)

// Inside a behaviour class: CALLABLE_METHODS(Class, Base, MethodA, MethodB, ...).
// Lists the methods reachable by name (no arguments, one text argument, or a
// routine) and chains to Base's table. Leaves the class section public.
#define CALLABLE_METHODS(Class, Base, ...)                                                        \
 public:                                                                                          \
  static const ::engine::MethodTable& StaticMethodTable() {                                       \
    static const ::engine::MethodTable table(                                                     \
        &Base::StaticMethodTable(),                                                               \
        {ENGINE_PP_CAT(ENGINE_FE_, ENGINE_PP_NARGS(__VA_ARGS__))(Class, __VA_ARGS__)});           \
    return table;                                                                                 \
  }                                                                                               \
  const ::engine::MethodTable& Methods() const override { return StaticMethodTable(); }

// A method name checked at compile time: METHOD_NAME(RaceControl, StartRace).
// A parameterless method yields a MethodDelegate, one returning Routine a
// RoutineDelegate.
#define METHOD_NAME(Class, member) ::engine::detail::MethodRefMaker::Make<&Class::member>(#member)
