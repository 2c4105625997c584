/*
 * Turns a folder of drawings, sound recipes and other files into the folder that the game loads.
 * `Baker` first reads the sources and registers each output with the `Store` under a name, a text
 * of ingredients and a function that makes it; only then are outputs made and stale ones removed.
 * Drawings are gathered before any atlas is planned, because the packed slots point into the list
 * that holds them.
 */
#include "tools/bake/Bake.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "tools/bake/Atlas.h"
#include "tools/bake/Rasteriser.h"
#include "tools/bake/Synth.h"

namespace bake {
namespace {

/// Sprites of this folder are served over HTTP, so each stays a PNG file.
constexpr std::string_view kLooseFolder = "Sandbox";

constexpr std::pair<const char*, const char*> kFonts[] = {{"Fonts/Bold.ttf", TWOTURN_BOLD_FONT},
                                                          {"Fonts/Medium.ttf", TWOTURN_MEDIUM_FONT},
                                                          {"Fonts/Fallback.ttf", TWOTURN_FALLBACK_FONT}};

using NamedAtlases = std::vector<std::pair<std::string, Atlas>>;

/// Stands for the content of a large file that nobody edits.
std::string Stamp(const fs::path& file) {
  // Size and modification time are enough here, and spare reading the whole file on each bake.
  // Touching the file counts as a change.
  return fmt::format("{} {}", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
}

// The source is read only when the copy is made, so the function keeps a path of its own.
Store::Maker CopyOf(fs::path source) {
  return [source = std::move(source)](const fs::path& file) { WriteFile(file, ReadFile(source)); };
}

/// The one opaque colour of a nine-slice's middle, if it has one, as RGB bytes. It must reach a little into the
/// borders, since a clear to it stands for the middle there to the nearest pixel.
std::optional<std::array<int, 3>> FlatMiddle(const Drawing& drawing, const Picture& picture) {
  constexpr int kReach = 2;
  const auto [left, top, right, bottom] = drawing.border;
  if (std::min({left, top, right, bottom}) <= 0) return std::nullopt;
  const double across = picture.Width() / drawing.size[0], down = picture.Height() / drawing.size[1];
  // Borders are in the drawing's units and are scaled to pixels here. Rounding goes outwards on
  // both sides, so a pixel that is partly middle is checked as well. For 16 pixels, a size of 16
  // and borders of 4, columns 2 to 13 are tested.
  const int x0 = static_cast<int>(left * across) - kReach, y0 = static_cast<int>(top * down) - kReach;
  const int x1 = static_cast<int>(std::ceil(picture.Width() - right * across)) + kReach;
  const int y1 = static_cast<int>(std::ceil(picture.Height() - bottom * down)) + kReach;
  // A border thinner than the reach has no room for it: 2 units at half density are 1 pixel, which
  // gives -1.
  if (x0 < 0 || y0 < 0 || x1 > picture.Width() || y1 > picture.Height() || x0 >= x1 || y0 >= y1) return std::nullopt;
  const Picture::Pixel first = picture.At(x0, y0);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Picture::Pixel pixel = picture.At(x, y);
      if (pixel.a != 255 || pixel.r != first.r || pixel.g != first.g || pixel.b != first.b) return std::nullopt;
    }
  }
  return std::array<int, 3>{first.r, first.g, first.b};
}

std::string Manifest(const NamedAtlases& atlases, const Rasteriser& rasteriser) {
  auto files = nlohmann::json::array();
  auto sprites = nlohmann::json::object();
  for (const auto& [file, atlas] : atlases) {
    for (const auto& [drawing, x, y] : atlas.slots) {
      const Picture picture = Picture::Load(rasteriser.PngOf(*drawing));
      // `files.size()` is the index that this atlas is about to get, so its entry must be appended
      // after its sprites.
      auto& sprite = sprites[drawing->name] = {{"atlas", files.size()},
                                               {"rect", {x, y, drawing->width, drawing->height}},
                                               {"size", drawing->size},
                                               {"border", drawing->border},
                                               {"opaque", picture.IsOpaque()}};
      if (const auto middle = FlatMiddle(*drawing, picture)) sprite["middle"] = *middle;
    }
    files.push_back({{"file", file}, {"width", atlas.width}, {"height", atlas.height}});
  }
  return nlohmann::json{{"atlases", files}, {"sprites", sprites}}.dump();
}

class Baker {
 public:
  // Appending an empty part and taking the parent drops a trailing slash, so both `out` and `out/`
  // give `out.cache`, beside the output folder and not in it.
  Baker(const fs::path& sourceDir, const fs::path& outDir)
      : sourceDir_(sourceDir), cacheDir_((outDir / "").parent_path().string() + ".cache"), out_(outDir) {}

  int Run() {
    const DrawingReader reader(sourceDir_);
    for (const fs::path& file : ListFiles(sourceDir_)) {
      if (file.extension() == ".svg" || file.extension() == ".sprites") {
        for (Drawing& drawing : reader.Read(file)) AddDrawing(std::move(drawing));
      } else if (file.extension() == ".sound") {
        WantSound(file);
      } else {
        Want(file, ReadFile(sourceDir_ / file), CopyOf(sourceDir_ / file));
      }
    }
    for (const auto& [name, font] : kFonts) Want(name, Stamp(font), CopyOf(font));

    // The makers registered next keep a reference to this rasteriser, so it has to live until
    // `Make` has returned.
    const Rasteriser rasteriser(cacheDir_, drawings_);
    WantAtlases(rasteriser);
    const int written = out_.Make();
    // Comes last, so that a source that fails to bake throws before any old output is deleted.
    out_.RemoveStale();
    return written;
  }

 private:
  void Want(const std::string& name, const std::string& ingredients, Store::Maker make) {
    // Two sources can lead to one name: Click.sound and a ready Click.wav both ask for Click.wav.
    if (!out_.Want(name, toolStamp_ + ingredients, std::move(make))) throw Error(name, "has two sources");
  }

  void AddDrawing(Drawing drawing) {
    const auto [first, isNew] = origins_.emplace(drawing.name, drawing.where);
    if (!isNew) throw Error(drawing.where, drawing.name + " is already drawn at " + first->second);
    drawings_.push_back(std::move(drawing));
  }

  void WantSound(const fs::path& file) {
    const fs::path source = sourceDir_ / file;
    const std::string text = ReadFile(source);
    // The recipe is parsed inside the maker, so a mistake in it surfaces during `Make`. The full
    // source path goes along to name the place.
    Want(fs::path(file).replace_extension(".wav"), text,
         [=](const fs::path& wav) { WriteFile(wav, EncodeWav(Synthesise(ParseRecipe(text, source)))); });
  }

  void WantAtlases(const Rasteriser& rasteriser) {
    std::map<std::string, std::vector<const Drawing*>> groups;
    for (const Drawing& drawing : drawings_) {
      const std::string folder = drawing.name.substr(0, drawing.name.find('/'));
      if (folder == kLooseFolder) {
        Want(drawing.name + ".png", drawing.svg, CopyOf(rasteriser.PngOf(drawing)));
      } else {
        // A drawing shares the atlas of its top folder unless it names another: Ui/Tag with the
        // atlas Apart goes to the group Ui.Apart, whose first page is atlas/Ui.Apart-0.rgba.
        groups[drawing.atlas.empty() ? folder : fmt::format("{}.{}", folder, drawing.atlas)].push_back(&drawing);
      }
    }

    NamedAtlases atlases;
    std::string everything;
    for (const auto& [folder, drawings] : groups) {
      int page = 0;
      for (const Atlas& atlas : Pack(drawings)) {
        const std::string file = fmt::format("atlas/{}-{}.rgba", folder, page++);
        everything += WantAtlas(file, atlas, rasteriser);
        atlases.emplace_back(file, atlas);
      }
    }
    // The manifest depends on all atlases together, so a change in one of them renews it. The list
    // is captured by copy because the local one is gone when the maker runs.
    Want("sprites.json", everything,
         [atlases, &rasteriser](const fs::path& file) { WriteFile(file, Manifest(atlases, rasteriser)); });
  }

  /// Returns a description of all that is in the atlas.
  std::string WantAtlas(const std::string& name, const Atlas& atlas, const Rasteriser& rasteriser) {
    std::string contents;
    for (const auto& [drawing, x, y] : atlas.slots) {
      // Size and border do not alter the pixels, but this text also feeds the manifest, which
      // records both.
      contents += fmt::format("{} {} {} {} {} {}\n", drawing->name, x, y, fmt::join(drawing->size, " "),
                              fmt::join(drawing->border, " "), Fingerprint(drawing->svg));
    }
    Want(name, contents, [atlas, &rasteriser](const fs::path& file) {
      WriteFile(file, Paint(atlas, [&](const Drawing& drawing) { return Picture::Load(rasteriser.PngOf(drawing)); }));
    });
    return contents;
  }

  fs::path sourceDir_;
  fs::path cacheDir_;
  Store out_;
  std::string toolStamp_ = Stamp("/proc/self/exe");  // A new build of this tool may bake differently.
  // Must not grow once `WantAtlases` has begun, since atlas slots hold pointers to its elements.
  std::vector<Drawing> drawings_;
  std::map<std::string, std::string> origins_;
};

}  // namespace

int Bake(const fs::path& sourceDir, const fs::path& outDir) {
  if (!fs::is_directory(sourceDir)) throw Error(sourceDir, "is not a folder");
  return Baker(sourceDir, fs::absolute(outDir)).Run();
}

}  // namespace bake
