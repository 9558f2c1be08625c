// What the game tells the terminal that started it.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "host/log.h"

namespace desktop {

// One line on the error stream. Unlike the engine's log, the game cannot switch this off.
void Report(std::string_view line);

// The file and its fault, or that it is missing; then, if given, what the game does without it.
void ReportAsset(const std::filesystem::path& file, std::string_view fault,
                 std::string_view outcome = {});

// Shows the running engine's log: each distinct error once, or every line when `verbose`; and
// every notice about a file, whether the log is switched on or not.
class LogPrinter : public host::Referent {
 public:
  explicit LogPrinter(bool verbose);

 private:
  std::set<std::string> shown_;
};

// While it lives, the error stream leads nowhere. System libraries print pages of complaints as
// they probe for a display or a sound card, where one line of ours says it all.
class Hush {
 public:
  Hush();
  ~Hush();
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;

 private:
  int error_stream_;
};

}  // namespace desktop
