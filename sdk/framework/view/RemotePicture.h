#pragma once

#include <string>

#include "engine/render/Picture.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// Fetches a picture from an address that is not to be trusted: over http or https only, within limits of time, bytes
/// and pixels. Answers once, in a later frame, with the picture or with null and the reason.
void FetchPicture(std::string url, engine::Callback<const engine::Picture*, const std::string&> done);

}  // namespace Quobin::SDK
