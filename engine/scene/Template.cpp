/*
 * Turns XML into a tree of blueprints once, then builds node copies from it on demand. Compiling
 * sorts each element's content into node settings, components and child nodes, and throws on a
 * fault. Instantiating makes two passes: the first creates the nodes and components, the second
 * binds the components' fields, so a component can be bound when those after it already exist.
 * Faults in either pass are caught there and end in a null result.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Singles.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Markup.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Nodes point into the template they came from, so templates last as long as the runtime.
struct Parsed {
  std::vector<std::shared_ptr<const Template>> templates;
};

Rect ParseAnchor(const std::string& text, const Fields& fields) {
  struct Preset {
    std::string_view name;
    // The lower left corner, then the upper right, as fractions: "fill-x" spans the full width at
    // half height.
    Vec4 corners;
  };
  constexpr std::array<Preset, 16> kPresets{{
      {"center", {.5, .5, .5, .5}},
      {"top", {.5, 1, .5, 1}},
      {"bottom", {.5, 0, .5, 0}},
      {"left", {0, .5, 0, .5}},
      {"right", {1, .5, 1, .5}},
      {"top-left", {0, 1, 0, 1}},
      {"top-right", {1, 1, 1, 1}},
      {"bottom-left", {0, 0, 0, 0}},
      {"bottom-right", {1, 0, 1, 0}},
      {"fill", {0, 0, 1, 1}},
      {"fill-x", {0, .5, 1, .5}},
      {"fill-y", {.5, 0, .5, 1}},
      {"fill-top", {0, 1, 1, 1}},
      {"fill-bottom", {0, 0, 1, 0}},
      {"fill-left", {0, 0, 0, 1}},
      {"fill-right", {1, 0, 1, 1}},
  }};
  if (Vec2 point; Fields::Parse(text, point)) return {point, point};
  Vec4 corners;
  if (const auto preset = std::ranges::find(kPresets, text, &Preset::name); preset != kPresets.end()) {
    corners = preset->corners;
  } else if (!Fields::Parse(text, corners)) {
    fields.Fail(fmt::format("'{}' is no anchor", text));
  }
  return {{corners.x, corners.y}, {corners.z, corners.w}};
}

Placement ReadPlacement(Fields& fields) {
  std::string anchor = "center", pivot = "center";
  std::optional<Insets> inset;
  Placement placement;
  ENGINE_BIND(fields, anchor, pivot, inset);
  fields("pos", placement.anchoredPosition);
  fields("size", placement.sizeDelta);
  fields("scale", placement.scale);
  fields("rotation", placement.euler.z);

  const Rect anchors = ParseAnchor(anchor, fields);
  placement.anchorMin = anchors.min;
  placement.anchorMax = anchors.max;
  // A pivot is written like an anchor and reduced to its centre, so "top-left" gives 0, 1 and
  // "fill" gives the middle.
  placement.pivot = ParseAnchor(pivot, fields).Center();
  for (int axis = 0; inset && axis < 2; ++axis) {
    // An inset counts only on an axis where the anchors lie apart; on the other, the position and
    // size read above stand.
    if (anchors.Size()[axis] == 0) continue;
    const float low = axis ? inset->bottom : inset->left, high = axis ? inset->top : inset->right;
    // Replaces the size and position on this axis. Insets of 10 left and 30 right with a middle
    // pivot give a size of -40 and a position of -10: in a parent 100 wide, the rectangle runs
    // from 10 to 70.
    placement.sizeDelta[axis] = -(low + high);
    placement.anchoredPosition[axis] = Lerp(low, -high, placement.pivot[axis]);
  }
  return placement;
}

// A lower-case first letter marks an element as data for a component; the tag must not be empty.
bool IsData(const Element& element) { return std::islower(static_cast<unsigned char>(element.tag.front())); }

}  // namespace

const Element::Attribute* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

void Element::Fail(std::string_view problem) const { throw TemplateError(fmt::format("{}: {}", origin, problem)); }

std::shared_ptr<const Template> Template::Parse(std::string_view xml, const std::string& file) {
  const auto parsed = std::make_shared<Template>();
  parsed->m_root = Compile(Markup::Expand(Markup::Read(xml, file)));
  return Single<Parsed>().templates.emplace_back(parsed);
}

Template::Blueprint Template::Compile(Element element) {
  Blueprint blueprint{.element = {.tag = element.tag, .origin = element.origin}};
  Fields fields(Scene::Inst().Root(), &element);
  fields("name", blueprint.name);
  fields("active", blueprint.active);
  fields("clip", blueprint.clip);
  fields("hitPadding", blueprint.hitPadding);
  blueprint.placement = ReadPlacement(fields);

  const bool carriesComponent = element.tag != "Node";
  if (carriesComponent) {
    // The element's own component comes first in the list, which the data children below rely on.
    // It keeps the attributes that are not the node's, and those are checked only when a copy is
    // bound.
    auto& attributes =
        blueprint.components.emplace_back(Element{element.tag, element.origin, element.attributes}).attributes;
    std::erase_if(attributes, [](const auto& attribute) { return Markup::IsNodeAttribute(attribute.name); });
  } else {
    // No component will read what is left over, so an unknown attribute fails here already.
    fields.RejectUnread();
  }

  for (Element& child : element.children) {
    if (IsData(child)) {
      if (!carriesComponent) child.Fail(fmt::format("<{}> belongs inside a component", child.tag));
      // Data goes to the component that the element itself stands for, not to an extra one listed
      // beside it.
      blueprint.components.front().children.push_back(std::move(child));
    } else if (child.Find("name")) {
      // A name is what makes a child a node of its own; without one it becomes a further component
      // of this node.
      blueprint.children.push_back(Compile(std::move(child)));
    } else if (child.tag == "Node" || !std::ranges::all_of(child.children, IsData)) {
      // An unnamed element may hold only data, since a component has no place for nodes or other
      // components.
      child.Fail(fmt::format("<{}> needs a name to be a node", child.tag));
    } else {
      blueprint.components.push_back(std::move(child));
    }
  }
  return blueprint;
}

// Fills the node, then its children, depth first. The list it extends points at components in the
// scene and at elements inside the blueprint, so the blueprint must outlive the binding.
void Template::Build(const Blueprint& blueprint, Node& node, std::vector<Unbound>& unbound) {
  node.m_source = &blueprint.element;
  node.m_placement = blueprint.placement;
  node.m_activeSelf = blueprint.active;
  node.clipsChildren = blueprint.clip;
  node.hitPadding = blueprint.hitPadding;
  for (const Element& element : blueprint.components) {
    const auto make = ComponentRegistry::Inst().Find(element.tag);
    if (!make) element.Fail(fmt::format("there is no component <{}>", element.tag));
    unbound.push_back({&make(node), &element});
  }
  for (const Blueprint& child : blueprint.children) Build(child, node.CreateChild(child.name), unbound);
}

Node* Template::Instantiate(Node* parent) const {
  // The copy stays inactive until all of it is bound.
  Node& root = (parent ? *parent : Scene::Inst().Root()).Adopt(std::unique_ptr<Node>(new Node(m_root.name)));
  root.m_templateRoot = true;
  try {
    std::vector<Unbound> unbound;
    Build(m_root, root, unbound);
    for (const auto& [component, element] : unbound) {
      Fields fields(component->GetNode(), element);
      // Starts from the component's present state, so leaving the attribute out changes nothing.
      // It is applied before the other fields are bound.
      bool enabled = component->IsEnabled();
      fields("enabled", enabled);
      component->SetEnabled(enabled);
      component->Bind(fields);
      // Runs after binding, since only then is it known which attributes the component asked for.
      fields.RejectUnread();
    }
  } catch (const TemplateError& error) {
    Log::Write(LogType::Exception, error.what());
    // The copy already hangs in the tree at this point, perhaps half built, so it has to be
    // destroyed as a whole.
    root.Destroy();
    return nullptr;
  }
  root.RefreshActive();
  return &root;
}

}  // namespace engine
