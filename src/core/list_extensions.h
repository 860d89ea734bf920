#pragma once
// Helpers over lists (std::vector). Randoms go through engine::Random.

#include <string>
#include <utility>
#include <vector>

#include "core/array_extensions.h"
#include "core/text_form.h"
#include "engine/world/random.h"

class ListExtensions {
 public:
  // Removes and returns the element at the index; the type's default, and
  // nothing removed, for an index outside the list.
  template <class T>
  static T Pop(std::vector<T>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return T{};
    T item = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    return item;
  }

  // Removes and returns a uniformly random element; the default when empty.
  template <class T>
  static T PopRandom(std::vector<T>& list) {
    if (list.empty()) return T{};
    return Pop(list, engine::Random::Range(0, static_cast<int>(list.size())));
  }

  // The function of each element, in order.
  template <class T, class F>
  static auto GetFilteredList(const std::vector<T>& list, F&& function) {
    return ArrayExtensions::GetFilteredArray(list, std::forward<F>(function));
  }

  // "[1, 2, 3]"; "[]" when empty.
  template <class T>
  static std::string ToPrintableString(const std::vector<T>& list) {
    if (list.empty()) return "[]";
    std::string text = "[";
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) text += ", ";
      text += TextForm::Of(static_cast<const T&>(list[i]));
    }
    return text + "]";
  }
};
