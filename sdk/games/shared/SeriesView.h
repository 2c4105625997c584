#pragma once

#include "sdk/framework/util/SDKMiniJson.h"
#include "sdk/games/shared/RoundView.h"
#include "sdk/games/shared/SeriesController.h"

namespace Quobin::SDK {

/// The window of a series: its count of plays, its rule and close buttons, and the way from one play to the next.
///
///     OnCreate:  BindControls(close, rule);
///     ShowPlay:  draw `mAdv` and `PlaysLeft()`
///     a play:    m_playing = true; AfterVideo(...); Controller().SendGameEnd(WhenWon(...), failed); ...
///                SettlePlay(WhileAlive([this] { ShowNext(); m_playComplete(); }), {...});
class SeriesView : public RoundView {
 public:
  using BaseView::Show;
  /// For the controller, as it opens the window.
  void Attach(SeriesController& controller, engine::Signal<> playComplete);
  /// Takes the round of the next play, which needs a video of its own, and calls `ShowPlay`.
  void Show(const Adv& adv, ViewDelegarePtr viewImp, DataSourcePtr source);

 protected:
  /// Wires both buttons, and hides the close button until a round is shown.
  void BindControls(engine::Node& close, engine::Node& rule);
  /// Draws `mAdv`. In a round of the dispatcher its `total` and `level` count the plays of this opening.
  virtual void ShowPlay() = 0;
  /// The player has pressed the close button, and the window is about to go.
  virtual void OnLeaving() {}
  /// Whether the round is limited to the plays of one opening, and not to those of the day.
  [[nodiscard]] virtual bool CountsOwnPlays() const { return IsDispatched(); }

  /// Shows the round of the latest accepted reply.
  void ShowNext() { Show(Controller().State().beginData, mViewImp, dataSource); }
  /// `Settle`, and the events of the dialog's opening; `displayed` are the values of the game's own.
  void SettlePlay(engine::Action claimed, const TrackArgs& displayed);
  void TrackSettleDialog(const TrackArgs& displayed) const;
  /// Tracks `SeriesGame::PageEvent(name)`.
  void TrackPage(std::string_view name, const TrackArgs& args) const;
  /// "ad_need" and "level" of the play on screen; `Add` more to it.
  [[nodiscard]] TrackArgs PlayArgs() const { return {"ad_need", AdNeed(), "level", mAdv.level + 1LL}; }

  [[nodiscard]] SeriesController& Controller() const { return *mCtr; }
  /// Never below 0.
  [[nodiscard]] int PlaysLeft() const;

  /// The game's record: the last of the round's `extensions`, a blank without any, nothing if one cannot be read.
  template <class Record>
  [[nodiscard]] static std::optional<Record> ReadRecord(const Adv& adv) {
    std::optional<Record> record = Record();
    for (const auto& [key, value] : adv.extensions.Members()) {
      const bool isText = value.GetKind() == engine::JsonValue::Kind::String;
      record = isText ? SDKMiniJson::Deserialize<Record>(value.Text()) : SDKMiniJson::Deserialize<Record>(value);
      if (!record) break;
    }
    return record;
  }

  /// While it is set, the close button does nothing.
  bool m_playing = false;
  /// The activity listeners; the game runs them once for each finished play.
  engine::Signal<> m_playComplete;

 private:
  [[nodiscard]] bool IsDispatched() const;
  void OnClose();

  engine::Ref<SeriesController> mCtr;
  engine::Ref<engine::Node> btnClose;
  DelayedButton m_delayedClose;
  /// The plays a day that the rules speak of.
  int playTotal = 50;
};

}  // namespace Quobin::SDK
