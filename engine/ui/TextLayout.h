#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace engine {

/// A text broken into lines, in the units of its font size.
struct TextLayout {
  struct Character {
    char32_t code;
    Typeface font;
    float size;
    std::optional<Color> color;
    float advance = 0;
  };
  struct Line {
    std::size_t begin, end;
    float width;
    /// Down from the top of the text.
    float baseline;
  };

  TextLayout(std::string_view text, const TextStyle& style);

  /// Breaks the lines at `width` (0: only where the text does).
  void Break(float width);
  /// Breaks the lines for a box and, if the style allows, finds the scale at which they fit. A side of 0 is no limit.
  void FitInto(Vec2 box);

  TextStyle style;
  std::vector<Character> characters;
  std::vector<Line> lines;
  Vec2 size{0};
  float scale = 1;
  /// What `FitInto` was last given.
  std::optional<Vec2> fittedBox;
};

}  // namespace engine
