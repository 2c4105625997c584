/*
 * Turns PNG or JPEG bytes into straight RGBA pixels, and those pixels into PNG bytes, a smaller
 * picture or a drawable sprite. Decode reads the size from the raw header first and hands the
 * bytes to SDL_image only if it is acceptable. The other methods share one layout: four bytes a
 * pixel, rows packed without padding, top row first. Colour stays unmultiplied by alpha until
 * ToSprite makes a copy for the texture.
 */
#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

struct Header {
  const char* type;
  std::size_t width, height;
};

// Reads up to `count` bytes, highest first: 01 02 gives 258. Past the end it reads fewer or none
// and gives 0, so ReadHeader can probe a truncated file without checking each offset.
std::size_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::size_t value = 0;
  for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), count)) value = value << 8 | byte;
  return value;
}

std::optional<Header> ReadHeader(std::string_view bytes) {
  // A PNG opens with 8 bytes of signature, then the IHDR chunk's length and type, which puts the
  // width at 16 and the height at 20.
  if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR") {
    return Header{"PNG", BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
  }
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  // JPEG segments: 0xFF, a marker, a length. The size is in the first "start of frame" one.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::size_t marker = BigEndian(bytes, at + 1, 1);
    // After the marker and length comes one byte of sample precision, then the height, and only
    // then the width.
    if (marker >= 0xC0 && marker <= 0xC2)
      return Header{"JPG", BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    const bool isTableOrNote = marker == 0xC4 || marker == 0xDB || marker == 0xDD || (marker >= 0xE0 && marker != 0xFF);
    if (!isTableOrNote) break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes, int maxSide) {
  const auto header = ReadHeader(bytes);
  if (!header || std::cmp_greater(std::max(header->width, header->height), maxSide)) return std::nullopt;

  // The stream reads straight from `bytes` without a copy. The 1 passed to IMG_LoadTyped_RW makes
  // it close the stream, on failure too, so nothing here frees it.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface decoded(IMG_LoadTyped_RW(source, 1, header->type), SDL_FreeSurface);
  if (!decoded) return std::nullopt;
  // RGBA32 means red, green, blue, alpha in memory order on any machine, which is the order the
  // other methods index by.
  const Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!converted) return std::nullopt;
  const auto* pixels = static_cast<const std::uint8_t*>(converted->pixels);
  return Picture{converted->w, converted->h, {pixels, pixels + converted->pitch * converted->h}};
}

std::string Picture::EncodePng() const {
  // Written here rather than through a general encoder, which spends tens of milliseconds of a frame choosing filters
  // and packing hard: every row is filtered against its left neighbour and packed quickly.
  const std::size_t stride = std::size_t{4} * width;
  // The filter loop reads `stride` bytes for each row, so a buffer of any other size is refused
  // with an empty string.
  if (width <= 0 || height <= 0 || rgba.size() != stride * height) return {};
  std::string rows(height * (stride + 1), '\0');
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    const std::uint8_t* in = rgba.data() + y * stride;
    char* out = rows.data() + y * (stride + 1);
    // Each row starts with its filter type; 1 is "Sub", the difference from the pixel to the left.
    out[0] = 1;
    // The difference wraps at 256, and a decoder's sum wraps back: 10 after 250 is stored as 16,
    // and 250 + 16 gives 10 again. The first pixel has no neighbour and is stored whole.
    for (std::size_t i = 0; i < stride; ++i) out[1 + i] = static_cast<char>(in[i] - (i >= 4 ? in[i - 4] : 0));
  }
  // Room for the worst case; compress2 then overwrites `packedSize` with the length it used.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK) {
    return {};
  }
  packed.resize(packedSize);

  std::string png = "\x89PNG\r\n\x1a\n";
  const auto bigEndian = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                       static_cast<char>(value)};
  };
  // The length covers the data alone, but the checksum covers type and data, so `start` is noted
  // between the two. It is an offset because appending may move the string's memory.
  const auto chunk = [&](std::string_view type, std::string_view data) {
    png += bigEndian(static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.append(type).append(data);
    const auto* typed = reinterpret_cast<const Bytef*>(png.data() + start);
    png += bigEndian(static_cast<std::uint32_t>(crc32(0, typed, static_cast<uInt>(png.size() - start))));
  };
  // Eight bits a channel, RGBA, no interlacing.
  chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string{8, 6, 0, 0, 0});
  chunk("IDAT", packed);
  chunk("IEND", "");
  return png;
}

Picture Picture::Fitted(int maxWidth, int maxHeight) const {
  // 400 x 200 into 100 x 100 takes the smaller of .25 and .5 and becomes 100 x 50. A zero side
  // yields infinity or NaN here, and the next line returns before that is made an integer.
  const double scale = std::min({1., static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height});
  if (scale >= 1 || width <= 0 || height <= 0) return *this;
  const int toWidth = std::max(1, static_cast<int>(width * scale)),
            toHeight = std::max(1, static_cast<int>(height * scale));
  Picture fitted{toWidth, toHeight, std::vector<std::uint8_t>(std::size_t{4} * toWidth * toHeight)};
  // The columns each new pixel covers, worked out once for every row.
  std::vector<int> fromColumn(toWidth + 1);
  // Each boundary lies at least one past the last, so no new pixel is left without a column. Five
  // columns into two give 0, 2, 5: the first covers two, the second three.
  for (int x = 0; x <= toWidth; ++x) fromColumn[x] = std::max(x == 0 ? 0 : fromColumn[x - 1] + 1, x * width / toWidth);
  fromColumn[toWidth] = width;
  std::vector<std::uint64_t> sums(std::size_t{4} * toWidth);
  for (int y = 0; y < toHeight; ++y) {
    const int top = y * height / toHeight, bottom = std::max(top + 1, (y + 1) * height / toHeight);
    std::ranges::fill(sums, 0);
    for (int row = top; row < bottom; ++row) {
      const std::uint8_t* in = rgba.data() + std::size_t{4} * width * row;
      for (int x = 0; x < toWidth; ++x) {
        std::uint64_t* sum = &sums[std::size_t{4} * x];
        for (int column = fromColumn[x]; column < fromColumn[x + 1]; ++column) {
          const std::uint8_t* pixel = in + std::size_t{4} * column;
          // Weighted by alpha, so that a clear pixel lends no colour to its neighbours.
          for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * pixel[3];
          sum[3] += pixel[3];
        }
      }
    }
    std::uint8_t* out = fitted.rgba.data() + std::size_t{4} * toWidth * y;
    for (int x = 0; x < toWidth; ++x) {
      const std::uint64_t* sum = &sums[std::size_t{4} * x];
      const std::uint64_t count = static_cast<std::uint64_t>(fromColumn[x + 1] - fromColumn[x]) * (bottom - top);
      for (int channel = 0; channel < 3; ++channel) {
        // Dividing by the summed alpha undoes the weighting; half the divisor is added to round.
        // An opaque red of 200 beside a clear pixel stays 200, while alpha becomes 128.
        out[4 * x + channel] = static_cast<std::uint8_t>(sum[3] ? (sum[channel] + sum[3] / 2) / sum[3] : 0);
      }
      out[4 * x + 3] = static_cast<std::uint8_t>((sum[3] + count / 2) / count);
    }
  }
  return fitted;
}

// Multiplies colour by alpha, as the renderer's blending expects: 200 at alpha 128 becomes 100.
// The uv runs from 1 down to 0 vertically because the top row is uploaded first, where GL has v =
// 0.
SpritePtr Picture::ToSprite(std::string name) const {
  std::vector<std::uint8_t> premultiplied(rgba.size());
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned alpha = rgba[i + 3];
    for (std::size_t channel = 0; channel < 3; ++channel) {
      premultiplied[i + channel] = static_cast<std::uint8_t>(rgba[i + channel] * alpha / 255);
    }
    premultiplied[i + 3] = static_cast<std::uint8_t>(alpha);
  }
  return std::make_shared<Sprite>(Sprite{
      .name = std::move(name),
      .texture = std::make_shared<Texture>(width, height, std::move(premultiplied)),
      .uv = {{0, 1}, {1, 0}},
      .size = {width, height},
  });
}

// `x` must be below the width, since a larger one lands in a later row; an index past the end of
// `rgba` throws std::out_of_range.
Color Picture::At(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return {rgba.at(i) / 255.f, rgba.at(i + 1) / 255.f, rgba.at(i + 2) / 255.f, rgba.at(i + 3) / 255.f};
}

}  // namespace engine
