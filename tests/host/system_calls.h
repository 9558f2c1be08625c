// Calls of the file system that a test watches, or has refused as a mount of another kind would
// refuse them. They stand in for the system's own, which they pass on to otherwise.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace system_calls {

struct Refusals {
  bool rename_flags = false;         // renameat2 fails as where RENAME_NOREPLACE is unknown.
  bool hard_links = false;           // link fails as on a file system without them.
  int directory_sync = 0;            // When not 0, fsync of a directory fails with this errno.
  std::filesystem::path unwritable;  // access finds this directory not writable.
  bool held_syncs = false;           // fsync of a file waits until Release.
  std::filesystem::path sizeless;    // fstat finds this file empty, as of a file in /proc.
  std::filesystem::path kept;        // unlink fails on it, as on another user's in a sticky folder.
};

// While it stands, the calls are refused as asked and recorded; one at a time.
class Watch {
 public:
  explicit Watch(Refusals refusals = {});
  ~Watch();
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  // The calls recorded since the last take, in order: "fsync <path>", "renameat2" and "link", the
  // last two followed by " refused" where they were.
  std::vector<std::string> Take();
  // Lets the held syncs go on, and those to come.
  void Release();
};

}  // namespace system_calls
