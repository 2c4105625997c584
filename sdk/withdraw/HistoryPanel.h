#pragma once

#include <vector>

#include "sdk/core/server/AccountRecords.h"
#include "sdk/framework/util/DateTime.h"
#include "sdk/withdraw/BasePanel.h"
#include "sdk/withdraw/ItemPool.h"

namespace Quobin::SDK {

class HistoryItem : public engine::Component {
 public:
  void SetData(const WithdrawRecordItemData& data);
  /// The local time of a stamp that starts with ten digits of Unix seconds.
  [[nodiscard]] static std::optional<DateTime> StampToDateTime(std::string_view time);

 private:
  void Bind(engine::Fields& fields) override;
  [[nodiscard]] const engine::SpritePtr& StatusSprite(int status) const;

  engine::Ref<engine::Text> titleText, dateText, amountText;
  engine::Ref<engine::Image> statuImage;
  engine::SpritePtr statuSettled, statuAudit, statuFailed;
};

/// The past withdrawals of one asset and one kind.
class HistoryPanel : public BasePanel {
 public:
  using BasePanel::Show;
  void Show(eCurrencyType asset, int kind);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void ResetLayout();
  void FetchHistory();
  void Layout(const std::vector<WithdrawRecordItemData>& withdrawDatas);
  /// Lays out the next rows of `m_records`, and the rest in later frames, while `fetch` is the latest fetch.
  void LayOutSome(int fetch);

  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Node> noDataObj;
  engine::Ref<engine::Button> contactBtn;
  ItemPool<HistoryItem> rows;
  int type = 0, withdrawType = 0;
  /// Counts the fetches, so that the late reply to an earlier one is not shown under this one's asset.
  int fetches = 0;
  /// The records of the latest fetch, and how many of them have rows.
  std::vector<WithdrawRecordItemData> m_records;
  std::size_t m_laidOut = 0;
};

}  // namespace Quobin::SDK
