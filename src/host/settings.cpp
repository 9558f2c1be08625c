/*
 * Derives the asset folder from the path that Linux gives for the running program.
 */
#include "host/settings.h"

namespace host {

std::filesystem::path InstalledAssetDir() {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  return program.parent_path().parent_path() / "share/fenghuo";
}

}  // namespace host
