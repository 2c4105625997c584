#pragma once

#include <string>
#include <vector>

namespace test {

/// Something that reads bytes from outside, and a few inputs that it understands.
struct FuzzTarget {
  const char* name;
  void (*read)(const std::string& bytes);
  std::vector<std::string> (*seeds)();
};

[[nodiscard]] std::vector<FuzzTarget> FuzzTargets();

}  // namespace test
