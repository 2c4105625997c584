/*
 * Opens the invite page and handles the sharing of the invite link. Two requests run one after the
 * other, first the invitation list and then the past cash-outs, and the page opens only when both
 * have succeeded. The cash-out count is written into the list's record before the page sees it.
 * Sharing is tied to this controller and not to the page, and a successful share runs the
 * registered callbacks.
 */
#include "sdk/activities/invite/GameInviteController.h"

#include "engine/scene/ComponentRegistry.h"
#include "sdk/activities/invite/GameInviteView.h"
#include "sdk/activities/invite/InviteRules.h"
#include "sdk/activities/invite/InviteUserItem.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/games/shared/RoundRules.h"
#include "sdk/withdraw/WithdrawInnerView.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr const char* kShareTitle = "We've got a gift for you!";
constexpr const char* kShareText =
    "Download the game you can cashout at least $1 immediately!! Keep playing to earn more!";
constexpr float kToastSeconds = 2;

void ShowLoading(bool show) { SDKBus::Send(SDKBus::ShowLoading{.show = show}); }

void Fail(const ViewDelegarePtr& viewDelegare) {
  viewDelegare->OnFailed(ResultType::NetError);
  ShowLoading(false);
}

}  // namespace

GameInviteController::GameInviteController() : ViewController(VPath::GameInviteView, ViewLayer::Middle) {
  // The page requires these components on the rows it instantiates.
  ComponentRegistry::Register<InviteUserItem, InviteTaskItem>();
}

void GameInviteController::Show(const ViewDelegarePtr& viewDelegare) {
  ShowLoading(true);
  // `PrepareForPage` goes along with the request, so the list is already ranked and cut when the
  // callback gets it.
  ServerNet::Inst().FetchInviteList(
      WhileAlive([this, viewDelegare](bool listed, const InvitationData& data) {
        if (!listed) return Fail(viewDelegare);
        CheckQiafanHistory(WhileAlive([this, viewDelegare, data](bool counted, int cashOuts) {
          if (!counted) return Fail(viewDelegare);
          OpenPage(data, cashOuts, viewDelegare);
          // Hides the loading sign even when `OpenPage` could not open the view and told the host
          // so.
          ShowLoading(false);
        }));
      }),
      &InviteRules::PrepareForPage);
}

void GameInviteController::CheckQiafanHistory(Callback<bool, int> callback) {
  ServerNet::Inst().WithdrawRecord(
      {.zichanleixing = static_cast<int>(eCurrencyType::CASH), .tixianleixing = WithdrawInnerView::TYPE_SMALL_REPEAT},
      [callback = std::move(callback)](const WithdrawRecordResponse& res) {
        if (!res.Succeeded()) return callback(false, 0);
        // The count is the number of entries in the reply. A failure passes false, so its 0 is not
        // mistaken for a player without cash-outs.
        callback(true, static_cast<int>(res.data.list.size()));
      });
}

void GameInviteController::OpenPage(InvitationData data, int cashOuts, const ViewDelegarePtr& viewDelegare) {
  const auto view = Open();
  if (!view) return viewDelegare->OnFailed(ResultType::Unknown);
  // Must be set before `Layout`, since `InviteRules` takes `targets` invites off for each
  // cash-out.
  data.hasQiafan = cashOuts;
  view->Layout(std::move(data), viewDelegare);
  RoundRules::ShowBannerUntilDestroyed(std::make_shared<BIDataSource>("", "", "", "", "invite_banner"), viewDelegare);
  viewDelegare->OnShow();
}

void GameInviteController::Invite() {
  AppsFlyerEventTracker::Track("FriendsInvited_Share");
  QBSDK::Social::Invite(kShareTitle, kShareText, WhileAlive(&GameInviteController::OnShared));
}

void GameInviteController::OnShared(bool success, const std::string& /*target*/) {
  Global::GetController<GameToastController>()->ShowMidTip(success ? "Invite success!" : "Invite fail!", kToastSeconds);
  AppsFlyerEventTracker::Track(success ? "FriendsInvited_Share_Sucess" : "FriendsInvited_Share_Fail");
  // A failed share still shows a toast and is tracked, but runs no callbacks.
  if (success) DoCompleteBack();
}

}  // namespace Quobin::SDK
