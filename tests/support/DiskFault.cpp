/*
 * Makes a path unwritable from construction to destruction, by a folder in its place or a
 * process-wide file size limit of 0.
 */
#include "tests/support/DiskFault.h"

#include <filesystem>

namespace test {

namespace fs = std::filesystem;

DiskFault::DiskFault(std::string path, Way way) : m_path(std::move(path)), m_way(way) {
  if (m_way == Way::Full) {
    getrlimit(RLIMIT_FSIZE, &m_room);
    // The hard limit stays, as an unprivileged process could not raise it again.
    const rlimit full{0, m_room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    return;
  }
  m_keptFile = fs::exists(m_path);
  if (m_keptFile) fs::rename(m_path, m_path + ".kept");
  fs::create_directories(m_path);
}

DiskFault::~DiskFault() {
  if (m_way == Way::Full) {
    setrlimit(RLIMIT_FSIZE, &m_room);
    return;
  }
  std::error_code ignored;
  fs::remove_all(m_path, ignored);
  if (m_keptFile) fs::rename(m_path + ".kept", m_path, ignored);
}

}  // namespace test
