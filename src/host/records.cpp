#include "host/records.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <ranges>
#include <utility>

namespace host {

std::string_view ReasonOf(const std::exception& error) {
  std::string_view reason = error.what();
  if (const std::size_t end = reason.find("] "); reason.starts_with('[') && end != reason.npos) {
    reason.remove_prefix(end + 2);
  }
  return reason;
}

}  // namespace host

namespace host::json {
namespace {

using Json = nlohmann::ordered_json;

// How a number was written, for a report.
std::string Written(const Json& number) {
  const bool infinite = number.is_number_float() && !std::isfinite(number.get<double>());
  return infinite ? Format("{}", number.get<double>()) : number.dump();
}

class Reader final : public Fields {
 public:
  Reader(const Json& root, const OnFinding& heed) : steps_{{&root, ""}}, heed_(heed) {}

  // Tells the findings of the outermost record; inner records tell theirs as each ends.
  void Finish() { TellFound(); }

  void Visit(bool& value) override { value = Expect(here().is_boolean(), "true or false"); }
  void Visit(int& value) override { value = Integer<int>(); }
  void Visit(std::int64_t& value) override { value = Integer<std::int64_t>(); }
  void Visit(std::string& value) override { value = Expect(here().is_string(), "a text"); }
  void Visit(float& value) override {
    const double number = Expect(here().is_number(), "a number");
    Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
    value = static_cast<float>(number);
  }

  void Visit(int& value, Range<int> range) override {
    if (!heed_) return Visit(value);
    const Json& number = Expect(here().is_number(), "a whole number");
    // An integer too long for 64 bits arrives as a float. As a double, any integer still lies on
    // the same side of an int's bounds: it is exact up to 2^53, and far beyond them above it.
    const double approximate = number.get<double>();
    Expect(number.is_number_integer() || std::trunc(approximate) == approximate, "a whole number");
    if (approximate >= range.lowest && approximate <= range.highest) {
      value = number.get<int>();
      return;
    }
    value = approximate < range.lowest ? range.lowest : range.highest;
    TellOutOfRange(range, value);
  }

  void Visit(float& value, Range<float> range) override {
    if (!heed_) return Visit(value);
    const double number = Expect(here().is_number(), "a number");
    if (number >= range.lowest && number <= range.highest) {
      value = static_cast<float>(number);
      return;
    }
    value = number < range.lowest ? range.lowest : range.highest;
    TellOutOfRange(range, value);
  }

 private:
  struct Step {
    const Json* value;
    std::string label;
    bool record = false;
    std::string name;               // Of a record, when it has one.
    std::vector<std::string> keys;  // Of a record, that its fields asked for.
    std::vector<Finding> found;     // In a record, waiting for its name.
  };

  template <class Number>
  void TellOutOfRange(Range<Number> range, Number kept) {
    Tell({}, Finding::Kind::OutOfRange,
         Format("{} is outside {} to {}, so {} is used", Written(here()), range.lowest,
                range.highest, kept));
  }

  void Tell(std::string_view field, Finding::Kind kind, std::string what) override {
    if (!heed_) return;
    // The innermost record, or the outermost value when no record is being read.
    const auto after_record =
        std::ranges::find(steps_ | std::views::reverse, true, &Step::record).base();
    const auto holder = after_record == steps_.begin() ? after_record : std::prev(after_record);
    std::string path;
    for (auto step = std::next(holder); step != steps_.end(); ++step) path += step->label;
    if (!field.empty()) path += Format(".{}", field);
    if (path.starts_with('.')) path.erase(0, 1);
    holder->found.push_back({.kind = kind, .field = std::move(path), .what = std::move(what)});
  }

  // Tells what the record that ends, the last step, holds.
  void TellFound() {
    Step& record = steps_.back();
    if (heed_ && record.record) {
      for (const auto& item : record.value->items()) {
        const std::string& key = item.key();
        if (std::ranges::find(record.keys, key) == record.keys.end())
          Tell(key, Finding::Kind::Unknown, "unknown, so ignored");
      }
    }
    if (record.found.empty()) return;
    std::string place;
    std::string row;
    for (std::size_t i = 1; i < steps_.size(); ++i) {
      const Step& step = steps_[i];
      place += step.label;
      if (!step.record) continue;
      if (!row.empty()) row += " / ";
      if (step.name.empty()) {
        row += steps_[i - 1].label.substr(steps_[i - 1].label.starts_with('.') ? 1 : 0);
        row += step.label;
      } else {
        row += step.name;
      }
    }
    for (Finding& found : std::exchange(record.found, {})) {
      found.place = place;
      found.row = row;
      heed_(found);
    }
  }

  const Json& here() const { return *steps_.back().value; }

  const Json& Expect(bool holds, std::string_view what) const {
    if (!holds) Fail(Format("expected {}", what));
    return here();
  }

  template <class T>
  T Integer() const {
    const Json& number = Expect(here().is_number_integer(), "a whole number");
    const bool fits = number.is_number_unsigned() ? std::in_range<T>(number.get<std::uint64_t>())
                                                  : std::in_range<T>(number.get<std::int64_t>());
    return Expect(fits, "a smaller number").template get<T>();
  }

  bool reading() const override { return true; }
  bool Holds(std::string_view key, bool /*has_value*/) override {
    steps_.back().keys.emplace_back(key);
    const auto found = here().find(std::string(key));
    return found != here().end() && !found->is_null();
  }
  void BeginRecord() override {
    Expect(here().is_object(), "an object");
    steps_.back().record = true;
  }
  std::size_t BeginList(std::size_t /*size*/) override {
    return Expect(here().is_array(), "a list").size();
  }
  bool EnterField(std::string_view key) override {
    steps_.back().keys.emplace_back(key);
    const auto found = here().find(std::string(key));
    if (found == here().end()) {
      Tell(key, Finding::Kind::Missing, "missing, so its default is used");
      return false;
    }
    steps_.push_back({&*found, Format("{}{}", steps_.size() > 1 ? "." : "", key)});
    return true;
  }
  void EnterElement(std::size_t index) override {
    steps_.push_back({&here()[index], Format("[{}]", index)});
  }
  void Leave() override {
    TellFound();
    steps_.pop_back();
  }
  void NameRecord(const std::string& name) override { steps_.back().name = name; }
  void Fail(const std::string& reason) const override {
    std::string place;
    for (const Step& step : steps_) place += step.label;
    throw RecordError(place.empty() ? reason : place + ": " + reason);
  }

  std::vector<Step> steps_;
  const OnFinding& heed_;
};

class Writer final : public Fields {
 public:
  explicit Writer(Json& root) : steps_{&root} {}

  void Visit(bool& value) override { here() = value; }
  void Visit(int& value) override { here() = value; }
  void Visit(std::int64_t& value) override { here() = value; }
  void Visit(std::string& value) override { here() = value; }
  void Visit(int& value, Range<int> /*range*/) override { Visit(value); }
  void Visit(float& value, Range<float> /*range*/) override { Visit(value); }
  void Visit(float& value) override {
    // By way of the shortest text, so that 0.3 is not written as 0.30000001192092896.
    const std::string text = Format("{}", value);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    here() = number;
  }

 private:
  Json& here() { return *steps_.back(); }

  bool reading() const override { return false; }
  bool Holds(std::string_view /*key*/, bool has_value) override { return has_value; }
  void BeginRecord() override { here() = Json::object(); }
  std::size_t BeginList(std::size_t size) override {
    here() = Json::array();
    return size;
  }
  bool EnterField(std::string_view key) override {
    steps_.push_back(&here()[std::string(key)]);
    return true;
  }
  void EnterElement(std::size_t index) override { steps_.push_back(&here()[index]); }
  void Leave() override { steps_.pop_back(); }
  void NameRecord(const std::string& /*name*/) override {}
  void Fail(const std::string& reason) const override { throw RecordError(reason); }
  void Tell(std::string_view /*field*/, Finding::Kind /*kind*/, std::string /*what*/) override {}

  std::vector<Json*> steps_;
};

Json Parse(std::string_view text) {
  constexpr int kDeepest = 32;
  try {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kDeepest) throw RecordError("nested too deeply");
      return true;
    });
  } catch (const Json::exception& error) {
    throw RecordError(std::string(ReasonOf(error)));
  }
}

}  // namespace

void ReadWith(std::string_view text, const Walk& walk, const OnFinding& heed) {
  const Json root = Parse(text);
  Reader reader(root, heed);
  walk(reader);
  reader.Finish();
}

std::string WriteWith(Layout layout, const Walk& walk) {
  Json root;
  Writer writer(root);
  walk(writer);
  return root.dump(layout == Layout::Compact ? -1 : 2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace host::json
