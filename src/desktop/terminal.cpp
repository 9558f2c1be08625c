/*
 * Writes log lines and notices to the error stream through one function, which escapes them and
 * adds the program's prefix, and can silence that stream for a scope by swapping its descriptor.
 */
#include "desktop/terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace desktop {

void Report(std::string_view line) {
  std::fputs(host::Format("fenghuo: {}\n", host::Printable(line)).c_str(), stderr);
}

LogPrinter::LogPrinter(bool verbose) {
  const host::LogType mildest = verbose ? host::LogType::Log : host::LogType::Error;
  host::log::Subscribe(*this, mildest, [this, verbose](const host::LogLine& line) {
    if (line.told) return;  // By the notices below, even when the game has switched its log off.
    const std::string text = line.Text();
    // When verbose, the text is never put in `shown_`, so repeats are printed and the set stays
    // empty.
    if (verbose || shown_.insert(text).second) Report(text);
  });
  host::log::SubscribeNotices(*this, Report);
}

Hush::Hush() : error_stream_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  ::dup2(nowhere, STDERR_FILENO);
  ::close(nowhere);
}

Hush::~Hush() {
  ::dup2(error_stream_, STDERR_FILENO);
  ::close(error_stream_);
}

}  // namespace desktop
