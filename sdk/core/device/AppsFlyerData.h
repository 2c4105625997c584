#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Quobin::SDK {

/// Where the install came from: the attribution service's conversion data, and the `channel` that the login derives.
struct AppsFlyerData {
  std::string media_source, channel, agency, af_status, is_fb, af_message, inviteCode;
  ENGINE_RECORD(media_source, channel, agency, af_status, is_fb, af_message, inviteCode)
};

}  // namespace Quobin::SDK
