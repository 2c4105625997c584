#include "tools/bake/Rasteriser.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>

#include "tools/bake/Picture.h"

namespace bake {
namespace {

/// The colour emoji font, opened when it is first needed.
class EmojiFont {
 public:
  void Render(const std::string& emoji, const std::string& where, const fs::path& png) {
    const std::scoped_lock lock(mutex_);
    if (!font_) Open();
    Picture picture(TTF_RenderUTF8_Blended(font_.get(), emoji.c_str(), {255, 255, 255, 255}), where);
    picture.Trim();
    if (picture.Width() == 0 || picture.Width() > kGlyphWidth) throw Error(where, "'" + emoji + "' is not one emoji");
    picture.Save(png);
  }

 private:
  static constexpr int kPointSize = 109;  // The only size that the font holds.
  static constexpr int kGlyphWidth = 136;

  struct Closer {
    void operator()(TTF_Font* font) const {
      TTF_CloseFont(font);
      TTF_Quit();
    }
  };

  void Open() {
    if (TTF_Init() == 0) font_.reset(TTF_OpenFont(TWOTURN_EMOJI_FONT, kPointSize));
    if (!font_) throw Error(TWOTURN_EMOJI_FONT, SDL_GetError());
  }

  std::mutex mutex_;
  std::unique_ptr<TTF_Font, Closer> font_;
};

bool Succeeds(std::vector<std::string> command) {
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  return posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

void Draw(const Drawing& drawing, const fs::path& png) {
  // The converter loads pictures only from the folder of the document, so that is where it goes.
  const fs::path svg = png.string() + ".svg";
  WriteFile(svg, drawing.svg);
  if (!Succeeds({TWOTURN_RSVG_CONVERT, "--output", png, svg})) {
    throw Error(drawing.where, "rsvg-convert could not draw " + drawing.name);
  }
  fs::remove(svg);
}

std::string PngName(const Drawing& drawing) { return Fingerprint(drawing.svg) + ".png"; }

}  // namespace

Rasteriser::Rasteriser(const fs::path& cacheDir, const std::vector<Drawing>& drawings) : cache_(cacheDir) {
  IMG_Init(IMG_INIT_PNG);  // Left to itself it would start on first use, on several threads at once.

  EmojiFont font;
  for (const Drawing& drawing : drawings) {
    for (const std::string& emoji : drawing.emoji) {
      cache_.Want(EmojiFile(emoji), emoji, [&](const fs::path& png) { font.Render(emoji, drawing.where, png); });
    }
  }
  cache_.Make();

  for (const Drawing& drawing : drawings) {
    cache_.Want(PngName(drawing), drawing.svg, [&](const fs::path& png) { Draw(drawing, png); });
  }
  cache_.Make();
  cache_.RemoveStale();
}

fs::path Rasteriser::PngOf(const Drawing& drawing) const { return cache_.PathOf(PngName(drawing)); }

}  // namespace bake
