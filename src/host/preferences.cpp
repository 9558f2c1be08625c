#include "host/preferences.h"

#include "host/storage.h"

namespace host::preferences {
namespace {

constexpr std::string_view kFileName = "Preferences.json";

struct Entry {
  std::string key;
  int value = 0;

  void Describe(Fields& field) {
    field("key", key);
    field("value", value);
  }
};

struct Preferences {
  std::vector<Entry> entries;

  void Describe(Fields& field) { field("entries", entries); }

  int& operator[](std::string_view key) {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return (found != entries.end() ? *found : entries.emplace_back(Entry{std::string(key)})).value;
  }
};

Preferences Load() { return storage::Load<Preferences>(kFileName).value_or(Preferences()); }

}  // namespace

int GetInt(std::string_view key) { return Load()[key]; }

void SetInt(std::string_view key, int value) {
  Preferences preferences = Load();
  preferences[key] = value;
  storage::Save(kFileName, preferences);
}

}  // namespace host::preferences
