/*
 * Bakes small source trees into temporary folders and checks what comes out: the manifest, the
 * atlas bytes, the count of files written and the message of each error. The bake cases share one
 * fixture that writes sources and reads results back through the manifest, so sprites are found
 * wherever the packer put them. The atlas and synth cases call `Pack` and `Synthesise` directly
 * and touch no files.
 */
#include "tools/bake/Bake.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/bake/Atlas.h"
#include "tools/bake/Synth.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakeTest : public testing::Test {
 protected:
  BakeTest() {
    // `mkdtemp` replaces the six X's in place, so it needs a writable string rather than a
    // temporary path.
    std::string pattern = fs::temp_directory_path() / "twoturn-bake-XXXXXX";
    root_ = mkdtemp(pattern.data());
  }
  ~BakeTest() override { fs::remove_all(root_); }

  void Write(const fs::path& file, std::string_view text) const {
    fs::create_directories((root_ / "in" / file).parent_path());
    WriteFile(root_ / "in" / file, text);
  }
  int BakeAll() const { return Bake(root_ / "in", root_ / "out"); }
  nlohmann::json Manifest() const { return nlohmann::json::parse(ReadFile(root_ / "out/sprites.json")); }

  // Gives four premultiplied RGBA bytes, counted from the sprite's own corner in rows as wide as
  // its atlas. Coordinates from -2 reach into the padding around it.
  std::vector<uint8_t> Pixel(const std::string& name, int x, int y) const {
    const auto sprite = Manifest()["sprites"][name];
    const auto atlas = Manifest()["atlases"][sprite["atlas"].get<int>()];
    const int index = (sprite["rect"][1].get<int>() + y) * atlas["width"].get<int>() + sprite["rect"][0].get<int>() + x;
    const std::string pixel = ReadFile(root_ / "out" / atlas["file"].get<std::string>()).substr(4 * index, 4);
    return {pixel.begin(), pixel.end()};
  }

  fs::path root_;
};

TEST_F(BakeTest, BakesSheetsAndThenOnlyWhatChanges) {
  Write("Palette.sprites", R"(<sprites><colors Red="#f00" Blue="#00f"/></sprites>)");
  Write("Ui/Any.sprites", R"(<sprites><sprite id="Box{}" each="Red Blue" size="16 8" border="4 2" density=".5">
      <rect width="16" height="8" fill="${}" opacity=".2"/></sprite><emoji id="Apple" size="32">🍎</emoji>
      <sprite id="Tag" size="4" atlas="Apart"><rect width="4" height="4" fill="#fff"/></sprite>
      <sprite id="PlateFlat" size="16" border="4"><rect width="16" height="16" fill="#f00"/>
        <rect y="1" width="16" height="1" fill="#00f"/></sprite>
      <sprite id="PlateLined" size="16" border="4"><rect width="16" height="16" fill="#f00"/>
        <rect y="3" width="16" height="1" fill="#00f"/></sprite></sprites>)");
  Write("Sky/Day.svg", R"(<svg width="4" height="4"><rect width="4" height="4" fill="#fff"/></svg>)");
  Write("Sandbox/Icon.svg", R"(<svg size="4"/>)");
  Write("Ui/View.xml", "<view/>");
  BakeAll();

  auto sprites = Manifest()["sprites"];
  EXPECT_EQ(sprites["Ui/BoxRed"]["border"], nlohmann::json({4, 2, 4, 2}));
  EXPECT_EQ(sprites["Ui/BoxRed"]["rect"][2], 8);
  EXPECT_EQ(sprites["Ui/BoxRed"]["opaque"], false);
  EXPECT_EQ(sprites["Sky/Day"]["opaque"], true);
  // At one pixel a unit, a border of 4 with a reach of 2 makes the middle span 2 to 14. The blue
  // line at y=1 lies outside that, the one at y=3 inside.
  EXPECT_EQ(sprites["Ui/PlateFlat"]["middle"], nlohmann::json({255, 0, 0}));
  EXPECT_FALSE(sprites["Ui/PlateLined"].contains("middle")) << "a line that the middle's clear would reach";
  EXPECT_FALSE(sprites["Ui/BoxRed"].contains("middle"));
  EXPECT_EQ(sprites["Ui/BoxRed"]["atlas"], sprites["Ui/Apple"]["atlas"]);
  EXPECT_NE(sprites["Ui/BoxRed"]["atlas"], sprites["Ui/Tag"]["atlas"]);
  EXPECT_NE(sprites["Sky/Day"]["atlas"], sprites["Ui/Tag"]["atlas"]);
  // The padding's corner repeats the sprite's edge: opacity .2 is an alpha of 51, and full blue
  // premultiplied by it is 51 too.
  EXPECT_THAT(Pixel("Ui/BoxBlue", -2, -2), ElementsAre(0, 0, 51, 51));
  EXPECT_GT(Pixel("Ui/Apple", 16, 20)[0], 200);
  EXPECT_TRUE(fs::exists(root_ / "out/Sandbox/Icon.png"));
  EXPECT_EQ(BakeAll(), 0);

  Write("Palette.sprites", R"(<sprites><colors Red="#f00" Blue="#0f0"/></sprites>)");
  fs::remove(root_ / "in/Ui/View.xml");
  // Only BoxBlue uses the changed colour, so the atlases of Tag and Day stay as they are. The
  // manifest follows because its ingredients hold the fingerprint of every drawing in an atlas.
  // Removing View.xml adds nothing to the count.
  EXPECT_EQ(BakeAll(), 2);  // One atlas and the manifest.
  EXPECT_THAT(Pixel("Ui/BoxBlue", 0, 0), ElementsAre(0, 51, 0, 51));
  EXPECT_FALSE(fs::exists(root_ / "out/Ui/View.xml"));
}

TEST_F(BakeTest, NamesTheFileAndLineOfABrokenSource) {
  const struct {
    const char *file, *text, *error;
  } cases[] = {
      {"a.svg", "<svg size='4'>\n<g></svg>", "a.svg:2: "},
      {"a.svg", "<svg size='4'>\n<g fill='$Nope'/></svg>", "a.svg:2: no colour is named $Nope"},
      {"a.svg", "<svg size='4'>\n\n<g fill='url(#Nope)'/></svg>", "a.svg:3: nothing is defined as #Nope"},
      {"a.svg", "<svg size='4000'/>", "a.svg:1: a side must be"},
      {"a.sprites", "<s><sprite id='x' size='4'/>\n<sprite id='x' size='4'/></s>", "a.sprites:2: x is already drawn"},
      {"a.sprites", "<s>\n<emoji id='x' size='4'>🍎🍌</emoji></s>", "a.sprites:2: '🍎🍌' is not one emoji"},
      {"a.sound", "bell C5\nbell H5", "a.sound:2: 'H5' is not a number"},
  };
  for (const auto& [file, text, error] : cases) {
    // Each broken file is removed again after its turn; left in place, it could fail the next bake
    // before the case under test does.
    Write(file, text);
    EXPECT_THAT([&] { BakeAll(); }, ThrowsMessage<Error>(HasSubstr(error)));
    fs::remove(root_ / "in" / file);
  }
}

TEST_F(BakeTest, LeavesAFolderOfOtherFilesAlone) {
  Write("notes.txt", "mine");
  // The output folder here is the one that holds `in`, which no bake has made, so it must be
  // refused before anything in it is cleared.
  EXPECT_THROW(Bake(root_ / "in", root_), Error);
  EXPECT_EQ(ReadFile(root_ / "in/notes.txt"), "mine");
}

TEST(AtlasTest, PlacesEverySpriteOnceWithoutOverlap) {
  std::vector<Drawing> drawings;
  for (int i = 0; i < 200; ++i) drawings.push_back({.width = 1 + i * 97 % 700, .height = 1 + i * 61 % 700});
  std::vector<const Drawing*> all, placed;
  for (const Drawing& drawing : drawings) all.push_back(&drawing);

  for (const Atlas& atlas : Pack(all)) {
    ASSERT_LE(std::max(atlas.width, atlas.height), kMaxAtlasSide);
    for (const int side : {atlas.width, atlas.height}) {
      // A side of 1024, say, must have grown to 1028; only the largest side may stay a power of
      // two.
      EXPECT_TRUE(side == kMaxAtlasSide || !std::has_single_bit(static_cast<unsigned>(side))) << side;
    }
    for (const auto& [one, x, y] : atlas.slots) {
      placed.push_back(one);
      ASSERT_LE(x + one->width + kAtlasPadding, atlas.width);
      ASSERT_LE(y + one->height + kAtlasPadding, atlas.height);
      for (const auto& [other, otherX, otherY] : atlas.slots) {
        // The largest of the four signed distances is the room between two sprites on their better
        // axis, and is negative when they overlap. Sprites at x=2, 10 wide, and at x=16 are 4
        // apart, one padding for each.
        const int gap = std::max(
            {otherX - x - one->width, x - otherX - other->width, otherY - y - one->height, y - otherY - other->height});
        ASSERT_TRUE(one == other || gap >= 2 * kAtlasPadding);
      }
    }
  }
  // `all` is in address order already, being built from one vector, so sorting by address makes a
  // lost or doubled sprite show as a difference.
  std::ranges::sort(placed);
  EXPECT_EQ(placed, all);
}

TEST(AtlasTest, AStripFarTallerThanTheRestIsPackedOnItsOwn) {
  const Drawing strip{.width = 80, .height = 1000}, wide{.width = 460, .height = 300},
      small{.width = 100, .height = 80};
  const auto sides = [](const std::vector<const Drawing*>& drawings) {
    std::vector<std::pair<int, int>> atlases;
    for (const Atlas& atlas : Pack(drawings)) atlases.emplace_back(atlas.width, atlas.height);
    return atlases;
  };
  // With padding, all three share 548 by 1004, about 550000 pixels. Apart, 84 by 1004 and 568 by
  // 304 come to about 257000, well under the three quarters at which `Pack` splits.
  EXPECT_EQ(sides({&strip, &wide, &small}).size(), 2u);
  // Strips about as tall as the others stay together.
  EXPECT_EQ(sides({&strip, &strip, &small}).size(), 1u);
}

TEST(SynthTest, ALoopIsInTuneAndRingsAcrossItsSeam) {
  const auto samples = Synthesise(ParseRecipe("tempo 120\nloop 2\npeak 0.5\npad at=1 A#4 -", "loop"));
  ASSERT_EQ(std::ssize(samples), kSampleRate);
  EXPECT_NEAR(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.5, 1e-4);
  int cycles = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // The index wraps, so the last sample is compared with the first and a click at the seam fails
    // like one anywhere else. Each upward crossing counts one cycle; A#4 is about 466 Hz, and the
    // loop lasts one second.
    const float next = samples[(i + 1) % samples.size()];
    ASSERT_NEAR(samples[i], next, 0.06) << i;
    cycles += samples[i] < 0 && next >= 0;
  }
  EXPECT_NEAR(cycles, 466, 4);
}

TEST(SynthTest, ANoiseStaysInItsBand) {
  // A band of noise crosses zero about twice a cycle of its centre; hiss leaking past the band, or a centre that drifts
  // off the one asked for, makes it cross far more often.
  for (const int centre : {300, 1500, 6000}) {
    const auto samples = Synthesise(ParseRecipe("noise length=1 " + std::to_string(centre), "noise"));
    const size_t half = samples.size() / 2;  // While it is still loud.
    int crossings = 0;
    for (size_t i = 1; i < half; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    const double heard = crossings * kSampleRate / (2.0 * static_cast<double>(half));
    // Half an octave either way is allowed: for 1500, from about 1061 to 2121 Hz.
    EXPECT_LT(std::abs(std::log2(heard / centre)), 0.5) << centre << " Hz sounds as " << heard;
  }
}

}  // namespace
}  // namespace bake
