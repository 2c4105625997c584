#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

class GameInviteView;

/// The page on which the player invites friends, and cashes out once enough of them have finished their tasks.
class GameInviteController : public ViewController<GameInviteView> {
 public:
  GameInviteController();

  /// Fetches the record anew. The host hears `OnFailed(NetError)`, or `OnShow` and later `OnDestroy(UserClose)`.
  void Show(const ViewDelegarePtr& viewDelegare);
  /// Answers with success and the number of invite cash-outs that were made.
  static void CheckQiafanHistory(engine::Callback<bool, int> callback);
  /// Offers the invite link on the share sheet. A share counts even if the page has closed by then.
  void Invite();

  /// `act` runs after each invite that was shared; one that is added twice runs twice.
  void RegistCompleteBack(engine::Action act) { completeBack.Add(std::move(act)); }
  void DoCompleteBack() const { completeBack(); }

 private:
  void OpenPage(InvitationData data, int cashOuts, const ViewDelegarePtr& viewDelegare);
  void OnShared(bool success, const std::string& target);

  engine::Signal<> completeBack;
};

}  // namespace Quobin::SDK
