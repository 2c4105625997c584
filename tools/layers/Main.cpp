// Fails the build when an #include runs up a floor of the house.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/layers/Floors.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) == "--help") {
    std::cerr << "usage: twoturn-layers SOURCE_ROOT FLOORS_FILE\n"
                 "Reads the #include lines under SOURCE_ROOT against the floors in FLOORS_FILE and fails on any that\n"
                 "runs up a floor.\n";
    return argc == 2 ? 0 : 2;
  }
  std::ifstream in(argv[2]);
  if (!in) {
    std::cerr << argv[2] << ": cannot be read\n";
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // A malformed table and a failure to walk the tree both end in the handler below with 2, which
  // keeps them apart from 1, the result for breaches.
  try {
    const auto floors = layers::Floors::Parse(text.str());
    const auto breaches = floors.Check(argv[1]);
    // The table is named relative to the source root, like the files in the breaches.
    const auto table = std::filesystem::path(argv[2]).lexically_proximate(argv[1]).generic_string();
    for (const auto& breach : breaches) std::cerr << layers::Describe(breach) << " [" << table << "]\n";
    // This must follow Check, which sets the marks that Unused reads. The warnings leave the exit
    // code as it is.
    for (const auto& pattern : floors.Unused()) {
      std::cerr << table << ": warning: the exception for " << pattern << " is needed by no include\n";
    }
    return breaches.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << argv[2] << ": " << error.what() << "\n";
    return 2;
  }
}
