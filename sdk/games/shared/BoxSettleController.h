#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

class BoxSettleView;
struct Settlement;

class BoxSettleModel : public SharedModel<BoxSettleModel> {};

/// The dialog in which every won round ends. It books the award, offers to multiply it, and is claimed.
/// The host hears `OnSettleCompleted`, perhaps `OnDoubleCompleted`, `OnDestroy(SettleComplete)`, perhaps `OnInsFinish`.
class BoxSettleController : public ViewController<BoxSettleView> {
 public:
  BoxSettleController();

  /// `adv` is the reply to the round's end request. `ok` runs on the claim and `doubled` on a press of the double
  /// button. An open dialog is reused, and its claim then runs the `ok` of both rounds.
  void Show(const DataSourcePtr& source, const Adv& adv, const ViewDelegarePtr& viewImp, engine::Action ok = {},
            engine::Action doubled = {});
  /// Doubles the round that was shown last.
  void sendGetDoubleData(engine::Callback<const DoubledAwardInfo&> act, engine::Callback<const std::string&> failed);
  /// The video and the request. They run to their end even if the dialog is claimed meanwhile.
  void SettleDouble(const std::shared_ptr<Settlement>& round, bool withVideo);

 private:
  void RequestDoubling(const std::shared_ptr<Settlement>& round);
  void OnDoubled(Settlement& round, const DoubledAwardInfo& data);
  void OnDoublingRefused(Settlement& round, const std::string& error);
  /// Empty once the dialog has been claimed, or has gone on to another round.
  [[nodiscard]] engine::Ref<BoxSettleView> ViewOf(const Settlement& round) const;

  DataSourcePtr dataSource;
};

}  // namespace Quobin::SDK
