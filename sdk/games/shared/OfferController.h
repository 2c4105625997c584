#pragma once

#include "sdk/games/shared/InterstitialPacing.h"

namespace Quobin::SDK {

class OfferView;

/// What tells the card game, the pick-one game and the offline gift apart. Each is a single offer: its window is
/// refused, or it is won and gives way to the settle dialog.
struct OfferGame {
  /// "adclick" gives `card_palyableui_adclick`.
  [[nodiscard]] std::string PageEvent(std::string_view name) const;

  /// Its template, and the sound with which its window opens.
  std::string_view path, jingle;
  /// What its events begin with.
  std::string_view family;
  /// The reasons tracked for a failed video and a refused end request. Without one, the failure's own text.
  std::string_view videoFailure{}, endFailure{};
  /// Whether the end request shows the loading overlay.
  bool showloading = false;
  /// Whether the settle dialog is tracked once it has opened, and a refusal before the host hears of it.
  bool tracksOpenedDialog = false, tracksRefusalFirst = false;
};

/// Opens an offer whose round has been begun already, and ends that round.
class OfferController : public BaseController {
 public:
  void Show(const DataSourcePtr& source, const Adv& adv, const ViewDelegarePtr& viewImp);
  /// If the latest round is of that code: closes the window and reports `DeveloperClose`.
  void Remove(eGameCode gameCode);

  /// For the window: these concern the round that was shown last. `failed` hears the reply's message.
  virtual void SendEnd(engine::Callback<const Adv&> act, engine::Callback<const std::string&> failed);
  /// The award has been claimed in the settle dialog.
  virtual void OnClaimed() {}
  [[nodiscard]] const OfferGame& Game() const { return m_game; }
  [[nodiscard]] InterstitialPacing& Pacing() const { return *m_pacing; }

 protected:
  OfferController(const OfferGame& game, std::string_view view) : BaseController(view, game.path), m_game(game) {}

  /// For the override of `OpenWindow`.
  template <class V>
  engine::Ref<BaseView> OpenOnMiddleLayer() {
    const engine::Ref<V> view = BaseController::OpenWindow<V>();
    if (view) view->SetLayer(ViewLayer::Middle);
    return view;
  }
  /// Opens the window on this round. False, after an `OnFailed`, when it cannot be made.
  [[nodiscard]] bool OpenOffer(const Adv& adv);

  /// The model, which the derived constructor sets.
  InterstitialPacing* m_pacing = nullptr;
  DataSourcePtr dataSource;
  ViewDelegarePtr mViewImp;

 private:
  OfferGame m_game;
};

}  // namespace Quobin::SDK
