/*
 * Runs a light round the ring of cells and pays out what the server says was won. A tap asks for a
 * video; once that is earned, `StartSpin` circles, and a second after its first pass `Account`
 * asks for the settle. The answer replaces the circling by `StopSpin`, which slows down onto the
 * won cell and opens the award. Both routines move `m_Index` and `time`, so one must stop before
 * the other starts. The award waits in `m_award` meanwhile, and is credited directly if the view
 * is disabled first.
 */
#include "sdk/activities/fragment/LuckySpinItemView.h"

#include <algorithm>

#include "sdk/activities/fragment/PieceAwards.h"
#include "sdk/activities/fragment/WinBigPrizesView.h"
#include "sdk/framework/audio/SoundManager.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kFastestStep = .05f, kSlowestStep = .5f;
constexpr float kSpeedUp = .15f, kSlowDown = .1f;
/// From the end of the first pass to the request.
constexpr float kSuspenseSeconds = 1;

}  // namespace

void LuckySpinItem::Bind(Fields& fields) {
  RewardCell::Bind(fields);
  ENGINE_BIND(fields, m_Light);
}

void LuckySpinItem::SetAccountData() {
  AccountData won = DebrisDataManager::ins().GetAccountData();
  // A surprise takes its kind from the server's reward, while other cells keep the kind that they
  // offered.
  if (m_ItemData.type == DebrisConfig::RANDOM) return RandomType(won);
  // The cell's own picture replaces the one in the reward, so a won piece looks as it did on the
  // ring.
  won.img_drs = m_ItemData.img_drs;
  m_AccountData = PieceAwards::Award(m_ItemData, m_AccountData, won);
}

void LuckySpinItem::RandomType(const AccountData& accountData) {
  m_AccountData = PieceAwards::Reveal(m_AccountData, accountData);
}

void LuckySpinItemView::Bind(Fields& fields) { ENGINE_BIND(fields, m_LuckySpinItems, m_StartBtn); }

void LuckySpinItemView::_Init() { BindSheetButton(m_StartBtn, WhileAlive(&LuckySpinItemView::StartHundler)); }

void LuckySpinItemView::_RefreshData(const IData& data) {
  m_LuckySpinData = dynamic_cast<const LuckySpinData&>(data);
  time = kFirstStep;
  m_IsOpen = m_light.IsRunning();
  m_ringSize = RewardCell::Fill(m_LuckySpinItems, m_LuckySpinData.luckySpinItemDatas);
  // A new ring may be shorter than the last one, and the light must not start on a cell beyond its
  // end.
  if (m_Index >= m_ringSize) m_Index = 0;
}

void LuckySpinItemView::StartHundler() {
  if (!Requests::CheckStatus() || m_IsOpen) return;
  Requests::Track(DebrisConfig::kSpinTapped);
  m_IsOpen = true;
  // A video that was skipped earlier may pay late, and have started the light meanwhile.
  const auto refused = [this] { m_IsOpen = m_light.IsRunning(); };
  Requests::Inst().ShowADSpin(DebrisConfig::kVideoId, WhileAlive(&LuckySpinItemView::OnVideoEarned),
                              WhileAlive(refused));
}

void LuckySpinItemView::OnVideoEarned() {
  // A video that pays while the light is running starts no second spin.
  if (m_light.IsRunning()) return;
  StopAllRoutines();
  time = kFirstStep;
  HideAllLight();
  m_light = StartRoutine(StartSpin([this] { After(Seconds(kSuspenseSeconds), [this] { Account(); }); }));
  m_IsOpen = m_light.IsRunning();
}

void LuckySpinItemView::Account() {
  // Held through a `Ref` and not `WhileAlive`, because the reward must be credited even if the
  // view has gone or is disabled when the answer comes.
  const auto settled = [view = Ref<LuckySpinItemView>(this)](const WinData& won) {
    if (view && view->IsActiveAndEnabled()) return view->OnSettled(won);
    PieceAwards::Credit(PieceAwards::WithoutCell(DebrisDataManager::ins().GetAccountData()));
  };
  Requests::Inst().SettleWheel(settled, WhileAlive(&LuckySpinItemView::OnSettleFailed));
}

void LuckySpinItemView::OnSettled(const WinData& won) {
  // An award still waiting is paid out before `m_award` is overwritten.
  CreditUnshown();
  const AccountData reward = DebrisDataManager::ins().GetAccountData();
  // The won id is used as a position in the ring. If it lies past the end, or the cell there
  // offers another id, the award is made without a cell.
  LuckySpinItem* cell = won.id < m_ringSize ? m_LuckySpinItems[won.id].Get() : nullptr;
  if (cell && cell->Offers(reward)) {
    cell->SetAccountData();
    m_award = cell->GetAccountData();
  } else {
    m_award = PieceAwards::WithoutCell(reward);
  }
  StopLight();
  m_light = StartRoutine(StopSpin(won.id));
  Requests::Track(DebrisConfig::kSpinWon);
}

void LuckySpinItemView::OnSettleFailed() {
  StopLight();
  m_IsOpen = false;
  time = kFirstStep;
  Requests::ShowToast(DebrisConfig::kSettleFailedToast);
}

Routine LuckySpinItemView::StartSpin(Action callback) {
  while (m_ringSize > 0) {
    time = std::max(time, kFastestStep);
    Light(m_Index);
    co_await Seconds(time);
    // From a first step of .2 s the second is already down to .05 s, where the floor above holds
    // it.
    time -= kSpeedUp;
    HideAllLight();
    if (++m_Index < m_ringSize) continue;
    m_Index = 0;
    // Emptied by the exchange, so that later passes do not ask for another settle.
    std::exchange(callback, {})();
  }
}

Routine LuckySpinItemView::StopSpin(int id) {
  // With 8 cells, the light on 5 and an `id` of 2, the light visits 5, 6, 7, 0, 1, 2. From full
  // speed the waits are .05, .15, .25, .35, .45 and .5 s.
  for (int cell = m_Index; cell < m_ringSize; ++cell) co_await SlowStep(cell);
  co_await StopNSpin(id);
}

Routine LuckySpinItemView::StopNSpin(int id) {
  // An id past the ring has no cell to stop on, so the light goes out and the award still opens.
  if (id < m_ringSize) {
    for (int cell = 0; cell <= id; ++cell) co_await SlowStep(cell);
    m_Index = id;
  } else {
    HideAllLight();
  }
  m_IsOpen = false;
  // Taking the award out of `m_award` keeps `OnDisable` from crediting it a second time.
  if (const auto award = std::exchange(m_award, {})) WinBigPrizesView::ins()->ShowAccountView(*award);
}

Routine LuckySpinItemView::SlowStep(int cell) {
  time = std::min(time, kSlowestStep);
  Light(cell);
  co_await Seconds(time);
  time += kSlowDown;
}

void LuckySpinItemView::Light(int cell) {
  SoundManager::_ins().PlayAudio();
  HideAllLight();
  m_LuckySpinItems[cell]->ShowLight();
}

void LuckySpinItemView::HideAllLight() {
  for (const Ref<LuckySpinItem>& cell : m_LuckySpinItems) cell->HideLight();
}

void LuckySpinItemView::StopLight() {
  m_light.Stop();
  HideAllLight();
}

void LuckySpinItemView::OnDisable() {
  m_IsOpen = false;
  CreditUnshown();
}

void LuckySpinItemView::CreditUnshown() {
  if (const auto award = std::exchange(m_award, {})) PieceAwards::Credit(*award);
}

}  // namespace Quobin::SDK
