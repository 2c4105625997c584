#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

/// One `#include` that runs up a floor.
struct Breach {
  std::string file;     ///< the including file, from the source root
  int line = 0;         ///< its line
  std::string include;  ///< what it includes, as written
  std::string rule;     ///< why it may not, in a sentence
};

/// The house as a table: which folder may include which. A file may include its own floor, the floors that floor
/// names and whatever those may include; a file that an exception names may also include what the exception names.
/// A file belongs to the floor of the longest folder that holds it. See floors.txt for the format.
class Floors {
 public:
  /// Reads a table; throws `std::runtime_error` naming the line of a malformed one.
  [[nodiscard]] static Floors Parse(const std::string& text);

  /// Every breach under `root` (the source tree), in file and line order.
  [[nodiscard]] std::vector<Breach> Check(const std::filesystem::path& root) const;

  /// Whether `file` may include `include` (both from the source root); when not, `rule` says why.
  [[nodiscard]] bool Allows(const std::string& file, const std::string& include, std::string* rule = nullptr) const;

  /// The exceptions that no include has needed so far: each one loosens the house, so a stale one should go.
  [[nodiscard]] std::vector<std::string> Unused() const;

 private:
  struct Floor {
    std::string folder;
    std::vector<std::string> below;  ///< the floors it stands on, or single folders and headers
    std::string what;                ///< what stands here, for the message
  };
  struct Exception {
    std::string pattern;  ///< a file, or a path with `*` for any run of characters
    std::vector<std::string> reaches;
    std::string why;
    mutable bool used = false;
  };

  [[nodiscard]] const Floor* FloorOf(const std::string& path) const;
  [[nodiscard]] const Floor* Named(const std::string& folder) const;
  [[nodiscard]] bool Reaches(const Floor& floor, const std::string& include) const;

  std::vector<Floor> m_floors;
  std::vector<Exception> m_exceptions;
};

/// Prints one breach the way a compiler prints an error, so that an editor can jump to it.
[[nodiscard]] std::string Describe(const Breach& breach);

}  // namespace layers
