#include "sdk/activities/raffle/RaffleSpinWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/activities/raffle/QBRaffleController.h"
#include "sdk/activities/shared/ServerPicture.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/server/Ledger.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

/// Seconds between the moves of the light.
constexpr float kFirstDelay = .3f, kSpeedUp = .04f, kFullSpeed = .1f, kSlowDown = .4f;
constexpr int kLaps = 5, kSlowSteps = 5;

void ShowCach(double cash) { Global::GetController<QBRaffleController>()->ShowCach(cash); }

/// The cell of the ring that pays `award`, for a reply that names the award without its cell: one that the server
/// booked while its reply was lost. Nothing when there is no award.
std::optional<RaffleSpinItemData> CellPaying(const RaffleSpinData& ring, const Balances& award) {
  if (!award.Exists()) return std::nullopt;
  const RaffleSpinItemData bare{.type = award.currency, .amount = static_cast<int>(std::lround(award.Amount()))};
  const auto cell = std::ranges::find_if(
      ring.spins, [&](const RaffleSpinItemData& each) { return each.type == bare.type && each.amount == bare.amount; });
  return cell == ring.spins.end() ? bare : *cell;
}

}  // namespace

void RaffleSpinItem::Bind(Fields& fields) { ENGINE_BIND(fields, mIcon, mSelect, m_amount); }

void RaffleSpinItem::Show(const RaffleSpinItemData& data) {
  mData = data;
  ServerPicture::On(*mIcon).Fetch(mData.icon);
  m_amount->SetText(fmt::format("x{}", mData.amount));
  SetLight(false);
}

void RaffleSpinWidget::Bind(Fields& fields) { ENGINE_BIND(fields, mSpinBtn, mCost, mSettleWidget); }

void RaffleSpinWidget::OnCreate() {
  for (Node* cell : GetNode().At("roll").Children()) mItemList.emplace_back(cell->Require<RaffleSpinItem>());
  mSpinBtn->onClick.Add(WhileAlive(&RaffleSpinWidget::OnSpinBtn_Click));
  SDKBus::Listen<SDKBus::AccountChange>(WhileAlive([this] { m_debit = Money(); }));
}

void RaffleSpinWidget::Show(const Adv& adv, const DataSourcePtr& /*dataSource*/, const ViewDelegarePtr& viewImp) {
  mViewImp = viewImp;
  if (isRoll) return;  // The host has asked for the page again, while a spin that is paid for runs on it.
  mAdv = adv;
  mData = ReadRaffleExtension<RaffleSpinData>(adv).value_or(RaffleSpinData());
  m_cells = static_cast<int>(std::min(mItemList.size(), mData.spins.size()));
  GetNode().SetActive(m_cells > 0);
  if (m_cells == 0) return;

  // Fetched once, for the cells and for the prize's page, which shows them larger.
  MakeReadyForThePrize();
  for (int i = 0; i < std::ssize(mItemList); ++i) {
    mItemList[i]->GetNode().SetActive(i < m_cells);
    if (i < m_cells) mItemList[i]->Show(mData.spins[i]);
  }
  id = Random::Inst().Range(0, m_cells);
  mItemList[id]->SetLight(true);
  mCost->SetText(fmt::format("{0}<size=45>$</size>", mData.cost));
}

void RaffleSpinWidget::OnSpinBtn_Click() {
  if (mAdv.total <= mAdv.level) return PhoneInfoWrapper::ShowCenterToast("No times to play", RoundRules::kToastSeconds);
  if (isRoll || !QBRaffleController::CheckCash(mData.cost)) return;
  isRoll = true;
  m_debit = Money::Of(mData.cost).value_or(Money());
  ShowCach((-m_debit).Amount());
  QBRaffleController::SendEnd(eGameCode::spin, {}, WhileAlive(&RaffleSpinWidget::OnSpun),
                              WhileAlive(&RaffleSpinWidget::OnRefused));
  AppsFlyerEventTracker::Track(eventGameTrack::Lucky_LuckySpin_spin);
}

void RaffleSpinWidget::OnSpun(const Adv& adv) {
  if (auto data = ReadRaffleExtension<RaffleSpinData>(adv)) {
    mAdv = adv;
    mData = std::move(*data);
  } else {
    // The page's rules stand; the spin has used a play, and its prize is doubled as the reply says.
    ++mAdv.level;
    mAdv.doubled = adv.doubled;
    mData.spin = CellPaying(mData, adv.FirstReward());
  }
  MakeReadyForThePrize();

  const auto won = std::ranges::find_if(
      mData.spins, [this](const RaffleSpinItemData& prize) { return mData.spin && prize.id == mData.spin->id; });
  const auto end = static_cast<int>(won - mData.spins.begin());
  if (won == mData.spins.end() || end >= m_cells) return showReward();
  times = -1;
  rollStart = false;
  rollAni(id, end, kFirstDelay);
}

void RaffleSpinWidget::MakeReadyForThePrize() const {
  for (const RaffleSpinItemData& prize : mData.spins) Assets::LoadFromWWW(prize.icon, {}, mSettleWidget->RewardSize());
}

void RaffleSpinWidget::OnRefused(bool inDoubt) {
  ShowCach(std::exchange(m_debit, Money()).Amount());
  isRoll = false;
  if (!inDoubt) return;
  // A spin whose reply was lost may be on the books after all: its plays and the page's cash are asked again.
  Server::Ledger::Inst().WhenSettled(WhileAlive([this] {
    if (isRoll) return;  // A spin tapped since then has been answered, and tells all itself.
    QBRaffleController::SendBegin(eGameCode::spin, WhileAlive([this](const Adv& adv) { Show(adv, {}, mViewImp); }), {},
                                  false);
    ShowCach(0);
  }));
}

void RaffleSpinWidget::rollAni(int now, int end, float delay) {
  const int next = (now + 1) % m_cells;
  mItemList[now]->SetLight(false);
  mItemList[next]->SetLight(true);
  QBAudio::Ins().Play2DSound(QBAudioRes::GameWheel());
  DelayRun(delay, [this, next, end, delay] { Step(next, end, delay); });
}

void RaffleSpinWidget::Step(int now, int end, float delay) {
  if (!rollStart && delay > kFullSpeed) {
    delay -= kSpeedUp;
  } else if (!rollStart) {
    rollStart = true;
    times = (end - now + m_cells) % m_cells + kLaps * m_cells;
  } else if (delay < kFirstDelay && times <= kSlowSteps) {
    delay += kSlowDown;
  }
  if (times-- != 0) return rollAni(now, end, delay);

  QBDebug::LogFormat("RaffleSpinWidget->now{} end:{}", ColorType::Raffle, now, end);
  id = end;
  showReward();
}

void RaffleSpinWidget::showReward() {
  isRoll = false;
  ShowCach(0);
  if (mData.spin) mSettleWidget->Show(mAdv, *mData.spin, dataSource, mViewImp);
}

}  // namespace Quobin::SDK
