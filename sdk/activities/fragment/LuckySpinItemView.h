#pragma once

#include "sdk/activities/fragment/RewardCell.h"

namespace Quobin::SDK {

class LuckySpinItem : public RewardCell {
 public:
  void Bind(engine::Fields& fields) override;

  void ShowLight() { m_Light->SetActive(true); }
  void HideLight() { m_Light->SetActive(false); }
  [[nodiscard]] bool Offers(const AccountData& won) const { return m_ItemData.id == won.id; }
  /// Turns the offer into the award of the latest settle.
  void SetAccountData();
  void RandomType(const AccountData& accountData);

 private:
  engine::Ref<engine::Node> m_Light;
};

/// The lucky spin. After a video a light runs round the ring until the server has answered, and then slows down onto
/// the cell that was won.
class LuckySpinItemView : public FragmentPanel {
 public:
  void Bind(engine::Fields& fields) override;
  void _Init() override;
  void _RefreshData(const IData& data) override;

  /// Busy: from an accepted start until the spin has ended or failed.
  bool m_IsOpen = false;

 private:
  static constexpr float kFirstStep = .2f;

  void StartHundler();
  void OnVideoEarned();
  void Account();
  void OnSettled(const WinData& won);
  void OnSettleFailed();

  /// Pass after pass; `callback` follows the first.
  engine::Routine StartSpin(engine::Action callback);
  /// Slows down to the end of the ring, and from its start to the cell `id`.
  engine::Routine StopSpin(int id);
  engine::Routine StopNSpin(int id);
  engine::Routine SlowStep(int cell);
  void Light(int cell);
  void HideAllLight();
  void StopLight();

  void OnDisable() override;
  void OnApplicationQuit() override { CreditUnshown(); }
  void CreditUnshown();

  std::vector<engine::Ref<LuckySpinItem>> m_LuckySpinItems;
  engine::Ref<engine::Node> m_StartBtn;
  LuckySpinData m_LuckySpinData;
  /// How many cells are in use, and the one that the light has reached.
  int m_ringSize = 0, m_Index = 0;
  /// How long the light stays on a cell.
  float time = kFirstStep;
  engine::RoutineHandle m_light;
  /// Won, but the light has not got there yet.
  std::optional<AccountData> m_award;
};

}  // namespace Quobin::SDK
