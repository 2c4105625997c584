#pragma once

#include <array>

#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ztbase/IView.h"
#include "sdk/framework/view/ViewRegistry.h"

namespace HXGame {

class CountdownTools;
class PropTools;
class ScoreSlider;
struct Prop;

/// The HUD over the board: level, countdown, balances, score slider and props. It also decides whether level time runs
/// whenever the SDK's views change.
class MainView : public ZTBASE::IView {
 public:
  void Show() override;
  void Close() override;
  void InitData() {}
  /// Shows the saved level and starts its countdown.
  void StartLevel();

  /// For `GameMgr` alone, which stops the bomb's fuse with the countdown.
  void PauseTime();
  void ContinueTime();

  /// Credits a prop award; an unknown id is ignored.
  void PropsChange(int id, int amount);
  /// Shows the saved stocks.
  void PropsUpdateView();
  void InitListener(eSDKAssetsType type, double amount);

  void InitSlider();
  void AddSilderDotCount(int count);
  /// Where the board's stars fly to.
  [[nodiscard]] engine::Vec2 GetSliderScreenPos() const { return m_SliderPos->ScreenPosition(); }

  void Bind(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void Update() override;
  void ConnectButtons();
  void Subscribe();

  void OnStimulate();
  void OnPropClick(const Prop& prop);
  void OnPropVideo(const Prop& prop, eSDKRewardVideoResult result);
  [[nodiscard]] PropTools& ToolsOf(int propId) const { return *m_PropTools.at(propId - 1); }

  void OnViewUpdate(const Quobin::SDK::View::ViewRegistry* views);
  void ShowWithdrawGuideIfDue();

  /// In the order of the props' ids; each sits on its button.
  std::array<engine::Ref<PropTools>, 4> m_PropTools;
  engine::Ref<CountdownTools> m_LevelTime;
  engine::Ref<engine::Text> m_LvTxt, m_GoldTxt, m_CashTxt;
  engine::Ref<engine::Button> m_SettingBtn, m_DetailsBtn;
  engine::Ref<engine::Node> m_GoldBtn, m_CashBtn, m_SliderPos;
  engine::Ref<ScoreSlider> m_Slider;
  /// Over a cleared board while its prize is settled.
  engine::Ref<engine::Node> m_Won, m_Buttons;

  bool needShowWithdrawGuide = false;
};

}  // namespace HXGame
