#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "platform/AdMediation.h"
#include "platform/standin/Journal.h"

namespace engine {
class Node;
}

namespace platform {

/// Rewarded; rewarded just after closing; closed early; failing to open; none loaded.
ENGINE_ENUM(AdEnding, reward, late, skip, fail, none)

/// Test ads: the full-screen card "TestAd" and the strip "TestBanner". A person closes the card, and is rewarded if
/// its count has run out. With nobody playing it ends by itself, as `ending` says.
class AdStandIn : public AdMediation, public engine::Object {
 public:
  static constexpr double kUnattendedSeconds = 1, kLateRewardSeconds = .25;

  void UseClientSideCallbacks() override;
  void ValidateIntegration() override;
  void Init(const std::string& appKey) override;

  void LoadInterstitial() override;
  [[nodiscard]] bool IsInterstitialReady() const override;
  void ShowInterstitial() override;
  [[nodiscard]] bool IsVideoAvailable() const override;
  void ShowVideo() override;

  void LoadBanner() override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  AdEnding ending = AdEnding::reward;
  /// The names of the operations that were called.
  Journal<std::string> calls;

 private:
  enum class Format { Interstitial, Video };

  [[nodiscard]] bool CanShow() const;
  void Show(Format format);
  engine::Routine Play(Format format, AdEnding end);
  void AnnounceOpening(Format format);
  void OnBannerLoaded();

  bool m_initialised = false, m_interstitialLoaded = false;
  engine::Ref<engine::Node> m_card, m_strip;
};

}  // namespace platform
