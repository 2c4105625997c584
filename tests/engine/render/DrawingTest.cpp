#include <GLES3/gl3.h>

#include <numeric>

#include "engine/render/Backing.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/runtime/ResourceCache.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

MATCHER_P(LooksLike, hex, "") {
  const Color wanted = Color::Rgb(hex);
  *result_listener << fmt::format("is {} {} {}", arg.r, arg.g, arg.b);
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) < .02f;
}

class Drawing : public EngineTest {
 protected:
  /// On black, with the styles "red" and "blue" for squares of 100.
  Node& Stage(std::string_view xml) {
    Ui().DestroyChildren();
    return Build(fmt::format(R"(
      <Image name="stage" sprite="Kit/White" color="#000000" anchor="fill">
        <Style id="red" sprite="Kit/White" color="#ff0000" size="100"/><Style id="blue" style="red" color="#0000ff"/>{}
      </Image>)",
                             xml));
  }
  /// From the middle of the screen, y up.
  Color Seen(int x, int y) { return Capture().At(375 + x, 667 - y); }
};

TEST_F(Drawing, OnlyAnOpaquePictureOverEverythingSavesDrawingWhatIsBehindIt) {
  const std::pair<const char*, bool> cases[] = {
      {R"(anchor="fill" size="0")", true},
      {R"(anchor="fill" size="0" color="#0000ff80")", false},
      {R"(anchor="fill" inset="0,0,0,2")", false},
      {R"(size="1000" rotation="45")", false},
  };
  for (const auto& [attributes, hides] : cases) {
    Stage(fmt::format(R"(<Text name="t" text="I"/><Image name="over" style="blue" {}/>)", attributes));
    EXPECT_EQ(Frames(1).drawCalls == 1, hides) << attributes;
  }
}

TEST_F(Drawing, EachFeaturePutsTheRightColourInTheRightPlace) {
  const std::tuple<const char*, int, int, unsigned> cases[] = {
      {R"(<Image name="a" style="red" order="1"/><Image name="b" style="blue"/>)", 0, 0, 0xff0000},
      {R"(<Image name="a" style="red"/><Image name="b" style="blue" additive="true"/>)", 0, 0, 0xff00ff},
      {R"(<Image name="a" sprite="Kit/White" size="100"/>)", 0, 0, 0xffffff},
      {R"(<Text name="t" text="I" fontSize="200" color="#ffffff"/>)", 0, 0, 0xffffff},
      {R"(<CanvasGroup name="g" alpha="0.5"><Image name="a" style="red"/></CanvasGroup>)", 0, 0, 0x800000},
      {R"(<CanvasGroup name="g" grey="true"><Image name="a" style="red"/></CanvasGroup>)", 0, 0, 0x4d4d4d},
      {R"(<Node name="c" size="40" clip="true"><Image name="a" style="red"/></Node>)", 30, 0, 0},
      {R"(<Image name="a" style="red" fill="0.3" fillFrom="Top"/>)", 0, 25, 0xff0000},
      {R"(<Image name="a" style="red" fill="0.3" fillFrom="Top"/>)", 0, 15, 0},
      {R"(<Image name="a" style="red" fill="0.3" fillFrom="Clockwise"/>)", 45, -5, 0xff0000},
      {R"(<Image name="a" style="red" fill="0.3" fillFrom="Clockwise"/>)", -20, 40, 0},
      {R"(<Image name="a" style="red" size="300,100" fit="Contain"/>)", 60, 0, 0},
      {R"(<Text name="t" text="I" fontSize="200" color="#00ff00" outline="8" outlineColor="#0000ff"/>)", 0, 0,
       0x00ff00},
      {R"(<Text name="t" text="I" fontSize="200" color="#00ff00" outline="8" outlineColor="#0000ff"/>)", 0, 74,
       0x0000ff},
  };
  for (const auto& [xml, x, y, color] : cases) {
    Stage(xml);
    EXPECT_THAT(Seen(x, y), LooksLike(color)) << xml;
  }
}

TEST_F(Drawing, TextStaysRightAfterItsPageOfGlyphsFillsAndGivesWay) {
  const auto showWith = [&](int fontSize) {
    // A line of large letters at a size of their own, above a white "I" in the middle.
    Stage(fmt::format(R"(<Text name="line" text="ABCDEFGHIJKLMNOPQRSTUVWXYZ" fontSize="{}" size="8000,300" pos="0,400"/>
                         <Text name="i" text="I" fontSize="200" color="#ffffff"/>)",
                      fontSize));
    return Seen(0, 0);
  };
  EXPECT_THAT(showWith(200), LooksLike(0xffffff));
  const std::weak_ptr<Texture> firstPage = Fonts::Inst().Raster(Typeface::Bold, 'I', 200, 0).texture;
  // Each line takes about a third of a page of the window's size, so the page is replaced several times over.
  for (int fontSize = 210; fontSize <= 300; fontSize += 10) {
    EXPECT_THAT(showWith(fontSize), LooksLike(0xffffff)) << fontSize;
  }
  EXPECT_TRUE(firstPage.expired()) << "a full page is let go whole";
}

TEST_F(Drawing, BatchesMergeAcrossOthersButNeverChangeWhatIsOnTop) {
  Stage(
      R"(<Repeat count="6"><Image name="a" style="red" pos="${i*120-300},0"><Text name="t" text="I" fontSize="90"/></Image></Repeat>)");
  EXPECT_LE(Frames(1).drawCalls, 3);

  Stage(R"(<Image name="a" style="red"/><Text name="t" text="I" fontSize="90"/><Image name="b" style="blue"/>)");
  EXPECT_THAT(Seen(0, 0), LooksLike(0x0000ff));
}

TEST_F(Drawing, WhatLiesUnderADimIsOnePictureUntilItChanges) {
  const Backing& backing = Renderer::Inst().GetBacking();
  Node& stage =
      Stage(R"(<Image name="tile" style="red" pos="-100,0"/><Text name="t" text="I" fontSize="90" pos="0,200"/>
                         <Image name="dim" sprite="Kit/White" color="#00000080" anchor="fill" bakes="true"/>
                         <Image name="window" style="blue" pos="100,0"/>)");
  // A frame that changes what lies under it is drawn as it is; once that has stood still for a frame, the picture is
  // made, once, and stands for it, the same to a bit. A texture that is new changes as it first goes to the GPU.
  const auto drawnAsItIs = [&] {
    const Picture direct = Capture();
    EXPECT_FALSE(backing.Stood());
    const int drawn = backing.Drawn();
    Picture fromThePicture = Capture();
    if (!backing.Stood()) fromThePicture = Capture();
    EXPECT_TRUE(backing.Stood());
    EXPECT_TRUE(fromThePicture.rgba == direct.rgba);
    EXPECT_TRUE(Capture().rgba == fromThePicture.rgba);
    EXPECT_EQ(backing.Drawn(), drawn + 1);
    return fromThePicture;
  };
  drawnAsItIs();
  const int calls = Frames(1).drawCalls;
  EXPECT_EQ(calls, 2) << "the picture, then the window";

  // Over the dim, a change is drawn without the picture's being made again.
  stage.At("window").SetAnchoredPosition({100, -100});
  EXPECT_THAT(Seen(100, -100), LooksLike(0x0000ff));
  EXPECT_TRUE(backing.Stood());

  // Under it, a tile that moves, and text that is given new letters, are shown in the frame that they change.
  stage.At("tile").SetAnchoredPosition({-100, -200});
  EXPECT_THAT(drawnAsItIs().At(375 - 100, 667 + 200), LooksLike(0x800000));
  EXPECT_THAT(Seen(-100, 0), LooksLike(0));
  stage.At<Text>("t").SetText("WM");
  drawnAsItIs();

  // What only the picture shows is not drawn, so its atlas may go while the picture stands.
  const std::shared_ptr<Texture> backdrop = Resources::LoadSprite("Kit/Backdrop")->texture;
  stage.At("tile").Require<Image>().SetSprite(Resources::LoadSprite("Kit/Backdrop"));
  const Color under = drawnAsItIs().At(375 - 100, 667 + 200);
  Wait(Application::Inst().driver.atlasIdleSeconds + 1);
  Frames(1);
  EXPECT_TRUE(backing.Stood());
  EXPECT_FALSE(backdrop->Resident());

  // Without a dim, there is no picture to hold, and what it stood for is drawn again.
  stage.At("dim").SetActive(false);
  EXPECT_THAT(Seen(-100, 0), LooksLike(0));
  EXPECT_FALSE(backing.Stood());
  EXPECT_TRUE(backdrop->Resident());
  EXPECT_GT(Seen(-100, -200).r, under.r) << "brighter without the dim";
}

TEST_F(Drawing, AWindowOverAWindowIsDrawnOverThePictureOfWhatLiesUnderTheLowestDim) {
  const Backing& backing = Renderer::Inst().GetBacking();
  const auto stage = [&](bool bakes) {
    return &Stage(fmt::format(R"(<Image name="tile" style="red" pos="-100,0"/>
        <Image name="dim" sprite="Kit/White" color="#00000080" anchor="fill" bakes="{0}"/>
        <Image name="lower" style="blue" pos="100,0"/>
        <Image name="dim2" sprite="Kit/White" color="#00000080" anchor="fill" bakes="{0}"/>
        <Image name="upper" style="red" pos="0,-300"/>)",
                              bakes));
  };
  const auto standing = [&] {
    for (int frame = 0; frame < 5 && !backing.Stood(); ++frame) Frames(1);
    EXPECT_TRUE(backing.Stood());
    return backing.Drawn();
  };
  Node* node = stage(true);
  const int drawn = standing();
  // The lower window moves, and blinks: the board under it stays one picture, the same one.
  for (const Vec2 place : {Vec2(100, -100), Vec2(100, 100), Vec2(100, -100)}) {
    node->At("lower").SetAnchoredPosition(place);
    EXPECT_THAT(Seen(100, static_cast<int>(place.y)), LooksLike(0x000080)) << place.y;
    EXPECT_TRUE(backing.Stood());
  }
  node->At("lower").SetActive(false);
  EXPECT_THAT(Seen(100, -100), LooksLike(0));
  node->At("lower").SetActive(true);
  const Picture fromThePicture = Capture();
  EXPECT_TRUE(backing.Stood());
  EXPECT_EQ(backing.Drawn(), drawn);

  // To the bit what the scene draws with no picture at all.
  node = stage(false);
  node->At("lower").SetAnchoredPosition({100, -100});
  const Picture direct = Capture();
  EXPECT_FALSE(backing.Covers());
  EXPECT_TRUE(direct.rgba == fromThePicture.rgba);
}

TEST_F(Drawing, ThePictureUnderADimStaysTrueAsItsAtlasesComeBackAndItsGlyphPageFills) {
  const Backing& backing = Renderer::Inst().GetBacking();
  Node& stage = Stage(R"(<Image name="sky" sprite="Kit/Backdrop" size="300"/><Text name="t" text="I" pos="0,200"/>
                         <Image name="dim" sprite="Kit/White" color="#00000080" anchor="fill" bakes="true"/>
                         <Text name="over" text="A" pos="0,-300"/><Image name="window" style="blue" active="false"/>)");
  for (int frame = 0; frame < 5 && !backing.Stood(); ++frame) Frames(1);
  const int drawn = backing.Drawn();
  const Picture before = Capture();

  // Letters never drawn before go into the page that the covered text was drawn from.
  const std::weak_ptr<Texture> page = Fonts::Inst().Raster(Typeface::Bold, 'I', 40, 0).texture;
  stage.At<Text>("over").SetText("XQZW");
  Frames(1);
  EXPECT_EQ(Fonts::Inst().Raster(Typeface::Bold, 'W', 40, 0).texture, page.lock()) << "the same page";
  EXPECT_TRUE(backing.Stood());

  // The backdrop's atlas goes while only the picture shows it, and comes back for the window over the dim.
  const std::shared_ptr<Texture> backdrop = Resources::LoadSprite("Kit/Backdrop")->texture;
  Wait(Application::Inst().driver.atlasIdleSeconds + 1);
  Frames(1);
  ASSERT_FALSE(backdrop->Resident());
  stage.At<Text>("over").SetText("A");
  stage.At("window").SetActive(true);
  stage.At<Image>("window").SetSprite(Resources::LoadSprite("Kit/Backdrop"));
  Frames(2);
  EXPECT_TRUE(backdrop->Resident());
  EXPECT_TRUE(backing.Stood());
  EXPECT_EQ(backing.Drawn(), drawn);
  stage.At("window").SetActive(false);
  EXPECT_TRUE(Capture().rgba == before.rgba);
}

TEST_F(Drawing, ThePictureUnderADimIsLetGoWithTheDim) {
  const Backing& backing = Renderer::Inst().GetBacking();
  Node& stage = Stage(R"(<Image name="tile" style="red"/>
                         <Image name="dim" sprite="Kit/White" color="#00000080" anchor="fill" bakes="true"/>)");
  for (int frame = 0; frame < 5 && !backing.Stood(); ++frame) Frames(1);
  const std::weak_ptr<const Texture> picture = backing.PictureTexture();
  ASSERT_FALSE(picture.expired());
  EXPECT_EQ(picture.lock()->Size(), Screen::Inst().Viewport().Size());
  stage.At("dim").SetActive(false);
  Frames(1);
  EXPECT_TRUE(picture.expired()) << "no screen-sized picture is held with no dim to stand under";
}

TEST_F(Drawing, AFramesFlatMiddleIsAClearThatLooksTheSameToABitAtEveryShape) {
  // Off the pixel grid, on pixel centres, scaled, letterboxed, and where it cannot be a clear: turned, faded.
  const char* placements[] = {
      R"(size="531.3,577.7" pos="0.37,-0.61")",  R"(size="300.5,900.25" pos="-0.5,0.5" scale="0.83")",
      R"(size="500,600" pos="0.5,0.5")",         R"(size="531.3,577.7" rotation="30")",
      R"(size="531.3,577.7" color="#ffffffc0")",
  };
  const std::pair<int, int> windows[] = {{750, 1334}, {1003, 1000}, {301, 2000}};
  for (const auto& [width, height] : windows) {
    Screen::Inst().Resize(width, height);
    Canvas::Fit(Ui());
    for (const char* placement : placements) {
      const auto show = [&](bool fills) {
        Stage(fmt::format(R"(<Image name="sky" sprite="Kit/Backdrop" anchor="fill"/>
                             <Image name="frame" sprite="Image/Board/Frame2" fillsMiddle="{}" {}/>
                             <Image name="tile" style="red" pos="20.3,-40.6"/>)",
                          fills, placement));
        return std::pair(Capture().rgba, Frames(1).drawCalls);
      };
      const auto [drawn, drawnCalls] = show(false);
      const auto [filled, filledCalls] = show(true);
      EXPECT_TRUE(filled == drawn) << placement << " in " << width << " x " << height;
      EXPECT_EQ(filledCalls, drawnCalls) << placement;
    }
  }

  // It is drawn as a clear, before the borders that cover its reach.
  Node& frame = Stage(R"(<Image name="frame" sprite="Image/Board/Frame2" fillsMiddle="true" size="531.3,577.7"/>)");
  Painter painter;
  painter.brush = {.toScreen = {{1, 0}, {0, 1}, {375.4f, 667.2f}},
                   .rect = frame.At("frame").LocalRect(),
                   .clip = {Vec2(0), Vec2(750, 1334)}};
  frame.At<Image>("frame").Paint(painter);
  painter.Flush();
  const std::span batches = painter.Batches();
  ASSERT_EQ(batches.size(), 2U);
  EXPECT_EQ(batches[0].state.fill, Resources::LoadSprite("Image/Board/Frame2")->middle);
  EXPECT_EQ(batches[1].vertices.size(), 8U * 6) << "the eight borders";
}

TEST_F(Drawing, ABackdropHandedOverBeforeTheRestLooksTheSameToABit) {
  const auto show = [&](bool ahead) {
    application.driver.flushAfterBackdrop = ahead;
    Restart();
    Stage(R"(<Image name="sky" sprite="Kit/Backdrop" anchor="fill"/>
             <Image name="frame" sprite="Image/Board/Frame2" fillsMiddle="true" size="531.3,577.7" pos="0.37,-0.61"/>
             <Image name="tile" style="red" pos="20.3,-40.6"/><Text name="t" text="Go" fontSize="60" outline="4"/>)");
    const int calls = Frames(1).drawCalls;
    const std::size_t sentAhead = Renderer::Inst().SentAhead();
    return std::tuple(Capture().rgba, calls, sentAhead);
  };
  const auto [whole, wholeCalls, wholeAhead] = show(false);
  const auto [split, splitCalls, splitAhead] = show(true);
  EXPECT_TRUE(split == whole);
  EXPECT_EQ(splitCalls, wholeCalls);
  EXPECT_EQ(wholeAhead, 0U);
  EXPECT_EQ(splitAhead, 2U) << "the sky and the frame's middle, which hides some of it";

  // With nothing over it, the whole frame is the backdrop.
  Stage(R"(<Image name="sky" sprite="Kit/Backdrop" anchor="fill"/>)");
  Frames(1);
  EXPECT_EQ(Renderer::Inst().SentAhead(), 0U);
}

TEST_F(Drawing, ARenderTargetIsDrawnIntoReadBackAndShownUpright) {
  RenderTarget target(64, 64);
  Material brush;
  brush.SetTexture("_MainTex", Resources::LoadSprite("Kit/White"));
  target.Draw(std::array{Rect{{0, .5f}, {1, 1}}}, brush);
  brush.blend = Blend::Subtract;
  target.Draw(std::array{Rect{{0, 0}, {.5f, 1}}}, brush);
  EXPECT_EQ(target.ReadPixel(48, 48), kWhite);
  EXPECT_EQ(target.ReadPixel(16, 48), kTransparent);

  Stage(R"(<Image name="a" size="100"/>)").At<Image>("a").SetSprite(target.AsSprite());
  EXPECT_THAT(Seen(25, 25), LooksLike(0xffffff));
  EXPECT_THAT(Seen(25, -25), LooksLike(0));
}

TEST_F(Drawing, AMaterialsProgramGoesAWhileAfterItsWindowAndComesBackTheSame) {
  Renderer& renderer = Renderer::Inst();
  Stage("");
  // Past the warm-up of the first frames, which makes and lets go of programs of its own, and may keep them all where
  // linking again is slow, as under the sanitizers.
  Frames(40);
  renderer.KeepPrograms(false);
  Wait(6);
  Frames(1);
  const std::size_t plain = renderer.Programs();
  const auto show = [&] {
    Stage(R"(<Image name="hole" sprite="Kit/White" color="#ff0000" material="Screens/Spotlight" size="200"/>)");
    return Seen(90, 0);
  };

  const Color first = show();
  EXPECT_THAT(first, LooksLike(0xff0000));
  EXPECT_LT(Seen(0, 0).r, first.r / 2) << "the shader cuts its hole";
  EXPECT_EQ(renderer.Programs(), plain + 1);
  Stage("");
  Wait(4);
  Frames(1);
  EXPECT_EQ(renderer.Programs(), plain + 1) << "a window closed a moment ago may open again";
  Wait(2);
  Frames(1);
  EXPECT_EQ(renderer.Programs(), plain);
  EXPECT_EQ(show(), first);
  EXPECT_EQ(renderer.Programs(), plain + 1);

  renderer.KeepPrograms();
  Stage("");
  Wait(10);
  Frames(1);
  EXPECT_EQ(renderer.Programs(), plain + 1) << "where linking again is slow";
  renderer.KeepPrograms(false);
}

TEST_F(Drawing, ALinkedProgramKeepsNoStageOfItsOwnBesideIt) {
  Frames(1);
  Shader shader("Plain", "vec4 Shade() { return vColor; }", false);
  ASSERT_TRUE(shader.Use());
  GLint program = 0, stages = -1;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  glGetProgramiv(static_cast<GLuint>(program), GL_ATTACHED_SHADERS, &stages);
  EXPECT_EQ(stages, 0) << "an attached stage's compiled form would be held as long as the program";
}

TEST_F(Drawing, AFrameOutOfTimeForItsUploadsIsHeldAndTheNextOnesShowItWhole) {
  Renderer& renderer = Renderer::Inst();
  const char* window = R"(<Image name="a" sprite="Slot/Texture/Cabinet" size="300" pos="-150,0"/>
                          <Image name="b" sprite="Wheel/Texture/Rim" size="300" pos="150,0"/>)";
  const std::vector atlases{Resources::LoadSprite("Slot/Texture/Cabinet")->texture,
                            Resources::LoadSprite("Wheel/Texture/Rim")->texture};
  const auto resident = [&] {
    return std::ranges::count_if(atlases, [](const auto& atlas) { return atlas->Resident(); });
  };
  Stage(window);
  const Picture whole = Capture();
  // The window's atlases are not on the GPU when it opens.
  const auto reopen = [&] {
    Stage("");
    Frames(1);
    for (const auto& atlas : atlases) atlas->Evict();
    Stage(window);
  };

  // Out of time in every frame: the first uploads nothing, each held one after it one texture at least, and the
  // third draws whatever is left. Until then the frame before stays on show.
  renderer.HoldFramesPast(0);
  reopen();
  const Picture before = renderer.ReadScreen();
  std::vector<bool> drew;
  std::vector<long> uploaded;
  for (int frame = 0; frame < 3; ++frame) {
    Frames(1);
    drew.push_back(renderer.Drew());
    uploaded.push_back(resident());
    if (!renderer.Drew()) {
      EXPECT_TRUE(renderer.ReadScreen().rgba == before.rgba) << "frame " << frame;
    }
  }
  EXPECT_EQ(drew, (std::vector{false, false, true}));
  EXPECT_EQ(uploaded, (std::vector<long>{0, 1, 2}));
  EXPECT_TRUE(renderer.ReadScreen().rgba == whole.rgba);

  // A picture is of a whole frame, whatever the time.
  reopen();
  EXPECT_TRUE(Capture().rgba == whole.rgba);
  // With time to spare, nothing waits.
  renderer.HoldFramesPast(1e6);
  reopen();
  Frames(1);
  EXPECT_TRUE(renderer.Drew());
  EXPECT_EQ(resident(), 2);
  renderer.HoldFramesPast(std::nullopt);
}

TEST_F(Drawing, AtlasesOffScreenLeaveAfterAWhileOrAtOnceWhenTooManyAreHeld) {
  const auto atlasesOf = [](std::initializer_list<const char*> sprites) {
    std::vector<std::shared_ptr<Texture>> atlases;
    for (const char* sprite : sprites) atlases.push_back(Resources::LoadSprite(sprite)->texture);
    return atlases;
  };
  const auto show = [&](std::initializer_list<const char*> sprites) {
    std::string images;
    for (const char* sprite : sprites) images += fmt::format(R"(<Image name="i" sprite="{}" size="10"/>)", sprite);
    Stage(images);
  };
  const auto bytes = [](const auto& atlases) {
    return std::accumulate(atlases.begin(), atlases.end(), std::size_t{0},
                           [](std::size_t sum, const auto& atlas) { return sum + atlas->Bytes(); });
  };
  const auto resident = [](const auto& atlases) {
    return std::ranges::count_if(atlases, [](const auto& atlas) { return atlas->Resident(); });
  };
  // Three large atlases, then three more that together with them pass the budget; the stage's own is beside both.
  const auto first = {"Slot/Texture/Cabinet", "Slot/texures/col1", "Kit/Backdrop"};
  const auto then = {"Image/Board/Frame0", "Screens/Dial", "Wheel/Texture/Rim"};
  const auto old = atlasesOf(first), now = atlasesOf(then), stage = atlasesOf({"Kit/White"});
  ASSERT_LT(bytes(old) + bytes(stage), Application::Inst().driver.atlasBudgetBytes);
  ASSERT_LT(bytes(now) + bytes(stage), Application::Inst().driver.atlasBudgetBytes);
  ASSERT_GT(bytes(old) + bytes(now) + bytes(stage), Application::Inst().driver.atlasBudgetBytes);

  show(first);
  Frames(1);
  EXPECT_EQ(resident(old), 3);
  show({});
  // Waiting draws no frames, and atlases are weighed as a frame is drawn.
  Wait(5);
  Frames(1);
  EXPECT_EQ(resident(old), 3) << "within the budget they stay a while, for a window that opens again";
  Wait(16);
  Frames(1);
  EXPECT_EQ(resident(old), 0);

  show(first);
  Frames(1);
  show(then);
  Frames(1);
  EXPECT_EQ(resident(old), 3) << "what was on screen a moment ago stays";
  Wait(.5);
  Frames(1);
  EXPECT_EQ(resident(now), 3);
  EXPECT_LT(resident(old), 3);
  std::vector<std::shared_ptr<Texture>> held;
  for (const auto& atlas : {old, now, stage}) {
    std::ranges::copy_if(atlas, std::back_inserter(held), [](const auto& one) { return one->Resident(); });
  }
  EXPECT_LE(bytes(held), Application::Inst().driver.atlasBudgetBytes);
}

TEST(Pictures, OnlyWholePicturesWithinTheLimitAreDecoded) {
  const Picture picture{2, 1, {1, 2, 3, 255, 4, 5, 6, 7}};
  const std::string png = picture.EncodePng();
  EXPECT_EQ(Picture::Decode(png).value().rgba, picture.rgba);
  EXPECT_FALSE(Picture::Decode(png, 1));
  EXPECT_FALSE(Picture::Decode(png.substr(0, 40)));
  EXPECT_FALSE(Picture::Decode("<html>"));
  EXPECT_FALSE(Picture::Decode("\xff\xd8\xff"));
}

TEST(Pictures, EveryPixelComesBackFromAPng) {
  // Odd sides and pixels that differ from their neighbours in every channel, wrapping below zero.
  Picture picture{37, 23, {}};
  for (int i = 0; i < picture.width * picture.height * 4; ++i)
    picture.rgba.push_back(static_cast<std::uint8_t>(i * 97 + i / 5));
  EXPECT_EQ(Picture::Decode(picture.EncodePng()).value().rgba, picture.rgba);
}

}  // namespace
}  // namespace test
