/*
 * Sends a box flying along the path that the host has stored in the model, and opens it on a tap.
 * Show passes the gate, checks the path, opens the window and then reports, so a refusal at any
 * stage comes before the host hears OnShow. OpenBox later takes up the same round from the gate's
 * cache.
 */
#include "sdk/games/floating/FloatGameController.h"

#include <algorithm>
#include <cmath>

#include "sdk/core/tracking/AppsFlyerEventTracker.h"
#include "sdk/games/floating/FloatGameView.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr BoxTrigger kFloatingBox{.code = eGameCode::daverevi__floatinggift,
                                  .entrance = EntranceType::Float,
                                  .preload = &SDKConfigSetting::floatBoxGame,
                                  .family = "hover",
                                  .videoId = AdScene::FLOAT_VIDEO,
                                  .doubleId = AdScene::FLOAT_DOUBLE,
                                  .insId = AdScene::FLOAT_INS,
                                  .bannerId = AdScene::FLOAT_BANNER};

bool CanBeFlown(const std::vector<Vec2>& path) {
  // A sum with a NaN or an infinity in it is never finite, so one test covers both coordinates.
  // Two points are the least that SampleFlightPath accepts.
  return path.size() >= 2 && std::ranges::all_of(path, [](Vec2 point) { return std::isfinite(point.x + point.y); });
}

}  // namespace

FloatGameController::FloatGameController()
    : ViewController(VPath::FloatGamePath, ViewLayer::Low),
      m_gate(kFloatingBox, SetModel<FloatGameModel>().preBoxTime) {}

void FloatGameController::Show(const ViewDelegarePtr& viewImp) {
  const ViewDelegarePtr wrapper = m_gate.Receive(viewImp);
  const auto round = m_gate.AdmitOnScreen(viewName);
  if (!round) return;
  const FloatGameModel& model = FloatGameModel::Inst();
  // Checked before Open, so that a bad path leaves no empty window behind.
  if (!CanBeFlown(model.movePath)) return m_gate.Refuse(ResultType::Unknown, "no path");
  const auto view = Open();
  if (!view) return m_gate.Refuse(ResultType::Unknown, "no view");

  view->ShowBox(model.durationTime, model.moveType, wrapper);
  wrapper->OnShow();
  m_gate.TrackShown();
  AppsFlyerEventTracker::Track(eventGameTrack::hover_redui_uidisplay,
                               {"ad_need", round->ads.reality.video != 0 ? "1" : "0"});
  QBDebug::Log("FloatGameController->漂浮宝箱打开成功", ColorType::FloatBubble);
}

void FloatGameController::Remove() {
  // The view is closed before the gate is told to remove the round; without a view the gate is
  // still told.
  if (mBaseView) mBaseView->Close();
  m_gate.Remove();
}

void FloatGameController::OpenBox(const ViewDelegarePtr& viewImp) const {
  const auto round = m_gate.CachedRound();
  // A tap without a cached round is neither tracked nor opened.
  if (!round) return;
  AppsFlyerEventTracker::Track(eventGameTrack::hover_palyableui_playclick, {"ad_need", round->ads.reality.video});
  m_gate.OpenTappedBox(*round, viewImp);
}

}  // namespace Quobin::SDK
