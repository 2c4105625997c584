/*
 * Binds the camera's fields and files it in its node's parts, where drawing looks it up.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

void Camera::Bind(Fields& fields) { ENGINE_BIND(fields, height, depth); }

void Camera::FileUnder(NodeParts& parts) {
  Lens::FileUnder(parts);
  parts.camera = this;
}

}  // namespace engine
