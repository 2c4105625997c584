#include "sdk/activities/raffle/SpinSettleWidget.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/activities/raffle/QBRaffleController.h"
#include "sdk/activities/shared/ServerPicture.h"
#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/core/facade/QBLib.h"
#include "sdk/framework/view/EnterMotions.h"
#include "sdk/framework/view/RemotePicture.h"
#include "sdk/withdraw/QBWithdrawController.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr std::string_view kGiftCard = "AMAZON_GIFTCARD";
constexpr int kGiftCardAmount = 1;
constexpr float kLightTurnSeconds = 3, kPopInSeconds = .5f;

}  // namespace

void SpinSettleWidget::Bind(Fields& fields) {
  ENGINE_BIND(fields, mCloseBtn, mClaimBtn, mLight, mVideoIcon, bg, mReward, mNumber, mBtnTxt);
}

void SpinSettleWidget::OnCreate() {
  mCloseBtn->onClick.Add(WhileAlive(&SpinSettleWidget::OnCloseBtn_Click));
  mClaimBtn->onClick.Add(WhileAlive([this] { OffersDoubling() ? OnDoubleBtn_Click() : OnClaimBtn_Click(); }));
  Spin(*mLight, kLightTurnSeconds);
}

Vec2 SpinSettleWidget::RewardSize() const { return ShownSize(mReward->GetNode()); }

void SpinSettleWidget::Show(const Adv& adv, const RaffleSpinItemData& data, const DataSourcePtr& source,
                            const ViewDelegarePtr& viewImp) {
  mAdv = adv;
  mData = data;
  dataSource = source;
  mViewImp = viewImp;
  m_doubling.reset();
  AdAdapter::ShowBanner(dataSource);

  mBtnTxt->SetText(OffersDoubling() ? fmt::format("Claim x{0}", mAdv.doubled) : "Claim");
  mVideoIcon->SetActive(OffersDoubling());
  ServerPicture::On(*mReward).Fetch(mData.icon, WhileAlive(&SpinSettleWidget::Reveal));
  mViewImp->OnSettleCompleted(mAdv.rewards);
}

void SpinSettleWidget::Reveal() {
  mNumber->SetText(fmt::format("x{}", mData.amount));
  QBAudio::Ins().PlaySound(QBAudioRes::GameAward());
  if (GetNode().ActiveSelf()) return;
  bg->SetScale(0);
  Tween::Scale(*bg, 1, kPopInSeconds);
  Show();
}

void SpinSettleWidget::OnClaimBtn_Click() {
  if (mData.type == kGiftCard && mData.amount == kGiftCardAmount) {
    const auto completion = WhileAlive([this](bool success, const std::string&) {
      if (success) Hide();
    });
    return QBWithdrawController::ShowMicro(QBEnum::WITHDRAW_LUCKY_SPIN, kGiftCardAmount, completion);
  }
  if (mAdv.ads.reality.interstitial == 1) ShowInterstitial();
  OnCloseBtn_Click();
}

void SpinSettleWidget::OnCloseBtn_Click() {
  AppsFlyerEventTracker::Track(eventGameTrack::Lucky_LuckySpin_getclick);
  Hide();
  QBBannerWrapper::RemoveBanner();
}

void SpinSettleWidget::OnDoubleBtn_Click() { ShowVideo(WhileAlive(&SpinSettleWidget::RequestDoubling)); }

void SpinSettleWidget::ShowVideo(const Action& act) {
  if (videoShowed) return act();
  AdAdapter::ShowVideo(dataSource, WhileAlive([this] { videoShowed = true; }));
}

void SpinSettleWidget::ShowInterstitial() { AdAdapter::ShowInterstitial(dataSource); }

void SpinSettleWidget::RequestDoubling() {
  if (m_doubling) return;
  m_doubling = std::make_unique<Object>();
  QBRaffleController::SendDouble(eGameCode::spin,
                                 m_doubling->WhileAlive([this](const DoubledAwardInfo& info) { OnDoubled(info); }),
                                 m_doubling->WhileAlive([this] { m_doubling.reset(); }));
}

void SpinSettleWidget::OnDoubled(const DoubledAwardInfo& info) {
  mData.amount = EventArg(info.FirstReward().total).ToInt(mData.amount);
  mAdv.doubled = 0;
  Show(mAdv, mData, dataSource, mViewImp);
}

}  // namespace Quobin::SDK
