/*
 * Shows the past withdrawals of one asset and the sum paid out. Show notes what is asked for,
 * empties the page and sends a request; the reply goes to Layout, which keeps the records and
 * gives the scroll view their count. The scroll view's two events ask for rows by index, and both
 * end in Fill, which reads the kept records.
 */
#include "sdk/withdraw/HistoryPanel.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/login/SDKLogin.h"
#include "sdk/core/server/ServerNet.h"
#include "sdk/framework/config/QBCurrencyConfig.h"
#include "sdk/framework/view/ScrollRows.h"
#include "sdk/withdraw/WithdrawInnerView.h"
#include "sdk/withdraw/WithdrawRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr int kReceived = 0, kUnderReview = 1, kPaidOut = 3;
constexpr std::size_t kStampDigits = 10;

std::string CoinsTitle() {
  const std::string& name = QBCurrencyConfig::Instance().coin.name;
  // "Coin" becomes "Redeem Coins", while "Gems" stays "Redeem Gems".
  return "Redeem " + name + (name.ends_with('s') ? "" : "s");
}

}  // namespace

void HistoryItem::Bind(Fields& fields) {
  ENGINE_BIND(fields, titleText, dateText, amountText, statuImage, statuSettled, statuAudit, statuFailed);
}

void HistoryItem::SetData(const WithdrawRecordItemData& data) {
  titleText->SetText(data.zichanleixing == static_cast<int>(eCurrencyType::COIN) ? CoinsTitle() : "Cash out");
  amountText->SetText("+ " + WithdrawRules::Amount(data.total));
  statuImage->SetSprite(StatusSprite(data.status));
  const auto date = StampToDateTime(data.tixianshijian);
  dateText->SetText(date ? date->ToString("%m/%d/%Y %T") : "");
}

// 0 and 1 share the audit picture and 3 has the settled one; any other status, such as 2, shows as
// failed.
const SpritePtr& HistoryItem::StatusSprite(int status) const {
  if (status == kReceived || status == kUnderReview) return statuAudit;
  return status == kPaidOut ? statuSettled : statuFailed;
}

// Takes the first ten digits as seconds, so "1700000000123" is read as 1700000000. Fewer than ten
// leading digits, as in "2023-11-14" or an empty text, give no date, and the row's date stays
// blank. The UTC offset turns the result into local time.
std::optional<DateTime> HistoryItem::StampToDateTime(std::string_view time) {
  if (std::min(time.find_first_not_of("0123456789"), time.size()) < kStampDigits) return std::nullopt;
  const double seconds = GameUtils::ParseDouble(time.substr(0, kStampDigits)).value_or(0);
  return DateTime().AddSeconds(seconds + Clock::Inst().UtcOffsetSeconds());
}

void HistoryPanel::Bind(Fields& fields) {
  BasePanel::Bind(fields);
  ENGINE_BIND(fields, amountText, noDataObj, contactBtn, parent, itemOri);
  fields.Optional("filler", filler);
}

void HistoryPanel::OnCreate() {
  BasePanel::OnCreate();
  contactBtn->onClick.Add([] { WithdrawInnerView::MailSupport("uk:" + SDKLogin::QelmData().uk); });
  parent->AddEvent(eUIScrollViewEvent::InitItem, WhileAlive(&HistoryPanel::OnInitItem));
  parent->AddEvent(eUIScrollViewEvent::UpdateItem, WhileAlive(&HistoryPanel::OnUpdateItem));
}

void HistoryPanel::Show(eCurrencyType asset, int kind) {
  BasePanel::Show();
  type = static_cast<int>(asset);
  withdrawType = kind;
  ResetLayout();
  FetchHistory();
}

void HistoryPanel::ResetLayout() {
  noDataObj->SetActive(false);
  amountText->SetText(WithdrawRules::Amount(0));
  withdrawDatas.reset();
  parent->InitItem(0);
  if (filler) filler->SetActive(true);
}

// Each request takes the next number, and its reply counts only while that number is the latest:
// with cash as request 1 and coins as request 2, a late reply to 1 is dropped. A failed reply
// leaves the page as ResetLayout made it.
void HistoryPanel::FetchHistory() {
  ServerNet::Inst().WithdrawHistory({.zichanleixing = type, .tixianleixing = withdrawType},
                                    WhileAlive([this, fetch = ++fetches](const WithdrawHistoryResponse& res) {
                                      if (res.Succeeded() && res.rows && fetch == fetches) Layout(res.rows);
                                    }));
}

void HistoryPanel::Layout(std::shared_ptr<const std::vector<HistoryRecord>> records) {
  // In cents: in float a hundred payouts of a cent would show as $0.9999993.
  Money paidOut;
  for (const HistoryRecord& record : *records) {
    if (record.status == kPaidOut) paidOut += Money::Of(record.total).value_or(Money());
  }
  // Kept before InitItem is called below, since Fill reads the rows from here.
  withdrawDatas = std::move(records);
  amountText->SetText(WithdrawRules::Amount(paidOut));
  // The optional filler shows with one record or none, and goes from two on.
  if (filler) filler->SetActive(withdrawDatas->size() <= 1);
  parent->InitItem(static_cast<int>(withdrawDatas->size()));
}

void HistoryPanel::OnInitItem(const EventArgs& args) {
  Fill(RowIn<HistoryItem>(*args[1].ToNode(), itemOri), args[0].ToInt());
}

void HistoryPanel::OnUpdateItem(const EventArgs& args) {
  Fill(args[1].ToNode()->Require<HistoryItem>(), args[0].ToInt());
}

void HistoryPanel::Fill(HistoryItem& row, int index) const {
  // After a reset there are no records, and a row asked for then is left as it is.
  if (!withdrawDatas) return;
  const HistoryRecord& record = withdrawDatas->at(static_cast<std::size_t>(index));
  // Whatever the record says, the rows are of the asset that the panel was asked for.
  row.SetData(
      {.zichanleixing = type, .total = record.total, .status = record.status, .tixianshijian = record.tixianshijian});
}

}  // namespace Quobin::SDK
