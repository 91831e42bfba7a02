#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

/// An enumeration that counts from 0 and knows the names of its members. Use at namespace scope.
#define ENGINE_ENUM_PLAIN(Name, ...) \
  enum class Name { __VA_ARGS__ };   \
  constexpr std::string_view EnumSpelling(Name) { return #__VA_ARGS__; }

/// The same, framed by `None` (-1) and `Max` (the number of members).
#define ENGINE_ENUM(Name, ...)                     \
  enum class Name { None = -1, __VA_ARGS__, Max }; \
  constexpr std::string_view EnumSpelling(Name) { return #__VA_ARGS__; }

namespace engine {

template <class E>
concept NamedEnum = requires(E e) {
  EnumSpelling(e);
};

template <class E>
constexpr int ToInt(E e) {
  return static_cast<int>(e);
}

template <class E>
constexpr std::size_t Index(E e) {
  return static_cast<std::size_t>(e);
}

template <class E>
inline constexpr std::size_t kCount = Index(E::Max);

std::vector<std::string_view> SplitEnumSpelling(std::string_view spelling);

/// The names of the members in value order, without the framing `None` and `Max`.
template <NamedEnum E>
const std::vector<std::string_view>& EnumNames() {
  static const std::vector<std::string_view> names = SplitEnumSpelling(EnumSpelling(E{}));
  return names;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values(EnumNames<E>().size());
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
  return values;
}

template <NamedEnum E>
std::string_view NameOf(E e) {
  if (ToInt(e) < 0) return "None";
  return Index(e) < EnumNames<E>().size() ? EnumNames<E>()[Index(e)] : "Max";
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto& names = EnumNames<E>();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  if constexpr (requires { E::None; }) {
    if (name == "None") return E::None;
  }
  return std::nullopt;
}

}  // namespace engine
