#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

class SeriesView;

/// What tells the scratch card, the slot machine and the wheel apart. Each is a series of plays in one window, which
/// stays open from one settle dialog to the next.
struct SeriesGame {
  static constexpr const char* kNetworkToast = "Network error,please check your network connection";

  /// "spin" gives `luckySlots_slotspage_spin`.
  [[nodiscard]] std::string PageEvent(std::string_view name) const;

  eGameCode code;
  std::string_view path;
  /// Names the touch-off event too.
  EntranceGate gate;
  /// What its events begin with, and what those of its window go on with: "luckySlots" and "slotspage".
  std::string_view family, page;
  const char *videoId, *doubleId, *insId, *bannerId;
  /// Whether the host hears of a refused end request, as an `OnSettleCompleted` without awards.
  bool reportsFailedEnd = false;
};

struct SeriesState {
  /// The round of the next play: the begin reply's, then that of each accepted end request.
  Adv beginData;
  /// Plays settled since the dispatcher last opened the game.
  int level = 0;
};

template <class T>
class SeriesModel : public SharedModel<T>, public SeriesState {};

/// The requests of a series, and its two ways in. Derive from `SeriesControllerOf`.
class SeriesController : public BaseController {
 public:
  /// On its own: checks the gate, begins a round and opens the window.
  virtual void Show(const ViewDelegarePtr& viewImp);
  /// For the dispatcher, which has begun the round itself.
  void Show(const DataSourcePtr& source, const Adv& adv, const ViewDelegarePtr& viewImp);
  /// Where both ways meet.
  void Show(const Adv& adv, const ViewDelegarePtr& viewImp);
  /// If the latest round is of that code: closes the window and reports `DeveloperClose`.
  void Remove(eGameCode gameCode);
  /// Reports nothing.
  void Close() override;
  /// `action` runs for each finished play, from the window's next opening on.
  void RegisterActivityComplete(engine::Action action) { m_playComplete.Add(std::move(action)); }

  /// A failure is toasted, reported and tracked.
  void SendBeginGame(engine::Callback<const Adv&> act);
  /// A failure is toasted.
  void SendGameEnd(engine::Callback<const Adv&> act, engine::Callback<const MsgAckRoot&> failed);

  [[nodiscard]] const SeriesGame& Game() const { return m_game; }
  [[nodiscard]] const SeriesState& State() const { return *m_state; }

 protected:
  SeriesController(const SeriesGame& game, std::string_view view) : BaseController(view, game.path), m_game(game) {}

  /// The begin request, behind the loading overlay. A failure is toasted.
  void RequestRound(engine::Callback<const Adv&> act, engine::Callback<const MsgAckRoot&> failed);
  /// Shows a round that the game began itself, and tracks the touch-off.
  void ShowBegun(const Adv& adv, const ViewDelegarePtr& viewImp);

  SeriesState* m_state = nullptr;

 private:
  /// Takes a data source of the game's own code.
  void StandAlone();
  [[nodiscard]] engine::Ref<SeriesView> OpenSeriesView();

  SeriesGame m_game;
  DataSourcePtr dataSource;
  ViewDelegarePtr mViewImp;
  engine::Signal<> m_playComplete;
};

/// A series whose window is a `V`. A header needs only a declaration of `V`, as with `ViewController`.
template <class V, class Model>
class SeriesControllerOf : public SeriesController {
 public:
  engine::Ref<BaseView> OpenWindow() override {
    const engine::Ref<V> view = BaseController::OpenWindow<V>();
    if (view) view->SetLayer(ViewLayer::Middle);
    return view;
  }
  /// Empty while the window is closed.
  [[nodiscard]] engine::Ref<V> GetView() const { return dynamic_cast<V*>(mBaseView.Get()); }

 protected:
  explicit SeriesControllerOf(const SeriesGame& game) : SeriesController(game, engine::TypeName<V>()) {
    m_state = &SetModel<Model>();
  }
};

}  // namespace Quobin::SDK
