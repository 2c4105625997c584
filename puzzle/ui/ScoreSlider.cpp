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
/// Between two things on the bar that would otherwise touch.
constexpr float kMilestoneMargin = 8;

void OfferRating() {
  const auto& user = SDKMgr::UserInfo();
  if (!user || user->register_days <= kRatingDays || GameDataMgr::Ins().GetSocail()) return;
  GameDataMgr::Ins().SetSocail(true);
  SDKMgr::Social();
}

}  // namespace

std::vector<float> SpreadApart(const std::vector<float>& places, const std::vector<float>& gaps, float low,
                               float high) {
  // Measured from the least place that each may take, the places must not fall: the nearest such row is the row of
  // means of the runs that would fall (pool adjacent violators), then kept between the ends.
  std::vector<float> least(places.size());
  float at = low;
  for (std::size_t i = 0; i < places.size(); ++i) least[i] = at += gaps[i];
  struct Run {
    float sum;
    int count;
    [[nodiscard]] float Mean() const { return sum / static_cast<float>(count); }
  };
  std::vector<Run> runs;
  for (std::size_t i = 0; i < places.size(); ++i) {
    runs.push_back({places[i] - least[i], 1});
    while (runs.size() > 1 && runs[runs.size() - 2].Mean() > runs.back().Mean()) {
      const Run last = runs.back();
      runs.pop_back();
      runs.back().sum += last.sum;
      runs.back().count += last.count;
    }
  }
  const float room = places.empty() ? 0 : high - gaps.back() - least.back();
  std::vector<float> spread;
  for (const Run& run : runs) {
    for (int i = 0; i < run.count; ++i) {
      const float shift = std::max(0.f, std::min(run.Mean(), room));
      spread.push_back(least[spread.size()] + shift);
    }
  }
  return spread;
}

void ScoreSlider::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_SilderFG, m_Star, m_Box3, m_Xconfig);
  for (int box = 0; box < kCashBox; ++box) fields(fmt::format("m_Box{}", box), m_Boxes[box]);
}

void ScoreSlider::InitSlider() {
  const auto config = SDKMgr::Milestones();
  if (!SDKMgr::IsAvailable(SDKEntranceType::ScoreArchivement) || !config) return;
  // A bar without length would start over for ever.
  if (config->arry.size() <= kCashBox || config->arry[kCashBox] <= 0) return;
  GetNode().SetActive(true);
  m_integral = config->arry;
  for (int i = 0; i < kCashBox; ++i) m_Boxes[i]->SetTarget(static_cast<float>(m_integral[i]));
  m_Box3->SetTarget(static_cast<float>(m_integral[kCashBox]));
  PlaceBoxes();
  SetCashLook(config->rewardIcon);
}

void ScoreSlider::PlaceBoxes() {
  const auto end = static_cast<float>(m_integral[kCashBox]);
  std::vector<float> places, gaps;
  float before = m_Star->Size().x;
  for (int i = 0; i <= kCashBox; ++i) {
    const Milestone& box = i < kCashBox ? static_cast<const Milestone&>(*m_Boxes[i]) : *m_Box3;
    gaps.push_back((before + box.Breadth()) / 2 + kMilestoneMargin);
    before = box.Breadth();
    if (i < kCashBox) places.push_back(Lerp(m_Xconfig.x, m_Xconfig.y, static_cast<float>(m_integral[i]) / end));
  }
  places = SpreadApart(places, gaps, m_Star->LocalPosition().x, m_Box3->GetNode().LocalPosition().x);
  for (int i = 0; i < kCashBox; ++i) m_Boxes[i]->SetPosition({places[i], m_Boxes[i]->GetNode().LocalPosition().y});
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
