#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A fault in a source; `where` is a file, with its line if there is one.
struct Error : std::runtime_error {
  Error(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

[[nodiscard]] std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

/// The files at any depth under `folder`, relative to it and sorted.
[[nodiscard]] std::vector<fs::path> ListFiles(const fs::path& folder);

[[nodiscard]] std::vector<std::string> SplitWords(std::string_view text);
[[nodiscard]] double ParseNumber(std::string_view text, const std::string& where);

}  // namespace bake
