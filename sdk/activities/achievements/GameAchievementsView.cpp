/*
 * Shows a settled milestone's award and lets the player take it as it is or double it with a
 * video. `Show` builds the shared box that the other steps work on. A claim leads through the
 * video to the server's doubling, then to the new total, and a second tap collects; declining may
 * show an interstitial first. The ways out by button meet in `OnCloseClick`, while props are
 * credited in `OnClosed`, which also covers a close from elsewhere.
 */
#include "sdk/activities/achievements/GameAchievementsView.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/activities/comment/CommentController.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/framework/config/QBPropConfig.h"
#include "sdk/framework/view/EnterMotions.h"
#include "sdk/games/shared/BoxGameController.h"
#include "sdk/games/shared/DelayedButton.h"
#include "sdk/games/shared/RewardDisplay.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

using enum eventGameTrack;

constexpr int kLastBox = 3, kPropIconSize = 140;
constexpr float kLightTurnSeconds = 3;
constexpr float kBadgeRestScale = .7f, kBadgeFadeSeconds = 1, kBadgeScaleSeconds = .7f, kBadgeHoldSeconds = .1f;
constexpr float kCountUpSeconds = .5f;

void Track(const DataSourcePtr& dataSource, eventGameTrack event, const TrackArgs& args = {}) {
  dataSource->Track(EnumName(event), args);
}

// Hides the close button of the box game's pop-up while this view is open; `OnClosed` brings it
// back.
void ShowBoxPopUpsCloseButton(bool shown) {
  if (const auto popUp = Global::GetController<BoxGameController>()) popUp->SetBtnCloseState(shown);
}

}  // namespace

void GameAchievementsView::OnCreate() {
  Node& root = GetNode().At("Root");
  root.GetOrAdd<QBViewEnterScale>();
  btnClose = root.At<Button>("btn_close");
  btnUnlock = root.At<Button>("btn_unlock");
  btnClaimVideoIcon = root.At("btn_unlock/videoIcon");
  claimText = root.At<Text>("btn_unlock/Text");
  mIcon = root.At("rewardsIcon").GetOrAdd<QBCurrencyIconConfig>();
  rewardsNum = root.At<Text>("rewardsNum");
  rewardsRate = root.At<Text>("rewardsRate");
  light = root.At("light");
  titleImage = root.At<Image>("title");

  btnUnlock->onClick.Add(WhileAlive(&GameAchievementsView::OnClaimClick));
  btnClose->onClick.Add(WhileAlive(&GameAchievementsView::OnNoThanksClick));
}

void GameAchievementsView::Show(int type, const Adv& adv, const Achievement& achievement,
                                Callback<const AchievementBackData&> act, const ViewDelegarePtr& viewImp) {
  // The milestone picks just the title picture: 7 shows `box_3` and -1 shows `box_0`.
  titleImage->SetSprite(
      Assets::Load<Sprite>(fmt::format("GameAchievementsView/Texture/box_{}", std::clamp(type, 0, kLastBox))));
  Show(adv, achievement, std::move(act), viewImp);
}

void GameAchievementsView::Show(const Adv& adv, const Achievement& achievement,
                                Callback<const AchievementBackData&> act, const ViewDelegarePtr& viewImp) {
  // Shared, because the answer to a doubling keeps its own hold on the box. It must exist before
  // `GetRewardType` runs, which reads its data source.
  m_box = std::make_shared<AchievementBox>(AchievementBox{adv, achievement, std::move(act), viewImp});
  ShowBoxPopUpsCloseButton(false);
  // With `doubled` at 1 this reads "Claim x2"; at 0 it reads "Claim x1" and the video icon is
  // hidden.
  claimText->SetText(fmt::format("Claim x{}", adv.doubled + 1));
  btnClaimVideoIcon->SetActive(adv.doubled > 0);
  // Without rewards the award stays at zero. With several, the first alone is shown, while the
  // delegate gets them all.
  if (!adv.rewards.empty()) {
    const Balances& award = adv.rewards.front();
    rewardsNum->SetText(award.Type() == eCurrencyType::CASH ? "$" + award.total : RewardDisplay::Amount(award));
    m_box->achievementAward = {GetRewardType(award.zichanleixing), static_cast<float>(award.Amount())};
  }
  Spin(*light, kLightTurnSeconds);
  QBAudio::Ins().PlaySound(QBAudioRes::GameAward());

  DelayRun(DelayedButton::kDelaySeconds, [this] {
    // The close button comes late, and not at all if a doubling has landed by then.
    btnClose->GetNode().SetActive(!m_box->doubledRewards);
    m_box->mViewImp->OnSettleCompleted(m_box->adv.rewards);
  });
  Track(m_box->dataSource, achievement_palyableui_complete, {"ad_need", adv.ads.reality.video, "result", 1});
  Track(m_box->dataSource, achievement_settleui_uidisplay, {"ad_need", adv.ads.reality.video});
}

int GameAchievementsView::GetRewardType(int zichanleixing) {
  if (static_cast<eCurrencyType>(zichanleixing) != eCurrencyType::Prop) {
    mIcon->SetIcon(zichanleixing);
    return zichanleixing;
  }
  // The prop is drawn at random and its id becomes the award's type, which `CreditProp` later
  // sends. Call this once per box, as another draw could change the prop.
  const auto prop = QBPropConfig::Instance().GetRandomPropInfo(m_box->dataSource->GetGameCode(), true);
  if (prop.icon) mIcon->SetIcon(prop.icon);
  mIcon->FitSize(kPropIconSize);
  return prop.id;
}

void GameAchievementsView::OnClaimClick() {
  if (!m_box) return Close();
  if (m_box->doubledRewards) {
    QBAudio::Ins().Play2DSound(QBAudioRes::GameCancel());
    return Collect();
  }
  // The doubling is on its way to the server or being answered, so the tap does nothing.
  if (m_box->doublingRequested) return;
  QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
  // Nothing to double: the award is taken as it stands, without a video.
  if (m_box->adv.doubled <= 0) return OnCloseClick();

  ShowVideo(m_box->dataSource,
            WhileAlive([this] { SendEndDouble(WhileAlive(&GameAchievementsView::ShowDoubleReward)); }));
  Track(m_box->dataSource, achievement_settleui_double_click);
}

void GameAchievementsView::OnNoThanksClick() {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameCancel());
  if (m_box->adv.ads.reality.interstitial == 1) {
    SetButtonsEnabled(false);
    // The award is collected whether the interstitial was shown or failed; `OnInsFinish` follows
    // only when it was shown.
    const Action collect = WhileAlive(&GameAchievementsView::Collect);
    const auto watched = [collect, viewImp = m_box->mViewImp] {
      collect();
      viewImp->OnInsFinish();
    };
    ShowInterstitial(m_box->dataSource, watched, collect);
  } else {
    OnCloseClick();
  }
  Track(m_box->dataSource, achievement_palyableui_nothanksclick, {"ad_need", m_box->adv.ads.reality.video});
}

// Also called by the controller when the next milestone opens. The callback gets the raised total
// first, then the delegate hears of the extra rewards.
void GameAchievementsView::Collect() {
  if (!m_box) return Close();
  OnCloseClick();
  if (m_box->doubledRewards) m_box->mViewImp->OnDoubleCompleted(*m_box->doubledRewards);
}

void GameAchievementsView::OnCloseClick() {
  // `OnNoThanksClick` may have disabled the buttons for the interstitial.
  SetButtonsEnabled(true);
  // The award is reported before the window closes. A close that does not pass through here
  // reports nothing, but still credits a prop.
  m_box->endSucceed({m_box->achievementAward, m_box->achievement.achievement.cash});
  Close();
  Global::GetController<CommentController>()->CheckComment(m_box->adv, m_box->dataSource);
  m_box->mViewImp->OnDestroy(DismissReason::UserClose);
}

void GameAchievementsView::OnApplicationQuit() {
  // If the view is closed afterwards as well, `propsCredited` keeps the same props from being sent
  // twice.
  if (m_box) m_box->CreditProp();
}

void GameAchievementsView::OnClosed() {
  if (!m_box) return;
  ShowBoxPopUpsCloseButton(true);
  // From here on, a doubling that arrives credits and reports itself in `AddDoubling`.
  m_box->closed = true;
  m_box->CreditProp();
}

void GameAchievementsView::SetButtonsEnabled(bool enabled) {
  btnUnlock->interactable = btnClose->interactable = enabled;
}

void GameAchievementsView::ShowVideo(const DataSourcePtr& dataSource, Action succeed) {
  // A video that has paid need not be watched again: if the server's answer failed, the next tap
  // goes straight to the request.
  if (adshowed) return succeed();
  const auto unlock = WhileAlive([this] { SetButtonsEnabled(true); });
  const auto rewarded = WhileAlive([this, unlock, succeed] {
    unlock();
    succeed();
    adshowed = true;
  });
  // Holds no view of its own, so the error is tracked and shown even if the window has gone;
  // `unlock` looks after that itself.
  const auto failed = [unlock, dataSource](const std::string& error) {
    unlock();
    Track(dataSource, achievement_settleui_double_complete, {"result", 0, "reason", error});
    PhoneInfoWrapper::Toast("Loading video failed,please try again later", RoundRules::kToastSeconds);
  };
  SetButtonsEnabled(false);
  dataSource->IsDoubled = true;
  AdAdapter::ShowVideo(dataSource, rewarded, failed, {}, unlock);
}

void GameAchievementsView::ShowInterstitial(const DataSourcePtr& dataSource, Action succeed, Action failed) {
  const auto closed = [dataSource, succeed] {
    Track(dataSource, achievement_ini_complete, {"result", 1});
    succeed();
  };
  AdAdapter::ShowInterstitial(dataSource, closed, [dataSource, failed](const std::string& error) {
    Track(dataSource, achievement_ini_complete, {"result", 0, "reason", error});
    failed();
  });
}

void GameAchievementsView::SendEndDouble(Callback<const DoubledRes&> act) {
  // A skipped video may pay late, when a second one has paid already.
  if (std::exchange(m_box->doublingRequested, true)) return;
  // Captures the box and not the view: the extra is booked even if the window has closed, while
  // `act` draws only for a living view.
  const auto answered = [box = m_box, act](const DoubledRes& res) {
    if (res.Succeeded()) {
      box->AddDoubling(res.data);
      return act(res);
    }
    // Lets the player try again after a failed answer.
    box->doublingRequested = false;
    PhoneInfoWrapper::Toast(RoundRules::kNetworkToast, RoundRules::kToastSeconds);
    Track(box->dataSource, achievement_settleui_double_complete, {"result", 0, "reason", RoundRules::kNoNetwork});
  };
  ServerNet::Inst().DoubleReward(m_box->dataSource->GetGameCode(), answered, /*showloading=*/true);
}

void GameAchievementsView::ShowDoubleReward(const DoubledRes& /*data*/) {
  QBDebug::Log("GameAchievementsView->双倍广告看玩 获取奖励", ColorType::Achievements);
  btnClaimVideoIcon->SetActive(false);
  claimText->SetText("Claim");
  // Leaves the claim button as the way out; its next tap finds `doubledRewards` and collects.
  btnClose->GetNode().SetActive(false);

  Node& badge = rewardsRate->GetNode();
  // The factor is for the badge alone; the new total comes from the server's extra.
  rewardsRate->SetText(fmt::format("*{}", m_box->achievement.achievement.multiple));
  Tween::Fade(*rewardsRate, 1, kBadgeFadeSeconds).SetEase(Ease::InExpo);
  // The badge grows for 0.7 s, rests 0.1 s and shrinks for 0.7 s, so the count starts after 1.5 s.
  Tween::Sequence(*this)
      .Append(Tween::Scale(badge, 1, kBadgeScaleSeconds).SetEase(Ease::InExpo))
      .AppendInterval(kBadgeHoldSeconds)
      .Append(Tween::Scale(badge, kBadgeRestScale, kBadgeScaleSeconds).SetEase(Ease::InExpo))
      .AppendCallback([this] { CountUp(); });

  Track(m_box->dataSource, achievement_settleui_double_complete, {"result", 1});
  Track(m_box->dataSource, achievement_settleui_double_uidisplay);
}

void GameAchievementsView::CountUp() {
  const bool isCash = m_box->adv.FirstReward().Type() == eCurrencyType::CASH;
  const float total = m_box->achievementAward.total;
  const auto draw = [this, isCash](float amount) {
    // Cash keeps two decimals. Other amounts are cut to whole numbers, as in `CreditProp`: 7.9
    // shows as 7.
    rewardsNum->SetText(isCash ? fmt::format("${:.2f}", amount)
                               : GameUtils::NumberToUnit(fmt::format("{:.0f}", std::trunc(amount))));
  };
  // Starts at half the new total, so 30 counts up from 15. That equals the first award when the
  // extra is as large.
  Tween::Value(*this, total / 2, total, kCountUpSeconds, draw).SetEase(Ease::Linear);
  QBAudio::Ins().PlaySound(QBAudioRes::GameSettle());
}

}  // namespace Quobin::SDK
