/*
 * Turns vector sources into self-contained SVG documents, one for each sprite and variant. Read
 * parses the file into a Sheet, which indexes definitions and colours by name, then gives every
 * sprite a fresh Composer with that sheet and the optional palette. The Composer measures the
 * sprite first, then copies its nodes; a reference met on the way pulls the definition it names
 * into the output, and copying that definition may pull in more. Names are looked up in the
 * sprite's own sheet before the palette.
 */
#include "tools/bake/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "tools/bake/Atlas.h"
#include "tools/bake/Store.h"

namespace bake {

/// A source file with the definitions and colours that it offers.
class DrawingReader::Sheet {
 public:
  explicit Sheet(const fs::path& file) : file_(file), text_(ReadFile(file)) {
    const auto result = document_.load_buffer(text_.data(), text_.size());
    if (!result) throw Error(Where(result.offset), result.description());
    for (const pugi::xml_node group : Root().children("defs")) {
      for (const pugi::xml_node def : group.children()) defs[def.attribute("id").value()] = def;
    }
    for (const pugi::xml_node group : Root().children("colors")) {
      for (const pugi::xml_attribute color : group.attributes()) colors[color.name()] = color.value();
    }
  }

  [[nodiscard]] pugi::xml_node Root() const { return document_.document_element(); }
  [[nodiscard]] std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }

  std::map<std::string, pugi::xml_node> defs;
  std::map<std::string, std::string> colors;

 private:
  [[nodiscard]] std::string Where(std::ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    return fmt::format("{}:{}", file_, 1 + std::count(text_.begin(), end, '\n'));
  }

  std::string file_;
  std::string text_;
  pugi::xml_document document_;
};

namespace {

using Sheet = DrawingReader::Sheet;

bool Is(pugi::xml_node node, std::string_view name) { return node.name() == name; }

/// Builds the SVG of one sprite. It takes only the definitions that the sprite uses, so that a change to the palette
/// redraws no more than it must.
class Composer {
 public:
  Composer(const Sheet& sheet, const Sheet* palette, std::string variant)
      : sheet_(sheet), palette_(palette), variant_(std::move(variant)) {}

  // Can run only once for each object, as it moves the drawing out at the end. `where` is set
  // before Measure, whose errors quote it.
  Drawing Compose(pugi::xml_node sprite, const std::string& name) {
    drawing_.name = WithVariant(name);
    drawing_.where = sheet_.Where(sprite);
    drawing_.atlas = WithVariant(sprite.attribute("atlas").value());
    Measure(sprite);
    // Ids inside the sprite travel with it, so they count as defined; otherwise Define would look
    // for them in the sheets and throw.
    for (const pugi::xpath_node named : sprite.select_nodes(".//*[@id]")) {
      defined_.insert(named.node().attribute("id").value());
    }

    const auto [width, height] = drawing_.size;
    pugi::xml_node svg = document_.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("width") = drawing_.width;
    svg.append_attribute("height") = drawing_.height;
    // Canvas units stay in the viewBox while width and height are rounded pixels. A 10 by 5 sprite
    // of density 1.5 becomes 15 by 8 pixels over "0 0 10 5"; the "none" below lets it fill them
    // although the proportions differ.
    svg.append_attribute("viewBox") =
        sprite.attribute("viewBox").as_string(fmt::format("0 0 {} {}", width, height).c_str());
    svg.append_attribute("preserveAspectRatio") = "none";
    svg.append_attribute("color-interpolation-filters") = "sRGB";
    svg.append_attribute("stroke-linecap") = "round";
    svg.append_attribute("stroke-linejoin") = "round";
    svg.append_attribute("font-family") = "Quicksand";
    svg.append_attribute("font-weight") = "bold";
    // Must exist before the copying, because Define appends to it.
    defs_ = svg.append_child("defs");
    if (Is(sprite, "emoji")) {
      AddEmoji(svg, Text(sprite), width / 2, height / 2, std::min(width, height));
    } else {
      for (const pugi::xml_node child : sprite.children()) Copy(child, sheet_, svg);
    }

    std::ostringstream text;
    document_.save(text, "", pugi::format_raw);
    drawing_.svg = std::move(text).str();
    return std::move(drawing_);
  }

 private:
  /// Reads `N` numbers, or fewer that repeat: "8 4" stands for "8 4 8 4".
  template <size_t N>
  std::array<double, N> Numbers(const std::string& text, const char* what) const {
    const auto words = SplitWords(text);
    if (words.empty() || N % words.size() != 0) {
      throw Error(drawing_.where, fmt::format("{} needs {} numbers, not '{}'", what, N, text));
    }
    std::array<double, N> numbers{};
    for (size_t i = 0; i < N; ++i) numbers[i] = ParseNumber(words[i % words.size()], drawing_.where);
    return numbers;
  }

  void Measure(pugi::xml_node sprite) {
    // Stands in for a missing `size`. With only a width of 64 it holds one number, which repeats,
    // so the sprite is square; with neither attribute it holds none and Numbers throws.
    const std::string sides =
        fmt::format("{} {}", sprite.attribute("width").value(), sprite.attribute("height").value());
    drawing_.size = Numbers<2>(sprite.attribute("size").as_string(sides.c_str()), "size");
    drawing_.border = Numbers<4>(sprite.attribute("border").as_string("0"), "border");
    const double density = ParseNumber(sprite.attribute("density").as_string("1"), drawing_.where);

    const auto pixels = [&](double units) {
      // Checked while still a double, since casting a value beyond the range of int is undefined.
      const double count = std::round(units * density);
      if (count < 1 || count > kMaxSpriteSide) {
        throw Error(drawing_.where, fmt::format("a side must be 1 to {} pixels, not {}", kMaxSpriteSide, count));
      }
      return static_cast<int>(count);
    };
    const auto [width, height] = drawing_.size;
    drawing_.width = pixels(width);
    drawing_.height = pixels(height);
    const auto [left, top, right, bottom] = drawing_.border;
    if (left + right > width || top + bottom > height) throw Error(drawing_.where, "the border exceeds the size");
  }

  // Copies `source` and what is below it. `owner` is the sheet that holds `source`, which differs
  // from the sprite's own sheet inside a palette definition; errors take their place from it. Text
  // gets the variant but no colours.
  void Copy(pugi::xml_node source, const Sheet& owner, pugi::xml_node parent) {
    if (source.type() != pugi::node_element) {
      parent.append_child(pugi::node_pcdata).set_value(WithVariant(source.value()).c_str());
      return;
    }
    const bool isEmoji = Is(source, "emoji");
    pugi::xml_node copy = parent.append_child(isEmoji ? "g" : source.name());
    for (const pugi::xml_attribute attribute : source.attributes()) {
      // The variant goes in first, so that it can complete a colour name: with "Red", "$team{}"
      // becomes "$teamRed" and then its value.
      const std::string value = WithColors(WithVariant(attribute.value()), owner, source);
      copy.append_attribute(attribute.name()) = value.c_str();
      if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
        Define(value.substr(1), owner, source);
      } else if (const size_t url = value.find("url(#"); url != std::string::npos) {
        // In "url(#glow)" `start` is 5 and the bracket is at 9, which leaves "glow".
        const size_t start = value.find('#', url) + 1;
        Define(value.substr(start, value.find(')', start) - start), owner, source);
      }
    }
    if (isEmoji) {
      // Read from the copy, where variants and colours are already filled in.
      const auto number = [&](const char* name, const char* fallback) {
        return ParseNumber(copy.attribute(name).as_string(fallback), owner.Where(source));
      };
      AddEmoji(copy, Text(source), number("x", "0"), number("y", "0"), number("size", "128"));
    } else {
      for (const pugi::xml_node child : source.children()) Copy(child, owner, copy);
    }
  }

  // Copies a definition into the output once. The id is recorded before the copying, so
  // definitions that refer to each other in a circle come to an end.
  void Define(const std::string& id, const Sheet& owner, pugi::xml_node user) {
    if (!defined_.insert(id).second) return;
    for (const Sheet* sheet : {&sheet_, palette_}) {
      if (!sheet || !sheet->defs.contains(id)) continue;
      const pugi::xml_node def = sheet->defs.at(id);
      // Nested ids arrive with the definition, so later references to them need no copy of their
      // own.
      for (const pugi::xpath_node named : def.select_nodes(".//*[@id]")) {
        defined_.insert(named.node().attribute("id").value());
      }
      return Copy(def, *sheet, defs_);
    }
    throw Error(owner.Where(user), "nothing is defined as #" + id);
  }

  // `x` and `y` are the centre: at 100 with a size of 40 the image starts at 80. The set tells the
  // rasteriser which pictures to make.
  void AddEmoji(pugi::xml_node parent, const std::string& emoji, double x, double y, double size) {
    drawing_.emoji.insert(emoji);
    pugi::xml_node image = parent.append_child("image");
    image.append_attribute("href") = EmojiFile(emoji).c_str();
    image.append_attribute("x") = x - size / 2;
    image.append_attribute("y") = y - size / 2;
    image.append_attribute("width") = size;
    image.append_attribute("height") = size;
  }

  std::string Text(pugi::xml_node emoji) const {
    const auto words = SplitWords(WithVariant(emoji.child_value()));
    if (words.size() != 1) throw Error(drawing_.where, "<emoji> must hold one emoji");
    return words.front();
  }

  std::string WithVariant(std::string text) const {
    // Goes on after the inserted text, so a variant that itself contains "{}" cannot loop for
    // ever.
    for (size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + variant_.size())) {
      text.replace(at, 2, variant_);
    }
    return text;
  }

  // A colour name is the run of letters and digits after '$'; the string's terminating null ends
  // it at the latest. The sprite's sheet is asked first even within a palette definition, so a
  // sheet can recolour shared shapes. `owner` serves only the error.
  std::string WithColors(std::string text, const Sheet& owner, pugi::xml_node user) const {
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
      size_t end = at + 1;
      while (std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
      const std::string name = text.substr(at + 1, end - at - 1);
      const Sheet* sheet = sheet_.colors.contains(name) ? &sheet_ : palette_;
      if (!sheet || !sheet->colors.contains(name)) throw Error(owner.Where(user), "no colour is named $" + name);
      text.replace(at, end - at, sheet->colors.at(name));
    }
    return text;
  }

  const Sheet& sheet_;
  const Sheet* palette_;
  std::string variant_;
  pugi::xml_document document_;
  pugi::xml_node defs_;
  std::set<std::string> defined_;
  Drawing drawing_;
};

}  // namespace

std::string EmojiFile(const std::string& emoji) { return "emoji-" + Fingerprint(emoji) + ".png"; }

DrawingReader::DrawingReader(fs::path sourceDir) : sourceDir_(std::move(sourceDir)) {
  if (fs::exists(sourceDir_ / kPaletteFile)) palette_ = std::make_unique<Sheet>(sourceDir_ / kPaletteFile);
}

// Defined here because unique_ptr needs the complete Sheet to delete it.
DrawingReader::~DrawingReader() = default;

std::vector<Drawing> DrawingReader::Read(const fs::path& file) const {
  const Sheet sheet(sourceDir_ / file);
  if (file.extension() == ".svg") {
    // The whole document is the sprite: "ui/Star.svg" is named "ui/Star".
    return {Composer(sheet, palette_.get(), "").Compose(sheet.Root(), fs::path(file).replace_extension())};
  }

  std::vector<Drawing> drawings;
  for (const pugi::xml_node node : sheet.Root().children()) {
    if (Is(node, "defs") || Is(node, "colors")) continue;
    if (!(Is(node, "sprite") || Is(node, "emoji")) || !node.attribute("id")) {
      throw Error(sheet.Where(node), "expected <defs>, <colors>, or a <sprite> or <emoji> with an id");
    }
    // With `each` of "Red Blue", the id "pawn{}" yields pawnRed and pawnBlue. Without it, a single
    // empty variant keeps the loop running once.
    auto variants = SplitWords(node.attribute("each").value());
    if (variants.empty()) variants.emplace_back();
    for (const std::string& variant : variants) {
      const fs::path name = file.parent_path() / node.attribute("id").value();
      drawings.push_back(Composer(sheet, palette_.get(), variant).Compose(node, name));
    }
  }
  return drawings;
}

}  // namespace bake
