#pragma once

#include <array>
#include <memory>
#include <set>

#include "tools/bake/Files.h"

namespace bake {

/// One sprite, as a plain SVG document that needs nothing but the pictures of its emoji beside it.
struct Drawing {
  std::string name;   ///< Its resource path.
  std::string where;  ///< The file and line that it comes from.
  std::string svg;
  std::string atlas;  ///< Set apart from the rest of its folder's atlas, with the others of this name.
  std::set<std::string> emoji;
  std::array<double, 2> size{};    ///< In canvas units.
  std::array<double, 4> border{};  ///< Left, top, right and bottom, in canvas units.
  int width = 0;                   ///< In pixels.
  int height = 0;
};

/// The file in which a drawing expects the picture of `emoji`.
[[nodiscard]] std::string EmojiFile(const std::string& emoji);

/// Reads `.svg` files and `.sprites` sheets, and resolves their colour names, shared definitions and emoji.
class DrawingReader {
 public:
  static constexpr const char* kPaletteFile = "Palette.sprites";

  explicit DrawingReader(fs::path sourceDir);
  ~DrawingReader();

  /// The sprites of `file`, a path relative to the source folder.
  [[nodiscard]] std::vector<Drawing> Read(const fs::path& file) const;

  class Sheet;

 private:
  fs::path sourceDir_;
  std::unique_ptr<Sheet> palette_;
};

}  // namespace bake
