#include <sys/stat.h>

#include <filesystem>

#include "engine/storage/Files.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/view/Assets.h"
#include "sdk/framework/view/WebImageManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace test {
namespace {

using namespace Quobin::SDK;
using testing::ElementsAre;

std::string Png(int width) { return Picture{width, 1, std::vector<std::uint8_t>(width * 4, 255)}.EncodePng(); }

class RemotePictureTest : public EngineTest {
 protected:
  RemotePictureTest() { server.Serve("/a.png", Png(3)); }

  /// Notes the name and the width of what arrives.
  Callback<SpritePtr> Note(std::string name) {
    return
        [this, name](SpritePtr sprite) { arrived.push_back(fmt::format("{}{}", name, sprite ? sprite->size.x : 0)); };
  }
  void Load(const std::string& address, std::string name, Node* context = nullptr) {
    WebImageManager::Instance().LoadImage(address, Note(std::move(name)), context ? context : &Ui());
  }
  std::vector<std::string> Arrived() {
    Wait(.5);
    return std::exchange(arrived, {});
  }

  LoopbackServer server;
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
  EXPECT_THAT(Arrived(), ElementsAre("empty0", "c3", "a3"));
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(RemotePictureTest, TheDiskCacheOutlastsTheRunAndIsMendedWhenDamaged) {
  const auto loadInNewRun = [&] {
    Restart();
    Load(url, "a");
    EXPECT_THAT(Arrived(), ElementsAre("a3"));
    return server.Requests().size();
  };
  EXPECT_EQ(loadInNewRun(), 1u);
  EXPECT_EQ(loadInNewRun(), 1u);
  const std::string cached = Files::InDataFolder("ImageCache/" + GameUtils::MD5String(url) + ".png");
  Files::Replace(cached, Png(3).substr(0, 40));
  EXPECT_EQ(loadInNewRun(), 2u);
  EXPECT_EQ(loadInNewRun(), 2u);
  // Reading it would wait for a writer for ever.
  std::filesystem::remove(cached);
  ASSERT_EQ(mkfifo(cached.c_str(), S_IRUSR | S_IWUSR), 0);
  EXPECT_EQ(loadInNewRun(), 3u);
  EXPECT_EQ(loadInNewRun(), 3u);
  EXPECT_TRUE(std::filesystem::is_fifo(cached + ".damaged"));
}

TEST_F(RemotePictureTest, WhatIsNoFitPictureIsNeitherShownNorCachedNorHoldsTheQueue) {
  server.Serve("/page", "<html>");
  server.Serve("/wide", Png(Picture::kMaxSide + 1));
  server.Serve("/heavy", Png(3) + std::string(9 << 20, '\0'));
  const std::string local = Files::InDataFolder("private.png"), cache = Files::InDataFolder("ImageCache");
  Files::Replace(local, Png(2));
  Files::Replace(cache + "/other", "");

  for (const std::string& bad :
       {server.Url("/page"), server.Url("/wide"), server.Url("/heavy"), server.Url("/none"), "file://" + local,
        "file://" + cache + "/../private.png", "file://" + cache + "/a.png"}) {
    SCOPED_TRACE(bad);
    Load(bad, "bad");
    Load(url, "good");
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
  EXPECT_THAT(arrived, ElementsAre("b3"));
}

TEST_F(RemotePictureTest, PicturesThatArriveTogetherAreDecodedOverSeveralFramesAllInOrder) {
  server.Serve("/big.png", Picture{320, 320, std::vector<std::uint8_t>(320 * 320 * 4, 255)}.EncodePng());
  for (int i = 0; i < 6; ++i) Assets::LoadFromWWW(server.Url(fmt::format("/big.png?{}", i)), Note(std::to_string(i)));
  // All six replies are in by the next frame; a page's worth of pictures is more than one frame should decode.
  Wait(1 / 60.);
  EXPECT_THAT(arrived, ElementsAre("0320", "1320"));
  EXPECT_THAT(Arrived(), ElementsAre("0320", "1320", "2320", "3320", "4320", "5320"));
}

}  // namespace
}  // namespace test
