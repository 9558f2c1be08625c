// Formatting, and the names of types and of enumeration members.
#pragma once

#include <fmt/core.h>

#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace host {

template <class... Args>
using FormatText = fmt::format_string<Args...>;

template <class... Args>
std::string Format(FormatText<Args...> text, Args&&... args) {
  return fmt::format(text, std::forward<Args>(args)...);
}

std::string TypeName(std::type_index type);

// A decimal integer with an optional sign and white space around it, and nothing else.
std::optional<int> ParseInt(std::string_view text);
// Whether `text` is such an integer, but one beyond an int's bounds.
bool IsBeyondInt(std::string_view text);

using Names = std::span<const std::string_view>;

// An enumeration that counts from 0 and has a function `host::Names NamesOf(Enum)` beside it.
template <class Enum>
concept NamedEnum = requires(Enum member) {
  { NamesOf(member) } -> std::convertible_to<Names>;
};

template <NamedEnum Enum>
std::string_view NameOf(Enum member) {
  const Names names = NamesOf(member);
  const auto index = static_cast<std::size_t>(member);
  return index < names.size() ? names[index] : "?";
}

}  // namespace host
