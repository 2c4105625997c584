/*
 * Lays JSON over the shared settings in one step: the values are read into a copy, and the live
 * object is replaced only after parsing, setting names and the server address have passed. A throw
 * on the way leaves the settings as they were.
 */
#include "sdk/framework/config/SDKConfigSetting.h"

#include <stdexcept>

#include "engine/storage/Files.h"
#include "sdk/framework/config/AssetUtils.h"

namespace Quobin::SDK::Config {

using namespace engine;

SDKConfigSetting& SDKConfigSetting::Instance() { return Engine::Utils::AssetUtils::Kept<SDKConfigSetting>(); }

void SDKConfigSetting::Overlay(std::string_view json, std::string_view source) {
  const auto fail = [&](std::string_view problem) { throw std::runtime_error(fmt::format("{}: {}", source, problem)); };

  std::string error;
  SDKConfigSetting changed = *this;
  const auto overlay = JsonValue::Parse(json, &error);
  if (!overlay || !ReadJson(*overlay, changed, &error)) fail(error);

  // The settings written out as JSON serve as the list of known names, so a field must be in
  // ENGINE_RECORD to be accepted.
  const JsonValue known = ToJsonValue(*this);
  for (const JsonMember& member : overlay->Members()) {
    if (!known.Find(member.key)) fail(fmt::format("there is no setting \"{}\"", member.key));
  }
  const std::string& url = changed.serverUrl;
  // An empty address passes, which lets an overlay leave the server unset.
  if (!url.empty() && !url.starts_with("http://") && !url.starts_with("https://")) {
    fail("serverUrl: expected an http or https address");
  }
  *this = std::move(changed);
}

void SDKConfigSetting::OverlayFile(const std::string& path) {
  const auto text = Files::Read(path);
  if (!text) throw std::runtime_error(fmt::format("{}: cannot read the file", path));
  Overlay(*text, path);
}

}  // namespace Quobin::SDK::Config
