#include "host/records.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <ranges>
#include <utility>

#include "host/json_text.h"

namespace host {

std::string_view ReasonOf(const std::exception& error) {
  std::string_view reason = error.what();
  if (const std::size_t end = reason.find("] "); reason.starts_with('[') && end != reason.npos) {
    reason.remove_prefix(end + 2);
  }
  return reason;
}

std::string Told(const Finding& finding) {
  std::string told;
  if (!finding.place.empty()) {
    std::string names;
    for (const std::string& name : finding.names) {
      names += (names.empty() ? "" : " / ") + Excerpt(name);
    }
    told = Format("row {}", names);
    if (names != finding.place) told += Format(" ({})", finding.place);
    told += ", ";
  }
  if (!finding.field.empty()) told += Excerpt(finding.field) + ": ";
  if (!finding.value.empty()) told += Excerpt(finding.value) + " ";
  return told + finding.what;
}

std::string Findings::Summary() const {
  // With the file's name and what becomes of the file, the line stays within a terminal's width
  // or two.
  constexpr std::size_t kLongest = 200;
  std::string summary;
  std::size_t told = 0;
  for (const Finding& finding : first) {
    const std::string sentence = Told(finding);
    if (told > 0 && PrintedLength(summary) + PrintedLength(sentence) + 2 > kLongest) break;
    summary += (told++ == 0 ? "" : "; ") + sentence;
  }
  if (count > told) summary += Format("; and {} more", count - told);
  return summary;
}

}  // namespace host

namespace host::json {
namespace {

// How a number was written, for a report.
std::string Written(const Json& number) {
  const bool infinite = number.is_number_float() && !std::isfinite(number.get<double>());
  return infinite ? Format("{}", number.get<double>()) : number.dump();
}

class Reader final : public Fields {
 public:
  // A checking reader when given `found`.
  Reader(const Parsed& parsed, Findings* found)
      : steps_{{&parsed.root, ""}}, repeats_(parsed.repeats), found_(found) {}

  // Tells the findings of the outermost record; inner records tell theirs as each ends.
  void Finish() { TellFound(); }

  void Visit(bool& value) override {
    if (Is(here().is_boolean(), "true or false", "neither true nor false")) value = here();
  }
  void Visit(int& value) override { Integer(value); }
  void Visit(std::int64_t& value) override { Integer(value); }
  void Visit(std::string& value) override {
    if (Is(here().is_string(), "a text", "not a text")) value = here();
  }
  void Visit(float& value) override {
    if (!Is(here().is_number(), "a number", "not a number")) return;
    const double number = here();
    if (Is(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number",
           "too large")) {
      value = static_cast<float>(number);
    }
  }

  void Visit(int& value, Range<int> range) override {
    if (!found_) return Visit(value);
    const Json& number = here();
    // An integer too long for 64 bits arrives as a float. As a double, any integer still lies on
    // the same side of an int's bounds: it is exact up to 2^53, and far beyond them above it.
    const bool whole =
        number.is_number_integer() ||
        (number.is_number_float() && std::trunc(number.get<double>()) == number.get<double>());
    if (!IsNumber(whole, "a whole number", value, range)) return;
    const double approximate = number.get<double>();
    if (approximate >= range.lowest && approximate <= range.highest) {
      value = number.get<int>();
      return;
    }
    value = approximate < range.lowest ? range.lowest : range.highest;
    TellOutOfRange(range, value);
  }

  void Visit(float& value, Range<float> range) override {
    if (!found_) return Visit(value);
    if (!IsNumber(here().is_number(), "a number", value, range)) return;
    const double number = here();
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
    std::string name;                    // Of a record, when it has one.
    std::vector<std::string_view> keys;  // Of a record, that its fields asked for, by their names.
    std::vector<Finding> found;          // In a record, waiting for its name.
  };

  template <class Number>
  void TellOutOfRange(Range<Number> range, Number kept) {
    if (Count()) Tell({}, Finding::Kind::OutOfRange, Written(here()), OutsideOf(range, kept));
  }

  // The innermost record, or the outermost value when no record is being read.
  std::vector<Step>::iterator Holder() {
    const auto after_record =
        std::ranges::find(steps_ | std::views::reverse, true, &Step::record).base();
    return after_record == steps_.begin() ? after_record : std::prev(after_record);
  }

  bool Count() override {
    if (!found_) return false;
    ++found_->count;
    return found_->first.size() + Holder()->found.size() < Findings::kMostKept;
  }

  void Tell(std::string_view field, Finding::Kind kind, std::string value,
            std::string what) override {
    const auto holder = Holder();
    std::string path;
    for (auto step = std::next(holder); step != steps_.end(); ++step) path += step->label;
    if (!field.empty()) path += Format(".{}", field);
    if (path.starts_with('.')) path.erase(0, 1);
    holder->found.push_back({.kind = kind,
                             .field = std::move(path),
                             .value = std::move(value),
                             .what = std::move(what)});
  }

  // The place of the last step, as findings give it.
  std::string Place() const {
    std::string place;
    for (std::size_t i = 1; i < steps_.size(); ++i) place += steps_[i].label;
    return place;
  }

  // Tells what the record that ends, the last step, holds: the findings in its fields, the keys
  // that none of them asked for, and the keys that it repeats.
  void TellFound() {
    if (!found_) return;
    if (steps_.back().record) TellUnknownKeys();
    if (!repeats_.empty() && here().is_object()) TellRepeatedKeys();
    PassOnFindings();
  }

  void TellUnknownKeys() {
    const Step& record = steps_.back();
    for (const auto& item : record.value->items()) {
      const std::string& key = item.key();
      if (std::ranges::find(record.keys, key) == record.keys.end() && Count()) {
        Tell(key, Finding::Kind::Unknown, {}, "unknown, so ignored");
      }
    }
  }

  void TellRepeatedKeys() {
    const auto repeated = repeats_.find(Place());
    if (repeated == repeats_.end()) return;
    for (const std::string& key : repeated->second) {
      if (Count()) Tell(key, Finding::Kind::Repeated, {}, "written twice, so the last is used");
    }
  }

  // Gives the findings of the record that ends its place, and the names of the records around it.
  void PassOnFindings() {
    Step& record = steps_.back();
    if (record.found.empty()) return;
    const std::string place = Place();
    std::vector<std::string> names;
    for (std::size_t i = 1; i < steps_.size(); ++i) {
      const Step& step = steps_[i];
      if (!step.record) continue;
      if (step.name.empty()) {
        const std::string_view outer = steps_[i - 1].label;
        names.push_back(Format("{}{}", outer.substr(outer.starts_with('.') ? 1 : 0), step.label));
      } else {
        names.push_back(step.name);
      }
    }
    for (Finding& found : std::exchange(record.found, {})) {
      found.place = place;
      found.names = names;
      found_->first.push_back(std::move(found));
    }
  }

  const Json& here() const { return *steps_.back().value; }

  // Whether the value being read is as expected. When it is not, a checking reader tells of it and
  // leaves its field as it was, and any other reader throws.
  bool Is(bool holds, std::string_view expected, std::string_view finding) {
    if (!holds) Refuse(Format("expected {}", expected), finding);
    return holds;
  }

  void Refuse(const std::string& reason, std::string_view finding) override {
    if (!found_) Fail(reason);
    TellWrongKind(finding, "its default");
  }

  void TellWrongKind(std::string_view finding, std::string_view used) {
    if (Count()) {
      Tell({}, Finding::Kind::WrongKind,
           here().dump(-1, ' ', false, Json::error_handler_t::replace),
           Format("is {}, so {} is used", finding, used));
    }
  }

  // Whether a checking reader finds the number that it expects. Where it does not, the field keeps
  // its default, or the nearest bound of its range where the default lies outside.
  template <class Number>
  bool IsNumber(bool holds, std::string_view expected, Number& value, Range<Number> range) {
    if (holds) return true;
    const Number fallback = std::clamp(value, range.lowest, range.highest);
    TellWrongKind(Format("not {}", expected),
                  fallback == value ? std::string("its default") : Format("{}", fallback));
    value = fallback;
    return false;
  }

  template <class T>
  void Integer(T& value) {
    const Json& number = here();
    if (!Is(number.is_number_integer(), "a whole number", "not a whole number")) return;
    const bool fits = number.is_number_unsigned() ? std::in_range<T>(number.get<std::uint64_t>())
                                                  : std::in_range<T>(number.get<std::int64_t>());
    if (Is(fits, "a smaller number", "too large")) value = number.template get<T>();
  }

  bool reading() const override { return true; }
  bool checking() const override { return found_ != nullptr; }
  bool Holds(std::string_view key, bool /*has_value*/) override {
    steps_.back().keys.push_back(key);
    const auto found = here().find(key);
    return found != here().end() && !found->is_null();
  }
  bool BeginRecord() override {
    if (!Is(here().is_object(), "an object", "not an object")) return false;
    steps_.back().record = true;
    return true;
  }
  std::optional<std::size_t> BeginList(std::size_t /*size*/) override {
    if (!Is(here().is_array(), "a list", "not a list")) return std::nullopt;
    return here().size();
  }
  bool EnterField(std::string_view key, std::string_view used) override {
    steps_.back().keys.push_back(key);
    const auto found = here().find(key);
    if (found == here().end()) {
      if (Count()) {
        Tell(key, Finding::Kind::Missing, {},
             Format("missing, so {} is used", used.empty() ? "its default" : used));
      }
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
  void Fail(const std::string& reason) const {
    const std::string place = Place();
    throw RecordError(place.empty() ? reason : place + ": " + reason);
  }

  std::vector<Step> steps_;
  const Repeats& repeats_;
  Findings* found_;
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
  bool checking() const override { return false; }
  bool Holds(std::string_view /*key*/, bool has_value) override { return has_value; }
  bool BeginRecord() override {
    here() = Json::object();
    return true;
  }
  std::optional<std::size_t> BeginList(std::size_t size) override {
    here() = Json::array();
    return size;
  }
  bool EnterField(std::string_view key, std::string_view /*used*/) override {
    steps_.push_back(&here()[std::string(key)]);
    return true;
  }
  void EnterElement(std::size_t index) override { steps_.push_back(&here()[index]); }
  void Leave() override { steps_.pop_back(); }
  void NameRecord(const std::string& /*name*/) override {}
  void Refuse(const std::string& reason, std::string_view /*finding*/) override {
    throw RecordError(reason);
  }
  bool Count() override { return false; }
  void Tell(std::string_view /*field*/, Finding::Kind /*kind*/, std::string /*value*/,
            std::string /*what*/) override {}

  std::vector<Json*> steps_;
};

}  // namespace

void ReadWith(std::string_view text, const Walk& walk) {
  const Parsed parsed = Parse(text);
  Reader reader(parsed, nullptr);
  walk(reader);
  reader.Finish();
}

Findings ReadChecked(std::string_view text, const Walk& walk) {
  const Parsed parsed = Parse(text);
  // The outermost value can be of no other kind: of such a text, nothing could be used.
  if (!parsed.root.is_object()) throw RecordError("expected an object");
  Findings found;
  Reader reader(parsed, &found);
  walk(reader);
  reader.Finish();
  return found;
}

std::string WriteWith(Layout layout, const Walk& walk) {
  Json root;
  Writer writer(root);
  walk(writer);
  return root.dump(layout == Layout::Compact ? -1 : 2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace host::json
