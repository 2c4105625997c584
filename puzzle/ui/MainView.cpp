#include "puzzle/ui/MainView.h"

#include "engine/scene/Canvas.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/flow/CountdownTools.h"
#include "puzzle/flow/GameConfig.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameMgr.h"
#include "puzzle/flow/GameSound.h"
#include "puzzle/ui/Amounts.h"
#include "puzzle/ui/CircleGuideView.h"
#include "puzzle/ui/GameRoot.h"
#include "puzzle/ui/LevelTime.h"
#include "puzzle/ui/PropTools.h"
#include "puzzle/ui/Props.h"
#include "puzzle/ui/SDKView.h"
#include "puzzle/ui/ScoreSlider.h"
#include "puzzle/ztbase/EventSys.h"
#include "puzzle/ztbase/UISys.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/view/BaseView.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

constexpr auto kCashGuideKey = "cash_guide";
constexpr auto kRatingView = "CommentView";
constexpr std::array kPropButtons{"m_JumpOver", "m_Refresh", "m_Boom", "m_Prompt"};

/// The window reports nothing back: time continues when the SDK's views next change.
void OpenWithdraw(SDKEntranceType gate, SDKEntranceType window) {
  GameSound::Ins()->PlayView();
  if (!SDKMgr::IsAvailable(gate)) return;
  PauseLevelTime();
  SDKMgr::Show(window, nullptr);
}

}  // namespace

void MainView::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_LevelTime, m_LvTxt, m_GoldTxt, m_CashTxt, m_SettingBtn, m_DetailsBtn, m_GoldBtn, m_CashBtn);
  ENGINE_BIND(fields, m_Slider, m_SliderPos, m_Won, m_Buttons);
  for (std::size_t i = 0; i < kPropButtons.size(); ++i) fields(kPropButtons[i], m_PropTools[i]);
}

void MainView::OnCreate() {
  GetNode().SetActive(false);
  m_Slider->GetNode().SetActive(false);
  m_DetailsBtn->GetNode().SetActive(false);
  ConnectButtons();
  Subscribe();
}

void MainView::ConnectButtons() {
  const UISys& ui = UISys::Ins();
  m_DetailsBtn->onClick.Add([] { UISys::Ins().OpenView(UIConfig::DetailsView, nullptr, true); });
  for (const Prop& prop : kProps) {
    ui.ButtonClick(ToolsOf(prop.id).GetNode(), WhileAlive([this, &prop] { OnPropClick(prop); }));
  }
  ui.ButtonClick(*m_GoldBtn,
                 [] { OpenWithdraw(SDKEntranceType::WithdrawCoinCanEnter, SDKEntranceType::WithdrawCoin); });
  ui.ButtonClick(*m_CashBtn, [] {
    CircleGuideView::Remove();
    OpenWithdraw(SDKEntranceType::WithdrawMoneyCanEnter, SDKEntranceType::WithdrawMoney);
  });
  m_SettingBtn->onClick.Add([] {
    GameSound::Ins()->PlayView();
    UISys::Ins().OpenView(UIConfig::SettingView, nullptr, true);
  });
}

void MainView::Subscribe() {
  EventSys& events = EventSys::Ins();
  events.AddListionter(EventConfig::ScoreArchive, WhileAlive(&MainView::InitSlider));
  events.AddListionter(EventConfig::Stimulate, WhileAlive(&MainView::OnStimulate));
  events.AddListionter(EventConfig::LongIdle, WhileAlive([this] { ToolsOf(kPromptProp).SetTipsActive(true); }));
  events.AddListionter(EventConfig::BlockClicked, WhileAlive([this] { ToolsOf(kPromptProp).SetTipsActive(false); }));
  SDKMgr::AddAssetsChangeListener(WhileAlive(&MainView::InitListener));
  SDKMgr::AddPropsChangeListener(WhileAlive(&MainView::PropsChange));
  // The stock and the receipt go into one save, so a purchase settled again after a kill is not paid twice.
  SDKMgr::AddPurchaseListener(WhileAlive([this](const std::string& receipt, int id, int amount) {
    if (GameDataMgr::Ins().TakeReceipt(receipt)) PropsChange(id, amount);
  }));
  SDKBus::Listen<SDKBus::ViewUpdate>(
      WhileAlive([this](const SDKBus::ViewUpdate& update) { OnViewUpdate(update.views); }));
}

void MainView::Show() {
  IView::Show();
  InitSlider();
}

void MainView::Close() {
  m_LevelTime->Close();
  CircleGuideView::Remove();
  IView::Close();
}

// A won level may wait a while for its settle. The board says that it is won, and the HUD's buttons wait, so that
// nothing that they open comes up under the pass pop-up.
void MainView::Update() {
  const GameMgr* game = ZTBASE::GameSys::Ins().GetGame<GameMgr>();
  const bool waiting = game && game->IsLevelWon();
  m_Won->SetActive(waiting && !UISys::Ins().IsOpen(UIConfig::PassView));
  GetNode().Require<CanvasGroup>().touchable = !waiting;
  m_Buttons->Require<CanvasGroup>().grey = waiting;
}

void MainView::StartLevel() {
  const GameData level = GameDataMgr::Ins().GetGameData();
  m_Slider->StopFill();
  PropsUpdateView();
  m_LvTxt->SetText(LevelText(level.level));
  m_LevelTime->PlayCount(level.levelTime, [] { ZTBASE::GameSys::Ins().GetGame<GameMgr>()->GameOver(false); });
}

void MainView::PauseTime() {
  m_LevelTime->Pause = true;
  // So that nothing moves on a board that a window covers, which is then drawn once.
  ToolsOf(kPromptProp).HoldTips(true);
}

void MainView::ContinueTime() {
  m_LevelTime->Pause = false;
  ToolsOf(kPromptProp).HoldTips(false);
}

void MainView::InitSlider() { m_Slider->InitSlider(); }
void MainView::AddSilderDotCount(int count) { m_Slider->AddSilderDotCount(count); }

void MainView::OnStimulate() {
  if (SDKMgr::IsAvailable(SDKEntranceType::ScoreArchivement)) m_Slider->GetNode().SetActive(true);
  InitSlider();
  m_DetailsBtn->GetNode().SetActive(SDKMgr::IsAvailable(SDKEntranceType::WithdrawMoneyCanEnter));
}

void MainView::InitListener(eSDKAssetsType type, double amount) {
  if (type == eSDKAssetsType::Gold) m_GoldTxt->SetText(CoinText(amount));
  if (type != eSDKAssetsType::Cash) return;
  m_CashTxt->SetText(CashText(amount));
  const auto& user = SDKMgr::UserInfo();
  if (amount != 0 && user && user->active_days <= 1 && Preferences::Inst().GetInt(kCashGuideKey) != 1) {
    needShowWithdrawGuide = true;
  }
}

void MainView::PropsChange(int id, int amount) {
  const Prop* prop = FindProp(id);
  if (!prop) return;
  prop->Add(amount);
  ToolsOf(id).SetCount(prop->Stock());
}

void MainView::PropsUpdateView() {
  for (const Prop& prop : kProps) ToolsOf(prop.id).SetCount(prop.Stock());
}

void MainView::OnPropClick(const Prop& prop) {
  SDKMgr::Track(prop.events.click);
  GameSound::Ins()->PlayView();
  if (prop.id == kPromptProp) ToolsOf(prop.id).SetTipsActive(false);
  if (ToolsOf(prop.id).isVideo()) {
    return SDKMgr::RewardVideo(prop.placement,
                               WhileAlive([this, &prop](eSDKRewardVideoResult result) { OnPropVideo(prop, result); }));
  }
  SDKMgr::Track(prop.events.use);
  (ZTBASE::GameSys::Ins().GetGame<GameMgr>()->*prop.use)();
  PropsChange(prop.id, -1);
}

void MainView::OnPropVideo(const Prop& prop, eSDKRewardVideoResult result) {
  if (result == eSDKRewardVideoResult::Reward) {
    SDKMgr::Track(prop.events.adSuccess);
    PropsChange(prop.id, GameConfig::PropCount);
    SDKMgr::Track(prop.events.success);
  } else if (result == eSDKRewardVideoResult::Fail) {
    SDKMgr::Track(prop.events.adFailure);
    SDKMgr::Track(prop.events.failure);
  }
}

void MainView::OnViewUpdate(const Quobin::SDK::View::ViewRegistry* views) {
  if (!views) return;
  for (const auto& [name, view] : *views) {
    if (SDKMgr::HoldsLevelTime(name, view ? &view->GetNode() : nullptr)) return PauseLevelTime();
  }
  // A toast or the loading overlay may come and go under the shop, during an ad or after the level is won.
  ContinueLevelTime();
  ShowWithdrawGuideIfDue();
}

void MainView::ShowWithdrawGuideIfDue() {
  if (!needShowWithdrawGuide || !SDKMgr::IsAvailable(SDKEntranceType::WithdrawMoneyCanEnter)) return;
  if (GameDataMgr::Ins().GetGameJsonData().guide == 0) return;
  // Only a tap on the cash button ends the spotlight, so it waits while that is hidden or covered. The rating window
  // lets time run, but it covers the button all the same.
  if (!GetNode().IsActive() || UISys::IsAnyPopUpOpen() || GameRoot::Ins()->SDKView->IsUnveiling() ||
      Quobin::SDK::BaseView::CheckView(kRatingView)) {
    return;
  }
  PauseLevelTime();
  CircleGuideView::Show(m_CashBtn->Require<Image>());
  needShowWithdrawGuide = false;
  Preferences::Inst().SetInt(kCashGuideKey, 1);
}

}  // namespace HXGame
