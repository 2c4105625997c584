#pragma once

#include <string_view>

/// The templates of the SDK's views.
namespace Quobin::SDK::VPath {

inline constexpr std::string_view FloatGamePath = "BoxGame/Prefab/FloatGameView";
inline constexpr std::string_view BubbleGamePath = "BoxGame/Prefab/BubbleGameView";
inline constexpr std::string_view PopGamePath = "BoxGame/Prefab/PopGameView";
inline constexpr std::string_view BoxGamePath = "BoxGame/Prefab/BoxGameView";
inline constexpr std::string_view BoxSettlePath = "BoxSettle/Prefab/BoxSettleView";
inline constexpr std::string_view CommentPath = "GameCommentView/Prefab/CommentView";
inline constexpr std::string_view SmallAmountPath = "WithDraw/Prefab/SmallAmountView";
inline constexpr std::string_view SmallAmountRecordPath = "WithDraw/Prefab/SmallAmountRecordWidget";
inline constexpr std::string_view SmallApplyWidget = "WithDraw/Prefab/WithdrawApplyWidget";
inline constexpr std::string_view GameSignInPath = "GameSignInView/Prefab/GameSignInView";
inline constexpr std::string_view ScratchGamePath = "ScratchGameView/Prefab/ScratchGameView";
inline constexpr std::string_view GameSlotPath = "Slot/Prefab/GameSlotView";
inline constexpr std::string_view GameWheelPath = "Wheel/Prefab/GameWheelView";
inline constexpr std::string_view GameLoadingPath = "GameLoadingView/Prefab/GameLoadingUI";
inline constexpr std::string_view GameAchievementsView = "GameAchievementsView/Prefab/GameAchievementsView";
inline constexpr std::string_view GameToastView = "GameToastView/Prefab/GameToastView";
inline constexpr std::string_view GameInviteView = "GameInviteView/Prefab/GameInviteView";
inline constexpr std::string_view MDGWithdrawTipsView = "GameMultiDayGiftView/Prefab/MDGWithdrawTipsView";
inline constexpr std::string_view MDGStartTaskView = "GameMultiDayGiftView/Prefab/MDGStartTaskView";
inline constexpr std::string_view MDGSecondView = "GameMultiDayGiftView/Prefab/MDGSecondView";
inline constexpr std::string_view MDGPrizeWheelView = "GameMultiDayGiftView/Prefab/MDGPrizeWheelView";
inline constexpr std::string_view MDGMainTaskView = "GameMultiDayGiftView/Prefab/MDGMainTaskView";
inline constexpr std::string_view NWDMainTaskView = "QBNWDView/Prefab/NWDMainTaskView";
inline constexpr std::string_view NWDStartView = "QBNWDView/Prefab/NWDStartView";
inline constexpr std::string_view NWDTipsView = "QBNWDView/Prefab/NWDTipsView";
inline constexpr std::string_view CardGameView = "CardGameView/Prefab/CardGameView";
inline constexpr std::string_view PickOneGameView = "PickOneGameView/Prefab/PickOneGameView";
inline constexpr std::string_view OfflineGameView = "OfflineGameView/Prefab/OfflineGameView";
inline constexpr std::string_view QBRaffleView = "QBRaffleView/Prefab/QBRaffleView";
inline constexpr std::string_view QBRecruitView = "QBRecruitView/Prefab/QBRecruitView";
inline constexpr std::string_view QBRecruitDetailView = "QBRecruitView/Prefab/QBRecruitDetailView";
inline constexpr std::string_view RuleView = "Common/Prefab/RuleView";
inline constexpr std::string_view QBFragmentView = "QBViews/QBFragmentView";
inline constexpr std::string_view QBFragmentBubbleView = "QBViews/QBFragmentBubbleView";

}  // namespace Quobin::SDK::VPath

namespace Quobin::SDK::CFPath {

inline constexpr std::string_view GEPath = "Common/Config/GameErrorCode";

}  // namespace Quobin::SDK::CFPath
