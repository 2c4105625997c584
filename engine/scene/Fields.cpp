/*
 * Turns the attributes of one template element into typed values, nodes and resources for a
 * component's Bind. Each field goes through Take, which marks its attribute as read, and then
 * through Parse or Locate. RejectUnread relies on those marks, so it belongs after all reading is
 * done. Failures end in Fail, which throws with the origin of the element or, without one, of the
 * node. A null element acts as one with no attributes.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// The number must use up the whole text: "12px" fails, and so does "+5", since from_chars takes no
// plus sign.
template <class T, class... Base>
bool ParseWhole(std::string_view text, T& value, Base... base) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base...);
  return result.ec == std::errc{} && result.ptr == end;
}

/// How many comma-separated numbers there are; 0 when the text is something else.
std::size_t ParseNumbers(std::string_view text, std::array<float, 4>& numbers) {
  // A fifth number or a trailing comma makes the whole text count as malformed, not just its end.
  for (std::size_t count = 0; count < numbers.size(); ++count) {
    const auto comma = text.find(',');
    if (!Fields::Parse(text.substr(0, comma), numbers[count])) return 0;
    if (comma == text.npos) return count + 1;
    text.remove_prefix(comma + 1);
  }
  return 0;
}

template <class T>
bool ParseResource(std::string_view path, std::shared_ptr<const T>& value) {
  // An empty path is valid and clears the value; only a path that finds nothing is a failure.
  value = path.empty() ? nullptr : Resources::Find<T>(path);
  return value || path.empty();
}

}  // namespace

// Unlike Take, this does not mark the attribute as read.
bool Fields::Has(std::string_view name) const { return m_element && m_element->Find(name); }

const std::string* Fields::Take(std::string_view name) {
  const Element::Attribute* attribute = m_element ? m_element->Find(name) : nullptr;
  if (!attribute) return nullptr;
  // The position in the element's attribute array picks the mark: 5 is bit 5 of m_read, 70 is slot
  // 6 of m_readPast64.
  const auto index = static_cast<std::size_t>(attribute - m_element->attributes.data());
  if (index < 64) {
    m_read |= std::uint64_t{1} << index;
  } else {
    if (m_readPast64.size() <= index - 64) m_readPast64.resize(m_element->attributes.size() - 64);
    m_readPast64[index - 64] = true;
  }
  return &attribute->value;
}

std::vector<Fields> Fields::Items(std::string_view tag) const {
  std::vector<Fields> items;
  if (!m_element) return items;
  for (const Element& child : m_element->children) {
    if (child.tag == tag) items.emplace_back(m_node, &child);
  }
  return items;
}

void Fields::RejectUnread() const {
  for (std::size_t i = 0; m_element && i < m_element->attributes.size(); ++i) {
    const Element::Attribute& attribute = m_element->attributes[i];
    // m_readPast64 stays empty until an attribute past the first 64 is read, so its size is
    // checked before the index.
    const bool read = i < 64 ? (m_read >> i & 1) != 0 : i - 64 < m_readPast64.size() && m_readPast64[i - 64];
    if (attribute.fromStyle || read) continue;
    Fail(fmt::format("<{}> has no attribute '{}'", m_element->tag, attribute.name));
  }
}

void Fields::Fail(std::string_view problem) const {
  throw TemplateError(fmt::format("{}: {}", m_element ? m_element->origin : m_node.Origin(), problem));
}

void Fields::FailValue(std::string_view name, std::string_view text) const {
  Fail(fmt::format("{}=\"{}\" is malformed or names something that is missing", name, text));
}

std::string_view Fields::NextName(std::string_view& names) {
  // From "m_Close, m_Title" the first call returns "m_Close" and leaves ", m_Title" for the next.
  // At least one name must remain, as there is no check for an empty rest.
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  return name;
}

Node& Fields::Locate(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // The search widens from the component's node up to its template root, and the nearest scope
  // with a match wins. Only the first path segment is searched for this way; the rest is resolved
  // from the node it found.
  for (Node* scope = &m_node; scope; scope = scope->m_templateRoot ? nullptr : scope->Parent()) {
    Node* found = first == "." ? scope : scope->FindDescendant(first);
    if (!found && scope->Name() == first) found = scope;
    if (found) return slash == path.npos ? *found : found->At(path.substr(slash + 1));
  }
  Fail(fmt::format("'{}' needs a node '{}'", m_node.Name(), path));
}

std::vector<Node*> Fields::LocateAll(std::string_view name) {
  const std::string* paths = Take(name);
  if (!paths) return Locate(name).Children();
  std::vector<Node*> nodes;
  for (const std::string_view path : Words(*paths)) nodes.push_back(&Locate(path));
  return nodes;
}

std::vector<std::string_view> Fields::Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (auto start = text.find_first_not_of(' '); start != text.npos; start = text.find_first_not_of(' ', start)) {
    // For the last word find returns npos, and substr cuts the oversized length down to the end of
    // the text.
    start += words.emplace_back(text.substr(start, text.find(' ', start) - start)).size();
  }
  return words;
}

bool Fields::Parse(std::string_view text, bool& value) {
  value = text == "true";
  return value || text == "false";
}

bool Fields::Parse(std::string_view text, int& value) { return ParseWhole(text, value); }

bool Fields::Parse(std::string_view text, float& value) {
  // from_chars skips no blanks, so this is what lets "1, 2" through. A text of blanks only becomes
  // empty and fails.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  // from_chars also accepts "inf" and "nan", which are refused here.
  return ParseWhole(text, value) && std::isfinite(value);
}

bool Fields::Parse(std::string_view text, std::string& value) {
  value = text;
  for (auto at = value.find("\\n"); at != value.npos; at = value.find("\\n", at)) value.replace(at, 2, "\n");
  return true;
}

bool Fields::Parse(std::string_view text, Vec2& value) {
  std::array<float, 4> n{};
  const std::size_t count = ParseNumbers(text, n);
  value = {n[0], count == 1 ? n[0] : n[1]};
  return count == 1 || count == 2;
}

bool Fields::Parse(std::string_view text, Vec4& value) {
  std::array<float, 4> n{};
  const std::size_t count = ParseNumbers(text, n);
  value = {n[0], n[1], n[2], n[3]};
  return count == 4;
}

bool Fields::Parse(std::string_view text, Color& value) {
  unsigned hex = 0;
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || !ParseWhole(text.substr(1), hex, 16)) return false;
  // "#ff800080" is split into the colour ff8000 and the alpha 80, which is 128 / 255, about 0.5.
  value = text.size() == 7 ? Color::Rgb(hex) : Color::Rgb(hex >> 8).WithAlpha((hex & 255) / 255.f);
  return true;
}

bool Fields::Parse(std::string_view text, Insets& value) {
  std::array<float, 4> n{};
  const std::size_t count = ParseNumbers(text, n);
  // Zero must be turned away before the remainders below divide by it.
  if (count == 0 || count == 3) return false;
  // The remainder repeats the short forms: "10,20" gives left 10, top 20, right 10, bottom 20, and
  // a single number fills all four.
  value = {n[0], n[1 % count], n[2 % count], n[3 % count]};
  return true;
}

bool Fields::Parse(std::string_view text, SpritePtr& value) { return ParseResource(text, value); }

bool Fields::Parse(std::string_view text, SoundPtr& value) { return ParseResource(text, value); }

// Materials are held through a pointer to non-const, which ParseResource cannot fill.
bool Fields::Parse(std::string_view text, MaterialPtr& value) {
  value = text.empty() ? nullptr : Resources::FindMaterial(text);
  return value || text.empty();
}

}  // namespace engine
