#pragma once
// The text form of a value as the game's logs and saved texts write it: numbers
// in the invariant format (shortest round-trip for floats), text as it is, a
// null or empty optional as nothing, records through their ToString().

#include <charconv>
#include <concepts>
#include <locale>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace TextForm {

template <class T>
concept HasToString = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept Streamable = requires(std::ostream& out, const T& value) { out << value; };

template <class T>
std::string Of(const T& value);

namespace detail {
template <class T>
std::string Number(T value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}
}  // namespace detail

template <class T>
std::string Of(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return detail::Number(value);
  } else if constexpr (std::is_enum_v<T>) {
    return detail::Number(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
    return value ? std::string(value) : std::string();
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
    return {};
  } else if constexpr (std::is_pointer_v<T>) {
    return value ? Of(*value) : std::string();
  } else if constexpr (requires { typename T::element_type; value.get(); }) {
    return value ? Of(*value) : std::string();  // smart pointers
  } else if constexpr (requires { value.has_value(); *value; }) {
    return value.has_value() ? Of(*value) : std::string();  // optional
  } else if constexpr (HasToString<T>) {
    return std::string(value.ToString());
  } else {
    static_assert(Streamable<T>, "no text form for this type");
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
  }
}

}  // namespace TextForm
