/*
 * Runs the rating window from the first star to the stored result. A tapped star sets the rating
 * and uncovers the commit button; committing stores it and, from four stars, opens the store,
 * after which the window waits for the app to come back. Leaving without committing stores a
 * prompt with no rating. Meanwhile the round's banner is held back, and a scratch card is paused
 * until the window has closed.
 */
#include "sdk/activities/comment/CommentView.h"

#include <stdexcept>

#include "engine/motion/Animator.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/games/scratch/ScratchGameController.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// Names of pictures, not texts to show, so the spelling must match the assets. Entry i belongs to
// i + 1 stars.
constexpr std::array kVerdicts{"Terrible", "Badly", "Not bad", "It’s OK", "Awesome_"};
constexpr int kLeastStarsForStore = 4;
/// Lets the claim that brought the window run to its end, which may lay out the next scratch card.
constexpr float kPauseDelay = .2f;

SpritePtr Picture(std::string_view name) {
  return Assets::Load<Sprite>(fmt::format("GameCommentView/Texture/{}", name));
}

void ShowAtNativeSize(Image& image, const SpritePtr& sprite) {
  image.SetSprite(sprite);
  image.SetNativeSize();
}

void PauseScratchCard(bool pause) {
  if (const auto scratch = Global::GetController<ScratchGameController>()) scratch->SetPause(pause);
}

}  // namespace

void CommentView::OnCreate() {
  DelayRun(kPauseDelay, [] { PauseScratchCard(true); });

  Node& bg = GetNode().At("bg");
  mStarSp = {Picture("star_press"), Picture("star_normal")};
  for (int i = 0; i < kStars; ++i) {
    Node& star = bg.At(fmt::format("StarBtn/{0}", i + 1));
    commentSp[i] = Picture(kVerdicts[i]);
    mStars[i] = star.Require<Image>();
    mStarBtn[i] = star.Require<Button>();
    // The handler reads the rating from the node's name, so the nodes under StarBtn must keep the
    // names 1 to 5.
    mStarBtn[i]->onClick.Add(WhileAlive([this, i] { OnStarBtnClick(*mStarBtn[i]); }));
  }
  mResult = bg.At<Image>("result");
  m_question = bg.At("question");
  mCommitBtn = bg.At("BottomBtn/Commit_btn");
  mCommitBtn->Require<Button>().onClick.Add(WhileAlive(&CommentView::OnCommitBtn_Click));
  for (const char* path : {"close_btn", "BottomBtn/Later_btn"}) {
    bg.At<Button>(path).onClick.Add(WhileAlive(&CommentView::OnLaterBtn_Click));
  }

  mCommitBtn->SetActive(false);
  LightStars(0);
  mInfo = CommnetInfo::Load();
  mInfo.TrackNumbered(eventGameTrack::Rate_touchOff1);
}

void CommentView::ShowBanner(const DataSourcePtr& source) {
  const auto onBannerState = WhileAlive([this, source](bool showing) {
    if (showing) QBBannerWrapper::RemoveBanner();
    bannerIsShow = showing;
    dataSource = source;
    // Read after this window's own removal, so that a different number on closing means somebody
    // else has removed the banner since.
    m_bannerRemovals = QBBannerWrapper::Removals();
  });
  AdAdapter::RegistBannerState(onBannerState);
  // A banner that is already up is handled at once, without waiting for a change of state.
  if (AdAdapter::bannerPlaying()) onBannerState(true);
}

void CommentView::OnStarBtnClick(const Button& btn) {
  if (isDone) return;
  // Star 4, for example, gives result 4, lights the pictures 0 to 3 and shows verdict 3. A name
  // that is not a number would throw here.
  mInfo.result = GameUtils::ParseInt(btn.GetNode().Name()).value();
  LightStars(mInfo.result);
  mCommitBtn->SetActive(true);
  m_question->SetActive(false);
  ShowAtNativeSize(*mResult, commentSp.at(mInfo.result - 1));
  mResult->GetNode().Require<Animator>().Play("Pop");
}

void CommentView::LightStars(int count) {
  for (int i = 0; i < kStars; ++i) ShowAtNativeSize(*mStars[i], mStarSp[i < count ? 0 : 1]);
}

void CommentView::OnCommitBtn_Click() {
  if (isDone) return ThankAndClose();
  AppsFlyerEventTracker::TrackEvent(eventGameTrack::Rate_rateStarUserSum);
  AppsFlyerEventTracker::TrackEvent(fmt::format("Rate_rateStarUser{}", mInfo.result));
  // Stored before the store opens, so the rating is kept even if the app never comes back.
  saveData();
  if (mInfo.result < kLeastStarsForStore) return ThankAndClose();

  // Set before the store is called, so that the return to the app finds it and closes the window.
  // From here both buttons only thank and close, and the prompt is not counted twice.
  isDone = true;
  try {
    PhoneInfoWrapper::ShowAppReview();
  } catch (const std::runtime_error& error) {
    WMDebug::Log(error.what());
    ThankAndClose();
  }
}

void CommentView::OnLaterBtn_Click() {
  // The store may never come to the front; the way out must not take the rating back.
  if (isDone) return ThankAndClose();
  QBAudio::Ins().Play2DSound(QBAudioRes::GameCancel());
  mInfo.TrackNumbered(eventGameTrack::Rate_clickLater1);
  // Stars that were lit but not committed are dropped: three stars and then Later store 0, which
  // leaves the player open to another prompt.
  mInfo.result = 0;
  saveData();
  CloseView();
}

void CommentView::OnApplicationPause(bool paused) {
  if (isDone && !paused) ThankAndClose();
}

// The date goes in without a time, so the days are counted from midnight and not from the hour of
// the prompt.
void CommentView::saveData() { mInfo.CountPrompt(DateTime::Now().ToString("%F")); }

void CommentView::ThankAndClose() {
  PhoneInfoWrapper::ShowCenterToast("Thanks for your feedback", RoundRules::kToastSeconds);
  CloseView();
}

void CommentView::CloseView() {
  Close();
  // The handler has to go before the banner returns, or it would take that banner down again.
  AdAdapter::RegistBannerState({});
  // Nobody would take down the banner of a round that is over, and it would cover the game's buttons.
  if (bannerIsShow && m_bannerRemovals == QBBannerWrapper::Removals()) AdAdapter::ShowBanner(dataSource);
}

void CommentView::OnClosed() {
  Preferences::Inst().Save();
  PauseScratchCard(false);
}

}  // namespace Quobin::SDK
