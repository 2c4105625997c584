// The features' controllers, apart from the rest of the root object.

#include "sdk/activities/achievements/GameAchievementsController.h"
#include "sdk/activities/comment/CommentController.h"
#include "sdk/activities/fragment/QBFragmentBubbleController.h"
#include "sdk/activities/fragment/QBFragmentController.h"
#include "sdk/activities/invite/GameInviteController.h"
#include "sdk/activities/raffle/QBRaffleController.h"
#include "sdk/activities/recruit/QBRecruitController.h"
#include "sdk/activities/recruit/QBRecruitDetailController.h"
#include "sdk/activities/signin/GameSignInController.h"
#include "sdk/cashout/mdg/MDGController.h"
#include "sdk/cashout/nwd/NWDController.h"
#include "sdk/core/views/GameLoadingUI.h"
#include "sdk/core/views/GameToastView.h"
#include "sdk/core/views/RuleView.h"
#include "sdk/framework/view/Global.h"
#include "sdk/games/bubble/BubbleGameController.h"
#include "sdk/games/card/CardGameController.h"
#include "sdk/games/floating/FloatGameController.h"
#include "sdk/games/multiple/MultipleGameController.h"
#include "sdk/games/offline/OfflineGameController.h"
#include "sdk/games/pass/PassGameController.h"
#include "sdk/games/pickone/PickOneGameController.h"
#include "sdk/games/pop/PopGameController.h"
#include "sdk/games/scratch/ScratchGameController.h"
#include "sdk/games/shared/BoxGameController.h"
#include "sdk/games/shared/BoxSettleController.h"
#include "sdk/games/slot/GameSlotController.h"
#include "sdk/games/wheel/GameWheelController.h"
#include "sdk/wiring/QuobinSDK.h"
#include "sdk/withdraw/QBWithdrawController.h"
#include "sdk/withdraw/QBWithdrawRequestController.h"

namespace Quobin::SDK {

// Controllers that subscribe to an event when they are made hear it in this order.
void QuobinSDK::InitController() {
  // The public entrances find their controllers by type through `Global::GetController`, and many
  // use the result at once. Registration therefore has to be done before the first of those calls.
  Global::RegistController<MultipleGameController>();
  Global::RegistController<FloatGameController>();
  // `LevelGift` shows its settle dialog through this controller as well, so it serves more than
  // the games listed around it.
  Global::RegistController<BoxSettleController>();
  Global::RegistController<PopGameController>();
  Global::RegistController<PassGameController>();
  Global::RegistController<BubbleGameController>();
  Global::RegistController<ScratchGameController>();
  Global::RegistController<BoxGameController>();
  Global::RegistController<GameSlotController>();
  Global::RegistController<CommentController>();
  Global::RegistController<GameSignInController>();
  // Making this controller passes its constant record to the shared series base. No round is
  // requested until `Show` or `SendBeginGame` is called.
  Global::RegistController<GameWheelController>();
  Global::RegistController<GameLoadingController>();
  Global::RegistController<GameAchievementsController>();
  Global::RegistController<GameToastController>();
  Global::RegistController<PickOneGameController>();
  Global::RegistController<CardGameController>();
  Global::RegistController<OfflineGameController>();
  Global::RegistController<GameInviteController>();
  Global::RegistController<QBWithdrawController>();
  Global::RegistController<QBWithdrawRequestController>();
  Global::RegistController<QBFragmentController>();
  // `Fragment` uses both fragment controllers: the one above opens the window, and this one takes
  // the automatic opening state.
  Global::RegistController<QBFragmentBubbleController>();
  Global::RegistController<QBRaffleController>();
  Global::RegistController<QBRecruitController>();
  Global::RegistController<QBRecruitDetailController>();
  Global::RegistController<RuleController>();
  // These two listen to the games and the invites.
  Global::RegistController<NWDController>();
  // Coming last, these two hear a shared event after the controllers above have handled it, if all
  // subscribe when made. A new game or invite controller belongs above them, or they would hear
  // the event before it does.
  Global::RegistController<MDGController>();

  // This replaces whatever path the model held, so running `InitController` again would also put
  // the path back to what `MovePath` returns.
  FloatGameModel::Inst().movePath = MovePath();
}

}  // namespace Quobin::SDK
