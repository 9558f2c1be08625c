#include "host/text.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <memory>

namespace host {

std::string TypeName(std::type_index type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

namespace {

// The conversion of ParseInt, with the library's reason when it fails.
std::errc ConvertInt(std::string_view text, int& value) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::errc::invalid_argument;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return stop == end ? error : std::errc::invalid_argument;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  if (ConvertInt(text, value) != std::errc()) return std::nullopt;
  return value;
}

bool IsBeyondInt(std::string_view text) {
  int ignored = 0;
  return ConvertInt(text, ignored) == std::errc::result_out_of_range;
}

}  // namespace host
