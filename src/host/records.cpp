#include "host/records.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace host::json {
namespace {

using Json = nlohmann::ordered_json;

class Reader final : public Fields {
 public:
  explicit Reader(const Json& root) : steps_{{&root, ""}} {}

  void Visit(bool& value) override { value = Expect(here().is_boolean(), "true or false"); }
  void Visit(int& value) override { value = Integer<int>(); }
  void Visit(std::int64_t& value) override { value = Integer<std::int64_t>(); }
  void Visit(std::string& value) override { value = Expect(here().is_string(), "a text"); }
  void Visit(float& value) override {
    const double number = Expect(here().is_number(), "a number");
    Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
    value = static_cast<float>(number);
  }

 private:
  struct Step {
    const Json* value;
    std::string label;
  };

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
  bool Holds(std::string_view key, bool /*has_value*/) const override {
    const auto found = here().find(std::string(key));
    return found != here().end() && !found->is_null();
  }
  void BeginRecord() override { Expect(here().is_object(), "an object"); }
  std::size_t BeginList(std::size_t /*size*/) override {
    return Expect(here().is_array(), "a list").size();
  }
  bool EnterField(std::string_view key) override {
    const auto found = here().find(std::string(key));
    if (found == here().end()) return false;
    steps_.push_back({&*found, Format("{}{}", steps_.size() > 1 ? "." : "", key)});
    return true;
  }
  void EnterElement(std::size_t index) override {
    steps_.push_back({&here()[index], Format("[{}]", index)});
  }
  void Leave() override { steps_.pop_back(); }
  void Fail(const std::string& reason) const override {
    std::string place;
    for (const Step& step : steps_) place += step.label;
    throw RecordError(place.empty() ? reason : place + ": " + reason);
  }

  std::vector<Step> steps_;
};

class Writer final : public Fields {
 public:
  explicit Writer(Json& root) : steps_{&root} {}

  void Visit(bool& value) override { here() = value; }
  void Visit(int& value) override { here() = value; }
  void Visit(std::int64_t& value) override { here() = value; }
  void Visit(std::string& value) override { here() = value; }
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
  bool Holds(std::string_view /*key*/, bool has_value) const override { return has_value; }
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
  void Fail(const std::string& reason) const override { throw RecordError(reason); }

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
    throw RecordError(error.what());
  }
}

}  // namespace

void ReadWith(std::string_view text, const Walk& walk) {
  const Json root = Parse(text);
  Reader reader(root);
  walk(reader);
}

std::string WriteWith(Layout layout, const Walk& walk) {
  Json root;
  Writer writer(root);
  walk(writer);
  return root.dump(layout == Layout::Compact ? -1 : 2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace host::json
