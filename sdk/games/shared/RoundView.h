#pragma once

#include "sdk/core/Core.h"
#include "sdk/games/shared/DelayedButton.h"

namespace Quobin::SDK {

/// The window of a reward round, from its video to its settle dialog. `BoxGameView` shows the pattern:
///
///     AfterVideo({.paid = [this] { controller->SendEnd(WhenWon([this](const Adv& won) { Reveal(won); }), failed); },
///                 .failed = [this](const std::string& error) { ...; GiveButtonsBack(); },
///                 .skipped = [this] { GiveButtonsBack(); }});
///     ...
///     Settle();  // once the reveal is over
///
/// The callbacks given to these functions are dropped with the window, so they may capture `this`.
class RoundView : public BaseView {
 protected:
  /// Exactly one of these is called, perhaps before `AfterVideo` returns.
  struct VideoOutcomes {
    /// The video has paid, or none is needed.
    engine::Action paid;
    engine::Callback<const std::string&> failed;
    /// It was closed early. Should its reward still come, the next try needs no video.
    engine::Action skipped;
  };

  /// Stores the round on screen. A video that has paid still counts: see `ForgetVideo`.
  void SetRound(const Adv& adv, DataSourcePtr source, ViewDelegarePtr viewImp);
  /// The round's video flag, which events carry as "ad_need".
  [[nodiscard]] int AdNeed() const { return mAdv.ads.reality.video; }
  [[nodiscard]] bool NeedsVideo() const { return AdNeed() == 1 && !m_videoPaid; }
  void AfterVideo(VideoOutcomes outcomes);
  /// For a window in which each card or spin has a video of its own.
  void ForgetVideo() { m_videoPaid = false; }

  /// The callback for an accepted end request. It keeps the won round for `Settle`, and calls `then`. Should the window
  /// go before it is settled, even before the reply, a prop that was won is credited without a dialog.
  [[nodiscard]] engine::Callback<const Adv&> WhenWon(engine::Callback<const Adv&> then);
  /// Opens the settle dialog for the round that was won. `claimed` may outlive the window: bind it with `WhileAlive`.
  void Settle(engine::Action claimed = {});

  /// An override must call this one.
  void OnClosed() override { CreditUnsettled(); }

  Adv mAdv;
  DataSourcePtr dataSource;
  ViewDelegarePtr mViewImp;

 private:
  struct WonRound {
    Adv adv;
    DataSourcePtr dataSource;
    ViewDelegarePtr viewImp;
  };

  void OnApplicationQuit() override { CreditUnsettled(); }
  void CreditUnsettled();

  std::optional<WonRound> m_won;
  bool m_videoPaid = false;
};

}  // namespace Quobin::SDK
