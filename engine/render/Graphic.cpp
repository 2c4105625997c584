#include "engine/render/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

void Graphic::Bind(Fields& fields) {
  fields("color", m_color);
  ENGINE_BIND(fields, order, material, additive, blocks);
}

}  // namespace engine
