#pragma once
// Helpers over arrays (std::vector used as a fixed-size array). Randoms go
// through engine::Random.

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/debug.h"
#include "core/text_form.h"
#include "engine/world/random.h"

class ArrayExtensions {
 public:
  // A uniformly random element; the type's default for an empty array.
  template <class T>
  static T GetRandom(const std::vector<T>& array) {
    if (array.empty()) return T{};
    return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
  }

  // Indices outside the array change nothing (one error line).
  template <class T>
  static void Swap(std::vector<T>& array, int i, int j) {
    if (i < 0 || j < 0 || static_cast<size_t>(i) >= array.size() || static_cast<size_t>(j) >= array.size()) {
      Debug::LogError("ArrayExtensions.Swap: index outside the array");
      return;
    }
    using std::swap;
    swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
  }

  // The function of each element, in order.
  template <class T, class F>
  static auto GetFilteredArray(const std::vector<T>& array, F&& function) {
    std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> result;
    result.reserve(array.size());
    for (const auto& item : array) result.push_back(function(item));
    return result;
  }

  // "{1, 2, 3}"; "{}" when empty.
  template <class T>
  static std::string ToPrintableString(const std::vector<T>& array) {
    return ToPrintableString(array, [](const T& item) { return TextForm::Of(item); });
  }
  template <class T, class F>
  static std::string ToPrintableString(const std::vector<T>& array, F&& function) {
    if (array.empty()) return "{}";
    std::string text = "{";
    for (size_t i = 0; i < array.size(); ++i) {
      if (i > 0) text += ", ";
      text += function(array[i]);
    }
    return text + "}";
  }
  // One inner array per line: "{\n\t{1, 2},\n\t{3}\n}".
  template <class T>
  static std::string ToPrintableString(const std::vector<std::vector<T>>& array) {
    if (array.empty()) return "{}";
    std::string text = "{\n\t";
    for (size_t i = 0; i < array.size(); ++i) {
      if (i > 0) text += ",\n\t";
      text += ToPrintableString(array[i]);
    }
    return text + "\n}";
  }
};
