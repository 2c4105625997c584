#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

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

std::size_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::size_t value = 0;
  for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), count)) value = value << 8 | byte;
  return value;
}

std::optional<Header> ReadHeader(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR") {
    return Header{"PNG", BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
  }
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  // JPEG segments: 0xFF, a marker, a length. The size is in the first "start of frame" one.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::size_t marker = BigEndian(bytes, at + 1, 1);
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

  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface decoded(IMG_LoadTyped_RW(source, 1, header->type), SDL_FreeSurface);
  if (!decoded) return std::nullopt;
  const Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!converted) return std::nullopt;
  const auto* pixels = static_cast<const std::uint8_t*>(converted->pixels);
  return Picture{converted->w, converted->h, {pixels, pixels + converted->pitch * converted->h}};
}

std::string Picture::EncodePng() const {
  auto* pixels = const_cast<std::uint8_t*>(rgba.data());
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string png;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &png;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return surface && IMG_SavePNG_RW(surface.get(), &sink, 0) == 0 ? png : std::string();
}

SpritePtr Picture::ToSprite(std::string name) const {
  std::vector<std::uint8_t> premultiplied = rgba;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    for (std::size_t channel = i; channel < i + 3; ++channel)
      premultiplied[channel] = rgba[channel] * rgba[i + 3] / 255;
  }
  return std::make_shared<Sprite>(Sprite{
      .name = std::move(name),
      .texture = std::make_shared<Texture>(width, height, std::move(premultiplied)),
      .uv = {{0, 1}, {1, 0}},
      .size = {width, height},
  });
}

Color Picture::At(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return {rgba.at(i) / 255.f, rgba.at(i + 1) / 255.f, rgba.at(i + 2) / 255.f, rgba.at(i + 3) / 255.f};
}

}  // namespace engine
