/*
 * Declares the implementation that `QBLib::Instance()` hands out, so that callers can work with
 * `QBLib` alone and need not include this header.
 */
#pragma once

#include "sdk/core/facade/QBLib.h"

namespace Quobin::SDK {

// Has no fields, so calls share nothing through the object. The overrides repeat no default
// arguments, and C++ takes those from the static type: `ShowToastView(text)` compiles through a
// `QBLib&` and gets a duration of 2, but not through a `QBImp&`. A new service has to be declared
// in `QBLib` first, and `final` rules out further overriding.
class QBImp final : public QBLib {
 public:
  void ShowToastView(const std::string& content, float duration) override;
  void Share(const std::string& title, const std::string& content, const std::string& imagePath,
             QBComplete completeDelgate) override;

  [[nodiscard]] bool IsOrganic() const override;
  void FetchSmallWithdrawHistory(int type, QBFetchMicroTXHistoryComplete complete) override;

  void AppsFlyerSendEvent(const std::string& eventName, const engine::StringMap& eventMap) override;
  void AppsFlyerFetchDefautInviteLink(LinkBack completeDelegate) override;
  void AppsFlyerGenerateInviteLink(const engine::StringMap& extendInfo, LinkBack completeDelegate) override;
  void ReportInviteTask(const std::string& taskId) override;

  void FetchGameConfig(const std::string& bizCodes, QBFetchConfigComplete completeAction) override;
  void FetchGame(const std::string& gameCode, QBFetchGameComplete fetchGameComplete) override;
  void SettleGame(const std::string& gameCode, QBSettleGameComplete settleGameComplete,
                  const std::optional<engine::StringMap>& extendDict) override;
  void DoubleGame(const std::string& gameCode, QBSettleGameComplete settleGameComplete) override;
  void CustomSettleGame(const std::string& gameCode, QBCustomSettleGameComplete settleGameComplete) override;

  void ShowVideo(const std::string& scendId, engine::Action succeed, FailBack failed, engine::Action reward,
                 engine::Action unrewarded) override;
  [[nodiscard]] bool IsVideoAvailable() const override;
  void ShowInterstitial(const std::string& adSceneId, engine::Action succeed, FailBack failed) override;
  [[nodiscard]] bool IsInterstitialAvailable() const override;
};

}  // namespace Quobin::SDK
