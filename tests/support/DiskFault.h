#pragma once

#include <sys/resource.h>

#include <string>

namespace test {

/// While it lives, the disk refuses the file at `path`: a folder stands where it goes, or no file of the process may
/// grow at all, as on a full disk (`ulimit -f 0`; the game ignores the signal that comes with the failure). What was
/// at the path is put back afterwards.
class DiskFault {
 public:
  enum class Way { Folder, Full };
  DiskFault(std::string path, Way way);
  ~DiskFault();
  DiskFault(const DiskFault&) = delete;
  DiskFault& operator=(const DiskFault&) = delete;

 private:
  std::string m_path;
  Way m_way;
  bool m_keptFile = false;
  rlimit m_room{};
};

}  // namespace test
