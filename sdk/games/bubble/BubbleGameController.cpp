/*
 * Puts a bubble on the screen once the gate admits it, and passes a tap on it back to the gate to
 * open the box. The wrapper that the gate makes of the host's delegate goes to the view, which
 * hands it back through OpenBox, so the whole round reports to one delegate.
 */
#include "sdk/games/bubble/BubbleGameController.h"

#include "sdk/games/bubble/BubbleGameView.h"
#include "sdk/games/shared/RoundHooks.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr BoxTrigger kBubble{.code = eGameCode::daverevi,
                             .entrance = EntranceType::Bubble,
                             .preload = &SDKConfigSetting::bubbleBoxGame,
                             .family = "foam",
                             .videoId = AdScene::BUBBLE_Video,
                             .doubleId = AdScene::BUBBLE_DOUBLE,
                             .insId = AdScene::BUBBLE_INS,
                             .bannerId = AdScene::BUBBLE_Banner};

}  // namespace

BubbleGameController::BubbleGameController()
    : ViewController(VPath::BubbleGamePath, ViewLayer::Low), m_gate(kBubble, SetModel<BubbleGameModel>().preBoxTime) {
  RoundHooks::Inst().bubbleRefused = WhileAlive(&BubbleGameController::OnBoxRefused);
}

void BubbleGameController::Show(Vec2 position, const ViewDelegarePtr& viewImp) {
  const ViewDelegarePtr wrapper = m_gate.Receive(viewImp);
  // A round that is not admitted ends here, before a window is opened.
  if (!m_gate.AdmitOnScreen(viewName)) return;
  const auto view = Open();
  if (!view) return m_gate.Refuse(ResultType::Unknown, "no view");
  m_gate.TrackShown();
  view->Show(position, wrapper);
  wrapper->OnShow();
}

void BubbleGameController::Show() { Show(BubbleGameModel::Inst().Pos, std::make_shared<ViewImp>()); }

void BubbleGameController::SetPosition(Vec2 pos) {
  if (const auto view = GetView()) view->SetPosition(pos);
}

void BubbleGameController::Remove() {
  if (mBaseView) mBaseView->Close();
  m_gate.Remove();
}

void BubbleGameController::OpenBox(const ViewDelegarePtr& viewImp) const {
  // Without a cached round the tap opens nothing.
  if (const auto round = m_gate.CachedRound()) m_gate.OpenTappedBox(*round, viewImp);
}

void BubbleGameController::OnBoxRefused() {
  // The tap has the window hide itself, so a refused box opens it again. Once the view is gone, a
  // refusal brings up no new bubble.
  if (mBaseView) Open();
}

}  // namespace Quobin::SDK
