#pragma once

#include "sdk/activities/raffle/SpinSettleWidget.h"
#include "sdk/framework/util/Money.h"

namespace Quobin::SDK {

/// One cell of the ring.
class RaffleSpinItem : public engine::Component {
 public:
  void Show(const RaffleSpinItemData& data);
  void SetLight(bool show) { mSelect->SetScale(show ? 1 : 0); }

 private:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Image> mIcon;
  engine::Ref<engine::Node> mSelect;
  engine::Ref<engine::Text> m_amount;
  RaffleSpinItemData mData;
};

/// The paid spin: a light speeds up, runs five laps of the ring and slows down onto the prize that the server chose.
/// It hides itself when there are no prizes.
class RaffleSpinWidget : public BaseWidget {
 public:
  using BaseWidget::Show;
  void Show(const Adv& adv, const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;

  void OnSpinBtn_Click();
  void OnSpun(const Adv& adv);
  /// Fetches the prizes' pictures at the size of the prize's page, which shows them largest.
  void MakeReadyForThePrize() const;
  /// `inDoubt` for a reply that was lost, not for a refusal.
  void OnRefused(bool inDoubt);
  /// Moves the light on from the cell `now`, and takes the next step after `delay` seconds.
  void rollAni(int now, int end, float delay);
  void Step(int now, int end, float delay);
  void showReward();

  engine::Ref<engine::Button> mSpinBtn;
  engine::Ref<engine::Text> mCost;
  std::vector<engine::Ref<RaffleSpinItem>> mItemList;
  engine::Ref<SpinSettleWidget> mSettleWidget;

  Adv mAdv;
  RaffleSpinData mData;
  ViewDelegarePtr mViewImp;
  DataSourcePtr dataSource = std::make_shared<BIDataSource>(GameUtils::s(eGameCode::spin), "spin_video", "spin_double",
                                                            "spin_ins", "spin_banner");
  /// The cells that have a prize, and the one on which the light rests.
  int m_cells = 0, id = 0;
  bool isRoll = false;
  /// The light is at full speed, from where it has `times` steps to go.
  bool rollStart = false;
  int times = -1;
  /// What the page's cash figure is short of the balance while a spin waits for its reply.
  Money m_debit;
};

}  // namespace Quobin::SDK
