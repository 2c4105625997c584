#pragma once

#include "sdk/games/shared/MultipleGameModel.h"
#include "sdk/games/shared/OfferController.h"

namespace Quobin::SDK {

class OfflineGameModel : public PacedModel<OfflineGameModel, PacingStores::kOffline> {
 public:
  /// The round of the next offer: the begin reply's, then that of each accepted end request.
  std::optional<Adv> beginData;
  /// The day on which `beginData` came, as `DayWatch` counts its turns.
  std::int64_t day = 0;
};

/// The gift that welcomes a player back. It offers itself after the login and whenever the app comes to the front.
class OfflineGameController : public OfferController {
 public:
  OfflineGameController();

  /// Offers the cached round. Without one it fails, and fetches one.
  void Show(const ViewDelegarePtr& viewImp);
  /// Uses up the stored time away, whether or not the gift opens.
  void Show(const Adv& adv);
  /// A failure is silent.
  void SendBegin(engine::Callback<const Adv&> act);
  void SendEnd(engine::Callback<const Adv&> act, engine::Callback<const std::string&> failed) override;
  engine::Ref<BaseView> OpenWindow() override;

  /// `act` runs each time a gift is claimed; one that is added twice runs twice.
  void RegistCompleteBack(engine::Action act) { completeBack.Add(std::move(act)); }
  void DoCompleteBack() const { completeBack(); }

 private:
  void OnClaimed() override { DoCompleteBack(); }
  void OnLogin();
  void OfferByItself();
  void Refuse(ResultType result, std::string_view reason) const;

  engine::Signal<> completeBack;
};

}  // namespace Quobin::SDK
