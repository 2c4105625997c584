#pragma once

#include "sdk/activities/raffle/LeaveTimeTool.h"
#include "sdk/activities/raffle/RaffleRecords.h"
#include "sdk/core/Core.h"

namespace Quobin::SDK {

/// The row of one draw: its prize, its countdown, and the button that buys a ticket.
class RaffleBetItem : public engine::Component {
 public:
  /// The clock that a countdown runs on: the boot clock, so that setting the device's clock moves no draw.
  [[nodiscard]] static DateTime Now();

  /// `data.ttl` counts from `received`.
  void Show(const RaffleBetItemData& data, DateTime received = Now());
  [[nodiscard]] int Id() const { return mData.id; }

  /// Hears the server's new word on a draw that this row has asked about. The row may show another by then.
  engine::Callback<const RaffleBetItemData&> updated;

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void Update() override { showLeaveTime(); }

  void showLeaveTime();
  void ShowParticipants();
  [[nodiscard]] int SecondsLeft() const;
  [[nodiscard]] bool HasJustBegun() const;
  void Refresh();
  void OnGetBetBtn_Click();

  engine::Ref<engine::Image> mRewardIcon;
  engine::Ref<engine::Text> mRewardName, mGetBetTxt, mMyBetNum, mBetJoinNum;
  engine::Ref<engine::Button> mGetBetBtn;
  engine::Ref<engine::Node> mShowBet;
  engine::Ref<LeaveTimeTool> mLeaveTime;

  RaffleBetItemData mData;
  DateTime mStartTime;
  /// The seconds left in this frame, and in the one before.
  int now = 0, per = 0;
};

}  // namespace Quobin::SDK
