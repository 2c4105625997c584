#include "platform/standin/LinkStandIn.h"

#include <SDL_misc.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace platform {
namespace {

constexpr std::string_view kStore = "market://";
constexpr std::string_view kSchemes[] = {"https://", "http://", "mailto:", kStore};

/// Links come from the server, and the desktop would as readily open a local file or run a program.
bool MayOpen(std::string_view link) {
  return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return link.starts_with(scheme); }) &&
         std::ranges::none_of(link, [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace

bool LinkStandIn::Open(const std::string& link) {
  if (!MayOpen(link)) {
    engine::Log::Warning("Only web, mail and store links are opened");
    return false;
  }
  links.Add(link);
  if (!opens) return false;
  if (!engine::Application::Inst().interactive) return true;
  return !link.starts_with(kStore) && SDL_OpenURL(link.c_str()) == 0;
}

}  // namespace platform
