// The developer's overlay: it shows the last error, speeds the game up and toggles the full heal.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "host/component.h"
#include "host/label.h"
#include "host/log.h"

class Exception_handle final : public host::Component {
 public:
  bool IsHandler = false;           // Whether to show errors; read on creation.
  bool IsQuitWhenException = true;  // For the file logger.
  host::Handle<host::Label> exepat_txt;

  // `toggle` flips the battle's `Is下一轮恢复`, which this layer cannot see, and gives its new
  // value.
  void WireHealToggle(host::Label& button_label, std::function<bool()> toggle);

  void Awake() override;
  void OnDestroy() override { OnDestory(); }
  void OnDestory();

  // The two buttons.
  void GameSpeed();
  void SSS();

  // Shows an error in `exepat_txt`.
  void handler_2(std::string_view logString, std::string_view stackTrace, host::LogType type);
  // The file logger: writes an error to a dated file beside the assets and starts the reporter.
  void Handler(std::string_view logString, std::string_view stackTrace, host::LogType type);

 private:
  std::filesystem::path LogPath;
  std::filesystem::path BugExePath;
  host::Handle<host::Label> sss;
  std::function<bool()> toggle_full_heal_;
};
