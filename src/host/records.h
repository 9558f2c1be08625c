// Turns plain records into JSON and back.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/asset_ref.h"
#include "host/text.h"

namespace host {

// Says where the text is wrong, such as "CardDataList[3].Health: expected a number".
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Why the JSON library could not read a text, without its code (such as
// "[json.exception.parse_error.101] "), which tells a player nothing.
std::string_view ReasonOf(const std::exception& error);

// The values that a number of a record may take, both ends included.
template <class T>
struct Range {
  T lowest;
  T highest;
};

// What a heeding reader found in a text and could live with: a number outside its field's range,
// for which the nearest bound is kept; a key missing, which leaves its field as it was; a key
// without a field, which is ignored; a list of rows without a row; a key value that two rows share.
struct Finding {
  enum class Kind { OutOfRange, Missing, Unknown, NoRows, Shared };

  Kind kind;
  std::string place;  // Of the record that holds it: "CardDataList[3]", or empty for the outermost.
  std::string row;  // The names of the records that hold it, outermost first: "受击 / 受击_2".
  std::string field;  // "Health", or "SpawnProbabilities[1]".
  std::string what;   // "-5 is outside 0 to 256, so 0 is used".
};

// A field of rows whose value no two rows of a list may share.
template <class Row, class Value>
struct Unique {
  std::string_view name;
  Value Row::*member;
};
template <class Row, class Value>
Unique(std::string_view, Value Row::*) -> Unique<Row, Value>;

// A record names its fields once, in order, for reading and writing alike:
//
//   void Describe(host::Fields& field) {
//     field("Id", Id);
//     field("Name", Name);
//   }
//
// A field is a number, a flag, a text, a named enumeration, an asset reference, a record, or a
// vector or optional of those. In reading, a missing key leaves its field as it was, and a key
// without a field is ignored.
//
// A list of rows may be asked to hold a row, and to have no two rows that share a key:
//
//     field.Rows("CardDataList", CardDataList, host::Unique{"Id", &CardData::Id});
//
// A number, or each number of a list, may be given the range that the game can live with, and a
// record the text field that names it in reports:
//
//     field.Label("Name", Name);
//     field("Health", Health, {0, 100'000});
//
// A heeding reader keeps the nearest bound of a number out of range and tells it, with every other
// finding; any other reader and the writer pass ranges and rules of rows by.
class Fields {
 public:
  virtual ~Fields() = default;

  template <class T>
  void operator()(std::string_view key, T& value) {
    if (!EnterField(key)) return;
    Visit(value);
    Leave();
  }

  template <class T>
  void operator()(std::string_view key, std::optional<T>& value) {
    if (!Holds(key, value.has_value())) return;
    if (!value) value = T();
    (*this)(key, *value);
  }

  template <class Number>
    requires std::same_as<Number, int> || std::same_as<Number, float>
  void operator()(std::string_view key, Number& value, Range<Number> range) {
    if (!EnterField(key)) return;
    Visit(value, range);
    Leave();
  }

  template <class Number>
  void operator()(std::string_view key, std::vector<Number>& list, Range<Number> range) {
    if (!EnterField(key)) return;
    EachOf(list, [&](std::size_t i) { Visit(list[i], range); });
    Leave();
  }

  template <class Row, class... Values>
  void Rows(std::string_view key, std::vector<Row>& rows, Unique<Row, Values>... keys) {
    if (!EnterField(key)) return;
    EachOf(rows, [&](std::size_t i) {
      Visit(rows[i]);
      if (reading()) (TellIfTaken(key, std::span<const Row>(rows).first(i + 1), keys), ...);
    });
    if (rows.empty()) Tell({}, Finding::Kind::NoRows, "no rows");
    Leave();
  }

  // The field whose text names the record in reports.
  void Label(std::string_view key, std::string& value) {
    (*this)(key, value);
    NameRecord(value);
  }

  virtual void Visit(bool& value) = 0;
  virtual void Visit(int& value) = 0;
  virtual void Visit(std::int64_t& value) = 0;
  virtual void Visit(float& value) = 0;
  virtual void Visit(std::string& value) = 0;
  virtual void Visit(int& value, Range<int> range) = 0;
  virtual void Visit(float& value, Range<float> range) = 0;

  template <class Kind>
  void Visit(AssetRef<Kind>& asset) {
    Visit(asset.path);
  }

  template <NamedEnum Enum>
  void Visit(Enum& member) {
    std::string name(NameOf(member));
    Visit(name);
    const Names names = NamesOf(member);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Fail(Format("unknown member \"{}\"", name));
    member = static_cast<Enum>(found - names.begin());
  }

  template <class T>
  void Visit(std::vector<T>& list) {
    EachOf(list, [&](std::size_t i) { Visit(list[i]); });
  }

  template <class Record>
    requires requires(Record& record, Fields& fields) { record.Describe(fields); }
  void Visit(Record& record) {
    BeginRecord();
    record.Describe(*this);
  }

 private:
  // Visits each element of a list, which a reader makes as long as the text's first.
  template <class T, class Element>
  void EachOf(std::vector<T>& list, const Element& element) {
    const std::size_t size = BeginList(list.size());
    if (reading()) list.assign(size, T());
    for (std::size_t i = 0; i < size; ++i) {
      EnterElement(i);
      element(i);
      Leave();
    }
  }

  // Tells of the last row when an earlier one has the same value of the key.
  template <class Row, class Value>
  void TellIfTaken(std::string_view list, std::span<const Row> rows, Unique<Row, Value> key) {
    const Value& value = rows.back().*key.member;
    const auto first = std::ranges::find(rows, value, key.member);
    if (first == rows.end() - 1) return;
    Tell(key.name, Finding::Kind::Shared,
         Format("{} is also the {} of {}[{}]", value, key.name, list, first - rows.begin()));
  }

  virtual bool reading() const = 0;
  virtual bool Holds(std::string_view key, bool has_value) = 0;
  virtual void BeginRecord() = 0;
  virtual std::size_t BeginList(std::size_t size) = 0;
  virtual bool EnterField(std::string_view key) = 0;
  virtual void EnterElement(std::size_t index) = 0;
  virtual void Leave() = 0;
  virtual void NameRecord(const std::string& name) = 0;
  virtual void Fail(const std::string& reason) const = 0;
  // A finding about `field` of the record being read, or about the value being read without one.
  virtual void Tell(std::string_view field, Finding::Kind kind, std::string what) = 0;
};

namespace json {

enum class Layout { Compact, Indented };

using Walk = std::function<void(Fields&)>;
using OnFinding = std::function<void(const Finding&)>;
// With `heed`, the reader heeds ranges, keys and rules of rows: each finding is given to it once
// the record that holds it has been read whole.
void ReadWith(std::string_view text, const Walk& walk, const OnFinding& heed = {});
std::string WriteWith(Layout layout, const Walk& walk);

// Reads `text` over the values that `record` has. Throws RecordError.
template <class Record>
Record Read(std::string_view text, Record record = {}) {
  ReadWith(text, [&](Fields& fields) { fields.Visit(record); });
  return record;
}

template <class Record>
std::string Write(Record record, Layout layout = Layout::Compact) {
  return WriteWith(layout, [&](Fields& fields) { fields.Visit(record); });
}

}  // namespace json
}  // namespace host
