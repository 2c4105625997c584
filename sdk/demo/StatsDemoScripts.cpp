#include "sdk/demo/StatsDemoScripts.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/framework/Framework.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

Action Logs(const char* message) {
  return [message] { WMDebug::Log(message); };
}

DataSourcePtr AdSource() { return std::make_shared<BIDataSource>(GameUtils::s(eGameCode::daverevi)); }

ViewDelegarePtr Logging() { return std::make_shared<ViewImp>(); }

Vec2 WorldOriginOnScreen() { return Scene::Find("Demo/Main Camera")->Require<Camera>().WorldToScreen(Vec2(0)); }

void ShowInterstitial() { AdAdapter::ShowInterstitial(AdSource(), Logs("插屏播放成功"), Logs("插屏播放失败")); }

void ShowVidoe() {
  AdAdapter::ShowVideo(AdSource(), Logs("激励视频播放成功"), Logs("激励视频播放失败"), Logs("下发激励奖励"));
}

void RegeistRewardLevel() {
  QBSDK::Achievement::GetRewardLevel(
      [](const AchievementConfig& config) { WMDebug::LogFormat("奖励图标：{}", config.rewardIcon); });
}

}  // namespace

void StatsDemoScripts::AddButtons() {
  AddButton("BeginGame", [] { QBSDK::FloatGame::Show(Logging()); });
  AddButton("EndGame", [] { QBSDK::BubbleGame::Show(WorldOriginOnScreen(), Logging()); });
  AddButton("DoubleReward", [] { QBSDK::PopGame::Show(Logging()); });
  AddButton("ShowFragment", [] { QBSDK::Fragment::Show(Logging()); });
  AddButton("ShowMultiple", [] { QBSDK::Multiple::Show("multiple", Logging()); });
  AddButton("ShowPassBox", [] { QBSDK::Pass::Show("Awards", Logging()); });
  AddButton("ShowUGUI", [] { QBSDK::Withdraw::Show(QBEnum::WITHDRAW_COIN); });
  AddButton("ShowInvite", [] { QBSDK::InviteTask::Show(Logging()); });
  AddButton("ShowCheckIN", [] { QBSDK::SignIn::Show(Logging()); });
  AddButton("SmallWithdraw", [] { QBSDK::Withdraw::ShowMicro(8); });
  AddButton("ScratchCard", [] { QBSDK::Scratch::Show(Logging()); });
  AddButton("ShowSlot", [] { QBSDK::Slot::Show(Logging()); });
  AddButton("ShowMDG", [] { QBSDK::MDG::show(Logging()); });
  AddButton("ShowLuckyWheel", [] { QBSDK::Turntable::Show(Logging()); });
  AddButton("ShowInterstitial", &ShowInterstitial);
  AddButton("ShowVidoe", &ShowVidoe);
  AddButton("ShowAchieveReward", {});
  AddButton("RegeistRewardLevel", &RegeistRewardLevel);
  AddButton("ShowRaffle", [] { QBSDK::Raffle::Show(Logging()); });
  AddButton("Mute", WhileAlive(&StatsDemoScripts::Mute));
}

void StatsDemoScripts::Load() {
  ComponentRegistry::Register<StatsDemoScripts>();
  if (!Resources::Instantiate("Scenes/Demo")) throw std::runtime_error("the demo's scene cannot be made");
}

void StatsDemoScripts::Bind(Fields& fields) { ENGINE_BIND(fields, m_Buttons, m_Coin, m_Cash, m_Status); }

void StatsDemoScripts::OnStart() {
  AddButtons();
  QBSDK::Quobin::Init(WhileAlive([this](const LoginBackData& login) {
    WMDebug::Log(ToJson(login));
    m_Status->SetText(login.code == LoginBackData::kSuccess ? "Logged in as " + login.userId
                                                            : fmt::format("The login failed ({})", login.code));
  }));
  SDKBus::Listen<SDKBus::AccountChange>(WhileAlive(&StatsDemoScripts::OnAccountChange));
  QBSDK::Prop::RegisterAward(
      [](int id, int amount) { WMDebug::LogFormat("道具下发=== ID:{0} 数量：{1}", id, amount); });
}

void StatsDemoScripts::AddButton(const std::string& operation, Action action) {
  Node* button = Resources::Instantiate("Demo/DemoButton", m_Buttons);
  if (!button) return;
  button->SetName(operation);
  button->At<Text>("Label").SetText(operation);
  button->Require<Button>().onClick.Add(std::move(action));
}

void StatsDemoScripts::OnAccountChange(const SDKBus::AccountChange& balances) {
  coin = balances.coins.Amount();
  cash = balances.cash.Amount();
  m_Coin->SetText(fmt::format("{:.0f}", coin));
  m_Cash->SetText(fmt::format("{:.2f}", cash));
}

void StatsDemoScripts::Mute() {
  if (i++ % 2 == 0) {
    QBSDK::Audio::Mude();
  } else {
    QBSDK::Audio::UnMute();
  }
}

}  // namespace Quobin::SDK
