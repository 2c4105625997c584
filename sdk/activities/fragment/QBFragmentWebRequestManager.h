#pragma once

#include "sdk/activities/fragment/DebrisConfig.h"
#include "sdk/activities/fragment/DebrisDataManager.h"
#include "sdk/framework/util/Singletion.h"
#include "sdk/framework/util/Stopwatch.h"

namespace Quobin::SDK {

/// `Hide`: it was closed without its reward.
enum class eSDKRewardVideoResult { Reward, Fail, Hide };
using d_RewardVideoCallback = engine::Callback<eSDKRewardVideoResult, const std::string&>;

/// The activity's requests, and the limit, cool-down and video that stand before each play.
class QBFragmentWebRequestManager : public Singletion<QBFragmentWebRequestManager> {
 public:
  static constexpr const char* gameCode = "pieces";

  /// The record is null on a failure.
  using FetchBack = engine::Callback<bool, const QBFragmentActiveModel*>;
  using SettleBack = engine::Callback<bool, const std::string&, const QBFragmentActiveModel*>;

  /// Fetches the record into `DebrisDataManager`.
  void Fragment(engine::Callback<bool> action, bool showLoading);
  void FetchInfo(FetchBack completeDelegate, bool showLoading);

  /// These two store the new record and start the module's cool-down, whether or not the caller is still there.
  void SettleBubble(const std::string& id, engine::Action callback, engine::Action fail);
  void SettleWheel(engine::Callback<const WinData&> callback, engine::Action fail);
  /// The bare end request. An empty `rewardId` is a spin.
  void SettleBubble(const std::string& rewardId, SettleBack completeDelegate, bool showLoading);
  void SettleWheel(SettleBack completeDelegate);

  /// `fail` when the module refuses or the video does not pay. A video that was closed early may still pay afterwards.
  void ShowAdBubble(const std::string& id, engine::Action sucess, engine::Action fail);
  void ShowADSpin(const std::string& id, engine::Action sucess, engine::Action fail);
  static void RewardVideo(const std::string& id, d_RewardVideoCallback callback);
  /// Starts the bubbles' cool-down.
  void RefreshWaitTime();

  /// False, with a toast that says why, before the activity's start and after its end.
  [[nodiscard]] static bool CheckStatus();
  /// False, with a log line, for a player whose entrance is closed.
  [[nodiscard]] static bool CheckEntrance();

  static void ContactService(const std::string& title, const std::string& content);
  static void ShowToast(const std::string& toast);
  static void Track(const std::string& name, const engine::StringMap& dic = {});

 private:
  static void ShowAd(const AdInfoData& limits, bool coolingDown, const std::string& id, engine::Action sucess,
                     engine::Action fail);
  struct CoolDownState {
    /// Set while the module is cooling down, by ticks that count a stay in the background as one.
    bool flag = false;
    Stopwatch since;
    int interval = 0;
    /// So the interval also ends while the app is away.
    [[nodiscard]] bool Active() const { return flag && since.Seconds() < interval; }
  };
  void CoolDown(CoolDownState& state, int interval);

  /// The page's bubbles and the floating one share theirs.
  CoolDownState m_isBubble, m_isSpin;
};

}  // namespace Quobin::SDK
