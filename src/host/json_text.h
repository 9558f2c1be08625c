// A JSON text parsed whole, with the keys that its objects repeat, which the library would let
// pass unseen.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace host::json {

using Json = nlohmann::ordered_json;

// The keys that an object of a text holds more than once, each named once, by the place of the
// object as a reader gives it: "CardDataList[3]".
using Repeats = std::map<std::string, std::vector<std::string>, std::less<>>;

struct Parsed {
  Json root;
  Repeats repeats;
};

// Takes each key in a time that does not grow with its object, and refuses a value nested too
// deeply. Throws RecordError.
Parsed Parse(std::string_view text);

}  // namespace host::json
