/*
 * Drives the home screen and the start of play. The level number is read whenever the screen is
 * shown, while the balances and the details button follow listeners that OnCreate registers. GoBtn
 * hides the screen, starts the game and then brings up the HUD.
 */
#include "puzzle/ui/HomeView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameMgr.h"
#include "puzzle/flow/GameSound.h"
#include "puzzle/ui/Amounts.h"
#include "puzzle/ui/GameRoot.h"
#include "puzzle/ui/MainView.h"
#include "puzzle/ztbase/EventSys.h"
#include "puzzle/ztbase/UISys.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

void HomeView::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_Setting, m_GoldAddBtn, m_DetailsBtn, m_Go, m_Gold, m_Cash, m_GoldText, m_CashTxt, m_Level);
}

void HomeView::OnCreate() {
  // Stays hidden until a Stimulate event finds the cash withdrawal available.
  m_DetailsBtn->GetNode().SetActive(false);
  m_Setting->onClick.Add(WhileAlive(&HomeView::SettingBtn));
  m_GoldAddBtn->onClick.Add(WhileAlive(&HomeView::GoldAddBtn));
  m_DetailsBtn->onClick.Add(WhileAlive(&HomeView::DetailsBtn));
  m_Gold->onClick.Add(WhileAlive(&HomeView::Gold));
  m_Cash->onClick.Add(WhileAlive(&HomeView::Cash));
  m_Go->onClick.Add(WhileAlive(&HomeView::GoBtn));
  // Registered once here and not in Show, so showing the screen again adds no second handler.
  SDKMgr::AddAssetsChangeListener(WhileAlive(&HomeView::InitListener));
  EventSys::Ins().AddListionter(EventConfig::Stimulate, WhileAlive(&HomeView::StimulateEvent));
}

void HomeView::Show() {
  GetNode().SetActive(true);
  InitData();
}

void HomeView::InitData() { InitUI(GameDataMgr::Ins().GetGameData()); }

void HomeView::InitUI(const GameData& gameData) { m_Level->SetText(LevelText(gameData.level)); }

void HomeView::GoBtn() {
  SDKMgr::Track(SDKEventConfig::Game_start);
  GameSound::Ins()->PlayView();
  Hide();
  // The game comes before the HUD's StartLevel, because the countdown started there looks up the
  // GameMgr when it runs out.
  GameMgr::Create().StartGame();
  MainView& hud = *GameRoot::Ins()->MainView;
  hud.Show();
  hud.InitData();
  hud.StartLevel();
  // Sent only after the HUD has started the level, so a Game_start without it marks a start that
  // did not get this far.
  SDKMgr::Track(SDKEventConfig::Game_start_suc);
}

void HomeView::SettingBtn() {
  GameSound::Ins()->PlayView();
  UISys::Ins().OpenView(UIConfig::SettingView, nullptr, true);
}

void HomeView::GoldAddBtn() { GameSound::Ins()->PlayView(); }

void HomeView::DetailsBtn() { UISys::Ins().OpenView(UIConfig::DetailsView, nullptr, true); }

void HomeView::Gold() {
  GameSound::Ins()->PlayView();
  // The gate and the window are separate entrance types. With the gate closed the tap makes its
  // sound and opens nothing.
  if (SDKMgr::IsAvailable(SDKEntranceType::WithdrawCoinCanEnter)) SDKMgr::Show(SDKEntranceType::WithdrawCoin, nullptr);
}

void HomeView::Cash() {
  GameSound::Ins()->PlayView();
  if (SDKMgr::IsAvailable(SDKEntranceType::WithdrawMoneyCanEnter))
    SDKMgr::Show(SDKEntranceType::WithdrawMoney, nullptr);
}

void HomeView::StimulateEvent(const IData*) {
  // Works both ways: a later event hides the button again if the withdrawal is no longer
  // available.
  m_DetailsBtn->GetNode().SetActive(SDKMgr::IsAvailable(SDKEntranceType::WithdrawMoneyCanEnter));
}

// Each call carries one balance, so the other text keeps its value.
void HomeView::InitListener(eSDKAssetsType type, double amount) {
  if (type == eSDKAssetsType::Cash) m_CashTxt->SetText(CashText(amount));
  if (type == eSDKAssetsType::Gold) m_GoldText->SetText(CoinText(amount));
}

}  // namespace HXGame
