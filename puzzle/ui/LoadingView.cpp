#include "puzzle/ui/LoadingView.h"

#include <array>

#include "engine/ui/Image.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameMgr.h"
#include "puzzle/ui/GameRoot.h"
#include "puzzle/ui/GuideView.h"
#include "puzzle/ui/HomeView.h"
#include "puzzle/ui/SDKView.h"
#include "puzzle/ztbase/UISys.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

struct Step {
  float fill;
  double seconds;
};
constexpr std::array<Step, 6> kSteps{{{0, .1}, {.1f, .3}, {.3f, .6}, {.6f, .8}, {.8f, .2}, {1, .5}}};
/// About half a millisecond of a frame; the largest board is made in the first third of a second.
constexpr int kCellsAFrame = 8;

}  // namespace

void LoadingView::Bind(Fields& fields) { ENGINE_BIND(fields, m_Progress, m_Main, m_BGRoot, m_BGPos, m_HomeView); }

// The two screens share the backdrop, so this one would not cover the other.
void LoadingView::OnCreate() { m_HomeView->Hide(); }

void LoadingView::OnStart() {
  StartRoutine(Progress());
  StartRoutine(BuildBoardAhead());
}

Routine LoadingView::Progress() {
  for (const Step step : kSteps) {
    m_Progress->SetFill(step.fill);
    co_await Seconds(step.seconds);
  }
  ProgressEnd();
}

// What the first deal would otherwise make in one frame.
Routine LoadingView::BuildBoardAhead() {
  while (m_Main->IsActive() && !GameMgr::BuildAhead(kCellsAFrame)) co_await NextFrame();
}

void LoadingView::ProgressEnd() {
  SDKView& bar = *GameRoot::Ins()->SDKView;
  bar.LoadingViewEnd = true;
  bar.InitView();
  m_BGRoot->SetPosition({m_BGRoot->Position().x, m_BGPos->Position().y});
  m_Main->SetActive(false);
  if (GameDataMgr::Ins().GetGameJsonData().guide != 0) return StartPlay();
  UISys::Ins()
      .OpenView<GuideView>(UIConfig::GuideView, nullptr, false)
      .AddEndEvent(WhileAlive(&LoadingView::StartPlay));
}

void LoadingView::StartPlay() {
  m_HomeView->Show();
  m_HomeView->ShowTopBtn();
  SDKMgr::AllowAutoOpen();
  if (GameDataMgr::Ins().GetGameJsonData().level > 1) SDKMgr::AllowThreeDayGift();
}

}  // namespace HXGame
