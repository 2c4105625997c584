/*
 * Runs the SDK's configuration and its smaller services on the test engine: settings overlays,
 * prop draws, icons and assets, then JSON, logging, waits, counters and sound. The tests check
 * return values together with the log, since several of these calls report a problem there and
 * still return something usable. Both fixtures are plain names for EngineTest and add no state.
 * Tests that depend on time move it themselves through Wait, Background or the clock's time scale.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "sdk/framework/Framework.h"
#include "sdk/framework/audio/SoundManager.h"
#include "sdk/framework/config/AssetUtil.h"
#include "sdk/framework/config/AssetUtils.h"
#include "sdk/framework/config/QBCatogery.h"
#include "sdk/framework/config/QBCurrencyIconConfig.h"
#include "sdk/framework/config/QBDebugColorConfig.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/util/CodeErrorTips.h"
#include "sdk/framework/util/PlayerFabsManager.h"
#include "sdk/framework/util/SDKMiniJson.h"
#include "sdk/framework/util/TimeUtlis.h"
#include "sdk/framework/util/TimerTools.h"
#include "sdk/framework/util/WaitTool.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using namespace Quobin;
using namespace SDK;
using testing::ElementsAre;
using testing::HasSubstr;
using SdkConfigTest = EngineTest;
using SdkServicesTest = EngineTest;

TEST_F(SdkConfigTest, AnOverlayChangesWhatItNamesOrNothingAtAll) {
  auto& settings = SDKConfigSetting::Instance();
  const std::string path = Files::InDataFolder("config.json");
  const auto failsWith = [&](const std::string& problem) {
    EXPECT_THAT([&] { settings.OverlayFile(path); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(path + ": " + problem)));
  };
  // Has to be the first check, while no file has been written at the path yet.
  failsWith("cannot read");
  // Several of these hold a valid appKey beside the faulty part. The key is compared at the end of
  // the test, so an overlay applied halfway would show up there.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"appKey":"k",)", "not valid JSON"},
      {"[]", "expected an object"},
      {R"({"appKey":"k","novice":"maybe"})", "novice: expected true or false"},
      {R"({"appKey":"k","serverURL":""})", "there is no setting \"serverURL\""},
      {R"({"appKey":"k","serverUrl":"example.com"})", "serverUrl: expected an http"}};
  for (const auto& [json, problem] : bad) {
    Files::Replace(path, json);
    failsWith(problem);
  }

  settings.Overlay(R"({"serverUrl":"https://example.com","monetizationType":"Max"})");
  EXPECT_EQ(SDKConfigSetting::Instance().monetizationType, MonetizationType::Max);
  EXPECT_EQ(settings.serverUrl, "https://example.com");
  EXPECT_EQ(settings.appKey, "twoturn-sandbox");
}

TEST_F(SdkConfigTest, PropsAreDrawnByWeightAndRememberedByCode) {
  QBPropConfig props;
  // Replaces the whole table with two props, given as id and weight, and returns how often the
  // second is drawn. The last weights used stay in place for the checks further down.
  const auto shareOfSecond = [&](int first, int second) {
    props.propInfos = {{1, first}, {2, second}};
    int drawn = 0;
    for (int i = 0; i < 4000; ++i) drawn += props.GetRandomPropInfo().id == 2;
    return drawn / 4000.;
  };
  // Weights 1 and 3 give 3 / 4. Over 4000 draws the share strays by about .007, so .03 leaves room
  // for chance.
  EXPECT_NEAR(shareOfSecond(1, 3), .75, .03);
  // With no weight at all the draw is even; a prop of weight 0 beside a weighted one, as in the
  // next line, is never drawn.
  EXPECT_NEAR(shareOfSecond(0, 0), .5, .03);
  EXPECT_EQ(shareOfSecond(0, 1), 1);

  EXPECT_EQ(props.FindPrpoInfo("scratch", "1", false).id, 1);
  EXPECT_EQ(props.FindPrpoInfo("scratch", "2", false).id, 2);
  // The weights are still 0 and 1, so a draw could only give 2. The 1 has to come from what was
  // remembered under "scratch".
  EXPECT_EQ(props.GetRandomPropInfo("scratch", true).id, 1);
  EXPECT_EQ(props.GetRandomPropInfo("scratch", false).id, 2);

  // An unknown id gives a stand-by entry with id 0 and an icon, and one line in the log, so
  // callers can show it without a check.
  const auto unknown = props.FindPrpoInfo("abc");
  EXPECT_TRUE(unknown.id == 0 && unknown.icon);
  EXPECT_EQ(Logged("无法找到对应道具信息：abc"), 1);
  EXPECT_GE(QBPropConfig().GetRandomPropInfo().id, 1000);
}

TEST_F(SdkConfigTest, TheShippedAssetsGiveEveryRewardAnIcon) {
  for (const char* id : {"1", "2", "3", "4"}) EXPECT_TRUE(QBPropConfig::Instance().FindPrpoInfo(id).icon);
  // Checked before the lookup of "usd", which fails because names are matched by case: "USD" is
  // found further down.
  EXPECT_THAT(log, testing::IsEmpty());
  EXPECT_FALSE(AssetUtil::GetCurrencySprite("usd"));

  Node& node = Build(R"(<Image name="icon" active="false"/>)");
  auto& icon = node.Add<QBCurrencyIconConfig>();
  icon.SetIcon(8);
  icon.SetIcon(2);
  EXPECT_TRUE(AssetUtil::GetCurrencySprite("USD"));
  EXPECT_EQ(node.Require<Image>().GetSprite(), AssetUtil::GetCurrencySprite("USD"));
  icon.SetIcon(Resources::LoadSprite("Kit/CoinPile"));
  icon.FitSize(120);
  // One number goes in, but the node ends up 120 by 100, not square.
  EXPECT_EQ(node.Size(), Vec2(120, 100));
}

// A record with no asset behind it. Its constants mix int and float so that the test can also show
// them being picked by type.
struct Unshipped {
  static auto Constants() { return std::tuple(3, 1.5f, 1); }
  ENGINE_RECORD()
};

TEST_F(SdkConfigTest, AssetsAreFoundBelowTheResourcesAndAMissingOneIsReportedEachTime) {
  using Engine::Utils::AssetUtils;
  // In a raw string the backslashes stay as typed, two and then one, and the folder is found all
  // the same.
  EXPECT_TRUE(AssetUtils::GetConfigAsset<JsonValue>("GameErrorCode", R"(game\\assets\Config)"));
  EXPECT_FALSE(AssetUtils::GetConfigAsset<JsonValue>("GameErrorCode", "assets"));
  AssetUtils::Kept<Unshipped>("lost");
  AssetUtils::Kept<Unshipped>("lost");
  // Two lines for two calls: the failed lookup is not remembered.
  EXPECT_EQ(Logged("lost"), 2);

  EXPECT_THAT(CodeErrorTips::GetTips(1002), HasSubstr("balance"));
  EXPECT_EQ(CodeErrorTips::GetTips(77), "");
  // 1.5 is left out because it is no int, and the others keep their order.
  EXPECT_THAT((Engine::QBCatogery::GetAllPublicConstantValues<int, Unshipped>()), ElementsAre(3, 1));
}

TEST_F(SdkServicesTest, JsonFacadesWarnOrThrow) {
  EXPECT_FALSE(SDKMiniJson::Deserialize<ErrorCodeConfig>(""));
  EXPECT_FALSE(SDKMiniJson::Deserialize<ErrorCodeConfig>("{"));
  EXPECT_FALSE(SDKMiniJson::Deserialize<ErrorCodeConfig>("[]"));
  // All three texts give an empty result, but only two of them are logged.
  EXPECT_EQ(Logged("JSON解析异常:"), 2);
  EXPECT_EQ(SDKMiniJson::Serialize(std::optional<int>()), "");

  // The text "4" is read as a number and the key the record does not know is skipped. A value that
  // cannot be read throws instead of being logged.
  EXPECT_EQ(ObjectCategory::Convert<ErrorCodeConfig>(StringMap{{"code", "4"}, {"other", ""}}).code, 4);
  EXPECT_THROW((void)ObjectCategory::Convert<ErrorCodeConfig>(StringMap{{"code", "x"}}), std::runtime_error);
}

TEST_F(SdkServicesTest, LogLinesTakeTheirChannelsColourAndOnlyDebugLinesAreSwitchedOff) {
  // A channel above 1 is cut to full: 2 becomes ff, .2 x 255 = 51 becomes 33 and 0 becomes 00,
  // hence #ff3300. Slot has no entry here and comes out in grey.
  QBDebugColorConfig::Instance().infoList = {{1, "", {{2, .2f, 0}}}};
  QBDebug::LogFormat("{0}-{1}", ColorType::Ad, 1, 2);
  // Log takes its text as it is, so the braces are not treated as a placeholder; only LogFormat
  // fills them.
  QBDebug::Log("{}", ColorType::Slot);
  QBDebug::Log("plain", "");
  WMDebug::EnableLog() = false;
  QBDebug::LogFormat("silent {}", ColorType::Ad, 1);
  WMDebug::Log("silent");
  WMDebug::LogWarning("a warning");
  WMDebug::LogError("an error");
  EXPECT_THAT(log, ElementsAre("<color=#ff3300>QBSDK->1-2</color>", "<color=#808080>QBSDK->{}</color>", "QBSDK->plain",
                               "a warning", "an error"));
}

TEST_F(SdkServicesTest, RealTimeWaitsRunWhileGameTimeStandsAndCountTheBackgroundOnce) {
  std::string heard;
  TimerTools::_ins().StartRoutine(TimeUtlis::Wait(
      2, [&] { heard += 'G'; }, [&] { heard += 'g'; }));
  TimeUtlis::Wait(2.5f, [&](bool done) { heard += done ? 'R' : 'r'; });
  WaitTool::Wait(50, [&] { heard += '1'; });
  WaitTool::Wait(50, [&] { heard += '2'; });
  // Only the second wait is dropped: "1" is still heard below and "2" never is.
  WaitTool::RemoveAll();

  // Set before the background and the waits, so that game time gains nothing while they pass.
  Clock::Inst().timeScale = 0;
  Background(60);
  Wait(.5);
  // Sixty seconds in the background have gone by, yet the real-time wait of 2.5 has not reported
  // its end, and the game-time routine has not been heard at all.
  EXPECT_EQ(heard, "r1");
  Wait(5);
  Clock::Inst().timeScale = 1;
  Wait(5);
  EXPECT_EQ(heard, "r1rRgG");
}

TEST_F(SdkServicesTest, CountersRunApart) {
  TimerTools& timers = TimerTools::_ins();
  std::vector<int> stopped;
  const auto note = [&](int seconds) { stopped.push_back(seconds); };
  timers.StartCountTime("a");
  Wait(1.5);
  // Starting a counter that already runs does not reset it, as the 3 below shows.
  timers.StartCountTime("a");
  timers.StartCountTime("b");
  EXPECT_EQ(timers.GetCountTime("b"), 1);
  Wait(1);
  timers.StopCountTime("a", note);
  timers.StopCountTime("a", note);
  Wait(2.5);
  timers.StopCountTime("b", note);
  // A counter starts at 1 and gains one for each full second: a runs 2.5 s for 1 + 2 = 3, b runs
  // 3.5 s for 1 + 3 = 4. The second stop of a adds no entry, only a log line.
  EXPECT_THAT(stopped, ElementsAre(3, 4));
  EXPECT_EQ(Logged("未查询到此字段"), 1);
}

TEST_F(SdkServicesTest, TheMuteAndTheAdCountAreStoredAndAMutedPlayStillCallsBack) {
  QBAudio::Ins().Mute();
  PlayerFabsManager::SetADrewardCount(3);
  Restart();
  EXPECT_EQ(PlayerFabsManager::ADrewardCount(), 3);
  // The node carries components of several kinds; the cast gives null for those that are no audio
  // source, and they are not counted.
  const auto isMuted = [](const Component* component) {
    const auto* source = dynamic_cast<const AudioSource*>(component);
    return source && source->IsMuted();
  };
  EXPECT_EQ(std::ranges::count_if(QBAudio::Ins().GetNode().Components(), isMuted), 3);

  const SoundPtr clip = QBAudioRes::GameAward();
  int ended = 0;
  QBAudio::Ins().Play2DSound(clip, [&] { ++ended; });
  // Adds 10 where the real clip adds 1, so the total tells which callback has run.
  QBAudio::Ins().PlaySound(nullptr, [&] { ended += 10; });
  QBAudio::Ins().StopAllSound();
  Wait(clip->Length() - .1);
  // The missing sound has called back, while the muted and stopped clip has not: its callback
  // still comes at the clip's full length, within the next .2 seconds.
  EXPECT_EQ(ended, 10);
  Wait(.2);
  EXPECT_EQ(ended, 11);
}

TEST_F(SdkServicesTest, AClickLeavesNoNodeBehind) {
  SoundManager::_ins().PlayAudio();
  // Counted while the click's node is still there and compared as a difference, so whatever else
  // sits under the root does not matter.
  const int whilePlaying = Scene::Inst().Root().ChildCount();
  Wait(2);
  EXPECT_EQ(Scene::Inst().Root().ChildCount(), whilePlaying - 1);
}

}  // namespace
}  // namespace test
