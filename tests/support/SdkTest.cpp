/*
 * Launches the app with its SDK against a sandbox server, and lets a test alter replies, put a
 * faulty network in between and look up what was sent. Hooks and the network are kept by the
 * fixture and applied in BeforeStart, so they can be set up ahead of a launch. Both ways of
 * launching end by waiting for the login.
 */
#include "tests/support/SdkTest.h"

#include <set>

#include "engine/ui/ScrollView.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/framework/config/SDKConfigSetting.h"

namespace test {

void RecordingDelegate::OnFailed(ResultType failureReason) {
  calls.push_back(fmt::format("OnFailed({})", EnumName(failureReason)));
}

void RecordingDelegate::OnSettleCompleted(const std::vector<Balances>& awards) {
  calls.push_back("OnSettleCompleted");
  settled = awards;
}

void RecordingDelegate::OnDoubleCompleted(const std::vector<Balances>& awards) {
  calls.push_back("OnDoubleCompleted");
  doubled = awards;
}

void RecordingDelegate::OnDestroy(DismissReason dismissReason) {
  calls.push_back(fmt::format("OnDestroy({})", EnumName(dismissReason)));
  // The call is noted first, then the base class does its own part.
  ViewDelegare::OnDestroy(dismissReason);
}

void SdkTest::BeforeStart(app::App& starting) {
  if (Sandbox* server = starting.GetSandbox()) server->SetReplyHook(m_hook);
  if (m_network) {
    auto& settings = SDKConfigSetting::Instance();
    // The network must be given the real address before the setting is overwritten; the other way
    // round it would forward to itself.
    m_network->ForwardTo(settings.serverUrl);
    settings.serverUrl = m_network->Url();
  }
  QBSDK::Prop::RegisterAward([this](int id, int amount) { props.emplace_back(id, amount); });
  if (beforeSdk) beforeSdk();
}

FaultyNetwork& SdkTest::RoughNetwork() {
  // Traffic is rerouted only in BeforeStart, so ask for the network before the launch that is to
  // use it.
  if (!m_network) m_network = std::make_unique<FaultyNetwork>();
  return *m_network;
}

std::vector<std::string> SdkTest::Repeated() const {
  std::set<std::string> seen;
  std::vector<std::string> repeated;
  for (const FaultyNetwork::Passage& passage :
       m_network ? m_network->Passages() : std::vector<FaultyNetwork::Passage>()) {
    // The first passage with an id is not listed, each further one is: ids A, B, A, A give two
    // entries. Requests without an id are passed over.
    if (!passage.rid.empty() && !seen.insert(passage.rid).second)
      repeated.push_back(passage.method + " " + passage.path);
  }
  return repeated;
}

void SdkTest::LaunchDemo(std::string scenario, double secondsLater) {
  options.demo = true;
  options.scenario = std::move(scenario);
  Launch(secondsLater);
  AwaitLogin();
}

void SdkTest::LaunchPuzzle(const HXGame::GameJsonData& save, std::string scenario) {
  // The options last from one launch to the next, so an earlier LaunchDemo has to be undone here.
  options.demo = false;
  options.scenario = std::move(scenario);
  Play(save);
  AwaitLogin();
}

void SdkTest::AwaitLogin() {
  if (!WaitUntil(&LoginUserInfo::IsLoggedIn)) throw DriveError("the login did not succeed");
  AwaitReplies();
}

void SdkTest::TapDemo(std::string_view operation) {
  const std::string target = fmt::format("DemoPanel/{}", operation);
  const Node& button = Get(target);
  // The button's place among its siblings as a fraction: index 2 of 5 children gives 2 / 4 = 0.5.
  // The parent needs at least two children.
  const float place = static_cast<float>(button.SiblingIndex()) / static_cast<float>(button.Parent()->ChildCount() - 1);
  button.GetInParent<ScrollView>()->ScrollTo({0, place});
  // One frame for the scroll to take effect before the tap.
  Wait(kFrameSeconds);
  Tap(target);
}

std::string SdkTest::Toast() const {
  // If both tips are seen, the first named wins; with neither, the text is empty.
  for (const char* tip : {"GameToastView/middleDownTip", "GameToastView/middleTip"}) {
    if (Sees(tip)) return TextOf(tip);
  }
  return {};
}

std::vector<JsonValue> SdkTest::Sent(std::string_view path, std::string_view bodyPart) const {
  std::vector<JsonValue> bodies;
  for (const sandbox::Exchange& exchange : Server().Journal(path)) {
    // An empty part is found in every body, so it filters nothing. Bodies that do not parse are
    // skipped below.
    if (exchange.body.find(bodyPart) == std::string::npos) continue;
    if (auto body = JsonValue::Parse(exchange.body)) bodies.push_back(std::move(*body));
  }
  return bodies;
}

void SdkTest::SetReplyHook(sandbox::ReplyHook hook) {
  m_hook = std::move(hook);
  // A running app gets the hook at once, and later launches get it from m_hook. There is one hook
  // at a time, so Refuse and Answer replace each other.
  if (app) Server().SetReplyHook(m_hook);
}

void SdkTest::Refuse(std::string path, std::string bodyPart) {
  SetReplyHook(Sandbox::Refusing(std::move(path), std::move(bodyPart)));
}

void SdkTest::Answer(std::string path, const std::string& data, std::string bodyPart) {
  // Refusing serves only as the matcher here: whether it gives a reply counts, and that reply is
  // discarded. The data is spliced in as it stands, so it has to be JSON text: [1] gives
  // {"code":0,"msg":"ok","data":[1]}.
  SetReplyHook([matches = Sandbox::Refusing(std::move(path), std::move(bodyPart)),
                reply = R"({"code":0,"msg":"ok","data":)" + data + "}"](const sandbox::Exchange& exchange) {
    return matches(exchange) ? std::optional(reply) : std::nullopt;
  });
}

}  // namespace test
