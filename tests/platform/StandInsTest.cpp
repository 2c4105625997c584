#include "platform/standin/LinkStandIn.h"
#include "platform/standin/ShareStandIn.h"
#include "platform/standin/StandIns.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Phone.h"

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;

class StandInsTest : public EngineTest {
 protected:
  StandInsTest() { InstallStandIns(); }
};

TEST_F(StandInsTest, AnAdCoversTheAppAtOnceAndAnnouncesItselfLater) {
  Build(R"(<Node name="View" anchor="fill"><Canvas order="950"/><Include src="Kit/Button" name="Play"/></Node>)");
  AdMediation& ads = AdMediation::Inst();
  int opened = 0;
  ads.video.opened.Add([&] { ++opened; });
  ads.Init("key");

  ads.ShowVideo();
  // No frame has run since ShowVideo, yet the button must be covered already; the event follows
  // within half a second.
  EXPECT_FALSE(CanTap("Play"));
  EXPECT_EQ(opened, 0);
  Wait(.5);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(TextOf("TestAd/m_Count"), "3");
  Wait(.6);
  EXPECT_TRUE(CanTap("Play"));
}

TEST_F(StandInsTest, EveryShareIsAnsweredOnce) {
  std::vector<ShareResult> results;
  const auto share = [&] {
    ShareSheet::Inst().Share({"Hello", "<b>Join</b> me", ""},
                             [&](ShareResult result, const std::string&) { results.push_back(result); });
  };
  share();
  EXPECT_EQ(TextOf("ShareSheet/Text"), "<b>Join</b> me");
  Tap("ShareSheet/Share");
  share();
  // Sharing again while the sheet is open answers the earlier request with NotShared, and Cancel
  // then answers this one.
  share();
  Tap("ShareSheet/Cancel");
  Wait(.1);
  EXPECT_THAT(results, ElementsAre(ShareResult::Shared, ShareResult::NotShared, ShareResult::NotShared));
  EXPECT_FALSE(Sees("ShareSheet"));
}

TEST_F(StandInsTest, TheShareSheetLeavesTheBannerInSightOnEveryShape) {
  for (const auto& [width, height] : {std::pair{750, 1334}, {1000, 1334}, {750, 1750}}) {
    // The size is set before the restart, so that the new run starts with it.
    application.width = width, application.height = height;
    Restart();
    InstallStandIns();
    AdMediation::Inst().Init("key");
    AdMediation::Inst().LoadBanner();
    Wait(.1);
    ShareSheet::Inst().Share({"Hello", "Join me", ""}, [](ShareResult, const std::string&) {});
    Wait(.1);
    ASSERT_TRUE(Sees("TestBanner/Strip") && Sees("ShareSheet/Sheet"));
    EXPECT_FALSE(Get("ShareSheet/Sheet").ScreenRect().Overlaps(Get("TestBanner/Strip").ScreenRect()))
        << width << 'x' << height;
  }
}

TEST_F(StandInsTest, OnlyWebMailAndStoreLinksAreOpened) {
  // The last link has a permitted scheme and is refused for its line break.
  for (const char* link : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:1", "https://a.example/\nb"}) {
    EXPECT_FALSE(LinkOpener::Inst().Open(link)) << link;
  }
  EXPECT_TRUE(LinkOpener::Inst().Open("https://a.example/?b=c"));
  EXPECT_THAT(Single<LinkStandIn>().links.All(), ElementsAre("https://a.example/?b=c"));
}

TEST_F(StandInsTest, AJournalKeepsOnlyItsLatestEntries) {
  // The five oldest of kCapacity + 5 events fall out, so "5" is the first left.
  for (std::size_t i = 0; i < Journal<int>::kCapacity + 5; ++i) Attribution::Inst().SendEvent(std::to_string(i), {});
  const auto names = TakeEventNames();
  ASSERT_EQ(names.size(), Journal<int>::kCapacity);
  EXPECT_EQ(names.front(), "5");
  // Taking the names has emptied the journal.
  EXPECT_TRUE(TakeEvents().empty());
}

}  // namespace
}  // namespace test
