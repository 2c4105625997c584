#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A fault in a template, or in what code expects of one. The message begins with the file and the line.
struct TemplateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An element of a template after its includes, repeats and styles are resolved.
struct Element {
  struct Attribute {
    std::string name, value;
    /// A style may carry attributes for several kinds of component, so these need not be read.
    bool fromStyle = false;
  };

  [[nodiscard]] const Attribute* Find(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view problem) const;

  std::string tag;
  /// "file:line"
  std::string origin;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
};

/// A tree of nodes and components, read from XML once and copied into the scene at will. See docs/engine.md.
class Template {
 public:
  /// Throws `TemplateError`. `file` is only what errors call it.
  static std::shared_ptr<const Template> Parse(std::string_view xml, const std::string& file);

  /// A new copy as the last child of `parent`, or at the top of the scene. When a component cannot be bound, the
  /// fault is logged and the result is null.
  Node* Instantiate(Node* parent = nullptr) const;

 private:
  struct Blueprint {
    Element element;
    std::string name;
    Placement placement;
    bool active = true, clip = false;
    float hitPadding = 0;
    std::vector<Element> components;
    std::vector<Blueprint> children;
  };
  struct Unbound {
    Component* component;
    const Element* element;
  };

  static Blueprint Compile(Element element);
  static void Build(const Blueprint& blueprint, Node& node, std::vector<Unbound>& unbound);

  Blueprint m_root;
};

}  // namespace engine
