/*
 * Loads pictures from a loopback server and checks which callbacks run, in what order, at what
 * width and for how many requests. Loads go either through WebImageManager, whose results the
 * tests also look for on disk in ImageCache, or through Assets::LoadFromWWW. The fixture turns
 * each callback into a short text, a name followed by the sprite's width, and Arrived() waits and
 * then takes the texts gathered so far. The server's request count runs on through a whole test,
 * so each expected number includes the earlier fetches.
 */
#include <sys/stat.h>

#include <filesystem>
#include <future>

#include "engine/core/Worker.h"
#include "engine/net/Http.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/view/Assets.h"
#include "sdk/framework/view/WebImageManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace test {
namespace {

using namespace Quobin::SDK;
using testing::ElementsAre;

// One row of opaque white, four bytes a pixel. The tests tell pictures apart by width alone, so
// Png(3) shows up as "3" in the notes.
std::string Png(int width) { return Picture{width, 1, std::vector<std::uint8_t>(width * 4, 255)}.EncodePng(); }

class RemotePictureTest : public EngineTest {
 protected:
  RemotePictureTest() { server.Serve("/a.png", Png(3)); }

  /// Notes the name and the width of what arrives.
  Callback<SpritePtr> Note(std::string name) {
    // An empty sprite is noted as width 0, so a callback that got no picture ("empty0") differs
    // from one that never ran.
    return
        [this, name](SpritePtr sprite) { arrived.push_back(fmt::format("{}{}", name, sprite ? sprite->size.x : 0)); };
  }
  // Without a context the request belongs to the UI root, which outlives it in these tests; pass a
  // node to tie the request to that node's life or size.
  void Load(const std::string& address, std::string name, Node* context = nullptr) {
    WebImageManager::Instance().LoadImage(address, Note(std::move(name)), context ? context : &Ui());
  }
  // Taking the list leaves it empty, so each expectation sees only what came since the last call.
  // Tests that must look without waiting or taking read the field itself.
  std::vector<std::string> Arrived() {
    Wait(.5);
    return std::exchange(arrived, {});
  }

  LoopbackServer server;
  // Must stay below the server: members are initialised in the order they are declared, and this
  // one asks the server for its address.
  const std::string url = server.Url("/a.png");
  std::vector<std::string> arrived;
};

TEST_F(RemotePictureTest, OneDownloadServesEveryLivingRequestLatestFirst) {
  Node& gone = Node::Create("gone");
  Load("", "empty");
  Load(url, "a");
  Load(url, "b", &gone);
  Load(url, "c");
  gone.Destroy();
  // The empty address is answered first, with no picture. Then c comes before a, the later request
  // first, and b is missing because its node was destroyed before the reply.
  EXPECT_THAT(Arrived(), ElementsAre("empty0", "c3", "a3"));
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(RemotePictureTest, TheDiskCacheOutlastsTheRunAndIsMendedWhenDamaged) {
  // Each call restarts the engine first, so a picture that costs no new request can only come from
  // disk. The result is the total of requests so far: it stays the same on a cache hit and grows
  // by one on a fetch.
  const auto loadInNewRun = [&] {
    Restart();
    Load(url, "a");
    EXPECT_THAT(Arrived(), ElementsAre("a3"));
    return server.Requests().size();
  };
  EXPECT_EQ(loadInNewRun(), 1u);
  EXPECT_EQ(loadInNewRun(), 1u);
  const std::string cached = Files::InDataFolder("ImageCache/" + GameUtils::MD5String(url) + ".png");
  // Forty bytes hold the PNG signature and header (8 + 25) but no whole picture, so the file
  // starts out looking right and fails only when it is decoded.
  Files::Replace(cached, Png(3).substr(0, 40));
  EXPECT_EQ(loadInNewRun(), 2u);
  EXPECT_EQ(loadInNewRun(), 2u);
  // Reading it would wait for a writer for ever.
  std::filesystem::remove(cached);
  ASSERT_EQ(mkfifo(cached.c_str(), S_IRUSR | S_IWUSR), 0);
  EXPECT_EQ(loadInNewRun(), 3u);
  EXPECT_EQ(loadInNewRun(), 3u);
  // The pipe was moved aside, not read or written to. That frees its name for a proper file, which
  // is why the run after the fetch made no further request.
  EXPECT_TRUE(std::filesystem::is_fifo(cached + ".damaged"));
}

TEST_F(RemotePictureTest, WhatIsNoFitPictureIsNeitherShownNorCachedNorHoldsTheQueue) {
  server.Serve("/page", "<html>");
  server.Serve("/wide", Png(Picture::kMaxSide + 1));
  // The picture itself is a good one; the 9 MiB of zeros behind it make the reply too heavy.
  server.Serve("/heavy", Png(3) + std::string(9 << 20, '\0'));
  const std::string local = Files::InDataFolder("private.png"), cache = Files::InDataFolder("ImageCache");
  // A real picture, 2 wide: if a file address were followed, "bad2" or "www2" would be noted, so
  // the refusal cannot be put down to a missing file.
  Files::Replace(local, Png(2));
  // Makes sure the cache folder exists, since the path through ".." below resolves only if it
  // does.
  Files::Replace(cache + "/other", "");

  for (const std::string& bad :
       {server.Url("/page"), server.Url("/wide"), server.Url("/heavy"), server.Url("/none"), "file://" + local,
        "file://" + cache + "/../private.png", "file://" + cache + "/a.png"}) {
    SCOPED_TRACE(bad);
    Load(bad, "bad");
    Load(url, "good");
    // LoadImage never calls back for a bad address, while LoadFromWWW below calls back with an
    // empty sprite. The good picture asked for right after shows that the queue moves on.
    EXPECT_THAT(Arrived(), ElementsAre("good3"));
    EXPECT_FALSE(WebImageManager::Instance().hasCache(bad));
    Assets::LoadFromWWW(bad, Note("www"));
    EXPECT_THAT(Arrived(), ElementsAre("www0"));
  }
}

TEST_F(RemotePictureTest, LoadFromWWWRemembersWhatArrived) {
  Assets::LoadFromWWW(url, Note("a"));
  EXPECT_THAT(Arrived(), ElementsAre("a3"));
  Assets::LoadFromWWW(url, Note("b"));
  // Read without waiting: the second callback has to run inside the call itself.
  EXPECT_THAT(arrived, ElementsAre("b3"));
}

TEST_F(RemotePictureTest, PicturesThatArriveTogetherAreHandedOverSeveralFramesAllInOrder) {
  server.Serve("/big.png", Picture{320, 320, std::vector<std::uint8_t>(320 * 320 * 4, 255)}.EncodePng());
  // The differing queries make six separate addresses, so the loads cannot share one download or
  // one texture.
  for (int i = 0; i < 6; ++i) Assets::LoadFromWWW(server.Url(fmt::format("/big.png?{}", i)), Note(std::to_string(i)));
  // All six replies are in by the next frame and decoded by the one after; a page's worth of new textures is more
  // than one frame should send to the GPU.
  Wait(2 * kFrameSeconds);
  // Only looked at, not taken, so the full list below starts with the same two. Each picture is
  // 320 x 320 x 4 = 409600 bytes once decoded.
  EXPECT_THAT(arrived, ElementsAre("0320", "1320"));
  EXPECT_THAT(Arrived(), ElementsAre("0320", "1320", "2320", "3320", "4320", "5320"));
}

TEST_F(RemotePictureTest, ALargePictureIsDecodedWhileFramesGoOnAndScaledToTheScreen) {
  // Red to just past the middle, clear beyond: the seam's pixels are averaged, and a clear pixel lends no colour.
  constexpr int kSide = Picture::kMaxSide;
  Picture large{kSide, kSide, std::vector<std::uint8_t>(std::size_t{4} * kSide * kSide, 0)};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x <= kSide / 2; ++x) {
      large.rgba[std::size_t{4} * (y * kSide + x)] = 255;
      large.rgba[std::size_t{4} * (y * kSide + x) + 3] = 255;
    }
  }
  server.Serve("/large.png", large.EncodePng());

  // While the worker is held, frames go on and the picture waits there.
  std::promise<void> release;
  // The future is shared because a lambda that holds a plain one cannot be copied. The comma
  // yields 0 as the job's result once the wait is over.
  Worker::Inst().Run([held = release.get_future().share()] { return held.wait(), 0; }, [](const int&) {});
  Load(server.Url("/large.png"), "large");
  const std::int64_t firstFrame = Clock::Inst().Frame();
  for (int frame = 0; frame < 30; ++frame) {
    Http::Inst().Settle();
    Runtime::Inst().Step(kFrameSeconds);
  }
  EXPECT_EQ(Clock::Inst().Frame(), firstFrame + 30);
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_THAT(arrived, testing::IsEmpty());
  // Has to come before anything waits for the picture, which is queued behind the held job.
  release.set_value();

  const int screen = static_cast<int>(Screen::Size().x);
  SpritePtr shown;
  // Asks again with its own callback to get hold of the sprite; it adds nothing to the notes, so
  // only the first load is listed below.
  WebImageManager::Instance().LoadImage(
      server.Url("/large.png"), [&](SpritePtr sprite) { shown = sprite; }, &Ui());
  EXPECT_THAT(Arrived(), ElementsAre(fmt::format("large{}", screen)));
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->texture->Size(), Vec2(screen, screen));

  // What is kept is the scaled picture, and it reads back as one.
  const auto kept = Picture::Decode(
      Files::Read(Files::InDataFolder("ImageCache/" + GameUtils::MD5String(server.Url("/large.png")) + ".png"))
          .value_or(""));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width, screen);
  EXPECT_EQ(kept->At(0, 0), (Color{1, 0, 0, 1}));
  EXPECT_EQ(kept->At(screen - 1, 0).a, 0);
  const Color seam = kept->At(screen / 2, 0);
  // An opaque and a clear pixel average to (1 + 0) / 2 = .5 in alpha. Red is weighted by alpha, (1
  // x 1 + 0 x 0) / 1 = 1; a plain average would darken it to .5.
  EXPECT_NEAR(seam.a, .5, .01);
  EXPECT_FLOAT_EQ(seam.r, 1) << "a clear neighbour lends no colour";
}

TEST_F(RemotePictureTest, APictureIsScaledToItsPlaceAndALargerPlaceGetsItAgain) {
  server.Serve("/large.png",
               Picture{1600, 1600, std::vector<std::uint8_t>(std::size_t{4} * 1600 * 1600, 255)}.EncodePng());
  const std::string large = server.Url("/large.png");
  Node& icon = Build(R"(<Image name="icon" size="100,100"/>)");
  const int screen = static_cast<int>(Screen::Size().x);
  // A place of 100 units, with room for a press; on a screen as wide as the canvas, a unit is a pixel.
  ASSERT_EQ(screen, 750);
  Load(large, "icon", &icon);
  // 100 units plus the room for a press come to 125 pixels, far below the 1600 served.
  EXPECT_THAT(Arrived(), ElementsAre("icon125"));
  Load(large, "screen");
  EXPECT_THAT(Arrived(), ElementsAre(fmt::format("screen{}", screen)));
  const auto kept = Picture::Decode(
      Files::Read(Files::InDataFolder("ImageCache/" + GameUtils::MD5String(large) + ".png")).value_or(""));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width, screen) << "what is kept serves the screen";

  Assets::LoadFromWWW(large, Note("small"), ShownSize(icon));
  EXPECT_THAT(Arrived(), ElementsAre("small125"));
  Assets::LoadFromWWW(large, Note("again"), ShownSize(icon));
  EXPECT_THAT(Arrived(), ElementsAre("again125"));
  Assets::LoadFromWWW(large, Note("larger"));
  EXPECT_THAT(Arrived(), ElementsAre(fmt::format("larger{}", screen)));
  Assets::LoadFromWWW(large, Note("smaller"), ShownSize(icon));
  // The place needs only 125, but the copy fetched for the larger place is at hand and is given
  // out as it is.
  EXPECT_THAT(Arrived(), ElementsAre(fmt::format("smaller{}", screen)));
  EXPECT_EQ(server.Requests().size(), 3u) << "what was fetched for a larger place serves a smaller one";

  // A picture that its place did not make smaller serves any place.
  Assets::LoadFromWWW(url, Note("tiny"), ShownSize(icon));
  EXPECT_THAT(Arrived(), ElementsAre("tiny3"));
  Assets::LoadFromWWW(url, Note("whole"));
  EXPECT_THAT(Arrived(), ElementsAre("whole3"));
  // Two loads, one new request: at 3 pixels the picture was never scaled down for the icon, so the
  // same copy is whole enough for the second load.
  EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(RemotePictureTest, AskedForInSeveralPlacesAtOnceItIsFetchedOnceAndFittedToEach) {
  server.Serve("/large.png",
               Picture{1600, 1600, std::vector<std::uint8_t>(std::size_t{4} * 1600 * 1600, 255)}.EncodePng());
  // The query makes a second address for the same picture, so the reverse order below starts with
  // nothing remembered.
  const std::string large = server.Url("/large.png"), other = server.Url("/large.png?other");
  Node& icon = Build(R"(<Image name="icon" size="100,100"/>)");
  Assets::LoadFromWWW(large, Note("page"));
  Assets::LoadFromWWW(large, Note("icon"), ShownSize(icon));
  Assets::LoadFromWWW(large, Note("again"), ShownSize(icon));
  EXPECT_THAT(Arrived(), ElementsAre("page750", "icon125", "again125"));
  Assets::LoadFromWWW(other, Note("icon"), ShownSize(icon));
  Assets::LoadFromWWW(other, Note("page"));
  EXPECT_THAT(Arrived(), ElementsAre("icon125", "page750")) << "a smaller place first, then a larger";
  EXPECT_EQ(server.Requests().size(), 2u);
}

}  // namespace
}  // namespace test
