#pragma once

#include <string>

#include "engine/render/Picture.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// A picture made ready where the frame does not wait: a sprite with no more pixels than the screen can show, and,
/// where it was asked for, the same as a PNG file to keep.
struct ReadyPicture {
  engine::SpritePtr sprite;
  std::string png;
};

/// Decodes and scales a picture on the worker's thread. Answers once, in a later frame, with null where `bytes` are no
/// picture or too large a one. Pictures that are ready together are handed over across a few frames.
void PreparePicture(std::string bytes, bool keeps, engine::Callback<const ReadyPicture*> done);

/// Fetches a picture from an address that is not to be trusted: over http or https only, within limits of time, bytes
/// and pixels. Answers once, in a later frame, with the picture or with null and the reason.
void FetchPicture(std::string url, bool keeps, engine::Callback<const ReadyPicture*, const std::string&> done);

}  // namespace Quobin::SDK
