#pragma once

#include <array>

#include "sdk/activities/signin/GameSignInModel.h"

namespace Quobin::SDK {

/// The seven days, and the button that claims today's.
class GameSignInView : public BaseView {
 public:
  void ShowBox(DataSourcePtr source, const CheckInfo& checkInfo, ViewDelegarePtr viewImp);
  /// Redraws after a claim: from the server's record, or without one by ticking off the day on screen.
  void ShowClaimed(const std::optional<CheckInfo>& checkInfo);

 private:
  void OnCreate() override;
  void Draw();
  void ResetUI();
  static void ResetItem(engine::Node& cell);
  void SetItemInfo(engine::Node& cell, const Balances& award, int index);
  void OnGetBtnClick();
  void OnCloseBtnClick();

  engine::Ref<engine::Button> btnClose, btnGet;
  engine::Ref<engine::Node> days, m_comeBack, m_allDone;
  /// The days' numbers, then the mark of a day that was claimed.
  std::array<engine::SpritePtr, kSignInDays + 1> weekends;
  engine::SpritePtr signCompletteImg;

  CheckInfo m_shown;
  DataSourcePtr dataSource;
  ViewDelegarePtr mViewImp;
};

}  // namespace Quobin::SDK
