#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// A picture made ready where the frame does not wait: a sprite with no more pixels than its place can show, and,
/// where it was asked for, a PNG file to keep.
struct ReadyPicture {
  engine::SpritePtr sprite;
  std::string png;
  /// The pixels that the sprite was fitted into.
  engine::Vec2 place{0};
  /// The same picture fitted to the further places that were asked for, from the same decoding.
  std::vector<ReadyPicture> alike;
};

/// The most pixels that a picture can show on `node`: its size at the scale of its canvas, with room for a button's
/// swell, whatever motion shrinks it for now.
[[nodiscard]] engine::Vec2 ShownSize(const engine::Node& node);
/// The pixels that a picture asked for `shown` is fitted into, or fewer where it has fewer.
[[nodiscard]] engine::Vec2 PlaceFor(engine::Vec2 shown);
/// Whether a sprite fitted into `place` pixels serves a place of `shown` (`ShownSize`; 0 for the screen) as well as
/// one made anew would.
[[nodiscard]] bool Serves(engine::Vec2 place, engine::Vec2 shown);

/// Decodes and scales a picture on the worker's thread: the sprite to `shown` pixels (the screen where that is 0), and
/// the PNG to the screen, so that what is kept serves a larger place too. Answers once, in a later frame, with null
/// where `bytes` are no picture or too large a one. Pictures that are ready together are handed over across a few
/// frames. Each place of `alike` gets a sprite of its own (`ReadyPicture::alike`).
void PreparePicture(std::string bytes, bool keeps, engine::Vec2 shown, engine::Callback<const ReadyPicture*> done,
                    const std::vector<engine::Vec2>& alike = {});

/// Fetches a picture from an address that is not to be trusted: over http or https only, within limits of time, bytes
/// and pixels. Answers once, in a later frame, with the picture or with null and the reason. `alike` is asked, once
/// the picture has arrived, for the further places to fit it to.
void FetchPicture(std::string url, bool keeps, engine::Vec2 shown,
                  engine::Callback<const ReadyPicture*, const std::string&> done,
                  std::function<std::vector<engine::Vec2>()> alike = {});

}  // namespace Quobin::SDK
