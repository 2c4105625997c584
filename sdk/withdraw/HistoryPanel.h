#pragma once

#include <memory>
#include <vector>

#include "sdk/core/server/AccountRecords.h"
#include "sdk/framework/util/DateTime.h"
#include "sdk/framework/view/UIScrollView.h"
#include "sdk/withdraw/BasePanel.h"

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

/// The past withdrawals of one asset and one kind, every one of them: rows are made for what is in view and reused as
/// the list scrolls.
class HistoryPanel : public BasePanel {
 public:
  using BasePanel::Show;
  void Show(eCurrencyType asset, int kind);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void ResetLayout();
  void FetchHistory();
  void Layout(std::shared_ptr<const std::vector<HistoryRecord>> records);
  void OnInitItem(const EventArgs& args);
  void OnUpdateItem(const EventArgs& args);
  void Fill(HistoryItem& row, int index) const;

  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Node> noDataObj;
  engine::Ref<engine::Button> contactBtn;
  /// The rows' list, and the path of a row's template.
  engine::Ref<UIScrollView> parent;
  std::string itemOri;
  /// A picture for the room that one row, or none, leaves empty.
  engine::Ref<engine::Node> filler;
  int type = 0, withdrawType = 0;
  /// Counts the fetches, so that the late reply to an earlier one is not shown under this one's asset.
  int fetches = 0;
  /// The records of the latest fetch, in reply order; read where the frame does not wait, and freed there too.
  std::shared_ptr<const std::vector<HistoryRecord>> withdrawDatas;
};

}  // namespace Quobin::SDK
