#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"

/// Binds each listed member under its own name: `ENGINE_BIND(fields, m_Close, m_Title, duration)`.
#define ENGINE_BIND(fields, ...) (fields).Each(#__VA_ARGS__, __VA_ARGS__)

namespace engine {

class Material;
class Sound;
struct Sprite;

/// What a template says about one component, as its `Bind` sees it. Faults throw, naming the file and the line.
class Fields {
 public:
  Fields(Node& node, const Element* element) : m_node(node), m_element(element) {}

  /// A value: the attribute of that name, if there is one. Numbers, flags, texts, vectors, colours, insets, named
  /// enumerations, sprites, materials and sounds, and blank-separated lists of those.
  template <class T>
  void operator()(std::string_view name, T& field) {
    if (const std::string* text = Take(name); text && !Parse(*text, field)) FailValue(name, *text);
  }

  /// A node, or a component on it: the one that the attribute names, else the one named like the field. It must exist.
  /// A name is looked for below the component's node first, then in the rest of its template; "." is the node itself
  /// and "a/b" is child b of the node a.
  template <class T>
  void operator()(std::string_view name, Ref<T>& field) {
    const std::string* path = Take(name);
    field = As<T>(Locate(path ? *path : name));
  }

  /// A list: the nodes that the attribute names, separated by blanks, else the children of the node named like the
  /// field.
  template <class T>
  void operator()(std::string_view name, std::vector<Ref<T>>& field) {
    field.clear();
    for (Node* node : LocateAll(name)) field.emplace_back(As<T>(*node));
  }

  /// Like a node field, but left empty when neither the attribute nor a node of that name is there.
  template <class T>
  void Optional(std::string_view name, Ref<T>& field) {
    if (Has(name) || m_node.FindDescendant(name)) (*this)(name, field);
  }

  template <class... T>
  void Each(std::string_view names, T&... fields) {
    ((*this)(NextName(names), fields), ...);
  }

  [[nodiscard]] bool Has(std::string_view name) const;
  /// The component's own lower-case child elements with this tag.
  [[nodiscard]] std::vector<Fields> Items(std::string_view tag) const;
  /// Throws when the element has an attribute that nothing has read.
  void RejectUnread() const;
  [[noreturn]] void Fail(std::string_view problem) const;

  static bool Parse(std::string_view text, bool& value);
  static bool Parse(std::string_view text, int& value);
  static bool Parse(std::string_view text, float& value);
  static bool Parse(std::string_view text, std::string& value);
  /// "x,y", or one number for both.
  static bool Parse(std::string_view text, Vec2& value);
  static bool Parse(std::string_view text, Vec4& value);
  /// "#rrggbb" or "#rrggbbaa".
  static bool Parse(std::string_view text, Color& value);
  /// "left,top,right,bottom", "horizontal,vertical", or one number for all.
  static bool Parse(std::string_view text, Insets& value);
  static bool Parse(std::string_view text, std::shared_ptr<const Sprite>& value);
  static bool Parse(std::string_view text, std::shared_ptr<Material>& value);
  static bool Parse(std::string_view text, std::shared_ptr<const Sound>& value);
  template <NamedEnum E>
  static bool Parse(std::string_view text, E& value) {
    const auto member = ParseEnum<E>(text);
    value = member.value_or(value);
    return member.has_value();
  }
  template <class T>
  static bool Parse(std::string_view text, std::optional<T>& value) {
    return Parse(text, value.emplace());
  }
  template <class T>
  static bool Parse(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : Words(text)) {
      if (!Parse(word, values.emplace_back())) return false;
    }
    return true;
  }
  [[nodiscard]] static std::vector<std::string_view> Words(std::string_view text);

 private:
  template <class T>
  static T* As(Node& node) {
    if constexpr (std::same_as<T, Node>) {
      return &node;
    } else {
      return &node.Require<T>();
    }
  }
  static std::string_view NextName(std::string_view& names);
  const std::string* Take(std::string_view name);
  [[nodiscard]] Node& Locate(std::string_view path) const;
  std::vector<Node*> LocateAll(std::string_view name);
  [[noreturn]] void FailValue(std::string_view name, std::string_view text) const;

  Node& m_node;
  const Element* m_element;
  /// Which attributes have been read: the first 64 in a word, any past them beside it.
  std::uint64_t m_read = 0;
  std::vector<bool> m_readPast64;
};

}  // namespace engine
