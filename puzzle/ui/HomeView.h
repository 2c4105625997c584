#pragma once

#include "puzzle/flow/GameData.h"
#include "puzzle/sdkbridge/SDKMgr.h"

namespace HXGame {

/// The home screen, where a player who has given up a level lands.
class HomeView : public engine::Component {
 public:
  void Show();
  void Hide() { GetNode().SetActive(false); }
  /// Shows the saved level's number.
  void InitData();
  void InitUI(const GameData& gameData);
  /// Presses Go for the player.
  void ShowTopBtn() { GoBtn(); }

  void GoBtn();
  void SettingBtn();
  void GoldAddBtn();
  void DetailsBtn();
  void Gold();
  void Cash();

  void StimulateEvent(const ZTBASE::IData* data);
  void InitListener(eSDKAssetsType type, double amount);

  void Bind(engine::Fields& fields) override;

 private:
  void OnCreate() override;

  engine::Ref<engine::Button> m_Setting, m_GoldAddBtn, m_DetailsBtn, m_Go, m_Gold, m_Cash;
  engine::Ref<engine::Text> m_GoldText, m_CashTxt, m_Level;
};

}  // namespace HXGame
