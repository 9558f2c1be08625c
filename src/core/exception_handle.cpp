/*
 * Shows logged errors on the overlay, can write them to files, and serves the overlay's two
 * buttons. Awake works out the paths and, if IsHandler is set, subscribes handler_2 to errors
 * until OnDestory ends the subscription. Handler uses those paths, so it has to be called after
 * Awake, and SSS needs the label and the callback that WireHealToggle stores.
 */
#include "core/exception_handle.h"

#include <chrono>
#include <string>
#include <system_error>
#include <utility>

#include "host/engine.h"
#include "host/files.h"
#include "host/platform.h"
#include "host/settings.h"
#include "host/time.h"

namespace {

constexpr float kFastTimeScale = 5;
constexpr host::LogType kMildestError = host::LogType::Error;

// Year, month and day, then hours, minutes and seconds.
std::string Stamp(std::chrono::local_seconds moment, char in_date, char in_time) {
  // Splits the moment into its day and the time since that day's midnight.
  const auto midnight = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss time(moment - midnight);
  return host::Format("{:04}{}{:02}{}{:02} {:02}{}{:02}{}{:02}", static_cast<int>(date.year()),
                      in_date, static_cast<unsigned>(date.month()), in_date,
                      static_cast<unsigned>(date.day()), time.hours().count(), in_time,
                      time.minutes().count(), in_time, time.seconds().count());
}

}  // namespace

void Exception_handle::WireHealToggle(host::Label& button_label, std::function<bool()> toggle) {
  sss = &button_label;
  toggle_full_heal_ = std::move(toggle);
}

void Exception_handle::Awake() {
  LogPath = host::settings().asset_dir.parent_path();
  BugExePath = LogPath / "Bug.exe";
  // The paths are set before this return, so Handler has them even when errors are not shown.
  if (!IsHandler) return;

  host::log::Subscribe(*this, kMildestError, [this](const host::LogLine& line) {
    handler_2(line.message, line.trace, line.type);
  });
}

void Exception_handle::OnDestory() { host::log::Unsubscribe(*this); }

void Exception_handle::GameSpeed() { host::time::SetScale(kFastTimeScale); }

// The label names what the next press does.
void Exception_handle::SSS() { sss->text = toggle_full_heal_() ? "不恢复" : "恢复"; }

void Exception_handle::handler_2(std::string_view logString, std::string_view stackTrace,
                                 host::LogType type) {
  // The subscription already asks for errors only; this holds direct calls to the same limit.
  if (type < kMildestError) return;
  exepat_txt->text = host::Format("LogType:{}\n[exception message]:{}\n[stack trace]：{}",
                                  host::NameOf(type), logString, stackTrace);
}

void Exception_handle::Handler(std::string_view logString, std::string_view stackTrace,
                               host::LogType type) {
  if (type < kMildestError) return;

  // One moment serves both the file name and the entry, so the two agree. It is cut to whole
  // seconds, so errors within the same second are appended to one file.
  const auto now = std::chrono::floor<std::chrono::seconds>(host::LocalNow());
  // Underscores stand in for the colons of the time, which Windows does not allow in file names:
  // 7:08:09 becomes 07_08_09.
  const std::filesystem::path log_file = LogPath / (Stamp(now, '_', '_') + ".log");
  // With an error code these checks do not throw on a file system error; they return false and the
  // step is skipped.
  std::error_code ignored;
  if (std::filesystem::is_directory(LogPath, ignored)) {
    const std::string entry =
        host::Format("[time]:{}\r\n[type]:{}\r\n[exception message]:{}\r\n[stack trace]:{}\r\n",
                     Stamp(now, '-', ':'), host::NameOf(type), logString, stackTrace);
    // A failed write is logged as a warning, not as another error, and the steps below still run.
    if (const std::error_code error = host::files::Append(log_file, entry)) {
      host::log::Warning("cannot write {}: {}", log_file.string(), error.message());
    }
  }
  if (std::filesystem::is_regular_file(BugExePath, ignored)) {
    host::platform().StartProcess(BugExePath, log_file.string());
  }
  // Comes last, so that the entry is written and the reporter started before the game is told to
  // quit.
  if (IsQuitWhenException) host::Quit();
}
