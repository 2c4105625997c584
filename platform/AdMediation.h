#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace platform {

struct AdError {
  [[nodiscard]] std::string Text() const { return std::to_string(code) + " : " + description; }

  int code = 0;
  std::string description;
};

/// Loads and shows ads. Every event comes on the main thread, in a later frame than the call that caused it.
class AdMediation {
 public:
  struct InterstitialEvents {
    engine::Signal<> ready, opened, showSucceeded, clicked, closed;
    engine::Signal<const AdError&> loadFailed, showFailed;
  };
  /// `rewarded` may come before or after `closed`, or not at all.
  struct VideoEvents {
    engine::Signal<bool> availabilityChanged;
    engine::Signal<> opened, started, clicked, ended, rewarded, closed;
    engine::Signal<const AdError&> showFailed;
  };
  struct BannerEvents {
    engine::Signal<> loaded, clicked, leftApplication, screenPresented, screenDismissed;
    engine::Signal<const AdError&> loadFailed;
  };

  virtual ~AdMediation() = default;
  static AdMediation& Inst();

  /// Asks for rewards to be reported to the app rather than to a server.
  virtual void UseClientSideCallbacks() = 0;
  /// Logs a diagnostic report.
  virtual void ValidateIntegration() = 0;
  virtual void Init(const std::string& appKey) = 0;

  virtual void LoadInterstitial() = 0;
  [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  /// Videos load by themselves.
  [[nodiscard]] virtual bool IsVideoAvailable() const = 0;
  virtual void ShowVideo() = 0;

  /// The banner spans the bottom of the screen, and shows as soon as it has loaded.
  virtual void LoadBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  InterstitialEvents interstitial;
  VideoEvents video;
  BannerEvents banner;
  /// The JSON record of each ad that was seen.
  engine::Signal<const std::string&> impression;
};

}  // namespace platform
