#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

// What the stand-ins have in common.
namespace platform {

/// A new copy of a template, drawn over the whole app. Throws when the template is broken.
engine::Node& ShowOverApp(std::string_view path);

/// Calls `action` in the next frame, as a native library's answer would come.
void Later(engine::Action action);

/// Percent-encodes all but the characters that are safe anywhere in a link.
[[nodiscard]] std::string EscapeForLink(std::string_view text);

}  // namespace platform
