/*
 * Binds a graphic's fields and appends it to its node's graphics, whose order decides between
 * equal layers.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

void Graphic::Bind(Fields& fields) {
  fields("color", m_color);
  ENGINE_BIND(fields, order, material, additive, blocks, bakes);
}

void Graphic::FileUnder(NodeParts& parts) { parts.graphics.push_back(this); }

}  // namespace engine
