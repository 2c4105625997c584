#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/render/Graphic.h"

namespace engine {

class Text;

/// One line of typed or pasted text. It shows it in its `label` text, shows its `placeholder` node while empty, and
/// draws the caret in its own colour.
class InputField : public Graphic, public PointerReceiver, public KeyReceiver {
 public:
  [[nodiscard]] const std::string& GetText() const { return m_text; }
  void SetText(std::string text);
  [[nodiscard]] bool IsFocused() const;

  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Paint(Painter& painter) override;
  [[nodiscard]] bool Wants(PointerKind kind) const override;
  void OnPointer(const PointerEvent& event) override;
  void OnText(const std::string& utf8) override;
  void OnKey(Key key) override;

  Signal<const std::string&> onValueChanged, onEndEdit;
  /// In characters.
  int limit = 256;

 private:
  void Edit(std::size_t from, std::size_t to, const std::string& replacement);
  void MoveCaret(std::size_t caret);
  [[nodiscard]] float WidthTo(std::size_t end) const;

  Ref<Text> m_label;
  Ref<Node> m_placeholder;
  std::string m_text;
  /// Byte offsets of the caret and of the first character shown.
  std::size_t m_caret = 0, m_first = 0;
  double m_caretMoved = 0;
};

}  // namespace engine
