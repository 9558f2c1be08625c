// Another program, with what it prints on record.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/session.h"

// Ends the program if it is still running at the end of the test, or when the test itself dies.
class Process {
 public:
  explicit Process(std::vector<std::string> command);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  std::string Output() const;  // Both streams, so far.
  bool HasSaid(std::string_view text) const { return Output().find(text) != std::string::npos; }

  bool HasEnded();
  pid_t id() const { return id_; }

  // Waits for the end. -1 when the program does not end, or is killed by a signal.
  int ExitStatus();

 private:
  TempDir dir_;
  pid_t id_;
  std::optional<int> status_;
};
