/*
 * Edits one line of text kept as UTF-8 bytes, with the caret held as a byte offset into it.
 * Typing, erasing and `SetText` all go through `Edit`, which replaces a byte range and ends in
 * `MoveCaret`, where the part of the text that the label shows is chosen. A press turns a screen
 * position back into an offset by measuring that same part, and `Paint` measures it once more to
 * place the caret. The label has to be bound before any of this runs, because its style does the
 * measuring.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Singles.h"
#include "engine/core/Utf8.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct SolidTexture {
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>(4, 255));
};

/// The first `count` characters that belong on one line of text.
std::string Printable(std::string_view text, int count) {
  std::string kept;
  // A zero or negative `count` keeps nothing, as when the text is already at its limit.
  for (std::size_t at = 0; at < text.size() && count > 0;) {
    const std::size_t start = at;
    const char32_t code = Utf8::Next(text, at);
    // Line breaks and tabs are control characters too, so "a\nb" becomes "ab". What is skipped
    // does not use up `count`.
    if (code < ' ' || code == 0x7F || code == Utf8::kReplacement) continue;
    kept += text.substr(start, at - start);
    --count;
  }
  return kept;
}

int LengthOf(std::string_view text) {
  int length = 0;
  for (std::size_t at = 0; at < text.size(); ++length) Utf8::Next(text, at);
  return length;
}

// At the end it stays where it is, so Right and Delete need no check of their own.
std::size_t NextOffset(std::string_view text, std::size_t at) {
  if (at < text.size()) Utf8::Next(text, at);
  return at;
}

}  // namespace

void InputField::Bind(Fields& fields) {
  Graphic::Bind(fields);
  ENGINE_BIND(fields, limit);
  fields("label", m_label);
  fields.Optional("placeholder", m_placeholder);
}

// Offsets and widths only match the label if it shows the text as it stands: no tags read, one
// line, full size, starting at the left edge from which the caret is measured.
void InputField::OnCreate() {
  TextStyle style = m_label->Style();
  style.rich = style.wrap = style.shrink = false;
  style.align = TextAlign::Left;
  m_label->SetStyle(style);
  MoveCaret(m_caret);
}

bool InputField::IsFocused() const { return Input::Inst().Focus() == this; }

void InputField::SetText(std::string text) { Edit(0, m_text.size(), text); }

// `from` and `to` are byte offsets that must lie between characters. The limit is applied after
// erasing, so what is replaced makes room: with a limit of 5, putting "xyz" over the "cd" of
// "abcde" gives "abxye".
void InputField::Edit(std::size_t from, std::size_t to, const std::string& replacement) {
  const std::string before = m_text;
  m_text.erase(from, to - from);
  const std::string inserted = Printable(replacement, limit - LengthOf(m_text));
  m_text.insert(from, inserted);
  // The old offset may now fall inside a character or past the end; `MoveCaret` steps forward
  // again from 0.
  m_first = 0;
  MoveCaret(from + inserted.size());
  // Raised last, so that a listener finds the text, caret and label already up to date.
  if (m_text != before) onValueChanged(m_text);
}

// `end` must not lie before `m_first`, or the unsigned subtraction wraps round.
float InputField::WidthTo(std::size_t end) const { return m_label->WidthOf(m_text.substr(m_first, end - m_first)); }

void InputField::MoveCaret(std::size_t caret) {
  m_caret = caret;
  // Restarts the blink, so the caret is visible right after each move.
  m_caretMoved = Clock::Inst().RealTime();

  // Only the characters around the caret that fit the label are shown.
  const float room = m_label->GetNode().Size().x;
  // A caret left of the shown part becomes its start; otherwise characters drop off the left until
  // the caret fits. With room for 100 and letters 30 wide, a caret at 5 moves the start from 0 to
  // 2, where the width is 90.
  m_first = std::min(m_first, caret);
  while (m_first < caret && WidthTo(caret) > room) m_first = NextOffset(m_text, m_first);
  std::size_t end = caret;
  while (end < m_text.size() && WidthTo(NextOffset(m_text, end)) <= room) end = NextOffset(m_text, end);
  m_label->SetText(m_text.substr(m_first, end - m_first));
  if (m_placeholder) m_placeholder->SetActive(m_text.empty());
}

bool InputField::Wants(PointerKind kind) const {
  return kind == PointerKind::Down || kind == PointerKind::Select || kind == PointerKind::Deselect;
}

void InputField::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerKind::Deselect) onEndEdit(m_text);
  if (event.kind != PointerKind::Down) return;
  const Node& label = m_label->GetNode();
  const float x = label.ScreenToLocal(event.position).x - label.LocalRect().min.x;
  std::size_t caret = m_first;
  // Passes a character only when the press is beyond its middle. With letters 10 wide, a press at
  // 14 is past 5 but not past 15, so the caret lands after the first letter.
  while (caret < m_text.size() && (WidthTo(caret) + WidthTo(NextOffset(m_text, caret))) / 2 < x) {
    caret = NextOffset(m_text, caret);
  }
  MoveCaret(caret);
}

void InputField::OnText(const std::string& utf8) { Edit(m_caret, m_caret, utf8); }

void InputField::OnKey(Key key) {
  switch (key) {
    case Key::Backspace: return Edit(Utf8::Previous(m_text, m_caret), m_caret, {});
    case Key::Delete: return Edit(m_caret, NextOffset(m_text, m_caret), {});
    case Key::Left: return MoveCaret(Utf8::Previous(m_text, m_caret));
    case Key::Right: return MoveCaret(NextOffset(m_text, m_caret));
    case Key::Up:
    case Key::Home: return MoveCaret(0);
    case Key::Down:
    case Key::End: return MoveCaret(m_text.size());
    // Raises nothing here; `onEndEdit` comes from the Deselect event alone.
    case Key::Enter: return Input::Inst().Select(nullptr);
  }
}

void InputField::Paint(Painter& painter) {
  constexpr double kBlinkSeconds = 1;
  constexpr float kCaretWidth = 3;
  // Shown for the first .6 of each second since the last move: at 2.3 seconds it is visible, at
  // 2.7 it is not.
  if (!IsFocused() || std::fmod(Clock::Inst().RealTime() - m_caretMoved, kBlinkSeconds) > kBlinkSeconds * .6) return;
  const Node& label = m_label->GetNode();
  const Vec2 middle = label.LocalRect().At({0, .5f}) + Vec2(WidthTo(m_caret), 0);
  const Vec2 half(kCaretWidth / 2, m_label->Style().fontSize * .6f);
  // The caret is worked out in the label's space, so the brush has to leave this node's space for
  // it.
  painter.brush.toScreen = label.ToScreen();
  painter.Quad(Single<SolidTexture>().texture, Rect{middle - half, middle + half}, Rect{});
}

}  // namespace engine
