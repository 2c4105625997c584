#pragma once

#include <array>

#include "sdk/activities/comment/CommnetInfo.h"

namespace Quobin::SDK {

/// The five stars. Four or five lead to the store; fewer are only thanked for.
class CommentView : public BaseView {
 public:
  /// Keeps the banner off the screen while the window is open, and brings it back unless its owner has gone.
  void ShowBanner(const DataSourcePtr& source);

 private:
  static constexpr int kStars = 5;

  void OnCreate() override;
  void OnApplicationPause(bool paused) override;
  void OnClosed() override;

  void OnStarBtnClick(const engine::Button& btn);
  void OnCommitBtn_Click();
  void OnLaterBtn_Click();
  void LightStars(int count);
  void saveData();
  void ThankAndClose();
  void CloseView();

  /// Lit, and unlit.
  std::array<engine::SpritePtr, 2> mStarSp;
  std::array<engine::SpritePtr, kStars> commentSp;
  std::array<engine::Ref<engine::Image>, kStars> mStars;
  std::array<engine::Ref<engine::Button>, kStars> mStarBtn;
  engine::Ref<engine::Image> mResult;
  engine::Ref<engine::Node> mCommitBtn, m_question;

  CommnetInfo mInfo;
  DataSourcePtr dataSource;
  bool bannerIsShow = false;
  int m_bannerRemovals = 0;
  /// The rating is stored and the store's page has been opened.
  bool isDone = false;
};

}  // namespace Quobin::SDK
