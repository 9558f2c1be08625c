#include "host/text.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace host {
namespace {

constexpr unsigned char kDelete = 0x7f;

bool IsContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// How a text starts: with a valid UTF-8 sequence, or with bytes that begin none, or begin one that
// is cut short, to be taken together. Overlong forms, surrogates and code points beyond U+10FFFF
// are not valid.
struct Sequence {
  std::size_t length;  // At least 1.
  bool valid;
};

Sequence SequenceAt(std::string_view text) {
  const auto byte = [&](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
  };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, true};
  unsigned char lowest = 0x80;  // The bounds of the second byte; the later ones are plain.
  unsigned char highest = 0xbf;
  std::size_t length = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) lowest = 0xa0;
    if (lead == 0xed) highest = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) lowest = 0x90;
    if (lead == 0xf4) highest = 0x8f;
  } else {
    return {1, false};
  }
  if (byte(1) < lowest || byte(1) > highest) return {1, false};
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(byte(i))) return {i, false};
  }
  return {length, true};
}

// The length of the valid UTF-8 sequence that `text` starts with, or 0.
std::size_t SequenceLength(std::string_view text) {
  const Sequence sequence = SequenceAt(text);
  return sequence.valid ? sequence.length : 0;
}

}  // namespace

std::string TypeName(std::type_index type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

namespace {

// One character of a text as Printable shows it: its bytes, and the escape that stands for them
// when they need one.
struct Shown {
  std::size_t bytes;
  std::string escape;

  std::size_t width() const { return escape.empty() ? 1 : escape.size(); }
};

Shown ShownAt(std::string_view text) {
  const std::size_t length = SequenceLength(text);
  const auto lead = static_cast<unsigned char>(text[0]);
  if (length == 0 || lead < ' ' || lead == kDelete) return {1, Format("\\x{:02x}", lead)};
  const auto second = static_cast<unsigned char>(length == 2 ? text[1] : 0);
  // U+0080 to U+009F, the second set of controls.
  if (lead == 0xc2 && second < 0xa0) return {length, Format("\\u{:04x}", second)};
  return {length, {}};
}

}  // namespace

std::string Printable(std::string_view text) {
  return Printable(text, std::numeric_limits<std::size_t>::max());
}

std::string Printable(std::string_view text, std::size_t most) {
  std::string shown;
  std::size_t plain = 0;  // Where the text that needs no escape begins.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    const Shown character = ShownAt(text.substr(i));
    characters += character.width();
    if (characters > most) return shown.append(text.substr(plain, i - plain)).append("…");
    if (!character.escape.empty()) {
      shown.append(text.substr(plain, i - plain)).append(character.escape);
      plain = i + character.bytes;
    }
    i += character.bytes;
  }
  if (plain == 0) return std::string(text);
  return shown.append(text.substr(plain));
}

std::size_t PrintedLength(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    const Shown character = ShownAt(text.substr(i));
    characters += character.width();
    i += character.bytes;
  }
  return characters;
}

std::string PrintableEnd(std::string_view text, std::size_t most) {
  std::vector<Shown> characters;
  for (std::size_t i = 0; i < text.size(); i += characters.back().bytes) {
    characters.push_back(ShownAt(text.substr(i)));
  }
  std::size_t start = text.size();
  std::size_t width = 0;
  for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
    width += character->width();
    if (width > most) break;
    start -= character->bytes;
  }
  return Printable(text.substr(start));
}

std::string Excerpt(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  return Printable(text, kLongest);
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceLength(text.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = U'\ufffd';
  constexpr unsigned kLowSixBits = 0x3f;
  std::u32string letters;
  while (!text.empty()) {
    const auto [length, valid] = SequenceAt(text);
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead's own bits lie below its length's ones and the zero after them.
    char32_t letter = length == 1 ? lead : lead & (0x7fU >> length);
    for (std::size_t i = 1; i < length; ++i) {
      letter = letter << 6 | (static_cast<unsigned char>(text[i]) & kLowSixBits);
    }
    letters += valid ? letter : kReplacement;
    text.remove_prefix(length);
  }
  return letters;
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

std::optional<std::int64_t> ParseDigits(std::string_view digits) {
  std::int64_t number = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  if (error != std::errc() || stop != end || digits.starts_with('0') || digits.starts_with('-')) {
    return std::nullopt;
  }
  return number;
}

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
