#pragma once

#include "engine/motion/Tween.h"
#include "sdk/core/facade/DataSource.h"
#include "sdk/core/facade/HostRecords.h"
#include "sdk/core/login/LoginBackData.h"
#include "sdk/framework/view/BaseView.h"

/// The SDK as a host game uses it. Every callback and every delegate may be left empty. It names the engine's and the
/// SDK's types in full, so that a host that opens this namespace takes in no other names.
namespace QBSDK {

void ShowToast(const std::string& content, float duration = 2);
/// Whether the install came from no campaign, as far as is known.
[[nodiscard]] bool IsOrganic();

namespace Quobin {
/// Starts the login and the ads.
void Init(engine::Callback<const ::Quobin::SDK::LoginBackData&> act);
/// Whether the player is a reward user.
[[nodiscard]] bool Identy();
/// Adds a listener for the coins and the cash.
void SetAccountChangeBack(engine::Callback<double, double> act);
}  // namespace Quobin

namespace Ads {
/// `succeed` and then `reward` once the reward is earned; `unrewarded` when the video was closed and brought none.
void ShowVideo(const ::Quobin::SDK::DataSourcePtr& dataSource, engine::Action succeed,
               engine::Callback<const std::string&> failed, engine::Action reward, engine::Action unrewarded = {});
void ShowVideo(const std::string& adSceneId, engine::Action succeed, engine::Callback<const std::string&> failed,
               engine::Action reward, engine::Action unrewarded = {});
/// Interstitials load by themselves: this only calls `failed`.
void LoadInterstitial(const engine::Action& succeed, const engine::Action& failed);
void ShowInterstitial(const ::Quobin::SDK::DataSourcePtr& dataSource, engine::Action succeed,
                      engine::Callback<const std::string&> failed);
void ShowInterstitial(const std::string& adSceneId, engine::Action succeed,
                      engine::Callback<const std::string&> failed);
/// Sets the one listener that hears when a full-screen ad starts and stops.
void AdsStatusChange(engine::Callback<bool> changed);
[[nodiscard]] bool GetAdsPlayingState();
[[nodiscard]] bool GetVideoIfReady();
[[nodiscard]] bool GetInterstitialIfReady();
}  // namespace Ads

namespace Audio {
void Mude();
void UnMute();
}  // namespace Audio

namespace EventTrack {
/// To the attribution service and the analytics; `AppsFlyerTack`, to the attribution service alone. Without a map the
/// event has none; an empty map is still a map.
void TrackEvent(const std::string& eventName);
void TrackEvent(const std::string& eventName, const engine::StringMap& eventMap);
void AppsFlyerTack(const std::string& eventName);
void AppsFlyerTack(const std::string& eventName, const engine::StringMap& eventMap);
}  // namespace EventTrack

namespace Customer {
/// Opens a mail to the customer service, with copies to `ml`.
void Send(const std::string& title, const std::string& content, const std::vector<std::string>& ml = {});
}  // namespace Customer

namespace Prop {
/// Adds a listener for props won: the prop's id and how many.
void RegisterAward(engine::Callback<int, int> Reawrd);
/// The one that hands over the props bought through `Withdraw::AccountPay`: the purchase's receipt, the prop's id and
/// how many. A purchase settled again after a kill comes with the same receipt, and must not be handed over twice.
void RegisterPurchase(engine::Callback<const std::string&, int, int> handOver);
}  // namespace Prop

namespace Social {
void Share(const std::string& title, const std::string& content, const std::string& imagePath = {},
           ::Quobin::SDK::QBComplete completeDelegate = {});
/// Shares `content` with the player's invite link on a line below it.
void Invite(const std::string& title, const std::string& content, ::Quobin::SDK::QBComplete completeDelegate = {});
}  // namespace Social

namespace View {
/// Moves a host's view among the SDK's, on top of a layer. A node without a canvas is left alone.
void SetTopView(engine::Node& view, ::Quobin::SDK::ViewLayer layer = ::Quobin::SDK::ViewLayer::Hight);
[[nodiscard]] int GetTopView(::Quobin::SDK::ViewLayer layer);
}  // namespace View

namespace LocalPush {
/// The callback gets the identifier of a notification that was delivered.
void Init(engine::Callback<const std::string&> OnNotificationDelegate);
void Add(const std::string& identifier, const std::string& title, const std::string& content, int delay);
void RemoveAllPending();
void ClearBadgeNumber();
}  // namespace LocalPush

/// Rounds that the host plays itself.
namespace GameNet {
void FetchGameConfig(const std::string& bizCodes, ::Quobin::SDK::QBFetchConfigComplete completeAction);
void Fetch(const std::string& gameCode, ::Quobin::SDK::QBFetchGameComplete fetchGameComplete);
void Settle(const std::string& gameCode, ::Quobin::SDK::QBSettleGameComplete settleGameComplete,
            const std::optional<engine::StringMap>& extendDict = {});
void Double(const std::string& gameCode, ::Quobin::SDK::QBSettleGameComplete settleGameComplete);
void CustomzieSettle(const std::string& gameCode, ::Quobin::SDK::QBCustomSettleGameComplete settleGameComplete);
}  // namespace GameNet

/// A reward for each level. Both answer "B user" to a player who gets no rewards.
namespace LevelGift {
void FetchLevelGiftInfo(
    const std::string& gameCode,
    engine::Callback<bool, const std::string&, const std::vector<::Quobin::SDK::QBLevelGift>&> completeDelegate);
void FetchLevelGiftAward(const std::string& gameCode, int level, ::Quobin::SDK::QBComplete completeDelegate,
                         bool showSettleView = false);
}  // namespace LevelGift

// The reward games.

namespace Achievement {
/// Opens the box of the milestone `lasted`, counted from 0.
void Show(int lasted, engine::Callback<const ::Quobin::SDK::AchievementBackData&> act,
          const ::Quobin::SDK::ViewDelegarePtr& viewImp);
void GetRewardLevel(engine::Callback<const ::Quobin::SDK::AchievementConfig&> act);
void Close();
}  // namespace Achievement

namespace BubbleGame {
/// Positions are screen points.
void Show(engine::Vec2 position, const ::Quobin::SDK::ViewDelegarePtr& viewImp);
void SetPosition(engine::Vec2 position);
void Remove();
}  // namespace BubbleGame

namespace FloatGame {
/// These three hold from the next show on. A time of 0 or less stands for the default.
void SetMoveTime(float time);
void SetMoveType(engine::PathType type);
void SetMovePath(std::vector<engine::Vec2> points);
void Show(const ::Quobin::SDK::ViewDelegarePtr& viewImp);
void Remove();
}  // namespace FloatGame

namespace PopGame {
void Show(const ::Quobin::SDK::ViewDelegarePtr& viewImp);
void Remove();
}  // namespace PopGame

namespace Pass {
void Show(const std::string& title, const ::Quobin::SDK::ViewDelegarePtr& viewImp);
void Remove();
}  // namespace Pass

namespace Multiple {
void Show(const ::Quobin::SDK::ViewDelegarePtr& viewImp);
void Show(const std::string& gameCode, const ::Quobin::SDK::ViewDelegarePtr& viewImp);
void Remove();
}  // namespace Multiple

namespace Scratch {
void Show(const ::Quobin::SDK::ViewDelegarePtr& viewImp);
void Remove();
}  // namespace Scratch

namespace Slot {
void Show(const ::Quobin::SDK::ViewDelegarePtr& viewImp);
/// Adds a listener for each finished spin.
void RegisterActivityComplete(engine::Action action);
void Close();
}  // namespace Slot

namespace Turntable {
void Show(const ::Quobin::SDK::ViewDelegarePtr& viewImp);
void Close();
}  // namespace Turntable

// The activities.

namespace SignIn {
void Show(const ::Quobin::SDK::ViewDelegarePtr& viewImp);
/// `act` learns whether all seven days are done.
void RegeistSignInComplete(engine::Callback<bool> act);
void RegeistTodayFinish(engine::Action act);
[[nodiscard]] bool HasSignInToday();
[[nodiscard]] int HasSignInDays();
void Remove();
}  // namespace SignIn

namespace Raffle {
void Show(const ::Quobin::SDK::ViewDelegarePtr& viewImp);
void Remove();
}  // namespace Raffle

/// The collection of prize pieces.
namespace Fragment {
void Show(const ::Quobin::SDK::ViewDelegarePtr& viewDelegare);
/// Whether its bubble appears by itself.
void SetAutoOpenState(bool state);
}  // namespace Fragment

namespace InviteTask {
/// Checks no entrance: the host does, before it offers the page.
void Show(const ::Quobin::SDK::ViewDelegarePtr& viewDelegare);
void StatTask(const std::string& taskId);
}  // namespace InviteTask

// Cash-out.

namespace Withdraw {
/// `type` is one of `QBEnum`.
void Show(int type);
void ShowMicro(int type, float amount = 1, ::Quobin::SDK::QBComplete complete = {});
/// Takes `value`, whatever its sign, from the balance of the currency with that name. A prop that it buys (`propId`, 0
/// for none) goes through the props listeners if the server books the spend only after `act` was told it failed, and
/// `act` is then told again, with true.
void AccountPay(const std::string& currency, float value, engine::Callback<bool> act, int propId = 0,
                int propAmount = 0);
}  // namespace Withdraw

namespace QelmNet {
void FetchMicroTXHistory(int type, ::Quobin::SDK::QBFetchMicroTXHistoryComplete complete);
}  // namespace QelmNet

/// The three-day gift.
namespace MDG {
void show(const ::Quobin::SDK::ViewDelegarePtr& viewImp);
/// Whether it may start and pop up by itself.
void SetAutoOpenState(bool state);
void TurnOff(const std::string& taskId);
void TurnOn(const std::string& taskId);
/// `act` runs when the player taps the task's button.
void RegisterPlayAction(const std::string& taskId, engine::Action act);
void UpdateProgress(const std::string& taskId, int value);
/// Whether it is on offer; and that it has ended for good.
void AddMDGStateListener(engine::Callback<bool> cb);
void AddMDGDoneListener(engine::Action cb);
void Close();
}  // namespace MDG

/// The new user's withdrawal, which is run like the three-day gift.
namespace Novice {
void show(const ::Quobin::SDK::ViewDelegarePtr& viewImp);
void SetAutoOpenState(bool state);
void TurnOff(const std::string& taskId);
void TurnOn(const std::string& taskId);
void RegisterPlayAction(const std::string& taskId, engine::Action act);
void UpdateProgress(const std::string& taskId, int value);
void AddStateListener(engine::Callback<bool> cb);
void AddDoneListener(engine::Action cb);
void Close();
}  // namespace Novice

}  // namespace QBSDK
