#pragma once

#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/render/Graphic.h"

namespace engine {

struct TextLayout;

ENGINE_ENUM(Typeface, Bold, Medium)
ENGINE_ENUM(TextAlign, Left, Center, Right)
ENGINE_ENUM(TextVAlign, Top, Middle, Bottom)
/// Which sides of a node follow its content.
ENGINE_ENUM(AutoSize, None, Width, Height, Both)

struct TextStyle {
  Typeface font = Typeface::Bold;
  float fontSize = 32;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = false;
  /// Reads <color=#rrggbb>, <size=N> and <b> tags. Turn it off for what a player or a server wrote.
  bool rich = true;
  /// Gets smaller when it would not fit its rectangle.
  bool shrink = true;
  float lineSpacing = 1;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  /// How far below the text a copy of its outline, or of itself, is drawn in the outline colour.
  float shadow = 0;
  AutoSize autoSize = AutoSize::None;
  /// With an automatic width, the text wraps here; 0 is no limit.
  float maxWidth = 0;
};

/// UTF-8 text in the node's rectangle. A side of the rectangle that is 0 sets no limit.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  [[nodiscard]] const std::string& GetText() const { return m_text; }
  void SetText(std::string text);
  [[nodiscard]] const TextStyle& Style() const { return m_style; }
  void SetStyle(const TextStyle& style);
  /// The room that the text needs at its full size, wrapped at the node's width if it wraps.
  [[nodiscard]] Vec2 PreferredSize() const;
  /// The width of other text in this style, on one line.
  [[nodiscard]] float WidthOf(const std::string& text) const;
  /// Resizes the node if the style says so; setting the text or the style does it too.
  void FitNode();

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void Paint(Painter& painter) override;

 protected:
  float m_pixelsPerUnit = 1;

 private:
  std::string m_text;
  TextStyle m_style;
  std::unique_ptr<TextLayout> m_layout;
};

/// Text in the world: a font size of 100 is one world unit.
class SceneText : public Text {
 public:
  SceneText() { m_pixelsPerUnit = 100; }
};

}  // namespace engine
