#include "sdk/withdraw/HistoryPanel.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/login/SDKLogin.h"
#include "sdk/core/server/ServerNet.h"
#include "sdk/framework/config/QBCurrencyConfig.h"
#include "sdk/withdraw/WithdrawInnerView.h"
#include "sdk/withdraw/WithdrawRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr int kReceived = 0, kUnderReview = 1, kPaidOut = 3;
constexpr std::size_t kStampDigits = 10;
/// A long history is laid out over a few frames, each of which makes this many rows. Every row is drawn in every
/// frame, so only the first records, the latest, have one; the paid-out sum counts them all.
constexpr std::size_t kRowsPerFrame = 50, kMostRows = 200;

std::string CoinsTitle() {
  const std::string& name = QBCurrencyConfig::Instance().coin.name;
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

const SpritePtr& HistoryItem::StatusSprite(int status) const {
  if (status == kReceived || status == kUnderReview) return statuAudit;
  return status == kPaidOut ? statuSettled : statuFailed;
}

std::optional<DateTime> HistoryItem::StampToDateTime(std::string_view time) {
  if (std::min(time.find_first_not_of("0123456789"), time.size()) < kStampDigits) return std::nullopt;
  const double seconds = GameUtils::ParseDouble(time.substr(0, kStampDigits)).value_or(0);
  return DateTime().AddSeconds(seconds + Clock::Inst().UtcOffsetSeconds());
}

void HistoryPanel::Bind(Fields& fields) {
  BasePanel::Bind(fields);
  ENGINE_BIND(fields, amountText, noDataObj, contactBtn);
  rows.Bind(fields, "itemOri", "parent");
}

void HistoryPanel::OnCreate() {
  BasePanel::OnCreate();
  contactBtn->onClick.Add([] { WithdrawInnerView::MailSupport("uk:" + SDKLogin::QelmData().uk); });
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
  rows.ResetLayout();
}

void HistoryPanel::FetchHistory() {
  ServerNet::Inst().WithdrawRecord({.zichanleixing = type, .tixianleixing = withdrawType},
                                   WhileAlive([this, fetch = ++fetches](const WithdrawRecordResponse& res) {
                                     if (res.Succeeded() && fetch == fetches) Layout(res.data.list);
                                   }));
}

void HistoryPanel::Layout(const std::vector<WithdrawRecordItemData>& withdrawDatas) {
  // In cents: in float a hundred payouts of a cent would show as $0.9999993.
  Money paidOut;
  for (const WithdrawRecordItemData& record : withdrawDatas) {
    if (record.status == kPaidOut) paidOut += Money::Of(record.total).value_or(Money());
  }
  amountText->SetText(WithdrawRules::Amount(paidOut));
  const auto shown = GameUtils::FirstShown(withdrawDatas, kMostRows, "withdrawals");
  m_records.assign(shown.begin(), shown.end());
  for (WithdrawRecordItemData& record : m_records) record.zichanleixing = type;
  m_laidOut = 0;
  LayOutSome(fetches);
}

void HistoryPanel::LayOutSome(int fetch) {
  if (fetch != fetches) return;
  const std::size_t end = std::min(m_records.size(), m_laidOut + kRowsPerFrame);
  for (; m_laidOut < end; ++m_laidOut) rows.CreateItem().SetData(m_records[m_laidOut]);
  if (m_laidOut < m_records.size()) AfterRealTime(0, WhileAlive([this, fetch] { LayOutSome(fetch); }));
}

}  // namespace Quobin::SDK
