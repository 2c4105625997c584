#include "puzzle/ui/ScoreSlider.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/ui/CoinTools.h"
#include "puzzle/ui/LevelTime.h"

namespace HXGame {

using namespace engine;

namespace {

/// How long the bar takes to catch up with the count.
constexpr float kFillSeconds = .5f;
/// The rating prompt waits until the player has been registered for longer than this.
constexpr int kRatingDays = 3;

void OfferRating() {
  const auto& user = SDKMgr::UserInfo();
  if (!user || user->register_days <= kRatingDays || GameDataMgr::Ins().GetSocail()) return;
  GameDataMgr::Ins().SetSocail(true);
  SDKMgr::Social();
}

}  // namespace

void ScoreSlider::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_SilderFG, m_Box3, m_Xconfig);
  for (int box = 0; box < kCashBox; ++box) fields(fmt::format("m_Box{}", box), m_Boxes[box]);
}

void ScoreSlider::InitSlider() {
  const auto config = SDKMgr::Milestones();
  if (!SDKMgr::IsAvailable(SDKEntranceType::ScoreArchivement) || !config) return;
  // A bar without length would start over for ever.
  if (config->arry.size() <= kCashBox || config->arry[kCashBox] <= 0) return;
  GetNode().SetActive(true);
  m_integral = config->arry;
  const auto end = static_cast<float>(m_integral[kCashBox]);
  for (int i = 0; i < kCashBox; ++i) {
    BoxTools& box = *m_Boxes[i];
    const auto points = static_cast<float>(m_integral[i]);
    box.SetPosition({Lerp(m_Xconfig.x, m_Xconfig.y, points / end), box.GetNode().LocalPosition().y});
    box.SetTarget(points);
  }
  m_Box3->SetTarget(end);
  SetCashLook(config->rewardIcon);
}

void ScoreSlider::AddSilderDotCount(int count) {
  if (!GetNode().ActiveSelf() || m_integral.empty()) return;
  m_CurDotCount += count;
  RunQueue(0);
}

void ScoreSlider::RunQueue(int box) {
  Fill();
  for (; box <= kCashBox; ++box) {
    if (m_CurDotCount < m_integral[box]) continue;
    if (!std::exchange(m_IsStage[box], true)) return Request(box);
    if (box < kCashBox) m_Boxes[box]->OpenBox();
  }
}

void ScoreSlider::Request(int box) {
  if (box < kCashBox) Log::Info("******************开宝箱：{}", box);
  SDKMgr::Show(box, WhileAlive([this, box](const AchievementBackData& back) { OnReward(box, back); }),
               WhileAlive([this, box](eSDKViewDelegateType type, const SDKViewDelegate& target) {
                 HoldLevelTime(type, target);
                 if (type == eSDKViewDelegateType::Failed) Pass(box);
               }));
}

void ScoreSlider::OnReward(int box, const AchievementBackData& back) {
  SetCashLook(back.rewardIcon);
  Node& from = box < kCashBox ? m_Boxes[box]->GetNode() : m_Box3->GetNode();
  CoinTools::ins()->ChangeType(back.reward.total, back.reward.type, from);
  Pass(box);
  if (box == kCashBox) OfferRating();
}

void ScoreSlider::Pass(int box) {
  if (box == kCashBox) return StartOver();
  // The bar may have started over while this box was waiting for the SDK.
  if (m_IsStage[box]) m_Boxes[box]->OpenBox();
  RunQueue(box + 1);
}

void ScoreSlider::StartOver() {
  m_CurDotCount = std::max(0, m_CurDotCount - m_integral[kCashBox]);
  m_SilderFG->SetFill(0);
  m_IsStage = {};
  for (const auto& box : m_Boxes) box->CloseBox();
  RunQueue(0);
}

void ScoreSlider::Fill() {
  const float share = static_cast<float>(m_CurDotCount) / static_cast<float>(m_integral[kCashBox]);
  m_SliderTweener.Kill();
  m_SliderTweener = Tween::Fill(*m_SilderFG, std::min(share, 1.f), kFillSeconds);
}

void ScoreSlider::SetCashLook(int rewardIcon) { rewardIcon != 0 ? m_Box3->ChangeCash() : m_Box3->ChangeBox(); }

}  // namespace HXGame
