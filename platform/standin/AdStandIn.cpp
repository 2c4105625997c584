/*
 * Plays test ads and reports them through the same signals as a real mediation service. Loads and
 * refusals are answered through `Later`, while a shown ad runs as the routine `Play`, which raises
 * the opening events, waits for the card to end and raises the closing ones. `m_card` marks the
 * full-screen ad in progress and blocks a second one, and `m_strip` holds the banner. `ending`
 * decides whether an ad loads, opens and rewards.
 */
#include "platform/standin/AdStandIn.h"

#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "platform/standin/Desktop.h"
#include "platform/standin/TestAd.h"

namespace platform {
namespace {

using namespace engine;

AdError NoFill() { return {1, "no ad to load"}; }
AdError CannotOpen() { return {2, "the ad could not be opened"}; }

std::string Impression(std::string_view format) {
  return fmt::format(R"({{"adUnit":"{}","adNetwork":"test","revenue":0}})", format);
}

/// On Android a full-screen ad is a screen of its own, so the app is told that it left and came back. The SDK counts
/// on that to tell an ad from the player's absence.
void ReturnToApp() {
  // Elsewhere the ad lies over a running app, so no pause is reported.
  if (Application::Inst().platform != Platform::Android) return;
  Runtime::Inst().SetPaused(true);
  Runtime::Inst().SetPaused(false);
}

}  // namespace

void AdStandIn::UseClientSideCallbacks() { calls.Add("UseClientSideCallbacks"); }

void AdStandIn::ValidateIntegration() {
  calls.Add("ValidateIntegration");
  Log::Info("Ads: only test ads are shown");
}

void AdStandIn::Init(const std::string&) {
  calls.Add("Init");
  m_initialised = true;
  Later(WhileAlive([this] { video.availabilityChanged(IsVideoAvailable()); }));
}

// Interstitials and videos share the one card, so while either is up neither counts as available.
bool AdStandIn::CanShow() const { return m_initialised && ending != AdEnding::none && !m_card; }
bool AdStandIn::IsInterstitialReady() const { return m_interstitialLoaded && CanShow(); }
bool AdStandIn::IsVideoAvailable() const { return CanShow(); }

void AdStandIn::LoadInterstitial() {
  calls.Add("LoadInterstitial");
  Later(WhileAlive([this] {
    // Set even when the load fails, but `IsInterstitialReady` still says no as long as `ending` is
    // `none`.
    m_interstitialLoaded = true;
    ending == AdEnding::none ? interstitial.loadFailed(NoFill()) : interstitial.ready();
  }));
}

void AdStandIn::ShowInterstitial() {
  calls.Add("ShowInterstitial");
  if (IsInterstitialReady() && ending != AdEnding::fail) {
    // One load pays for one showing: the next interstitial needs another `LoadInterstitial`.
    // Videos have no such flag.
    m_interstitialLoaded = false;
    Show(Format::Interstitial);
  } else {
    Later(WhileAlive([this] { interstitial.showFailed(CannotOpen()); }));
  }
}

void AdStandIn::ShowVideo() {
  calls.Add("ShowVideo");
  if (IsVideoAvailable() && ending != AdEnding::fail) {
    Show(Format::Video);
  } else {
    Later(WhileAlive([this] { video.showFailed(CannotOpen()); }));
  }
}

// The card is up at once, so that no second tap gets through before the first event.
void AdStandIn::Show(Format format) {
  m_card = ShowOverApp("Phone/TestAd");
  TestAd& card = m_card->Require<TestAd>();
  card.Begin(format == Format::Video);
  card.onClick = WhileAlive([this, format] { format == Format::Video ? video.clicked() : interstitial.clicked(); });
  // `ending` is passed by value, so changing it while the card is up affects only the next ad.
  Scheduler::Inst().Start(Play(format, ending));
}

// A listener that throws must not leave the card on the screen, hence the guards.
Routine AdStandIn::Play(Format format, AdEnding end) {
  // Puts the opening events in a later frame than the call to show, as `AdMediation` promises.
  co_await NextFrame();
  Guarded([&] { AnnounceOpening(format); });

  const TestAd& card = m_card->Require<TestAd>();
  const bool attended = Application::Inst().interactive;
  // The limit holds only when nobody is playing: if the wait begins at 10 s, the card goes at
  // about 11 s, less the slack. For a person the loop lasts until the card is closed.
  const double deadline = Clock::Inst().RealTime() + kUnattendedSeconds - kTimeSlack;
  while (!card.ClosePressed() && (attended || Clock::Inst().RealTime() < deadline)) co_await NextFrame();
  // Closing early overrides the planned ending, so even `reward` or `late` gives nothing. A card
  // that timed out, or was watched to its end, keeps its plan.
  if (card.ClosePressed() && !card.WatchedToEnd()) end = AdEnding::skip;
  // The card goes and the app is resumed before any closing event, so listeners run with the ad
  // already off the screen.
  m_card->Destroy();
  ReturnToApp();

  if (format == Format::Interstitial) {
    interstitial.closed();
    co_return;
  }
  // Each signal has its own guard, so a listener that throws in `ended` cannot cost the player the
  // reward or the `closed` event. With `reward` the order is ended, rewarded, closed; with `late`
  // it is ended, closed and, a quarter of a second on, rewarded; with `skip` only closed.
  if (end != AdEnding::skip) Guarded(video.ended);
  if (end == AdEnding::reward) Guarded(video.rewarded);
  Guarded(video.closed);
  if (end != AdEnding::late) co_return;
  co_await RealSeconds(kLateRewardSeconds);
  video.rewarded();
}

void AdStandIn::AnnounceOpening(Format format) {
  if (format == Format::Video) {
    video.opened();
    video.started();
  } else {
    interstitial.opened();
    interstitial.showSucceeded();
  }
  impression(Impression(format == Format::Video ? "rewarded_video" : "interstitial"));
}

void AdStandIn::LoadBanner() {
  calls.Add("LoadBanner");
  Later(WhileAlive(&AdStandIn::OnBannerLoaded));
}

void AdStandIn::OnBannerLoaded() {
  if (!m_initialised || ending == AdEnding::none || ending == AdEnding::fail) return banner.loadFailed(NoFill());
  // A repeated load reuses the strip, which keeps the click handler from being added twice.
  if (!m_strip) {
    m_strip = ShowOverApp("Phone/TestBanner");
    m_strip->At<Button>("Strip").onClick.Add(WhileAlive([this] { banner.clicked(); }));
  }
  m_strip->SetActive(true);
  banner.loaded();
  // A listener of `loaded` may have hidden or destroyed the strip, and a banner that is not on the
  // screen earns no impression.
  if (m_strip && m_strip->IsActive()) impression(Impression("banner"));
}

void AdStandIn::DisplayBanner() {
  calls.Add("DisplayBanner");
  if (m_strip) m_strip->SetActive(true);
}

void AdStandIn::HideBanner() {
  calls.Add("HideBanner");
  if (m_strip) m_strip->SetActive(false);
}

void AdStandIn::DestroyBanner() {
  calls.Add("DestroyBanner");
  if (m_strip) m_strip->Destroy();
}

}  // namespace platform
