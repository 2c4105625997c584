#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

/// A partner game's poster and its join button. Closing only hides it; it announces `ViewUpdate` whenever it is hidden
/// or shown, so that the host can let its game run meanwhile.
class QBRecruitDetailView : public BaseView {
 public:
  static constexpr int kJoined = 0, kNotJoined = 1;

  /// Appears once the poster has arrived. `act` hears `kNotJoined` for each close or failure, and `kJoined` at most
  /// once.
  void OnClickItem(const std::string& game, const RecruitDetailData& data, engine::Callback<int> act);
  [[nodiscard]] bool IsFor(std::string_view game) const { return game == gameCode; }

  void Hide() override;
  void Show() override;

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnPoster(engine::SpritePtr poster);
  void OnCloseBtn_Click();
  void OnJoinUpBtn_Click();

  engine::Ref<engine::Text> mTopTxt, mBottomTxt;
  engine::Ref<engine::Image> mRewardIcon;
  engine::Ref<engine::Button> mCloseBtn, mJoinBtn;

  RecruitDetailData mDetailData;
  std::string gameCode;
  engine::Callback<int> back;
};

class QBRecruitDetailController : public ViewController<QBRecruitDetailView> {
 public:
  QBRecruitDetailController() : ViewController(VPath::QBRecruitDetailView, ViewLayer::Hight) {}

  /// Reports the join, unless this game's report is under way, and sees it through whatever becomes of the window.
  void Join(const std::string& game, const std::string& link, engine::Callback<int> back);

 private:
  void OnJoined(const std::string& game, const std::string& link, bool installed);

  std::vector<std::string> m_joining;
};

}  // namespace Quobin::SDK
