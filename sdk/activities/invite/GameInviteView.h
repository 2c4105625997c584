#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

/// The invited friends with their tasks, and the way to the next cash-out.
class GameInviteView : public BaseView {
 public:
  /// Replaces whatever the page showed.
  void Layout(InvitationData record, const ViewDelegarePtr& host);

 private:
  class QiafanDelegateImp;

  void OnCreate() override;
  void ListFriends();
  engine::Routine MakeRows();
  void ShowProgress();
  void OnInviteClicked();
  void OnQiafanClicked();
  void OnCloseClicked();

  engine::Ref<engine::Text> targetText, rewardText, m_count;
  /// What the template has in the first two texts; "{0}" stands for the number.
  std::string m_targetFormat, m_rewardFormat;
  engine::Ref<engine::Node> progressBar, parent, tipsObj;
  engine::Ref<engine::Button> qiafanBtn, inviteBtn;

  ViewDelegarePtr viewDelegare;
  InvitationData data;
  engine::RoutineHandle m_listing;
};

}  // namespace Quobin::SDK
