/*
 * Decides whether the auto box may open and, if so, opens it for the delegate. Show works in a
 * fixed order: the gate wraps the delegate, admits a round, and only then opens the box and
 * reports it.
 */
#include "sdk/games/pop/PopGameController.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr BoxTrigger kAutoBox{.code = eGameCode::daverevi__autogame,
                              .entrance = EntranceType::Auto,
                              .preload = &SDKConfigSetting::popBoxGame,
                              .family = "complex",
                              .videoId = AdScene::AUTO_VIDEO,
                              .doubleId = AdScene::AUTO_DOUBLE,
                              .insId = AdScene::AUTO_INS,
                              .bannerId = AdScene::AUTO_BANNER};

}  // namespace

PopGameController::PopGameController()
    : BaseController(TypeName<PopGameView>(), VPath::PopGamePath),
      m_gate(kAutoBox, SetModel<PopGameModel>().preBoxTime) {}

void PopGameController::Show(eGameCode gamecode, const ViewDelegarePtr& viewImp) {
  const ViewDelegarePtr wrapper = m_gate.Receive(viewImp);
  const auto round = m_gate.Admit(gamecode);
  // The pop-up check runs only once a round was admitted; either refusal returns before OpenBox,
  // TrackShown and OnShow.
  if (!round || !m_gate.AdmitPopUp(TypeName<PopGameController>(), ColorType::AutoBubble)) return;
  m_gate.OpenBox(*round, wrapper);
  m_gate.TrackShown();
  wrapper->OnShow();
}

}  // namespace Quobin::SDK
