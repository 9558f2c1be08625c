// Binds a record to a file in the data directory. Nothing is kept in memory: every query reads the
// file again, and every change writes it at once.
#pragma once

#include <optional>
#include <string_view>

#include "host/component.h"
#include "host/storage.h"

struct SaveSystem {
  template <class T>
  static void Save(std::string_view saveFileName, const T& data) {
    host::storage::Save(saveFileName, data);
  }
  // None when the file is missing, unreadable or damaged. Missing keys take their `defaults`.
  template <class T>
  static std::optional<T> Load(std::string_view saveFileName, const T& defaults = {}) {
    return host::storage::Load(saveFileName, defaults);
  }
  static void DeleteSaveFile(std::string_view saveFileName) { host::storage::Delete(saveFileName); }
  static bool SaveFileExists(std::string_view saveFileName) {
    return host::storage::Exists(saveFileName);
  }
};

template <class T>
class BaseSaveManager : public host::Component {
 public:
  virtual std::string_view SaveFileName() const = 0;

  void Awake() override { LoadData(); }

  T LoadData() const {
    T defaults;
    const bool complete = InitializeData(defaults);
    if (std::optional<T> saved = SaveSystem::Load(SaveFileName(), defaults)) return *saved;

    // Saved without their rows, the defaults would hide those rows from every later run.
    if (complete) SaveData(defaults);
    return defaults;
  }
  void SaveData(const T& data) const { SaveSystem::Save(SaveFileName(), data); }

 protected:
  // Fills a new record with its defaults. False when the table that they come from is missing.
  virtual bool InitializeData(T& data) const = 0;
};
