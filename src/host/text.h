// Formatting, and the names of types and of enumeration members.
#pragma once

#include <fmt/core.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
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

// The text with each control character and each byte that is not part of valid UTF-8 written as an
// escape, such as "\x1b", "\x87" or "\u009b". What a file holds cannot then move, colour or
// retitle a terminal, nor break a line in two. Text without them is given back as it is.
std::string Printable(std::string_view text);
// The same, cut short after `most` characters, an escape counted as the characters it shows: a
// longer text ends in "…", after a whole character or escape.
std::string Printable(std::string_view text, std::size_t most);
// How many characters Printable shows of the text, an escape counted as the characters it shows.
std::size_t PrintedLength(std::string_view text);
// The end of the text, printable, that Printable shows in no more than `most` characters, from a
// whole character or escape on.
std::string PrintableEnd(std::string_view text, std::size_t most);
// What a line quotes of a text from a file, such as a name, a key or a value: printable, and cut
// short after 40 characters.
std::string Excerpt(std::string_view text);

// Whether the text is valid UTF-8 throughout.
bool IsUtf8(std::string_view text);
// The characters of the text. Where it is not valid UTF-8, each run of bytes that begins no valid
// sequence, or begins one cut short, gives one replacement character.
std::u32string DecodeUtf8(std::string_view text);

// A decimal integer with an optional sign and white space around it, and nothing else.
std::optional<int> ParseInt(std::string_view text);
// Whether `text` is such an integer, but one beyond an int's bounds.
bool IsBeyondInt(std::string_view text);
// A number as the game writes one into a file name: decimal digits alone, without a leading zero.
std::optional<std::int64_t> ParseDigits(std::string_view digits);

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
