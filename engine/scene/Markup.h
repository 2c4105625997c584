#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Template.h"

/// From the XML of templates and materials to plain elements. Both throw `TemplateError`.
namespace engine::Markup {

/// The root element as it is written.
[[nodiscard]] Element Read(std::string_view xml, const std::string& file);
/// With its styles, includes, repeats, conditions and parameters resolved.
[[nodiscard]] Element Expand(const Element& root);

/// Whether an attribute is about the node and not about a component on it.
[[nodiscard]] bool IsNodeAttribute(std::string_view name);

}  // namespace engine::Markup
