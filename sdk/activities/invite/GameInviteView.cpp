/*
 * Shows the invited friends and the progress towards the next cash-out, and starts that cash-out.
 * `OnCreate` finds the nodes and saves the text templates, and `Layout` then stores the record and
 * draws everything from it. The rows are made over several frames by a routine that a new listing
 * stops. A successful cash-out raises the count in the stored record and redraws the progress
 * without fetching anything.
 */
#include "sdk/activities/invite/GameInviteView.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "sdk/activities/invite/GameInviteController.h"
#include "sdk/activities/invite/InviteRules.h"
#include "sdk/activities/invite/InviteUserItem.h"
#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/framework/view/ScrollRows.h"
#include "sdk/withdraw/QBWithdrawController.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr std::string_view kUserItem = "GameInviteView/Prefab/userItem";
constexpr float kBarWidth = 322, kBarSeconds = .5f;

float Reward() {
  const WithdrawOptions& options = LoginUserInfo::smallRepeatWithdrawDatas();
  // The first option's total is the amount shown; 1 stands in when there are no options.
  return options.empty() ? 1 : options.front().total;
}

}  // namespace

/// The reply may come after the page has closed.
class GameInviteView::QiafanDelegateImp final : public WithdrawRequestView::RequestDelegate {
 public:
  explicit QiafanDelegateImp(GameInviteView& view) : gameInviteView(view) {}

 private:
  void OnBegin() override { AppsFlyerEventTracker::Track("FriendsInvited_Withdraw_Request"); }
  void OnFailed(const std::string&) override { AppsFlyerEventTracker::Track("FriendsInvited_Withdraw_Fail"); }
  void OnSuccess() override {
    AppsFlyerEventTracker::Track("FriendsInvited_Withdraw_Sucess");
    // The success is tracked even if the page is gone; only the redraw needs it.
    if (!gameInviteView) return;
    // With 7 completed invites, a target of 3 and one earlier cash-out, the count goes from 4/3 to
    // 1/3.
    ++gameInviteView->data.hasQiafan;
    gameInviteView->ShowProgress();
  }

  Ref<GameInviteView> gameInviteView;
};

void GameInviteView::OnCreate() {
  const Node& background = GetNode().At("Root/background");
  tipsObj = background.At("inviteText");
  targetText = background.At<Text>("topSction/targetNumText");
  rewardText = background.At<Text>("topSction/rewardNumText");
  progressBar = background.At("withdrawSction/sliderBg/Image");
  m_count = background.At<Text>("withdrawSction/sliderBg/count");
  qiafanBtn = background.At<Button>("withdrawSction/withdrawBtn");
  parent = background.At("Scroll View/Viewport/Content");
  inviteBtn = GetNode().At<Button>("Root/inviteBtn");
  // The templates must be read before `Layout` overwrites these texts, or a second layout would
  // have no placeholder left to fill.
  m_targetFormat = targetText->GetText();
  m_rewardFormat = rewardText->GetText();
  // The first tween starts from the current width, so the bar grows from empty.
  progressBar->SetWidth(0);

  qiafanBtn->onClick.Add(WhileAlive(&GameInviteView::OnQiafanClicked));
  inviteBtn->onClick.Add(WhileAlive(&GameInviteView::OnInviteClicked));
  GetNode().At<Button>("Root/closeBtn").onClick.Add(WhileAlive(&GameInviteView::OnCloseClicked));
}

void GameInviteView::Layout(InvitationData record, const ViewDelegarePtr& host) {
  AppsFlyerEventTracker::Track("FriendsInvited_EntranceButtonClick");
  viewDelegare = host;
  data = std::move(record);
  targetText->SetText(fmt::format(fmt::runtime(m_targetFormat), data.targets));
  rewardText->SetText(fmt::format(fmt::runtime(m_rewardFormat), Reward()));
  ListFriends();
  ShowProgress();
}

void GameInviteView::ListFriends() {
  tipsObj->SetActive(data.invited.empty());
  // The old routine is stopped before the rows are cleared; otherwise it could go on adding rows
  // of the previous list.
  m_listing.Stop();
  parent->DestroyChildren();
  m_listing = StartRoutine(MakeRows());
}

Routine GameInviteView::MakeRows() {
  // Ranked and cut short as the reply was read.
  const auto shown = GameUtils::FirstShown(data.invited, InviteRules::kMostShown, "invited friends");
  return MakeRowsOverFrames(
      shown.size(),
      [this, shown](std::size_t made) {
        // The remainder gives types 0, 1, 0, 1, so neighbouring rows differ in colour.
        Ref<Node>(Resources::Instantiate(kUserItem, parent))
            ->Require<InviteUserItem>()
            .Init(static_cast<int>(made % 2), shown[made]);
      },
      parent);
}

void GameInviteView::ShowProgress() {
  // A negative balance reads as 0, but the count may exceed the target, as in 4/3.
  m_count->SetText(fmt::format("{}/{}", std::max<std::int64_t>(InviteRules::Unspent(data), 0), data.targets));
  // Grey is only the look here; `OnQiafanClicked` makes its own check and ignores the tap.
  qiafanBtn->GetNode().Require<CanvasGroup>().grey = !InviteRules::CanCashOut(data);
  // A tween still running would fight the new one over the width. The new one starts where the bar
  // stands; a progress of .5 ends at 161.
  Tween::KillAll(*progressBar);
  Tween::Value(*progressBar, progressBar->Size().x, InviteRules::Progress(data) * kBarWidth, kBarSeconds,
               [this](float width) { progressBar->SetWidth(width); });
}

void GameInviteView::OnInviteClicked() {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
  Global::GetController<GameInviteController>()->Invite();
}

void GameInviteView::OnQiafanClicked() {
  if (!InviteRules::CanCashOut(data)) return;
  QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
  QBBannerWrapper::RemoveBanner();
  // The delegate holds a reference that it tests on success, as the request can outlast the page.
  QBWithdrawController::Show(WithdrawInnerView::TYPE_SMALL_REPEAT, 0, std::make_shared<QiafanDelegateImp>(*this));
  AppsFlyerEventTracker::Track("FriendsInvited_Withdraw_ButtonClick");
}

void GameInviteView::OnCloseClicked() {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameCancel());
  Close();
  viewDelegare->OnDestroy(DismissReason::UserClose);
}

}  // namespace Quobin::SDK
