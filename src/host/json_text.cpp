#include "host/json_text.h"

#include <unordered_map>
#include <utility>

#include "host/records.h"

namespace host::json {
namespace {

// The library's reason, with the text that it quotes cut short.
std::string ReasonWithExcerpt(std::string_view reason) {
  constexpr std::string_view kQuoteStart = "last read: '";
  const std::size_t start = reason.find(kQuoteStart);
  const std::size_t end = reason.rfind('\'');
  if (start == reason.npos || end < start + kQuoteStart.size()) return std::string(reason);
  const std::size_t quoted = start + kQuoteStart.size();
  return Format("{}{}{}", reason.substr(0, quoted), Excerpt(reason.substr(quoted, end - quoted)),
                reason.substr(end));
}

// Builds the values of a text as the library would, but finds the keys that an object repeats,
// takes each key in a time that does not grow with the object, and refuses a value nested too
// deeply.
class Builder final : public nlohmann::json_sax<Json> {
 public:
  Parsed Take() { return std::move(parsed_); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t& value) override { return Add(std::move(value)); }

  bool start_object(std::size_t /*elements*/) override { return Open(Json::object()); }
  bool key(string_t& key) override {
    Container& object = open_.back();
    const auto [entry, is_new] = object.keys.try_emplace(key, Key{object.keys.size()});
    if (!is_new && !std::exchange(entry->second.repeated, true)) object.repeated.push_back(key);
    object.key = &entry->first;
    return true;
  }
  bool end_object() override {
    Container& object = open_.back();
    if (!object.repeated.empty()) {
      std::string place;
      for (std::size_t i = 1; i < open_.size(); ++i) place += open_[i].label;
      parsed_.repeats.emplace(std::move(place), std::move(object.repeated));
    }
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t /*elements*/) override { return Open(Json::array()); }
  bool end_array() override {
    open_.pop_back();
    return true;
  }

  bool parse_error(std::size_t /*position*/, const std::string& /*last_token*/,
                   const nlohmann::detail::exception& error) override {
    throw RecordError(ReasonWithExcerpt(ReasonOf(error)));
  }

 private:
  struct Key {
    std::size_t index;  // In the object.
    bool repeated = false;
  };

  struct Container {
    Json* value;
    std::string label;  // As a reader's step has it: "CardDataList", ".Name" or "[3]".
    std::unordered_map<std::string, Key> keys;  // Of an object.
    const std::string* key = nullptr;           // Whose value comes next.
    std::vector<std::string> repeated;
  };

  bool Open(Json&& value) {
    constexpr std::size_t kDeepest = 32;
    if (open_.size() > kDeepest) throw RecordError("nested too deeply");
    std::string label;
    if (!open_.empty()) {
      const Container& outer = open_.back();
      label = outer.value->is_array() ? Format("[{}]", outer.value->size())
                                      : Format("{}{}", open_.size() > 1 ? "." : "", *outer.key);
    }
    Json* added = Add(std::move(value));
    open_.push_back({.value = added, .label = std::move(label)});
    return true;
  }

  // Gives the place of the new value, which stays put while the value is open: nothing is added
  // to the list or object around it meanwhile.
  template <class Value>
  Json* Add(Value&& value) {
    if (open_.empty()) {
      parsed_.root = std::forward<Value>(value);
      return &parsed_.root;
    }
    Container& outer = open_.back();
    if (outer.value->is_array()) {
      outer.value->push_back(std::forward<Value>(value));
      return &outer.value->back();
    }
    // The object's own search for a key runs through all that it holds.
    auto& pairs = static_cast<Json::object_t::Container&>(outer.value->get_ref<Json::object_t&>());
    const std::size_t index = outer.keys.at(*outer.key).index;
    if (index < pairs.size()) {
      pairs[index].second = std::forward<Value>(value);  // The last of a repeated key wins.
    } else {
      pairs.emplace_back(*outer.key, std::forward<Value>(value));
    }
    return &pairs[index].second;
  }

  Parsed parsed_;
  std::vector<Container> open_;
};

}  // namespace

Parsed Parse(std::string_view text) {
  Builder builder;
  Json::sax_parse(text, &builder);
  return builder.Take();
}

}  // namespace host::json
