/*
 * Defines the destructor of `Object` and the exception that an empty `Ref` throws.
 */
#include "engine/core/Object.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

Object::~Object() = default;

void ThrowEmptyRef(std::string_view type) {
  throw std::logic_error(fmt::format("A handle to a {} was used while empty", type));
}

}  // namespace engine
