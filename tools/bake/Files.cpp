/*
 * Reads, writes and lists files and takes text apart for the other baking code, reporting
 * unreadable files, failed writes and malformed numbers as an Error that names the place.
 */
#include "tools/bake/Files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bake {

std::string ReadFile(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) throw Error(file, "cannot be read");
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  // Flushing before the test brings a full disk to light here; the destructor would swallow the
  // failure.
  if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
    throw Error(file, "cannot be written");
  }
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  // Directory iteration has no specified order, so sorting keeps the result the same from run to
  // run.
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

double ParseNumber(std::string_view text, const std::string& where) {
  double value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // The whole text has to be used up, so "12px" fails, as do an empty text, "inf" and "nan".
  if (error != std::errc() || end != last || !std::isfinite(value)) {
    throw Error(where, "'" + std::string(text) + "' is not a number");
  }
  return value;
}

}  // namespace bake
