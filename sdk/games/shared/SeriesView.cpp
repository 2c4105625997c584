/*
 * Carries the window of a series from one play to the next. Each round enters through Show, which
 * stores it, decides which count limits it and hands over to the game's ShowPlay. Attach and
 * BindControls must have run before the first Show, which uses the controller and the close
 * button.
 */
#include "sdk/games/shared/SeriesView.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Button.h"
#include "sdk/core/views/RuleView.h"
#include "sdk/games/shared/MultipleGameModel.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

struct SceneRules {
  /// A scene that names no limit is still worth its one play.
  int eachLevelMax = 1;
  ENGINE_RECORD(eachLevelMax)
};

}  // namespace

void SeriesView::Attach(SeriesController& controller, Signal<> playComplete) {
  mCtr = &controller;
  m_playComplete = std::move(playComplete);
}

void SeriesView::BindControls(Node& close, Node& rule) {
  btnClose = &close;
  m_delayedClose = {*this, close};
  m_delayedClose.Hide();
  close.Require<Button>().onClick.Add(WhileAlive(&SeriesView::OnClose));
  rule.Require<Button>().onClick.Add(WhileAlive([this] { Global::GetController<RuleController>()->Show(playTotal); }));
}

void SeriesView::Show(const Adv& adv, ViewDelegarePtr viewImp, DataSourcePtr source) {
  SetRound(adv, std::move(source), std::move(viewImp));
  ForgetVideo();
  RoundRules::NameSettleEvents(*dataSource, Controller().Game().family);
  if (CountsOwnPlays()) {
    if (!btnClose->IsActive()) m_delayedClose.ShowLater();
    // The reply's total and level give way to the scene's limit and the controller's count: a
    // limit of 3 at level 1 leaves 2 plays. Text that cannot be read counts as a limit of 1.
    mAdv.total =
        SDKMiniJson::Deserialize<SceneRules>(mAdv.extensions_json.subAction).value_or(SceneRules()).eachLevelMax;
    mAdv.level = Controller().State().level;
  } else {
    m_delayedClose.Show();
    // The rule button reads playTotal when it is tapped. As it is set only here, the rules never
    // quote the limit of a single opening.
    playTotal = mAdv.total;
  }
  ShowPlay();
}

bool SeriesView::IsDispatched() const { return dataSource->GetGameCode() == EnumName(eGameCode::multiple); }

int SeriesView::PlaysLeft() const {
  // 0LL widens the subtraction, so extreme values cannot overflow an int. A total of 5 at level 7
  // gives 0, not -2.
  return static_cast<int>(std::clamp<long long>(0LL + mAdv.total - mAdv.level, 0, std::numeric_limits<int>::max()));
}

void SeriesView::TrackPage(std::string_view name, const TrackArgs& args) const {
  dataSource->Track(Controller().Game().PageEvent(name), args);
}

void SeriesView::SettlePlay(Action claimed, const TrackArgs& displayed) {
  Settle(std::move(claimed));
  TrackSettleDialog(displayed);
}

void SeriesView::TrackSettleDialog(const TrackArgs& displayed) const {
  dataSource->Track(fmt::format("{}_settleui_uidisplay", Controller().Game().family), displayed);
  dataSource->Track(dataSource->multiple_settle_uidisplay, {"ad_need", AdNeed()});
}

void SeriesView::OnClose() {
  if (m_playing) return;
  OnLeaving();
  QBAudio::Ins().Play2DSound(QBAudioRes::GameCancel());
  const std::string event = Controller().Game().PageEvent("colse");
  Close();
  mViewImp->OnDestroy(DismissReason::UserClose);
  // Closing after 1 of 3 plays refuses the rest; with none left there is nothing to refuse.
  if (IsDispatched() && PlaysLeft() > 0) MultipleGameModel::Inst().Refuse(dataSource, mViewImp);
  dataSource->Track(event, PlayArgs());
}

}  // namespace Quobin::SDK
