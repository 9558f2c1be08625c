/*
 * Runs another program as a child with both output streams sent to a file, and keeps its exit
 * status in status_, since a child can be reaped only once.
 */
#include "window/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "host/files.h"
#include "support/real_time.h"

Process::Process(std::vector<std::string> command) {
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::filesystem::path output = dir_.path() / "output";

  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
  if (id_ > 0) return;

  // Survives execvp, so the program is still told to end if the test dies.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  execvp(argv[0], argv.data());
  _exit(127);
}

Process::~Process() {
  // SIGTERM gets its full wait before SIGKILL ends a program that did not heed it.
  for (const int signal : {SIGTERM, SIGKILL}) {
    if (HasEnded()) return;
    kill(id_, signal);
    ExitStatus();
  }
}

std::string Process::Output() const { return TextOf(dir_.path() / "output"); }

bool Process::HasEnded() {
  int status = 0;
  if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return status_.has_value();
}

int Process::ExitStatus() {
  return Eventually([this] { return HasEnded(); }) ? *status_ : -1;
}
