#pragma once

#include "sdk/core/facade/HostRecords.h"

namespace Quobin::SDK {

/// What stands behind the facade, apart from the reward games: it turns the server's records into the host's.
class QBLib {
 public:
  using LinkBack = engine::Callback<const std::string&>;
  using FailBack = engine::Callback<const std::string&>;

  static QBLib& Instance();
  virtual ~QBLib() = default;

  virtual void ShowToastView(const std::string& content, float duration = 2) = 0;
  /// Never answers on a platform without a share sheet.
  virtual void Share(const std::string& title, const std::string& content, const std::string& imagePath,
                     QBComplete completeDelgate) = 0;

  [[nodiscard]] virtual bool IsOrganic() const = 0;
  virtual void FetchSmallWithdrawHistory(int type, QBFetchMicroTXHistoryComplete complete) = 0;

  /// Straight to the attribution service, past the tracking.
  virtual void AppsFlyerSendEvent(const std::string& eventName, const engine::StringMap& eventMap) = 0;
  /// The link is empty before the login, or when none can be made.
  virtual void AppsFlyerFetchDefautInviteLink(LinkBack completeDelegate) = 0;
  virtual void AppsFlyerGenerateInviteLink(const engine::StringMap& extendInfo, LinkBack completeDelegate) = 0;
  virtual void ReportInviteTask(const std::string& taskId) = 0;

  virtual void FetchGameConfig(const std::string& bizCodes, QBFetchConfigComplete completeAction) = 0;
  virtual void FetchGame(const std::string& gameCode, QBFetchGameComplete fetchGameComplete) = 0;
  /// Of `extendDict`, the keys that `Exts` has are sent.
  virtual void SettleGame(const std::string& gameCode, QBSettleGameComplete settleGameComplete,
                          const std::optional<engine::StringMap>& extendDict = {}) = 0;
  /// Only the answer's `rewards` are filled.
  virtual void DoubleGame(const std::string& gameCode, QBSettleGameComplete settleGameComplete) = 0;
  virtual void CustomSettleGame(const std::string& gameCode, QBCustomSettleGameComplete settleGameComplete) = 0;

  /// `unrewarded` is for a video that was closed and brought no reward.
  virtual void ShowVideo(const std::string& scendId, engine::Action succeed, FailBack failed, engine::Action reward,
                         engine::Action unrewarded = {}) = 0;
  [[nodiscard]] virtual bool IsVideoAvailable() const = 0;
  virtual void ShowInterstitial(const std::string& adSceneId, engine::Action succeed, FailBack failed) = 0;
  [[nodiscard]] virtual bool IsInterstitialAvailable() const = 0;
};

}  // namespace Quobin::SDK
