/*
 * Passes downloads to the HTTPS client with the rules given at construction, sends links through
 * the same launcher as other programs, and measures a clip from its file. A refused link or a
 * failed start ends in the log, and an unreadable clip counts as 0 seconds.
 */
#include "desktop/platform.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <system_error>
#include <thread>

#include "desktop/mixer.h"
#include "desktop/web_address.h"
#include "host/files.h"
#include "host/log.h"
#include "host/settings.h"

namespace desktop {

std::unique_ptr<host::HttpRequest> Platform::Get(const std::string& url) {
  return HttpsGet(url, rules_);
}

void Platform::OpenUrl(const std::string& url) {
  // xdg-open also takes local files and other schemes, so the check must come first.
  if (IsWebAddress(url)) {
    StartProcess("xdg-open", url);
  } else {
    host::log::Error("{} is not an http or https address", url);
  }
}

void Platform::StartProcess(const std::filesystem::path& program, const std::string& argument) {
  std::array<std::string, 2> words{program, argument};
  // These point into `words`, which must outlive the call. No shell splits the argument, so spaces
  // in it survive.
  const std::array<char*, 3> argv{words[0].data(), words[1].data(), nullptr};
  pid_t child = 0;
  if (const int error = ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ)) {
    host::log::Error("cannot start {}: {}", words[0], std::generic_category().message(error));
    return;
  }
  // A child that nobody waits for stays behind as a zombie.
  std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

float Platform::ClipSeconds(const host::Clip& clip) {
  constexpr int kWholeFile = -1;
  // Its length is read from its pages, however long it is.
  host::files::Opened opened =
      host::files::Open(FileOf(clip, host::settings().asset_dir), host::files::kMusic);
  OggVorbis_File stream;
  // When ov_open fails, the file still belongs to `opened`, so ownership is given up only after it
  // succeeds.
  if (!opened.stream || ov_open(opened.stream.get(), &stream, nullptr, 0) != 0) return 0;
  static_cast<void>(opened.stream.release());  // Closed by ov_clear.

  const auto seconds = static_cast<float>(ov_time_total(&stream, kWholeFile));
  ov_clear(&stream);
  return seconds;
}

}  // namespace desktop
