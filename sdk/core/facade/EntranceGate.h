#pragma once

#include "sdk/core/facade/ViewDelegare.h"
#include "sdk/core/login/QBEntrance.h"

namespace Quobin::SDK {

using QBEntrance::EntranceType;

/// The check before a feature opens: first the login, then its entrance. A refusal is reported and then tracked.
///
///     constexpr EntranceGate kGate{EntranceType::Turntable, "Turntable_touchoff"};
///     if (kGate.Admits(viewImp)) controller->Show(TransferViewDelegare::Wrap(viewImp));
struct EntranceGate {
  [[nodiscard]] bool Admits(const ViewDelegarePtr& viewImp) const;
  /// The same for a caller that is not a delegate.
  [[nodiscard]] bool Check(const engine::Callback<ResultType>& refused) const;
  /// For a feature's own refusals: tells `viewImp`, then tracks the touch-off event with `reason`.
  void Refuse(const ViewDelegarePtr& viewImp, ResultType result, std::string_view reason) const;

  /// Without one, only the login is checked.
  std::optional<EntranceType> entrance;
  /// The event under which refusals are tracked; none if empty.
  std::string_view touchOff{};
  /// The reasons tracked for `NotInitialized` and for `ServerNo`.
  std::string_view notInitialized = "SDK未初始化";
  std::string_view closed = "不是激励用户或强制隐藏";
};

}  // namespace Quobin::SDK
