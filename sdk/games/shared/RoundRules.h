#pragma once

#include "sdk/core/Core.h"

/// The small rules that the reward rounds have in common.
namespace Quobin::SDK::RoundRules {

/// Why a round did not open or did not finish, as the analytics know it.
inline constexpr const char* kNoNetwork = "网络错误";
inline constexpr const char* kDailyLimit = "达到最大次数";
inline constexpr const char* kTooSoon = "等待时间未到";
inline constexpr const char* kConflict = "界面冲突";

inline constexpr const char* kNetworkToast = "NetWork error,please try again later";
inline constexpr float kToastSeconds = 3;

/// Names the box pop-up's and the settle dialog's events after a family such as "foam" or "complex".
void NameBoxEvents(IDataSource& dataSource, std::string_view family);
/// Names only those that the settle dialog tracks itself: "card" gives `card_settleui_uiclose` and so on.
void NameSettleEvents(IDataSource& dataSource, std::string_view family);

/// Reward pop-ups do not open over each other: true while the box pop-up, the settle dialog, the offline gift or
/// `ownView` is up. Those in the way are logged under the name of the `controller` that asks.
[[nodiscard]] bool HasConflict(std::string_view controller, ColorType channel, std::string_view ownView = {});

/// Shows the banner until `viewImp` hears `OnDestroy`.
void ShowBannerUntilDestroyed(const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp);
/// The delegate of a window that stays open from one settle dialog to the next. Only `UserClose` and `DeveloperClose`
/// reach `viewImp`, and they remove the banner.
[[nodiscard]] ViewDelegarePtr WrapLastingWindow(const ViewDelegarePtr& viewImp);

/// `EntranceGate::Refuse` the other way round: the touch-off event is tracked before `viewImp` is told.
void TrackAndRefuse(std::string_view touchOff, const ViewDelegarePtr& viewImp, ResultType result,
                    std::string_view reason);

}  // namespace Quobin::SDK::RoundRules
