/*
 * Turns text into styled characters, breaks them into lines and shrinks the result until it fits a
 * box. The constructor decodes the text and its tags once; `Break` can then run for one width
 * after another, as `FitInto` does for each scale it tries. Sizes, advances and baselines stay
 * unscaled, with `scale` kept beside them for the painter. Lines are index ranges into
 * `characters`.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Fonts.h"

namespace engine {
namespace {

// As fractions of the font size. The ascent puts capitals in the middle of the line.
constexpr float kLineHeight = 1.25f, kAscent = .975f;
// The largest size a tag can ask for, and the scale below which shrinking gives up.
constexpr float kLargestSize = 300, kSmallestScale = .3f;
// More than any screen can show; it bounds what an enormous text from outside can cost.
constexpr std::size_t kMostCharacters = 16384;
// Counts the brackets. It keeps the search for a closing bracket short in a text full of opening
// ones.
constexpr std::size_t kLongestTag = 24;

/// The tags that are open at some point of a text.
class Tags {
 public:
  explicit Tags(const TextStyle& style) : m_style(style) {}

  /// False for what is no tag of ours or closes nothing; that is shown as it stands.
  bool Apply(std::string_view tag) {
    if (tag == "/b") return Close(m_fonts);
    if (tag == "/size") return Close(m_sizes);
    if (tag == "/color") return Close(m_colors);
    if (tag == "b") {
      m_fonts.push_back(Typeface::Bold);
    } else if (float size = 0; tag.starts_with("size=") && Fields::Parse(tag.substr(5), size)) {
      m_sizes.push_back(std::clamp(size, 1.f, kLargestSize));
    } else if (Color color; tag.starts_with("color=") && Fields::Parse(tag.substr(6), color)) {
      m_colors.push_back(color);
    } else {
      return false;
    }
    return true;
  }

  // The tag opened last wins: in "<size=20>a<size=40>b</size>c" the sizes are 20, 40 and 20.
  // Without a colour tag the colour stays empty and the painter's is used.
  [[nodiscard]] TextLayout::Character Dress(char32_t code) const {
    return {code, m_fonts.empty() ? m_style.font : m_fonts.back(), m_sizes.empty() ? m_style.fontSize : m_sizes.back(),
            m_colors.empty() ? std::nullopt : std::optional(m_colors.back())};
  }

 private:
  // Each kind of tag has its own stack, so tags of different kinds may overlap.
  template <class T>
  static bool Close(std::vector<T>& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
  }

  const TextStyle& m_style;
  std::vector<Typeface> m_fonts;
  std::vector<float> m_sizes;
  std::vector<Color> m_colors;
};

// Scripts from this code on are mostly written without spaces, so a line may end after any of
// their characters.
bool BreaksAfter(char32_t code) {
  constexpr char32_t kFirstIdeographic = 0x2E80;
  return code == ' ' || code >= kFirstIdeographic;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& textStyle) : style(textStyle) {
  Fonts& fonts = Fonts::Inst();
  Tags tags(style);
  for (std::size_t at = 0; at < text.size() && characters.size() < kMostCharacters;) {
    if (style.rich && text[at] == '<') {
      // Counted from the opening bracket: "<b>" gives 2, a tag 1 long and a step of 3.
      const auto length = text.substr(at, kLongestTag).find('>');
      if (length != text.npos && tags.Apply(text.substr(at + 1, length - 1))) {
        at += length + 1;
        continue;
      }
    }
    const char32_t code = Utf8::Next(text, at);
    // A line break is kept for `Break`, with no advance; a tab turns into one space.
    if (code < ' ' && code != '\n' && code != '\t') continue;
    Character& character = characters.emplace_back(tags.Dress(code == '\t' ? ' ' : code));
    if (code != '\n') character.advance = fonts.Advance(character.font, character.code) * character.size;
  }
}

void TextLayout::Break(float width) {
  lines.clear();
  size = Vec2(0);
  fittedBox.reset();
  for (std::size_t begin = 0, next = 0; next < characters.size(); begin = next) {
    std::size_t end = begin, lastBreak = begin;
    for (float pen = 0; end < characters.size() && characters[end].code != '\n'; ++end) {
      pen += characters[end].advance;
      // Spaces may hang over the edge. `end > begin` puts at least one character on each line,
      // without which a narrow width would loop forever. The small tolerance absorbs rounding.
      if (width > 0 && pen > width + .01f && end > begin && characters[end].code != ' ') {
        // With letters 10 wide and a width of 50, "aaa bbb" overflows at its sixth character and
        // goes back to just after the space. A word with no such place is cut where it overflows.
        if (lastBreak > begin) end = lastBreak;
        break;
      }
      if (BreaksAfter(characters[end].code)) lastBreak = end + 1;
    }
    const bool wrapped = end < characters.size() && characters[end].code != '\n';
    // Steps over a line break but not over a wrapped character. It is set before the trailing
    // spaces are trimmed, so they do not start the next line.
    next = wrapped ? end : end + 1;
    while (wrapped && end > begin && characters[end - 1].code == ' ') --end;

    // An empty line is as high as the style's own size.
    float lineWidth = 0, largest = begin == end ? style.fontSize : 0;
    for (std::size_t i = begin; i < end; ++i) {
      lineWidth += characters[i].advance;
      largest = std::max(largest, characters[i].size);
    }
    // Extra spacing goes between lines only: size 40 with a spacing of 1.2 adds 10 before every
    // line but the first.
    if (!lines.empty()) size.y += largest * kLineHeight * (style.lineSpacing - 1);
    lines.push_back({begin, end, lineWidth, size.y + largest * kAscent});
    size = {std::max(size.x, lineWidth), size.y + largest * kLineHeight};
  }
}

void TextLayout::FitInto(Vec2 box) {
  constexpr float kShrinkStep = .95f;
  // The room above the capitals and below the baseline may stick out of the box.
  const float slack = style.fontSize * (kLineHeight - 1);
  const bool wraps = style.wrap || style.maxWidth > 0;
  for (scale = 1;; scale *= kShrinkStep) {
    // The box is brought into unscaled units, so a smaller scale fits more on a line: 300 at .95
    // gives 316.
    Break(wraps ? box.x / scale : 0);
    const bool fits =
        (box.x <= 0 || size.x * scale <= box.x + .5f) && (box.y <= 0 || (size.y - slack) * scale <= box.y);
    // Without shrinking there is one pass. Otherwise it ends at the first scale that fits or the
    // first below the smallest, even if the text still sticks out.
    if (fits || !style.shrink || scale < kSmallestScale) break;
  }
  // Set last, because `Break` clears it.
  fittedBox = box;
}

}  // namespace engine
