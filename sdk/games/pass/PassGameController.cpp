/*
 * Shows a titled box once its checks are passed, and leaves rounds, refusals and tracking to
 * BoxGate. Show stops at the first check that fails.
 */
#include "sdk/games/pass/PassGameController.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr BoxTrigger kPassBox{.code = eGameCode::sxtcpqrg__jlyd,
                              .entrance = EntranceType::Pass,
                              .preload = &SDKConfigSetting::passBoxGame,
                              .family = "pass",
                              .videoId = AdScene::PASS_VIDEO,
                              .doubleId = AdScene::PASS_DOUBLE,
                              .insId = AdScene::PASS_INS,
                              .bannerId = AdScene::PASS_BANNER};

}  // namespace

PassGameController::PassGameController()
    : BaseController(TypeName<PassGameView>(), VPath::PopGamePath),
      m_gate(kPassBox, SetModel<PassGameModel>().preBoxTime) {}

void PassGameController::Show(const std::string& title, const ViewDelegarePtr& viewImp) {
  // Received before the checks, because the gate's refusals name no delegate.
  const ViewDelegarePtr wrapper = m_gate.Receive(viewImp);
  if (!QBEntrance::Available()[kPassBox.entrance]) return m_gate.Refuse(ResultType::ServerNo, "服务器限制");
  const auto round = m_gate.Admit(kPassBox.code);
  if (!round) return;
  // Standing after Admit, this leaves the countdown alone when the request is refused earlier.
  m_gate.RestartCountdown();
  if (!m_gate.AdmitPopUp(TypeName<PassGameController>(), ColorType::PassBox)) return;
  m_gate.OpenBox(*round, wrapper, title);
  m_gate.TrackShown();
  // Reported last, when the box has been opened and tracked.
  wrapper->OnShow();
}

}  // namespace Quobin::SDK
