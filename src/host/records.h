// Turns plain records into JSON and back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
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

  virtual void Visit(bool& value) = 0;
  virtual void Visit(int& value) = 0;
  virtual void Visit(std::int64_t& value) = 0;
  virtual void Visit(float& value) = 0;
  virtual void Visit(std::string& value) = 0;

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
    const std::size_t size = BeginList(list.size());
    if (reading()) list.assign(size, T());
    for (std::size_t i = 0; i < size; ++i) {
      EnterElement(i);
      Visit(list[i]);
      Leave();
    }
  }

  template <class Record>
    requires requires(Record& record, Fields& fields) { record.Describe(fields); }
  void Visit(Record& record) {
    BeginRecord();
    record.Describe(*this);
  }

 private:
  virtual bool reading() const = 0;
  virtual bool Holds(std::string_view key, bool has_value) const = 0;
  virtual void BeginRecord() = 0;
  virtual std::size_t BeginList(std::size_t size) = 0;
  virtual bool EnterField(std::string_view key) = 0;
  virtual void EnterElement(std::size_t index) = 0;
  virtual void Leave() = 0;
  virtual void Fail(const std::string& reason) const = 0;
};

namespace json {

enum class Layout { Compact, Indented };

using Walk = std::function<void(Fields&)>;
void ReadWith(std::string_view text, const Walk& walk);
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
