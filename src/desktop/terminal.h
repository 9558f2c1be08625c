// What the game tells the terminal that started it.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "host/log.h"

namespace desktop {

// One line on the error stream, with what may move or colour the terminal escaped. Unlike the
// engine's log, the game cannot switch this off.
void Report(std::string_view line);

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
