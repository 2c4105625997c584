#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/sdkbridge/SDKEventConfig.h"
#include "puzzle/sdkbridge/SDKViewDelegate.h"
#include "sdk/core/facade/HostRecords.h"
#include "sdk/core/login/LoginBackData.h"

namespace HXGame {

using Quobin::SDK::AchievementBackData;
using Quobin::SDK::AchievementConfig;
using Quobin::SDK::QBGameAward;
using Quobin::SDK::QBRemoteConfig;
using Quobin::SDK::Login::LoginBackData;

/// The game's mirror of the SDK's entrances; the two are matched by name.
ENGINE_ENUM(SDKEntranceType, Other, Turntable, Scratcher, Slot, WithdrawCoin, WithdrawMoney, DailyTask, SignIn, Bubble,
            Pass, Float, Multiple, Auto, Offline, PickOne, Card, Invite, NoviceWithdraw, Fragment, ThreeDayGift,
            Consume, ScoreArchivement, WithdrawMoneyCanEnter, WithdrawCoinCanEnter)

enum class eSDKRewardVideoResult { Succeed, Reward, Fail, Hide };
enum class eSDKInterstitialResult { Fail, Hide };
enum class eSDKAssetsType { Unknown, Gold, Cash, Prop };

/// The asset types of an award.
inline constexpr int kCoinAward = 0, kPropAward = 2, kCashAward = 8;

using d_AssetsChangeCallback = engine::Callback<eSDKAssetsType, double>;
using d_InitSDKCallback = engine::Callback<bool>;
using d_RewardVideoCallback = engine::Callback<eSDKRewardVideoResult>;
/// With the SDK's text after a failure.
using d_InterstitialCallback = engine::Callback<eSDKInterstitialResult, const std::string&>;
/// The prop's id and the amount.
using d_PropsChangeListener = engine::Callback<int, int>;
/// Whether a full-screen ad is showing.
using d_AdListener = engine::Callback<bool>;

/// The game's bridge to the reward SDK.
class SDKMgr {
 public:
  /// Success, the factor that a doubling adds, and the award, which is null after a failure.
  using OnPassSettleComplete = engine::Callback<bool, float, const QBGameAward*>;
  /// Success and the extra award, which is null after a failure.
  using OnPassDoubleComplete = engine::Callback<bool, const QBGameAward*>;

  /// The server's name for the box that ends a level.
  static constexpr auto GAME_CODE = "sxtcpqrg__jlyd";

  /// Starts the SDK and logs in; calls back once, with whether that worked. Nothing retries a failure.
  static void InitSDK(d_InitSDKCallback callback);
  /// Closes every entrance.
  static void InitData();
  /// Copies the SDK's gate, announces it with the event "Stimulate", then calls back.
  static void InitAvailable(const engine::Action& callback);

  [[nodiscard]] static bool& Success();
  /// The login's answer, once it has succeeded.
  [[nodiscard]] static std::optional<LoginBackData>& UserInfo();
  [[nodiscard]] static std::map<SDKEntranceType, bool>& EntranceAvailable();
  [[nodiscard]] static bool IsAvailable(SDKEntranceType type);

  /// Each change tells the cash balance, then the coins.
  static void AddAssetsChangeListener(d_AssetsChangeCallback callback);
  /// The balance, as the SDK last reported it; 0 for anything but the coins and the cash.
  [[nodiscard]] static double Balance(eSDKAssetsType type);
  /// The score milestones, once they have been fetched after the login.
  [[nodiscard]] static std::shared_ptr<const AchievementConfig>& Milestones();
  /// Whether play goes on under the SDK view of this class name.
  [[nodiscard]] static bool IsHarmlessSDKView(std::string_view name);
  /// Whether level time stands still while the SDK view of this name, on this node, is up.
  [[nodiscard]] static bool HoldsLevelTime(std::string_view sdkView, const engine::Node* view);
  static void AddPropsChangeListener(d_PropsChangeListener callback);
  /// Told of each prop bought in the shop, with the purchase's receipt, once the server has booked it.
  static void AddPurchaseListener(engine::Callback<const std::string&, int, int> callback);
  static void AddAdListener(d_AdListener callback);

  /// Reports `Succeed` and `Reward`, or `Fail`. A video that is closed early calls `unrewarded` instead; its reward may
  /// still follow.
  static void RewardVideo(const std::string& id, d_RewardVideoCallback callback, engine::Action unrewarded = {});
  static void Interstitial(const std::string& id, d_InterstitialCallback callback);
  [[nodiscard]] static bool HasRewardedVideo();

  static void Track(const std::string& name);
  static void Track(const std::string& name, const engine::StringMap& dic);
  static void ShowToast(const std::string& toast);
  static void CustomerSend(const std::string& title, const std::string& content, const std::vector<std::string>& ml);
  static void FetchGameConfig(const std::string& bizCodes,
                              engine::Callback<bool, const std::vector<QBRemoteConfig>&> completeAction);
  /// Takes `value` from the balance of the currency with that name.
  /// The prop bought is credited through the props listeners if the spend is booked only after `act` heard it failed;
  /// `act` then hears true.
  static void AccountPay(const std::string& eCurrencyType, float value, engine::Callback<bool> act, int propId = 0,
                         int propAmount = 0);

  /// The SDK books coins and cash itself; a prop is drawn here and credited through the props listeners.
  static void SettlePassBox(OnPassSettleComplete onSettlePassComplete);
  static void DoublePassBox(OnPassDoubleComplete onPassDoubleComplete);

  // The reward features, in SDKMgrFeatures.cpp. Behind a closed entrance the first three do nothing and tell nobody.
  static void Show(SDKEntranceType type, D_SDKViewDelegate callback);
  /// The bubble, at a screen point.
  static void Show(SDKEntranceType type, engine::Vec2 pos, D_SDKViewDelegate callback);
  /// The pass box, under a title.
  static void Show(SDKEntranceType type, const std::string& id, D_SDKViewDelegate callback);
  /// The achievement box of a milestone: 0 to 2, or 3 for the cash box.
  static void Show(int lasted, engine::Callback<const AchievementBackData&> completedDelegate,
                   D_SDKViewDelegate callback);
  static void Remove(SDKEntranceType type);
  /// The things that float over the board (the bubble, the floating box, the prize-piece bubble, the partner icons)
  /// wait greyed and take no tap while held, those that come meanwhile too; let go, they go on from where they were.
  static void HoldFloatingViews(bool held);
  /// Lets the views that open by themselves do so, now that they can bury neither the loading screen nor the guide.
  static void AllowAutoOpen();
  /// The rating prompt.
  static void Social();
  static void ScoreArchive(engine::Callback<const AchievementConfig&> completedDelegate);
  static void Float_SetMoveTime(float time);
  /// The floating box's way, as offsets from the UI camera.
  static void Float_SetMovePath(std::vector<engine::Vec2> points);
  static void StatFriendTask(const std::string& type);

  /// `act` is told whether the seven days are complete, now and after every later check.
  static void RegeistSignInComplete(engine::Callback<bool> act);
  [[nodiscard]] static bool HasSignInToday();

  static void NoviceUpdateTaskProgress(const std::string& taskId, int value);
  static void NoviceRegisterPlayAction(const std::string& taskId, engine::Action act);
  static void NoviceTurnOn(const std::string& taskId);
  static void NoviceTurnOff(const std::string& taskId);
  static void AddNoviceDoneListener(engine::Action action);
  static void AddNoviceStateListener(engine::Callback<bool> action);
  static void NoviceClose();

  /// Lets the three-day gift start. It waits for the second level: a new player's first belongs to the new-user tasks.
  static void AllowThreeDayGift();
  static void ThreeDayRegisterPlayAction(const std::string& taskId, engine::Action act);
  static void AddThreeDayDoneListener(engine::Action action);
};

}  // namespace HXGame
