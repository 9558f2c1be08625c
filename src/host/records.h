// Turns plain records into JSON and back.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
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

// What a checking reader found in a text and could live with: a number outside its field's range,
// for which the nearest bound is kept; a key missing, or a value of the wrong kind, which leaves
// its field as it was; a key without a field, which is ignored; a key written twice in one record,
// of which the last is taken; a list of rows without a row; a key value that two rows share.
struct Finding {
  enum class Kind { OutOfRange, Missing, WrongKind, Unknown, Repeated, NoRows, Shared };

  Kind kind;
  std::string place;  // Of the record that holds it: "CardDataList[3]", or empty for the outermost.
  // Of the records that hold it, outermost first, such as {"受击", "受击_2"}. A record without a
  // name goes by its place in the record around it.
  std::vector<std::string> names;
  std::string field;  // "Health", "SpawnProbabilities[1]", or a key that has no field.
  std::string value;  // As the text writes it, when the finding is about it: "-5".
  std::string what;   // "is outside 0 to 256, so 0 is used".
};

// The finding in a few words, each name, key and value in it cut short:
// "row 弓兵 (CardDataList[0]), Health: 1e+39 is outside 0 to 10000, so 10000 is used".
std::string Told(const Finding& finding);

// What a checking reader found: the first few findings in full, and how many there are in all.
struct Findings {
  static constexpr std::size_t kMostKept = 3;

  std::vector<Finding> first;
  std::size_t count = 0;

  bool empty() const { return count == 0; }
  // The first findings as Told, as many as a line has room for, then how many more there are.
  std::string Summary() const;
};

// A field of rows whose value no two rows of a list may share.
template <class Row, class Value>
struct Unique {
  std::string_view name;
  Value Row::*member;
};
template <class Row, class Value>
Unique(std::string_view, Value Row::*) -> Unique<Row, Value>;

// "is outside 0 to 256, so 0 is used"
template <class Number>
std::string OutsideOf(Range<Number> range, Number kept) {
  return Format("is outside {} to {}, so {} is used", range.lowest, range.highest, kept);
}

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
// A number whose range hangs on a field named before it is read with the range that this gives:
//
//     field("Attack", Attack, Camp == CardType_Camp::敌人 ? kEnemyAttack : kAttack);
//
// Where its key is missing or its value of the wrong kind, a number whose default lies outside its
// range takes the nearest bound.
//
// A checking reader keeps the nearest bound of a number out of range and tells it, with every
// other finding, and takes a value of the wrong kind as missing; any other reader refuses such a
// value, and it and the writer pass ranges and rules of rows by.
class Fields {
 public:
  virtual ~Fields() = default;

  template <class T>
  void operator()(std::string_view key, T& value) {
    if (!EnterField(key, {})) return;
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
    const Number fallback = std::clamp(value, range.lowest, range.highest);
    if (!EnterField(key, fallback == value ? std::string() : Format("{}", fallback))) {
      value = fallback;
      return;
    }
    Visit(value, range);
    Leave();
  }

  template <class Number>
  void operator()(std::string_view key, std::vector<Number>& list, Range<Number> range) {
    if (!EnterField(key, {})) return;
    EachOf(list, [&](std::size_t i) { Visit(list[i], range); });
    Leave();
  }

  template <class Row, class... Values>
  void Rows(std::string_view key, std::vector<Row>& rows, Unique<Row, Values>... keys) {
    if (!EnterField(key, {})) return;
    std::tuple<FirstRows<Row, Values>...> firsts{FirstRows<Row, Values>{keys, {}}...};
    EachOf(rows, [&](std::size_t i) {
      Visit(rows[i]);
      if (!checking()) return;
      std::apply([&](auto&... each) { (TellIfShared(key, rows, i, each), ...); }, firsts);
    });
    if (rows.empty() && Count()) Tell({}, Finding::Kind::NoRows, {}, "no rows");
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
    if (found == names.end()) {
      Refuse(Format("unknown member \"{}\"", Excerpt(name)), "is no member of its kind");
      return;
    }
    member = static_cast<Enum>(found - names.begin());
  }

  template <class T>
  void Visit(std::vector<T>& list) {
    EachOf(list, [&](std::size_t i) { Visit(list[i]); });
  }

  template <class Record>
    requires requires(Record& record, Fields& fields) { record.Describe(fields); }
  void Visit(Record& record) {
    if (BeginRecord()) record.Describe(*this);
  }

 private:
  // Where each value of a key is first found among the rows read so far.
  template <class Row, class Value>
  struct FirstRows {
    Unique<Row, Value> key;
    std::unordered_map<Value, std::size_t> index;
  };

  // Visits each element of a list, which a reader makes as long as the text's first.
  template <class T, class Element>
  void EachOf(std::vector<T>& list, const Element& element) {
    const std::optional<std::size_t> size = BeginList(list.size());
    if (!size) return;
    if (reading()) list.assign(*size, T());
    for (std::size_t i = 0; i < *size; ++i) {
      EnterElement(i);
      element(i);
      Leave();
    }
  }

  // Tells of row `i` when an earlier one has the same value of the key.
  template <class Row, class Value>
  void TellIfShared(std::string_view list, const std::vector<Row>& rows, std::size_t i,
                    FirstRows<Row, Value>& firsts) {
    const Value& value = rows[i].*firsts.key.member;
    const auto [first, is_first] = firsts.index.try_emplace(value, i);
    if (is_first || !Count()) return;
    Tell(firsts.key.name, Finding::Kind::Shared, Format("{}", value),
         Format("is also the {} of {}[{}]", firsts.key.name, list, first->second));
  }

  virtual bool reading() const = 0;
  virtual bool checking() const = 0;
  virtual bool Holds(std::string_view key, bool has_value) = 0;
  virtual bool BeginRecord() = 0;  // False when the value is no record.
  virtual std::optional<std::size_t> BeginList(std::size_t size) = 0;  // None when it is no list.
  // False when a reader finds no such key; `used`, when not empty, is the value that then stands in
  // place of the field's default.
  virtual bool EnterField(std::string_view key, std::string_view used) = 0;
  virtual void EnterElement(std::size_t index) = 0;
  virtual void Leave() = 0;
  virtual void NameRecord(const std::string& name) = 0;
  // Of the value being read, which a checking reader passes by as of the wrong kind.
  virtual void Refuse(const std::string& reason, std::string_view finding) = 0;
  // Counts a finding; true when it is among the first few, which are told in full.
  virtual bool Count() = 0;
  // A finding about `field` of the record being read, or about the value being read without one.
  virtual void Tell(std::string_view field, Finding::Kind kind, std::string value,
                    std::string what) = 0;
};

namespace json {

enum class Layout { Compact, Indented };

using Walk = std::function<void(Fields&)>;
// Throws RecordError.
void ReadWith(std::string_view text, const Walk& walk);
// Reads as a checking reader, which gives what it found once the record that holds it has been
// read whole. Throws RecordError when the text is no JSON, or its outermost value is of the wrong
// kind.
Findings ReadChecked(std::string_view text, const Walk& walk);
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
