/*
 * Takes a tap on the spin button through the video and the end request to a result. A granted spin
 * goes to the game's Land, a refused one through Halt back to a waiting button. From the tap until
 * EndSpin, m_playing blocks both the spin and the close button, so a game that never reaches
 * EndSpin after Land leaves them dead.
 */
#include "sdk/games/shared/SpinView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/framework/view/EnterMotions.h"
#include "sdk/games/shared/RoundRules.h"
#include "sdk/games/shared/SpinButton.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr const char* kVideoToast = "Loading video failed,please check your network connection";

}  // namespace

void SpinView::OnCreate() {
  Node& root = GetNode().At("Root");
  root.GetOrAdd<QBViewEnterScale>();
  BindControls(root.At("btnclose"), root.At("btnrule"));
  left = &root.At<Text>("tipleft");
  btnSpin = &root.At("btnspin").GetOrAdd<SpinButton>();
  root.At<Button>("btnspin").onClick.Add(WhileAlive(&SpinView::OnSpinClick));
}

void SpinView::ShowControls(bool withVideo) {
  left->SetText(fmt::format("Left times {}/{}", PlaysLeft(), mAdv.total));
  btnSpin->SetState(withVideo, PlaysLeft() == 0);
  // After the last of 5 spins the label reads 0/5, and the button is grey and still.
  btnSpin->showBreath(PlaysLeft() > 0 && !m_playing);
}

bool SpinView::CountsOwnPlays() const {
  // The name may stand anywhere in the code, whereas IsDispatched compares the whole of it.
  return dataSource->GetGameCode().find(EnumName(eGameCode::multiple)) != std::string::npos;
}

void SpinView::OnSpinClick() {
  if (m_playing || PlaysLeft() == 0) return;
  // Set before the video starts, so that a second tap meanwhile is dropped.
  m_playing = true;
  btnSpin->showBreath(false);
  QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
  TrackPage("spin", PlayArgs());
  AfterVideo({.paid = [this] { RequestSpin(); },
              .failed = [this](const std::string& error) { OnVideoFailed(error); },
              .skipped = [this] { OfferAgain(); }});
}

void SpinView::RequestSpin() {
  // The motion starts before the request is sent, so that an answer finds it running however soon
  // it comes.
  SpinBegin();
  Controller().SendGameEnd(WhenWon([this](const Adv& result) { Land(result); }), WhileAlive(&SpinView::OnRefused));
}

void SpinView::OnVideoFailed(const std::string& error) {
  PhoneInfoWrapper::Toast(kVideoToast, RoundRules::kToastSeconds);
  OfferAgain();
  // The analytics count it once for the spin and once for the video.
  TrackFailure(error);
  TrackFailure(error);
}

void SpinView::OnRefused(const MsgAckRoot& reply) {
  Halt();
  OfferAgain();
  PhoneInfoWrapper::Toast(SeriesGame::kNetworkToast, RoundRules::kToastSeconds);
  TrackFailure(reply.msg);
}

// The count is left alone: with 3 spins left before a failed or skipped video or a refusal, 3 are
// left after it.
void SpinView::OfferAgain() {
  EndSpin();
  btnSpin->showBreath(PlaysLeft() > 0);
}

void SpinView::EndSpin() { m_playing = false; }

void SpinView::AfterAwardSound(Action then) {
  QBAudio::Ins().PlaySound(QBAudioRes::GameAward(), WhileAlive(std::move(then)));
}

void SpinView::TrackFailure(const std::string& reason) const {
  TrackPage("complete", FailureArgs().Add("result", 0).Add("reason", reason));
}

}  // namespace Quobin::SDK
