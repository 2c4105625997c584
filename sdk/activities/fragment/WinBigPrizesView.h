#pragma once

#include "sdk/activities/fragment/AwardPopUp.h"

namespace Quobin::SDK {

class BubbleItemView;
class DetailView;
class GetPrizeItemView;
class LuckySpinItemView;
class MyPrizeItemView;

/// The page's award. Taking it rebuilds the page from the record that the settle brought.
class AccountItemView : public AwardPopUp {
  void OnTaken() override;
};

/// Asks whether the player really wants to leave.
class StayView : public FragmentPanel {
 public:
  void Bind(engine::Fields& fields) override;
  void _Init() override;

 private:
  engine::Ref<engine::Node> m_Stay, m_Leave, m_Close;
};

/// The activity's page: a sheet with the lucky spin, the bubbles and the prizes, and the pop-ups over it.
class WinBigPrizesView : public FragmentPanel {
 public:
  static engine::Ref<WinBigPrizesView>& ins() { return engine::Instance<WinBigPrizesView>(); }

  void Bind(engine::Fields& fields) override;
  void _Init() override;
  void _RefreshData(const IData& data) override;
  /// The time between these two is tracked.
  void _Show() override;
  void _Close() override;

  [[nodiscard]] bool IsSpinning() const;

  void ShowAccountView(const IData& data);
  void HideAccountView();
  void ShowGetPrizeItemView(const IData& data);
  void HideGetPrizeItemView();
  void ShowDetailView(const IData& data);
  void HideDetailView();
  void ShowStayView();
  void HideStayView();

 private:
  void BackHundler() { ShowStayView(); }
  void RulesHundler();
  void OnApplicationQuit() override;
  /// Fits the sheet to what it holds, once the prizes' rows are all made.
  void FitSheet();

  engine::Ref<LuckySpinItemView> m_LuckySpinItemView;
  engine::Ref<BubbleItemView> m_BubbleItemView;
  engine::Ref<MyPrizeItemView> m_MyPrizeItemView;
  engine::Ref<AccountItemView> m_AccountItemView;
  engine::Ref<GetPrizeItemView> m_GetPrizeItemView;
  engine::Ref<StayView> m_StayView;
  engine::Ref<DetailView> m_DetailView;
  engine::Ref<engine::Node> m_Back, m_Rules, m_Content, m_Bg;
  WinBigPrizesData m_WinBigPrizesData;
};

}  // namespace Quobin::SDK
